#include "app/AppTestWorld.h"
#include "app/PreviewScheme.h"
#include "app/TpreviewWindow.h"
#include "app/TwMain.h"
#include "app/preview/BrowserPlugin.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "ticker/Fmovie.h"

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

TEST(PreviewWindow, ShowsTheMovingTickerFromTheTemporaryFolderAtItsSizePlusTheMargins)
{
    ASSERT_TRUE(schemeRegistered);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("program/swf");
    QFile::copy(testsupport::programDir() + "/swf/rovanel.js", dir.path() + "/program/swf/rovanel.js");
    InitFolders(dir.path() + "/program/");
    UserStore::setInstanceFile(dir.path() + "/store.json");
    Dialogs::expectQueued(true);
    TwMain main;
    const auto* early = main.findChild<TpreviewWindow*>();
    EXPECT_FALSE(early && early->browserCreated()) << "no browser before the first preview";
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(testsupport::ClickToolButton(main, "myNewsButton"));
    main.findChild<QSpinBox*>("widthSpinEdit")->setValue(400);
    main.findChild<QSpinBox*>("heightSpinEdit")->setValue(300);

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
    QString shown;
    for (int i = 0; i < 150 && !shown.contains("There is no news at the moment."); ++i) {
        window->browser()->page()->runJavaScript("document.querySelector('.velmora-rovanel').textContent",
                                                 [&shown](const QVariant& text) { shown = text.toString(); });
        QTest::qWait(100);
    }
    EXPECT_TRUE(shown.contains("There is no news at the moment.")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("My Blog")) << shown.toStdString();

    // A ticker larger than the screen, previewed while the window shows: the window stays on
    // the screen.
    main.findChild<QSpinBox*>("widthSpinEdit")->setValue(1000);
    main.findChild<QSpinBox*>("heightSpinEdit")->setValue(900);
    ASSERT_TRUE(testsupport::ClickToolButton(main, "previewButton"));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    testsupport::Ticker(main)->Document().SetModified(false);
    Dialogs::expectQueued(false);
}

} // namespace
