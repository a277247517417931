#include "app/AppTestWorld.h"
#include "app/PreviewScheme.h"
#include "app/TpreviewWindow.h"
#include "app/TwMain.h"
#include "app/preview/BrowserPlugin.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "ticker/Fmovie.h"

#include "sources/LocalHttpServer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The scheme must be known before the application object exists, as in the program.
const bool schemeRegistered = [] {
    preview::RegisterScheme();
    return true;
}();

// A program folder with the player and a private store. The browser keeps the scheme's
// handler, and with it the temporary folder, for the whole run, as the program does: so the
// tests share one folder.
class PreviewWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared = new QTemporaryDir; }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(schemeRegistered);
        const QTemporaryDir& dir = *shared;
        QDir(dir.path()).mkpath("program/swf");
        QFile::copy(testsupport::programDir() + "/swf/rovanel.js", dir.path() + "/program/swf/rovanel.js");
        InitFolders(dir.path() + "/program/");
        UserStore::setInstanceFile(dir.path() + "/store.json");
        Dialogs::expectQueued(true);
    }
    void TearDown() override { Dialogs::expectQueued(false); }

    // The text the player shows once it holds `expected`, or what it showed last.
    static QString shownText(TpreviewWindow& window, const QString& expected)
    {
        QString shown;
        for (int i = 0; i < 150 && !shown.contains(expected); ++i) {
            window.browser()->page()->runJavaScript(
                "document.querySelector('.velmora-rovanel').textContent",
                [&shown](const QVariant& text) { shown = text.toString(); });
            QTest::qWait(100);
        }
        return shown;
    }

    static inline QTemporaryDir* shared = nullptr;
};

TEST_F(PreviewWindow, ShowsTheMovingTickerFromTheTemporaryFolderAtItsSizePlusTheMargins)
{
    TwMain main;
    const auto* early = main.findChild<TpreviewWindow*>();
    EXPECT_FALSE(early && early->browserCreated()) << "no browser before the first preview";
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(testsupport::ClickToolButton(main, "myNewsButton"));
    testsupport::DesignerControl<QSpinBox>(main, "widthSpinEdit")->setValue(400);
    testsupport::DesignerControl<QSpinBox>(main, "heightSpinEdit")->setValue(300);

    ASSERT_TRUE(testsupport::ClickToolButton(main, "previewButton"));
    TpreviewWindow* window = main.findChild<TpreviewWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->browserCreated());
    EXPECT_TRUE(QFile::exists(Folders().TempFolder + "temp.html"));
    EXPECT_EQ(window->size(), QSize(480, 355));
    QSignalSpy loaded(window->browser(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000) || loaded.count() > 0);
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(window->browser()->url().scheme(), "tickerine");

    // The player read temp.xml through the scheme and shows what visitors of a My News ticker
    // without entries see.
    const QString shown = shownText(*window, "There is no news at the moment.");
    EXPECT_TRUE(shown.contains("There is no news at the moment.")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("My Blog")) << shown.toStdString();

    // A ticker larger than the screen, previewed while the window shows: the window stays on
    // the screen.
    testsupport::DesignerControl<QSpinBox>(main, "widthSpinEdit")->setValue(1000);
    testsupport::DesignerControl<QSpinBox>(main, "heightSpinEdit")->setValue(900);
    ASSERT_TRUE(testsupport::ClickToolButton(main, "previewButton"));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    testsupport::Ticker(main)->Document().SetModified(false);
}

// A feed on this computer is not fetched for the preview, as the published loader would not
// fetch it: the ticker shows a line that says so, and the feed's server is never asked.
TEST_F(PreviewWindow, AFeedOnThisComputerShowsALineInsteadOfBeingFetched)
{
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    LocalHttpServer feed;
    feed.setReply({200, "<rss version=\"2.0\"><channel><item><title>Secret</title></item></channel></rss>"});
    TwMain main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    testsupport::Ticker(main)->Document().AddFeedUrl(feed.url("/feed.xml").toString());
    ASSERT_TRUE(testsupport::ClickToolButton(main, "previewButton"));
    TpreviewWindow* window = main.findChild<TpreviewWindow*>();
    ASSERT_NE(window, nullptr);
    const QString shown = shownText(*window, "This feed is not shown");
    EXPECT_TRUE(shown.contains("This feed is not shown: its address 127.0.0.1 is on a private network"))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("Secret"));
    EXPECT_TRUE(feed.requests().isEmpty());
    testsupport::Ticker(main)->Document().SetModified(false);
}

} // namespace
