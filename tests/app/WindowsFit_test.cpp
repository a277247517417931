/*
 * Checks that every program window fits a 1366 x 768 laptop screen at 100 %, 150 % and 200 %, and
 * that each dialog opens in front of the main window. The parent test writes an offscreen screen
 * config once, then reruns this same binary for each scale with environment variables that switch
 * on the child fixture. Each child points the program at a temporary folder, installs ScreenFit
 * before building any window, and checks frames against the available screen geometry.
 */
#include "AppTestWorld.h"
#include "app/ThtmlWindow.h"
#include "app/TwMain.h"
#include "app/TwTips.h"
#include "app/TwinAbout.h"
#include "mynews/TlinkWindow.h"
#include "platform/gui/ScreenFit.h"
#include "publish/TForm2.h"
#include "publish/TForm4.h"
#include "publish/TserversWindow.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"
#include "sources/TaddFeedWin.h"
#include "sources/Tfeedinfowin.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

// A laptop's screen: 1366 x 768, which at 150 % leaves 910 x 512 and at 200 % 683 x 384.
const QSize laptop(1366, 768);

bool isChild()
{
    return qEnvironmentVariableIsSet("TK_SCREEN_FIT_CHILD");
}

// Every window of the program, on a 1366 x 768 screen at 100 %, 150 % and 200 %: each run in a
// process of its own, since Qt takes the screen and the scale once, at start.
TEST(WindowsFitTheScreen, AtEveryScaleOfALaptopScreen)
{
    // The child binary runs with a filter that excludes this test, but the skip also keeps a child
    // from spawning children if run unfiltered.
    if (isChild())
        GTEST_SKIP();
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    // With logicalDpi 96 and dpr 1, only QT_SCALE_FACTOR shrinks the usable screen in the child.
    ASSERT_TRUE(testsupport::writeFile(config, QString(R"({"screens": [{"name": "laptop", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                                   .arg(laptop.width())
                                                   .arg(laptop.height())
                                                   .toUtf8()));
    for (const char* scale : {"1", "1.5", "2"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TK_SCREEN_FIT_CHILD", scale);
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("QT_SCALE_FACTOR", scale);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Reruns this executable, limited to the child fixture, so each scale gets a fresh
        // QGuiApplication.
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WindowsFitTheScreenChild.*"});
        // Waits up to 120000 ms; a hang fails this scale and stops the loop.
        ASSERT_TRUE(child.waitForFinished(120000)) << scale;
        // MergedChannels lets one readAll show both stdout and stderr of a failing child.
        EXPECT_EQ(child.exitCode(), 0) << "at " << scale << "\n" << child.readAll().constData();
    }
}

class WindowsFitTheScreenChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In the parent process these tests would see an unscaled screen, so they only run as
        // children.
        if (!isChild())
            GTEST_SKIP() << "run by WindowsFitTheScreen";
        testsupport::UseOwnProgramFolder(m_dir.path());
        // TwTips is later built from this folder, so it gets a small three-line tips file.
        ASSERT_TRUE(testsupport::writeFile(Folders().ProgramFolder + "tips.txt",
                                           "A tip.\nAnother tip.\nLast line\n"));
        // Installed before any window exists, so every window built below is subject to it.
        ScreenFit::installOn(*qApp);
        const double scale = qEnvironmentVariable("TK_SCREEN_FIT_CHILD").toDouble();
        m_screen = QGuiApplication::primaryScreen()->availableGeometry();
        // At scale 2 this expects 683 x 384; a mismatch means the environment was not applied, and
        // every later check would be meaningless.
        ASSERT_EQ(m_screen.size(), (QSizeF(laptop) / scale).toSize()) << "the screen of the test";
    }
    void TearDown() override { testsupport::CloseMainWindow(m_main); }

    // What a person sees: the whole window with its frame on the screen, and a smallest size
    // that leaves it so.
    ::testing::AssertionResult fits(QWidget& window)
    {
        if (!window.isVisible())
            return ::testing::AssertionFailure() << qPrintable(window.objectName()) << " does not show";
        // frameGeometry includes the title bar and borders, which the screen must also contain.
        const QRect frame = window.frameGeometry();
        if (!m_screen.contains(frame))
            return ::testing::AssertionFailure()
                   << qPrintable(window.objectName()) << " at " << frame.x() << "," << frame.y() << " "
                   << frame.width() << "x" << frame.height() << " leaves the screen " << m_screen.width()
                   << "x" << m_screen.height();
        // The minimum size is compared with the frame added back. If the frame adds 2 x 30, a
        // minimum of 900 x 500 needs 902 x 530 on screen.
        const QSize frameExtra = frame.size() - window.size();
        if (window.minimumWidth() + frameExtra.width() > m_screen.width() ||
            window.minimumHeight() + frameExtra.height() > m_screen.height())
            return ::testing::AssertionFailure() << qPrintable(window.objectName()) << " asks for at least "
                                                 << window.minimumWidth() << "x" << window.minimumHeight();
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir m_dir;
    QRect m_screen;
    std::unique_ptr<TwMain> m_main;
};

TEST_F(WindowsFitTheScreenChild, EveryWindowFitsAndStandsInFrontOfTheMainWindow)
{
    // One site, so that the Sites window shows its list instead of starting the wizard.
    UserStore::instance().writeValue("Software\\Velmora Software\\Internet\\Profiles\\Harbour", "HostName",
                                     "harbour.example");
    m_main = std::make_unique<TwMain>();
    // Creating the native window now means m_main->windowHandle() exists for the transientParent
    // comparisons below.
    m_main->winId();
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    EXPECT_TRUE(fits(*m_main));
    Fmovie* ticker = testsupport::Ticker(*m_main);

    TwTips tips(Folders().ProgramFolder, m_main.get());
    TwinAbout about(m_main.get());
    ThtmlWindow html(m_main.get());
    TlinkWindow link(m_main.get());
    Tfeedinfowin feedInfo(m_main.get());
    TaddFeedWin addFeed(m_main.get());
    TForm2 files(&ticker->Document(), {}, m_main.get());
    auto* ftp = new TwFTP(&ticker->Document(), m_main.get());
    TwindowProxy proxy(m_main.get());
    // sites takes ftp and proxy, and wizard takes sites. Stack destruction in reverse order
    // removes wizard before sites and sites before proxy.
    TserversWindow sites(ftp, &proxy, m_main.get());
    TForm4 wizard(sites, m_main.get());
    const std::vector<QWidget*> windows = {&tips,  &about, &html,  &link,  &feedInfo, &addFeed,
                                           &files, ftp,    &proxy, &sites, &wizard};
    // Each window is hidden before the next is shown, so each check sees only that window over the
    // main one.
    for (QWidget* window : windows) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << qPrintable(window->objectName());
        EXPECT_TRUE(fits(*window));
        ASSERT_TRUE(window->windowHandle());
        // A transient parent keeps the dialog above the main window instead of behind it.
        EXPECT_EQ(window->windowHandle()->transientParent(), m_main->windowHandle())
            << qPrintable(window->objectName()) << " opens in front of the main window";
        window->hide();
    }
}

// A placement kept at another scale or on a larger screen comes back on this one; and a
// placement kept here comes back unchanged, session after session.
TEST_F(WindowsFitTheScreenChild, TheMainWindowsPlacementComesBackOnTheScreen)
{
    {
        // This placement reaches 2100 x 1400, past the laptop screen at every scale, so the
        // restore must pull it back on screen.
        QWidget elsewhere;
        elsewhere.setGeometry(900, 500, 1200, 900);
        UserStore::instance().writeValue(TwMain::SettingsKey, "Geometry",
                                         QString::fromLatin1(elsewhere.saveGeometry().toBase64()));
    }
    std::vector<QRect> sessions;
    for (int session = 0; session < 3; ++session) {
        m_main = std::make_unique<TwMain>();
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
        EXPECT_TRUE(fits(*m_main)) << "session " << session;
        sessions.push_back(m_main->geometry());
        ASSERT_TRUE(m_main->close());
        testsupport::CloseMainWindow(m_main);
        // Points the program folders at the temporary directory again before the next session
        // builds a TwMain.
        testsupport::UseOwnProgramFolder(m_dir.path());
    }
    // Session 0 restored the oversized placement. Sessions 1 and 2 restore what the previous
    // session kept, so any drift or shrink would show here.
    EXPECT_EQ(sessions.at(1), sessions.at(0))
        << "the window neither moves nor shrinks from session to session";
    EXPECT_EQ(sessions.at(2), sessions.at(0));
}

} // namespace
