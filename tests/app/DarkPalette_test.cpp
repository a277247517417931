/*
 * Checks that the program's windows, feed list lines and log colours stay readable under the
 * Fusion style with a dark palette. The suite swaps the application's style and palette once in
 * SetUpTestSuite and puts both back in TearDownTestSuite, so every test in it draws dark. A window
 * test shows the window, grabs its picture, cuts out one label's area and measures the contrast
 * between that area's most common colour and the pixel that differs most from it. Text must reach
 * 4.5:1 and a check box 3:1. Each test gets its own temporary program folder with queued dialog
 * answers.
 */
#include "app/AppTestWorld.h"
#include "app/ThtmlWindow.h"
#include "app/TwTips.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/PaletteShades.h"
#include "publish/TForm2.h"
#include "publish/TForm4.h"
#include "publish/TserversWindow.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"
#include "sources/FeedLineDelegate.h"
#include "sources/TnewsSourcePanel.h"
#include "support/TestPaths.h"
#include "ticker/Fmovie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    // Only the Active and Inactive groups are set; the Disabled group keeps what a default
    // QPalette holds.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, Qt::white);
        p.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Link, QColor(0x6A, 0xB0, 0xFF));
    }
    return p;
}

// The area's most common colour is its background; the text is the pixel that stands out
// most from it (the core of a glyph's stroke).
double textContrast(const QImage& image)
{
    // Pixels are counted by exact colour value, so each antialiased edge shade is a colour of its
    // own with a small count.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // Among colours with equal counts, the first met in hash order wins, and that order is
    // unspecified.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // Starts at 1.0, the ratio of a colour to itself, so an area of one colour, or an empty image
    // with no counts at all, gives 1.0.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, shades::ContrastRatio(QColor(background), QColor(it.key())));
    return best;
}

// The part of the window's picture that the label covers.
double labelContrast(QWidget* window, QLabel* label)
{
    // The grab is in device pixels while the label's position and size are logical, so both are
    // scaled: at ratio 2 a label at (10, 20) sized 100 x 16 covers (20, 40) sized 200 x 32.
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect area(label->mapTo(window, QPoint(0, 0)) * ratio, label->size() * ratio);
    return textContrast(picture.copy(area));
}

// Takes the first visible label whose text matches exactly; when there is none it records a
// non-fatal failure and returns null.
QLabel* labelWithText(QWidget* window, const QString& text)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text)
            return label;
    ADD_FAILURE() << "no visible label " << text.toStdString();
    return nullptr;
}

// ASSERT_TRUE here returns from this helper only, not from the calling test; processEvents lets
// pending layout and paint events run before the picture is grabbed.
void showExposed(QWidget* window)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
}

// The program's windows under Fusion with a dark palette, as a dark desktop gives it.
class DarkPaletteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The suite's starting style name and palette are kept so that later suites get them back.
        s_style = QApplication::style()->name();
        s_palette = QApplication::palette();
        // The palette is set after the style, since switching the application's style sets the
        // palette back.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(darkPalette());
    }
    static void TearDownTestSuite()
    {
        QApplication::setStyle(QStyleFactory::create(s_style));
        QApplication::setPalette(s_palette);
    }
    void SetUp() override
    {
        // The temporary folder is removed with the fixture, so each test starts from an empty
        // program folder.
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseOwnProgramFolder(m_dir.path());
    }
    // Stops expecting queued answers so a test outside this suite is not held to an empty queue.
    void TearDown() override { Dialogs::expectQueued(false); }

    QTemporaryDir m_dir;
    static inline QString s_style;
    static inline QPalette s_palette;
};

// Four windows with fixed banner or title labels, each measured against the 4.5:1 text threshold.
TEST_F(DarkPaletteTest, BannersAndTipsReadWell)
{
    ThtmlWindow html;
    showExposed(&html);
    EXPECT_GE(labelContrast(&html, labelWithText(&html, "Required HTML")), 4.5);

    // The ticker is declared before the windows given its document, so it is destroyed after them.
    Fmovie ticker;
    TForm2 files(&ticker.Document());
    showExposed(&files);
    EXPECT_GE(labelContrast(&files, labelWithText(&files, "Files to Upload")), 4.5);

    TwFTP ftp(&ticker.Document());
    TwindowProxy proxy;
    TserversWindow sites(&ftp, &proxy);
    TForm4 wizard(sites);
    showExposed(&wizard);
    EXPECT_GE(labelContrast(&wizard, labelWithText(&wizard, "Server Profile Wizard (Step 1 of 5)")), 4.5);

    // TwTips is given the program folder, where the tip file is written first so that tipLabel has
    // a tip to show and be measured.
    ASSERT_TRUE(testsupport::writeFile(Folders().ProgramFolder + "tips.txt", "Drag the rim to size it.\n"));
    TwTips tips(Folders().ProgramFolder);
    showExposed(&tips);
    EXPECT_GE(labelContrast(&tips, labelWithText(&tips, "Tip of the Day")), 4.5);
    EXPECT_GE(labelContrast(&tips, tips.findChild<QLabel*>("tipLabel")), 4.5);
}

// The group line's options must give a solid background whose colour and the palette's Text colour
// reach 4.5:1; the test takes row 0 as the group line that ensureCustomGroup makes.
TEST_F(DarkPaletteTest, FeedGroupLinesReadWell)
{
    TnewsSourcePanel panel;
    panel.Rows().ensureCustomGroup();
    auto* delegate = static_cast<FeedLineDelegate*>(panel.siteListBox()->itemDelegate());
    QStyleOptionViewItem base;
    base.initFrom(panel.siteListBox());
    const QStyleOptionViewItem group = delegate->LineOptions(panel.Rows().index(0), base);
    ASSERT_EQ(group.backgroundBrush.style(), Qt::SolidPattern);
    EXPECT_GE(shades::ContrastRatio(group.backgroundBrush.color(), group.palette.color(QPalette::Text)), 4.5);
}

// A feed line's check box stands out from the list's dark base (3:1, as for any control).
TEST_F(DarkPaletteTest, FeedLineCheckBoxesShow)
{
    // The panel supplies only its delegate and style; the line comes from a model of the test's
    // own with one checkable item.
    TnewsSourcePanel panel;
    auto* delegate = static_cast<FeedLineDelegate*>(panel.siteListBox()->itemDelegate());
    QStandardItemModel model;
    auto* line = new QStandardItem("A feed");
    line->setCheckable(true);
    model.appendRow(line);
    QStyleOptionViewItem base;
    base.initFrom(panel.siteListBox());
    QStyleOptionViewItem option = delegate->LineOptions(model.index(0, 0), base);
    // Filling with the line's Base colour and drawing the box 16 x 16 inset by 4 leaves at least
    // 576 - 256 = 320 of the 576 pixels as background, so Base is the most common colour.
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(option.palette.color(QPalette::Base));
    option.rect = QRect(4, 4, 16, 16);
    // An unchecked, enabled box, so only its outline and fill must stand out from the base.
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    QPainter painter(&image);
    panel.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter,
                                 panel.siteListBox());
    painter.end();
    EXPECT_GE(textContrast(image), 3.0);
}

// Every log tone must read at 4.5:1 on the Base of both Fusion's light standard palette and the
// dark one, and the command, progress and failure tones must keep blue, green and red as their
// strongest channel.
TEST_F(DarkPaletteTest, LogColoursKeepTheirHueAndReadOnBothPalettes)
{
    // The style from create is not installed on the application, so the unique_ptr owns and
    // deletes it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QPalette light = fusion->standardPalette();
    for (const QPalette& palette : {light, darkPalette()}) {
        const QColor base = palette.color(QPalette::Base);
        for (auto tone : {shades::LogTone::Plain, shades::LogTone::Command, shades::LogTone::Progress,
                          shades::LogTone::Failure})
            EXPECT_GE(shades::ContrastRatio(shades::LogColor(tone, palette), base), 4.5) << int(tone);
        const QColor command = shades::LogColor(shades::LogTone::Command, palette);
        const QColor progress = shades::LogColor(shades::LogTone::Progress, palette);
        const QColor failure = shades::LogColor(shades::LogTone::Failure, palette);
        EXPECT_GT(command.blue(), std::max(command.red(), command.green()));
        EXPECT_GT(progress.green(), std::max(progress.red(), progress.blue()));
        EXPECT_GT(failure.red(), std::max(failure.green(), failure.blue()));
    }
}

} // namespace
