#include "platform/gui/ScreenFit.h"
#include "platform/gui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

TEST(ScreenFit, AFrameIsMovedAndShrunkIntoTheAvailableArea)
{
    const QRect available(0, 30, 910, 482); // 1366 x 768 at 150 %, a top panel of 30
    const struct {
        QRect frame;
        QRect inside;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},  // fits: unchanged
        {{800, 400, 400, 300}, {510, 212, 400, 300}},  // past the right and bottom edges
        {{0, 0, 400, 300}, {0, 30, 400, 300}},         // Wayland's (0, 0): under the panel
        {{-500, -500, 400, 300}, {0, 30, 400, 300}},   // on a monitor that is gone
        {{283, 335, 1247, 999}, {0, 30, 910, 482}},    // saved at 100 %, larger than the screen
        {{5000, 5000, 2000, 100}, {0, 412, 910, 100}}, // far off, wider than the screen
    };
    for (const auto& each : cases)
        EXPECT_EQ(ScreenFit::clamped(each.frame, available), each.inside)
            << each.frame.x() << "," << each.frame.y();
}

// The window's size and smallest size keep within the screen's room; a window that was
// placed off the screen is moved onto it with its frame.
TEST(ScreenFit, AWindowLargerThanTheScreenIsFittedAsItShows)
{
    ScreenFit::installOn(*qApp);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setMinimumSize(screen.width() + 100, screen.height() + 50);
    window.setGeometry(screen.right() - 10, screen.bottom() - 10, screen.width() + 200,
                       screen.height() + 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_LE(window.minimumHeight(), ScreenFit::roomFor(&window).height());
    EXPECT_EQ(window.size(), ScreenFit::roomFor(&window));

    // A window small enough, never placed, is left where the window system puts it.
    QWidget small;
    small.resize(200, 100);
    small.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    EXPECT_EQ(small.size(), QSize(200, 100));
    EXPECT_FALSE(small.testAttribute(Qt::WA_Moved));
}

// Where the window system reports every window at (0, 0), the placement keeps the position
// it had and takes the new size and state.
TEST(WindowPlacement, WithoutPositionsTheEarlierPositionIsKept)
{
    QWidget window;
    window.setGeometry(120, 90, 400, 300);
    const QByteArray earlier = placement::Save(window, QByteArray(), true);

    window.setGeometry(0, 0, 500, 350); // what Wayland reports
    QWidget restored;
    ASSERT_TRUE(placement::Restore(restored, placement::Save(window, earlier, false)));
    EXPECT_EQ(restored.geometry(), QRect(120, 90, 500, 350));

    window.setGeometry(60, 70, 500, 350);
    ASSERT_TRUE(placement::Restore(restored, placement::Save(window, earlier, true)));
    EXPECT_EQ(restored.geometry(), QRect(60, 70, 500, 350)) << "where positions are known, they are kept";

    // Nothing earlier: today's size, in the middle of the screen rather than at Wayland's (0, 0).
    window.setGeometry(0, 0, 500, 350);
    for (const QByteArray& earlierOrNot : {QByteArray(), QByteArray("not a placement")}) {
        ASSERT_TRUE(placement::Restore(restored, placement::Save(window, earlierOrNot, false)));
        EXPECT_EQ(restored.size(), QSize(500, 350));
        EXPECT_EQ(restored.frameGeometry().center(), window.screen()->availableGeometry().center());
    }

    QWidget untouched;
    untouched.setGeometry(10, 20, 300, 200);
    EXPECT_FALSE(placement::Restore(untouched, QByteArray()));
    EXPECT_FALSE(placement::Restore(untouched, "not a placement"));
    EXPECT_EQ(untouched.geometry(), QRect(10, 20, 300, 200));
}

TEST(WindowPlacement, AMaximisedWindowKeepsItsStateAndItsNormalSizeWithoutPositions)
{
    QWidget window;
    window.setGeometry(150, 100, 400, 300);
    const QByteArray earlier = placement::Save(window, QByteArray(), true);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget restored;
    ASSERT_TRUE(placement::Restore(restored, placement::Save(window, earlier, false)));
    EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
    restored.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(restored.geometry().topLeft(), QPoint(150, 100));
}

} // namespace
