/*
 * Exercises the Fmovie ticker and its Fblog entry box on a plain 800 x 600 canvas. It covers the
 * painting of rims, gradients, tiled pictures and sample lines, choosing fonts by mouse and
 * keyboard, and sizing and moving by mouse. It also covers pushing values between the settings and
 * the designer controls that FakeHost supplies. The fixture makes a fresh 200 x 200 ticker at
 * (100, 100) for every test, and the global points passed with mouse events are the local ones
 * plus 100. The last test renders the same document with tickerpicture::Render and requires every
 * pixel to match the painted widget.
 */
#include "common/AppState.h"
#include "ticker/FakeHost.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/GradientLayer.h"
#include "ticker/draw/Drawing.h"
#include "ticker/draw/TickerPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Painting lays out the sample lines, so the second grab shows them in place.
QImage paint(QWidget& widget)
{
    widget.grab();
    return widget.grab().toImage();
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, QPoint global, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Presses and releases name the left button and moves name none. The held buttons travel
    // separately in buttons, as a real mouse reports them.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

class Canvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ticker = new Fmovie(&canvas, &host);
        canvas.resize(800, 600);
        canvas.show();
        ticker->move(100, 100);
        ticker->show();
    }
    // Repaints the ticker and masks off alpha, so pixels compare as 0xRRGGBB.
    QRgb tickerPixel(int x, int y) { return paint(*ticker).pixel(x, y) & 0xFFFFFF; }

    // host is declared before canvas, so it is destroyed after the canvas and everything under it.
    FakeHost host;
    QWidget canvas;
    Fmovie* ticker = nullptr;
};

TEST_F(Canvas, EntryBoxFillsTheTickerInsideItsRim)
{
    const Fblog& entry = ticker->EntryStyle();
    // The entry box sits one pixel inside the ticker on every side: 200 - 2 = 198 wide, starting
    // at (1, 1). Its newsx and newswidth settings say the same.
    EXPECT_EQ(entry.geometry(), QRect(1, 1, 198, 198));
    EXPECT_EQ(entry.IntSetting("newswidth")->GetInt(), 198);
    EXPECT_EQ(entry.IntSetting("newsx")->GetInt(), 1);
}

TEST_F(Canvas, RaisedBorderIsLightTopLeftAndDarkBottomRight)
{
    ticker->Document().BoolSetting("bkdrawborder")->SetBool(true);
    ticker->Document().ColorSetting("bkborderlightcolor")->SetColor(colors::Red);
    ticker->Document().ColorSetting("bkborderdarkcolor")->SetColor(colors::Blue);
    const QImage image = paint(*ticker);
    // The light colour covers the left and top edges. The dark colour covers the right and bottom
    // ones, column and row 199 of the 200-pixel ticker.
    EXPECT_EQ(image.pixel(0, 100) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(100, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(199, 100) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(100, 199) & 0xFFFFFF, 0x0000FFu);
    ticker->Document().BoolSetting("bkdrawborder")->SetBool(false);
    ticker->Document().ColorSetting("bkcolor")->SetColor(colors::Silver);
    // With the rim off, the edge pixel shows the ticker's own bkcolor, silver 0xC0C0C0.
    EXPECT_EQ(tickerPixel(0, 100), 0xC0C0C0u);
}

TEST_F(Canvas, GradientLayersFollowTheirSettings)
{
    Fblog& entry = ticker->EntryStyle();
    // A new entry box is white in the middle and shows no gradient layer.
    EXPECT_EQ(paint(entry).pixel(150, 150) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_FALSE(entry.EntryGradientLayer()->isVisible());
    entry.BoolSetting("entrybkgdt")->SetBool(true);
    entry.ColorSetting("entrybkgdtclr1")->SetColor(colors::Red);
    entry.ColorSetting("entrybkgdtclr2")->SetColor(colors::Blue);
    const QImage image = paint(entry);
    EXPECT_TRUE(entry.EntryGradientLayer()->isVisible());
    // The gradient layer lies one more pixel inside the 198-pixel entry box, leaving room for the
    // box's border.
    EXPECT_EQ(entry.EntryGradientLayer()->geometry(), QRect(1, 1, 196, 196));
    const QColor nearStart(image.pixel(3, 3)), nearStop(image.pixel(194, 194));
    // Red starts at the top-left and blue ends at the bottom-right, so the gradient runs along the
    // diagonal between them.
    EXPECT_GT(nearStart.red(), 200);
    EXPECT_GT(nearStop.blue(), 200);

    ticker->Document().BoolSetting("bkgdt")->SetBool(true);
    // Visibility of the ticker's gradient layer follows bkgdt once the ticker has been painted
    // again.
    paint(*ticker);
    EXPECT_TRUE(ticker->TickerGradientLayer()->isVisible());
    ticker->Document().BoolSetting("bkgdt")->SetBool(false);
    paint(*ticker);
    EXPECT_FALSE(ticker->TickerGradientLayer()->isVisible());
}

TEST_F(Canvas, BackgroundPictureIsTiledFromTheTopLeft)
{
    Fblog& entry = ticker->EntryStyle();
    QImage tile(50, 30, QImage::Format_RGB32);
    tile.fill(Qt::white);
    tile.setPixel(0, 0, qRgb(0, 255, 0)); // one marker per copy
    entry.Model().BackgroundPicture = PictureOf(tile);
    entry.BoolSetting("entrydrawborder")->SetBool(false);
    entry.StringSetting("entrybkimage")->SetText("tile.png");
    const QImage image = paint(entry);
    int markers = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            markers += (image.pixel(x, y) & 0xFFFFFF) == 0x00FF00u;
    // Copies start at (0, 0) and repeat every 50 by 30 pixels across the borderless 198 x 198 box.
    // Markers fall at x = 0, 50, 100 and 150 (4 columns) and y = 0, 30, ..., 180 (7 rows), 28 in
    // all.
    EXPECT_EQ(markers, 4 * 7);
    // A name without a picture tiles nothing.
    entry.Model().BackgroundPicture = nullptr;
    // (50, 30) is where the marker of the second row and column would fall.
    EXPECT_EQ(paint(entry).pixel(50, 30) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Canvas, EntryBorderIsDottedOrSolid)
{
    Fblog& entry = ticker->EntryStyle();
    // Counts the mid-grey 0x808080 pixels down column 0 of the entry box.
    auto greyOnLeftEdge = [&] {
        const QImage image = paint(entry);
        int grey = 0;
        for (int y = 0; y < image.height(); ++y)
            grey += (image.pixel(0, y) & 0xFFFFFF) == 0x808080u;
        return grey;
    };
    const int dotted = greyOnLeftEdge();
    // A dotted edge shows grey on only part of its 198 pixels.
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 160);
    entry.BoolSetting("entrybdrdashed")->SetBool(false);
    // A solid border is grey along all 198 pixels; with the border off, none are.
    EXPECT_EQ(greyOnLeftEdge(), 198);
    entry.BoolSetting("entrydrawborder")->SetBool(false);
    EXPECT_EQ(greyOnLeftEdge(), 0);
}

TEST_F(Canvas, SampleLinesStackAndShowTheSelection)
{
    Fblog& entry = ticker->EntryStyle();
    paint(entry);
    // The first line starts at (10, 6), and each next one starts 4 pixels below the bottom of the
    // one above.
    EXPECT_EQ(entry.Label(1)->geometry().topLeft(), QPoint(10, 6));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(entry.Label(i)->y(), entry.Label(i - 1)->y() + entry.Label(i - 1)->height() + 4);
    // Each line is as large as its label wants to be, so no text is cut off.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(entry.Label(i)->size(), entry.Label(i)->sizeHint()) << i;
    // The button pictures are never shown in the preview.
    for (const QLabel* child : entry.findChildren<QLabel*>())
        EXPECT_TRUE(child->pixmap().isNull());

    // Choosing a line marks it, shows the host's font panel and fills the panel with that line's
    // font number.
    ticker->SelectObject(entry.Label(2), 2);
    EXPECT_TRUE(entry.Label(2)->Selected());
    EXPECT_TRUE(host.fontPanelVisible);
    EXPECT_EQ(host.filledFont, 2);
    const QImage marked = entry.Label(2)->grab().toImage();
    // The selected line's mark is drawn in red at its top-left pixel.
    EXPECT_EQ(QColor(marked.pixel(0, 0)).red(), 255);

    // Choosing the entry box itself with 0 clears the line choice and hides the font panel.
    // Selecting is not an edit, so the document stays unmodified.
    ticker->SelectObject(&entry, 0);
    EXPECT_FALSE(entry.Label(2)->Selected());
    EXPECT_FALSE(host.fontPanelVisible);
    EXPECT_EQ(ticker->SelectedFont(), 0);
    EXPECT_FALSE(ticker->Document().Modified());
}

// A keyboard user reaches each sample line with Tab (or the arrows) and chooses its font with
// Space or Enter, as a click chooses it; the line the keyboard is on shows a focus frame and
// names the panel for a screen reader.
TEST_F(Canvas, EachSampleLineIsReachedWithTabAndChosenWithSpaceOrEnter)
{
    Fblog& entry = ticker->EntryStyle();
    canvas.activateWindow();
    // Key clicks need an active window, so the test waits for the canvas to become active before
    // sending any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas));
    paint(entry);
    // Focus starts outside the entry, so the setFocus below really enters it with its reason. The
    // unmarked picture is taken before any focus frame shows.
    canvas.setFocus();
    const QImage unmarked = entry.Label(1)->grab().toImage();
    entry.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(entry.hasFocus());
    // Each line is chosen with a different key, so Space, Return and keypad Enter are all
    // exercised.
    const int keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Return};
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        if (number > 1)
            QTest::keyClick(&entry, Qt::Key_Tab);
        ASSERT_TRUE(entry.hasFocus());
        EXPECT_EQ(entry.KeyboardLine(), number);
        EXPECT_TRUE(entry.Label(number)->KeyboardMarked());
        EXPECT_EQ(entry.accessibleName(), "Entry font: " + entry.Label(number)->text());
        if (number == 1) {
            EXPECT_NE(entry.Label(1)->grab().toImage(), unmarked) << "the focus frame shows";
        }
        QTest::keyClick(&entry, Qt::Key(keys[number - 1]));
        EXPECT_EQ(ticker->SelectedFont(), number);
        EXPECT_EQ(host.filledFont, number);
        EXPECT_TRUE(entry.Label(number)->Selected());
    }
    // The arrows go back and forth; other keys leave the choice alone.
    QTest::keyClick(&entry, Qt::Key_Up);
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.KeyboardLine(), 3);
    // A letter changes nothing: font 5, the last choice, stays.
    QTest::keyClick(&entry, Qt::Key_A);
    EXPECT_EQ(ticker->SelectedFont(), 5);
    QTest::keyClick(&entry, Qt::Key_Down);
    QTest::keyClick(&entry, Qt::Key_Space);
    EXPECT_EQ(ticker->SelectedFont(), 4);
    // Shift+Tab from the first line, and Tab from the last, leave the panel.
    canvas.setFocus();
    entry.setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(entry.KeyboardLine(), 5);
    EXPECT_FALSE(entry.Label(1)->KeyboardMarked());
    // Leaving the entry clears the keyboard mark.
    canvas.setFocus();
    EXPECT_FALSE(entry.Label(5)->KeyboardMarked());
}

TEST_F(Canvas, CursorShowsTheSizingDirectionOverTheRim)
{
    // (0, 3) is on the left rim but near the top-left corner, so the cursor is diagonal. (0, 50)
    // is mid-edge, so it is horizontal, and (199, 199) is the bottom-right corner.
    sendMouse(ticker, QEvent::MouseMove, {0, 3}, {100, 103}, Qt::NoButton);
    EXPECT_EQ(ticker->cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(ticker, QEvent::MouseMove, {0, 50}, {100, 150}, Qt::NoButton);
    EXPECT_EQ(ticker->cursor().shape(), Qt::SizeHorCursor);
    sendMouse(ticker, QEvent::MouseMove, {199, 199}, {299, 299}, Qt::NoButton);
    EXPECT_EQ(ticker->cursor().shape(), Qt::SizeFDiagCursor);
}

TEST_F(Canvas, DraggingTheBandResizesAndUpdatesTheDesigner)
{
    // Dragging the bottom-right corner by (+50, +30) in global coordinates gives 250 x 230, writes
    // mainwidth and updates the host's spin boxes. The entry box follows at 250 - 2 = 248.
    sendMouse(ticker, QEvent::MouseButtonPress, {199, 199}, {299, 299}, Qt::LeftButton);
    sendMouse(ticker, QEvent::MouseMove, {249, 229}, {349, 329}, Qt::LeftButton);
    sendMouse(ticker, QEvent::MouseButtonRelease, {249, 229}, {349, 329}, Qt::NoButton);
    EXPECT_EQ(ticker->size(), QSize(250, 230));
    EXPECT_EQ(ticker->Document().IntSetting("mainwidth")->GetInt(), 250);
    EXPECT_EQ(host.width->value(), 250);
    EXPECT_EQ(host.height->value(), 230);
    EXPECT_EQ(ticker->EntryStyle().IntSetting("newswidth")->GetInt(), 248);

    // From the top-left corner, never below the minimum; the bottom-right stays put.
    sendMouse(ticker, QEvent::MouseButtonPress, {0, 0}, {100, 100}, Qt::LeftButton);
    sendMouse(ticker, QEvent::MouseMove, {500, 500}, {600, 600}, Qt::LeftButton);
    sendMouse(ticker, QEvent::MouseButtonRelease, {500, 500}, {600, 600}, Qt::NoButton);
    EXPECT_EQ(ticker->geometry(), QRect(340, 320, 10, 10));
}

TEST_F(Canvas, ShiftOrCtrlMovesTheTickerFromItsRimOrGradientOnly)
{
    // With Ctrl held over the rim, the first move records the global point and the next moves the
    // ticker by the difference. (130, 170) - (100, 150) = (30, 20) takes it from (100, 100) to
    // (130, 120).
    sendMouse(ticker, QEvent::MouseMove, {0, 50}, {100, 150}, Qt::NoButton, Qt::ControlModifier);
    sendMouse(ticker, QEvent::MouseMove, {0, 50}, {130, 170}, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(ticker->pos(), QPoint(130, 120));
    // Without the key, moves over the rim leave the ticker where it is.
    sendMouse(ticker, QEvent::MouseMove, {0, 50}, {130, 170}, Qt::NoButton); // key let go
    sendMouse(ticker, QEvent::MouseMove, {0, 50}, {160, 170}, Qt::NoButton);
    EXPECT_EQ(ticker->pos(), QPoint(130, 120));

    GradientLayer* layer = ticker->TickerGradientLayer();
    // Shift over the gradient layer moves the ticker too: (-10, 5) - (0, 0) takes it from (130,
    // 120) to (120, 125).
    sendMouse(layer, QEvent::MouseMove, {5, 5}, {0, 0}, Qt::NoButton, Qt::ShiftModifier);
    sendMouse(layer, QEvent::MouseMove, {5, 5}, {-10, 5}, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(ticker->pos(), QPoint(120, 125));
    // A move without Shift follows, so the next part starts with no key held.
    sendMouse(layer, QEvent::MouseMove, {5, 5}, {-10, 5}, Qt::NoButton);

    Fblog& entry = ticker->EntryStyle();
    // The entry box is neither rim nor gradient, so Ctrl moves over it leave the ticker in place.
    sendMouse(&entry, QEvent::MouseMove, {50, 50}, {0, 0}, Qt::NoButton, Qt::ControlModifier);
    sendMouse(&entry, QEvent::MouseMove, {60, 60}, {10, 10}, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(ticker->pos(), QPoint(120, 125));
}

TEST_F(Canvas, ControlChangesReachTheirSettings)
{
    Fblog& entry = ticker->EntryStyle();
    host.transparency->setValue(40);
    // The one transparency control writes all three entry alphas.
    entry.ControlChanged(host.transparency);
    for (const char* name : {"entrybkalpha", "entrybkgdtclr1a", "entrybkgdtclr2a"})
        EXPECT_EQ(entry.IntSetting(name)->GetInt(), 40) << name;

    host.speed->setValue(10);
    ticker->ControlChanged(host.speed);
    host.speed->setValue(55);
    // The speed setting holds the last value read, 55, and a later pause change leaves it alone.
    ticker->ControlChanged(host.speed);
    EXPECT_EQ(ticker->Document().IntSetting("scrollspeed")->GetInt(), 55);
    host.pause->setValue(300);
    ticker->ControlChanged(host.pause);
    EXPECT_EQ(ticker->Document().IntSetting("scrollpause")->GetInt(), 300);
    EXPECT_EQ(ticker->Document().IntSetting("scrollspeed")->GetInt(), 55);

    host.player->setCurrentIndex(1);
    ticker->ControlChanged(host.player);
    // Player list index 1 is Flash.
    EXPECT_EQ(ticker->Document().Player(), PlayerKind::Flash);

    QWidget unbound;
    // A control with no setting behind it still leaves the document out of its updating state.
    ticker->ControlChanged(&unbound);
    EXPECT_FALSE(ticker->Document().Updating());
}

TEST_F(Canvas, SyncShowsEverySettingInTheDesigner)
{
    ticker->Document().IntSetting("scrollpause")->SetInt(120);
    ticker->EntryStyle().IntSetting("entrybkgdtclr2a")->SetInt(33);
    ticker->EntryStyle().StringSetting("entrybkimage")->SetText("a.png");
    ticker->Document().SetPlayer(PlayerKind::Flash);
    ticker->Document().AddFeedUrl("http://x.example/");
    // SyncControls copies the settings into the host's controls. The result is pause 120, style
    // choice 2 with an image name set, player index 1 and the feed ticked; updating is over
    // afterwards.
    ticker->SyncControls();
    EXPECT_EQ(host.pause->value(), 120);
    EXPECT_EQ(host.transparency->value(), 33); // the last of its three settings
    EXPECT_EQ(host.styleChoice, 2);
    EXPECT_EQ(host.player->currentIndex(), 1);
    EXPECT_EQ(host.ticked, QStringList{"http://x.example/"});
    EXPECT_FALSE(ticker->Document().Updating());
}

// Opacity below 100 lets what lies under a layer show through, as in a browser: the entry
// box over the ticker's colour, each gradient end over what is under it.
TEST_F(Canvas, TransparencyShowsWhatLiesBelow)
{
    Fblog& entry = ticker->EntryStyle();
    ticker->Document().ColorSetting("bkcolor")->SetColor(colors::Red);
    entry.ColorSetting("entrybkcolor")->SetColor(colors::White);
    entry.BoolSetting("entrydrawborder")->SetBool(false);
    const struct {
        int opacity;
        QRgb centre; // the entry box over red, without its gradient
    } cases[] = {{100, 0xFFFFFF}, {60, 0xFF9999}, {0, 0xFF0000}};
    for (const auto& c : cases) {
        entry.IntSetting("entrybkalpha")->SetInt(c.opacity);
        ticker->update();
        entry.update();
        const QColor seen(paint(*ticker).pixel(100, 100));
        const QColor expected(c.centre);
        // The channels may differ by 3 in total, which allows for rounding in the blend.
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                      std::abs(seen.blue() - expected.blue()),
                  3)
            << c.opacity << ": " << seen.name().toStdString();
    }
    // The gradient's navy end at 60 % over the white box.
    entry.IntSetting("entrybkalpha")->SetInt(100);
    entry.BoolSetting("entrybkgdt")->SetBool(true);
    entry.ColorSetting("entrybkgdtclr2")->SetColor(colors::Navy);
    entry.IntSetting("entrybkgdtclr2a")->SetInt(60);
    ticker->update();
    entry.update();
    // (197, 197) is the gradient's last pixel in ticker coordinates: ticker rim 1, entry rim 1,
    // then a 196-pixel layer. Navy 0x000080 at 60 % over white gives red 0.4 * 255 = 102 and blue
    // 0.6 * 128 + 0.4 * 255 = 179.
    const QColor end(paint(*ticker).pixel(197, 197));
    EXPECT_GT(end.red(), 90) << end.name().toStdString(); // opaque navy would give 0
    EXPECT_GT(end.blue(), 160) << end.name().toStdString();
}

TEST_F(Canvas, OnlyHeadlinesShowsTheHeadlineSampleAlone)
{
    Fblog& entry = ticker->EntryStyle();
    paint(*ticker);
    // Every sample line shows by default.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(entry.Label(i)->isVisible()) << i;
    ticker->Document().BoolSetting("entryonlyshowheadline")->SetBool(true);
    ticker->update();
    paint(*ticker);
    EXPECT_TRUE(entry.Label(1)->isVisible());
    for (int i = 2; i <= 5; ++i)
        EXPECT_FALSE(entry.Label(i)->isVisible()) << i;
}

// The command line renders the ticker without widgets; what it draws is what the Designer
// shows, pixel for pixel, for every kind of background.
TEST_F(Canvas, HeadlessPictureIsTheDesignersPanel)
{
    const struct {
        const char* what;
        void (*apply)(Fmovie&);
    } cases[] = {
        {"new ticker", [](Fmovie&) {}},
        {"raised frame, solid entry border",
         [](Fmovie& t) {
             t.Document().BoolSetting("bkdrawborder")->SetBool(true);
             t.Document().ColorSetting("bkborderlightcolor")->SetColor(colors::Red);
             t.EntryStyle().BoolSetting("entrybdrdashed")->SetBool(false);
         }},
        {"both gradients",
         [](Fmovie& t) {
             t.Document().BoolSetting("bkgdt")->SetBool(true);
             t.EntryStyle().BoolSetting("entrybkgdt")->SetBool(true);
             t.EntryStyle().ColorSetting("entrybkgdtclr2")->SetColor(colors::Navy);
         }},
        {"large bold title and a tiled picture",
         [](Fmovie& t) {
             t.EntryStyle().Font(1).Font.setPointSize(20);
             QImage tile(7, 5, QImage::Format_RGB32);
             tile.fill(Qt::yellow);
             t.EntryStyle().Model().BackgroundPicture = PictureOf(tile);
             t.EntryStyle().StringSetting("entrybkimage")->SetText("tile.png");
         }},
        {"see-through entry box and gradients over a coloured ticker",
         [](Fmovie& t) {
             t.Document().ColorSetting("bkcolor")->SetColor(colors::Red);
             t.Document().IntSetting("bkgdtclr1a")->SetInt(30);
             t.Document().IntSetting("bkgdtclr2a")->SetInt(70);
             for (const char* name : {"entrybkalpha", "entrybkgdtclr1a", "entrybkgdtclr2a"})
                 t.EntryStyle().IntSetting(name)->SetInt(60);
         }},
        {"only headlines",
         [](Fmovie& t) { t.Document().BoolSetting("entryonlyshowheadline")->SetBool(true); }},
    };
    // The cases change the same ticker in turn and are never undone, so each one is drawn over the
    // settings of all the cases before it.
    for (const auto& c : cases) {
        c.apply(*ticker);
        ticker->update();
        ticker->EntryStyle().update();
        const QImage panel = paint(*ticker).convertToFormat(QImage::Format_RGB32);
        const QImage headless = tickerpicture::Render(ticker->Document());
        // Both pictures must have the same size before their pixels can be compared one by one.
        ASSERT_EQ(panel.size(), headless.size()) << c.what;
        int differing = 0;
        QPoint first;
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                if ((panel.pixel(x, y) & 0xFFFFFF) != (headless.pixel(x, y) & 0xFFFFFF) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << c.what << ", first at " << first.x() << "," << first.y();
    }
}

} // namespace
