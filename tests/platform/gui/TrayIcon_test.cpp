/*
 * Tests TrayIcon's popup menu, its hint and its minimise-to-tray behaviour against a real shown
 * widget. Each test can force whether a notification area exists. Minimising then either hides the
 * window behind a tray icon or leaves it as an ordinary minimised window, and the menu actions or
 * a click bring it back.
 */
#include "platform/gui/TrayIcon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Clears the forced availability so that a value set by one test does not carry into the next.
    void TearDown() override { TrayIcon::setTrayAvailableForTesting(std::nullopt); }

    void minimize()
    {
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
        // The short wait lets the window-state change reach TrayIcon before the test checks the
        // result.
        QTest::qWait(20);
    }

    QWidget window;
};

TEST_F(TrayIconTest, MenuAndHint)
{
    TrayIcon tray(&window);
    QStringList texts;
    for (QAction* a : tray.popupMenu()->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    // A separator reads as "-", so this fixes both the order and the grouping of the menu entries.
    EXPECT_EQ(texts, (QStringList{"Maximize", "Minimize", "-", "&Help", "-", "Exit"}));
    EXPECT_EQ(tray.hint(), "Velmora Tickerine");
    EXPECT_FALSE(tray.isIconShown()) << "not shown at start";

    QSignalSpy help(&tray, &TrayIcon::helpRequested);
    QSignalSpy exit(&tray, &TrayIcon::exitRequested);
    tray.helpAction()->trigger();
    tray.exitAction()->trigger();
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(exit.count(), 1);
}

// With no notification area, hiding the window would leave no way back to it, so both minimising
// and hideMainWindow keep it visible.
TEST_F(TrayIconTest, WithoutNotificationAreaMinimiseStaysOrdinary)
{
    TrayIcon::setTrayAvailableForTesting(false);
    TrayIcon tray(&window);
    minimize();
    EXPECT_TRUE(window.isVisible()) << "the window must stay reachable";
    EXPECT_FALSE(tray.isIconShown());
    tray.hideMainWindow();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TrayIconTest, MinimiseGoesToTrayAndComesBackAsItWas)
{
    TrayIcon::setTrayAvailableForTesting(true);
    TrayIcon tray(&window);
    // No QSystemTrayIcon child exists until the window is first minimised to the tray.
    EXPECT_EQ(tray.findChild<QSystemTrayIcon*>(), nullptr) << "made when it first shows";
    window.setWindowState(Qt::WindowMaximized);
    minimize();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(tray.isIconShown());
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->toolTip(), tray.hint());
    EXPECT_EQ(icon->contextMenu(), tray.popupMenu());

    tray.maximizeAction()->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    // The maximised state from before minimising is restored rather than a normal size.
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << "previous size kept";

    tray.minimizeAction()->trigger();
    EXPECT_FALSE(window.isVisible());
    // Emitting activated with Trigger stands for a click and shows the window again, the same as
    // the Maximize action.
    Q_EMIT icon->activated(QSystemTrayIcon::Trigger); // a click on the icon
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tray.isIconShown()) << "once shown, the icon stays";
}

TEST_F(TrayIconTest, MinimiseToTrayCanBeSwitchedOff)
{
    TrayIcon::setTrayAvailableForTesting(true);
    TrayIcon tray(&window);
    // With the option off, minimising behaves as if there were no tray, even though one is
    // available.
    tray.setMinimizeToTray(false);
    minimize();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(tray.isIconShown());
}

} // namespace
