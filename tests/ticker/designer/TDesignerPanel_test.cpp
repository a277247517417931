/*
 * Drives a real TDesignerPanel against a real Fmovie through FmovieDesigner. It checks that each
 * control writes its settings, marks the document modified and shows what the ticker already
 * holds. PanelHost passes the ticker's host requests on to the panel, so a ticker change reaches
 * the panel's controls and a control edit reaches the ticker. SetUp wires panel, host, ticker and
 * document in that order, then syncs the controls and clears the modified flag, so each test sees
 * only its own edits. Dialogs answer from replies the tests queue.
 */
#include "platform/gui/Dialogs.h"
#include "ticker/ColorPicker.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/TickerHost.h"
#include "ticker/designer/FmovieDesigner.h"
#include "ticker/designer/TDesignerPanel.h"
#include "ticker/draw/Drawing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The windows around a ticker, reduced to the Designer panel.
class PanelHost : public WindowlessTickerHost {
public:
    // The panel is not owned here; it is created with the canvas as its parent.
    explicit PanelHost(TDesignerPanel* panel) : m_panel(panel) {}
    // Each host request is forwarded unchanged to the matching panel method.
    QWidget* designerControl(const QString& name) override { return m_panel->controlFor(name); }
    void setScrollDirection(bool horizontal) override { m_panel->setScrollDirection(horizontal); }
    void setEntryStyleChoice(int index) override { m_panel->setEntryStyleChoice(index); }
    void setFontPanelVisible(bool visible) override { m_panel->setFontPanelVisible(visible); }
    void fillFontPanel(int index) override { m_panel->FillFontPanel(index); }

private:
    TDesignerPanel* m_panel;
};

class DesignerPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::clearQueue();
        Dialogs::expectQueued(true);
        m_canvas.resize(800, 600);
        m_panel = new TDesignerPanel(&m_canvas);
        m_host = std::make_unique<PanelHost>(m_panel);
        m_movie = new Fmovie(&m_canvas, m_host.get());
        // The designer document wraps the ticker, so it is made after the ticker, and the panel
        // gets it only once both exist.
        m_document = std::make_unique<FmovieDesigner>(*m_movie);
        m_panel->setDocument(m_document.get());
        m_movie->SyncControls();
        // Cleared after the sync, so filling the controls never counts as an edit in the tests.
        m_movie->Document().SetModified(false);
        m_canvas.show();
    }
    void TearDown() override
    {
        // The panel drops its document before the ticker is deleted. m_host is still alive then,
        // since members are destroyed only after TearDown returns.
        m_panel->setDocument(nullptr);
        delete m_movie;
        Dialogs::expectQueued(false);
    }
    // Finds a panel child of type T by object name; it is null if there is none.
    template <class T> T* control(const char* name) { return m_panel->findChild<T*>(name); }
    int entryInt(const char* name) { return m_movie->EntryStyle().IntSetting(name)->GetInt(); }
    // Types a value into a spin edit as a user does: select all, type, Enter.
    void typeInto(QSpinBox* spin, int value)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Return);
    }

    QWidget m_canvas;
    TDesignerPanel* m_panel = nullptr;
    std::unique_ptr<PanelHost> m_host;
    Fmovie* m_movie = nullptr;
    std::unique_ptr<FmovieDesigner> m_document;
};

TEST_F(DesignerPanelTest, WidthResizesTheTickerAndTheEntryBoxFollows)
{
    // The entry box follows at 350 - 2 = 348, one-pixel rim on each side, and the spin edit keeps
    // the typed value.
    typeInto(control<QSpinBox>("widthSpinEdit"), 350);
    EXPECT_EQ(m_movie->width(), 350);
    EXPECT_EQ(m_movie->Document().IntSetting("mainwidth")->GetInt(), 350);
    EXPECT_EQ(control<QSpinBox>("widthSpinEdit")->value(), 350);
    EXPECT_EQ(m_movie->EntryStyle().width(), 348);
    EXPECT_EQ(entryInt("newswidth"), 348);
    EXPECT_TRUE(m_movie->Document().Modified());
}

// A 468 x 60 banner typed into the spin edits is saved with an entry box of its own size,
// not with the 198-pixel box of the new ticker.
TEST_F(DesignerPanelTest, HeightResizesTheTickerAndTheEntryBoxFollows)
{
    // The width is typed first, so the entry box is 468 - 2 = 466 wide when the height makes it 60
    // - 2 = 58 high.
    typeInto(control<QSpinBox>("widthSpinEdit"), 468);
    typeInto(control<QSpinBox>("heightSpinEdit"), 60);
    EXPECT_EQ(m_movie->height(), 60);
    EXPECT_EQ(m_movie->Document().IntSetting("mainheight")->GetInt(), 60);
    EXPECT_EQ(control<QSpinBox>("heightSpinEdit")->value(), 60);
    EXPECT_EQ(m_movie->EntryStyle().geometry(), QRect(1, 1, 466, 58));
    EXPECT_EQ(
        QList<int>({entryInt("newsx"), entryInt("newsy"), entryInt("newswidth"), entryInt("newsheight")}),
        QList<int>({1, 1, 466, 58}));
    // The saved settings carry both heights as attributes with CRLF line ends.
    const QString written = m_movie->Document().WriteSettingsXml();
    EXPECT_TRUE(written.contains(" newsheight=\"58\"\r\n") && written.contains(" mainheight=\"60\"\r\n"))
        << written.toStdString();
    EXPECT_TRUE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, TransparencySetsAllThreeAlphas)
{
    // One spin edit sets entrybkalpha and both gradient end alphas.
    typeInto(control<QSpinBox>("transparencySpinEdit"), 40);
    for (const char* name : {"entrybkalpha", "entrybkgdtclr1a", "entrybkgdtclr2a"})
        EXPECT_EQ(entryInt(name), 40) << name;
    EXPECT_TRUE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, TrackBarsWriteTheirPositionAndProgramWritesAreNoEdits)
{
    auto* speed = control<QSlider>("scrollSpeedTrackBar");
    speed->setFocus();
    // Home sends the slider to its lowest position, which becomes a scroll speed of 10.
    QTest::keyClick(speed, Qt::Key_Home);
    EXPECT_EQ(m_movie->Document().IntSetting("scrollspeed")->GetInt(), 10);
    EXPECT_TRUE(m_movie->Document().Modified());

    m_movie->Document().SetModified(false);
    {
        // While the guard lives, changes made by the program are not taken as edits. The pause
        // keeps its 60 and the ticker its 200-pixel width.
        const TickerDocument::UpdatingGuard guard(m_movie->Document());
        control<QSlider>("headlinePauseTrackBar")->setValue(200);
        control<QSpinBox>("widthSpinEdit")->setValue(500);
    }
    EXPECT_EQ(m_movie->Document().IntSetting("scrollpause")->GetInt(), 60);
    EXPECT_EQ(m_movie->width(), 200);
    EXPECT_FALSE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, StyleChoiceSetsTheBackgroundAndShowsItsSubPanel)
{
    auto* style = control<QComboBox>("styleComboBox");
    Fblog& entry = m_movie->EntryStyle();
    entry.StringSetting("entrybkimage")->SetText("tile.png");
    entry.Model().ImageFolder = "/somewhere/";
    const int panelWidth = m_panel->width();
    // Choice 2 turns off both the plain background and the gradient but keeps the picture name.
    style->setCurrentIndex(2);
    EXPECT_EQ(m_panel->visibleStyleSubPanel(), 2);
    // Only the page's scroll bar widens the panel, not a sub-panel that shows.
    EXPECT_EQ(m_panel->width(), panelWidth);
    EXPECT_FALSE(entry.BoolSetting("entrydrawbk")->GetBool());
    EXPECT_FALSE(entry.BoolSetting("entrybkgdt")->GetBool());
    EXPECT_EQ(entry.StringSetting("entrybkimage")->GetText(), "tile.png");

    // Choice 0 draws the plain background and forgets the picture name and its folder.
    style->setCurrentIndex(0);
    EXPECT_EQ(m_panel->visibleStyleSubPanel(), 0);
    EXPECT_TRUE(entry.BoolSetting("entrydrawbk")->GetBool());
    EXPECT_TRUE(entry.StringSetting("entrybkimage")->GetText().isEmpty());
    EXPECT_TRUE(entry.Model().ImageFolder.isEmpty());

    // Choice 1 turns the gradient on.
    style->setCurrentIndex(1);
    EXPECT_EQ(m_panel->visibleStyleSubPanel(), 1);
    EXPECT_TRUE(entry.BoolSetting("entrybkgdt")->GetBool());
    EXPECT_TRUE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, ImageChoiceTakesTheFileNameAndFolder)
{
    QTemporaryDir dir;
    QImage picture(50, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("tile.png")));
    // The file dialog answers with the queued path.
    Dialogs::queueFileName(dir.filePath("tile.png"));
    m_panel->browseImageButtonClick();
    Fblog& entry = m_movie->EntryStyle();
    // The setting takes the bare file name, and the model takes its folder with a trailing slash.
    // The picture is loaded at its 50 x 30 size.
    EXPECT_EQ(entry.StringSetting("entrybkimage")->GetText(), "tile.png");
    EXPECT_EQ(entry.Model().ImageFolder, dir.path() + "/");
    EXPECT_EQ(ImageOf(entry.Model().BackgroundPicture).size(), QSize(50, 30));
    EXPECT_TRUE(m_movie->Document().Modified());
    EXPECT_EQ(control<QLineEdit>("imageNameEdit")->text(), "tile.png");

    m_movie->Document().SetModified(false);
    // An empty name, as Cancel gives, changes nothing, not even the modified flag.
    Dialogs::queueFileName("");
    m_panel->browseImageButtonClick();
    EXPECT_FALSE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, FontPanelFollowsTheSelectedLabelAndEditsItsFont)
{
    auto* size = control<QComboBox>("fontSizeComboBox");
    auto* style = control<QComboBox>("fontStyleComboBox");
    // Showing a label's font fills the panel without counting as an edit.
    m_movie->SelectObject(m_movie->EntryStyle().Label(1), 1);
    EXPECT_FALSE(m_movie->Document().Modified());
    EXPECT_EQ(control<QLabel>("fontPanelTitleLabel")->text(), "Font of the headline line");
    EXPECT_EQ(size->currentText(), "10");
    // The style text is "Bold " with a trailing space, as the list shows it.
    EXPECT_EQ(style->currentText(), "Bold ");

    // The link font is underlined: the style list keeps what it showed.
    m_movie->SelectObject(m_movie->EntryStyle().Label(5), 5);
    EXPECT_EQ(control<QLabel>("fontPanelTitleLabel")->text(), "Font of the link line");
    EXPECT_EQ(size->currentText(), "8");
    EXPECT_EQ(style->currentText(), "Bold ");
    EXPECT_FALSE(m_movie->Document().Modified());

    auto* face = control<QComboBox>("fontFaceComboBox");
    ASSERT_GT(face->count(), 0);
    // Changing the face and size rewrites font 5: it becomes 24 point, stays bold and is no longer
    // underlined, and the document is modified.
    face->setCurrentIndex(0);
    size->setCurrentIndex(size->findText("24"));
    const EntryFont& link = m_movie->EntryStyle().Font(5);
    EXPECT_EQ(link.Font.pointSize(), 24);
    EXPECT_TRUE(link.Font.bold());
    EXPECT_FALSE(link.Font.underline());
    EXPECT_TRUE(m_movie->Document().Modified());
}

TEST_F(DesignerPanelTest, AFaceOrSizeThatIsNotListedIsShownAndTheOtherControlsStillApply)
{
    auto* face = control<QComboBox>("fontFaceComboBox");
    auto* size = control<QComboBox>("fontSizeComboBox");
    auto* style = control<QComboBox>("fontStyleComboBox");
    // A new ticker's faces are "Arial", which the list offers first, installed or not.
    EXPECT_EQ(face->itemText(0), "Arial");
    m_movie->SelectObject(m_movie->EntryStyle().Label(1), 1);
    EXPECT_EQ(face->currentIndex(), 0);

    EntryFont& text = m_movie->EntryStyle().Font(4);
    // A face and size that the lists do not offer are shown by adding them for this label.
    text.Font.setFamily("No Such Face Anywhere");
    text.Font.setPointSize(20);
    m_movie->SelectObject(m_movie->EntryStyle().Label(4), 4);
    EXPECT_EQ(face->currentText(), "No Such Face Anywhere");
    EXPECT_EQ(size->currentText(), "20");
    EXPECT_FALSE(m_movie->Document().Modified());

    // Italic keeps the unlisted face and size, and picking 24 keeps the face.
    style->setCurrentIndex(style->findText("Italic"));
    EXPECT_EQ(text.Font.family(), "No Such Face Anywhere");
    EXPECT_EQ(text.Font.pointSize(), 20);
    EXPECT_TRUE(text.Font.italic());
    size->setCurrentIndex(size->findText("24"));
    EXPECT_EQ(text.Font.pointSize(), 24);
    EXPECT_EQ(text.Font.family(), "No Such Face Anywhere");
    EXPECT_TRUE(m_movie->Document().Modified());

    // A list left without a selection keeps the font's own value.
    face->setCurrentIndex(-1);
    size->setCurrentIndex(size->findText("36"));
    EXPECT_EQ(text.Font.pointSize(), 36);
    EXPECT_EQ(text.Font.family(), "No Such Face Anywhere");

    // The next label's fill drops what the previous one added.
    m_movie->SelectObject(m_movie->EntryStyle().Label(2), 2);
    // Selecting label 2 removes the added face and the added 20, and label 2's size of 8 shows.
    EXPECT_LT(face->findText("No Such Face Anywhere"), 0);
    EXPECT_LT(size->findText("20"), 0);
    EXPECT_EQ(size->currentText(), "8");
}

TEST_F(DesignerPanelTest, TheSidePanelScrollsWhenItIsTallerThanItsRoom)
{
    // A 300-pixel panel with the font panel shown is taller inside than its room, so the scroll
    // bar gets a range.
    m_panel->setFontPanelVisible(true);
    m_panel->resize(200, 300);
    auto* scroll = control<QScrollArea>("settingsScrollArea");
    ASSERT_NE(scroll, nullptr);
    QApplication::processEvents();
    // The minimum hint stays at or below 300, so the panel may be that short and leaves the rest
    // to scrolling.
    EXPECT_LE(m_panel->minimumSizeHint().height(), 300);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    auto* fontSize = control<QComboBox>("fontSizeComboBox");
    // Shown for a selected line, the font panel has come into view by itself.
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        fontSize->mapTo(scroll->viewport(), QPoint(0, fontSize->height() - 1))));
    // After scrolling to the size list on purpose, its bottom row is still inside the viewport.
    scroll->ensureWidgetVisible(fontSize);
    const QPoint inViewport = fontSize->mapTo(scroll->viewport(), QPoint(0, fontSize->height() - 1));
    EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport));
    // Nothing is cut at the right, and no picker is flattened.
    for (QWidget* each :
         {static_cast<QWidget*>(control<QSpinBox>("heightSpinEdit")),
          static_cast<QWidget*>(control<QCheckBox>("dashedCheckBox")), static_cast<QWidget*>(fontSize)}) {
        // Each control's right edge, mapped into the viewport, must not pass the viewport's width.
        const int right = each->mapTo(scroll->viewport(), QPoint(each->width(), 0)).x();
        EXPECT_LE(right, scroll->viewport()->width()) << qPrintable(each->objectName());
    }
    for (const char* name :
         {"bkColorPicker", "borderColorPicker", "transitionColorPicker", "fontColorPicker"})
        EXPECT_GE(control<ColorPicker>(name)->height(), control<ColorPicker>(name)->sizeHint().height())
            << name;
}

// Under the desktop's fonts and under fonts half as large again: every control has a tooltip,
// no list or check box is narrower than its text, colours read as "#RRGGBB" in Undo names.
TEST_F(DesignerPanelTest, EveryControlExplainsItselfAndNoTextIsCut)
{
    const QFont normal = QApplication::font();
    // Each scale builds a fresh panel in its own window under that application font, 2000 pixels
    // tall so every control is laid out.
    for (const double scale : {1.0, 1.5}) {
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        QWidget window;
        auto* panel = new TDesignerPanel(&window);
        panel->setFontPanelVisible(true);
        panel->resize(panel->width(), 2000);
        window.show();
        QApplication::processEvents();
        int controls = 0;
        for (QWidget* each : panel->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QComboBox*>(each) || qobject_cast<QSpinBox*>(each) ||
                                 qobject_cast<QAbstractButton*>(each) || qobject_cast<QSlider*>(each) ||
                                 qobject_cast<ColorPicker*>(each) || qobject_cast<QLineEdit*>(each);
            // Qt's own parts (a spin box's line edit, a tab bar's scroll buttons) are left out.
            if (!control || each->objectName().isEmpty() || each->objectName().startsWith("qt_") ||
                qobject_cast<QTabBar*>(each->parentWidget()))
                continue;
            ++controls;
            EXPECT_FALSE(each->toolTip().isEmpty()) << qPrintable(each->objectName()) << " at " << scale;
            // Only check boxes, and lists other than the face list, are held to their hinted
            // width.
            const bool sized = qobject_cast<QCheckBox*>(each) ||
                               (qobject_cast<QComboBox*>(each) && each->objectName() != "fontFaceComboBox");
            if (sized && each->isVisibleTo(panel)) {
                EXPECT_GE(each->width(), each->sizeHint().width())
                    << qPrintable(each->objectName()) << " at " << scale;
            }
        }
        // At least 23 named controls must be checked, so the filter cannot quietly leave
        // everything out.
        EXPECT_GE(controls, 23) << scale;
    }
    // The desktop font comes back before the fixture's own panel is used.
    QApplication::setFont(normal);

    auto* color = control<ColorPicker>("bkColorPicker");
    color->setSelectedColor(colors::Red);
    // The step text is the control's caption followed by its value.
    EXPECT_EQ(m_panel->stepText(color), "Background Color #FF0000");
    EXPECT_EQ(m_panel->stepText(control<QSpinBox>("transparencySpinEdit")), "Transparency 100");
}

TEST_F(DesignerPanelTest, ScrollDirectionPlayerAndFeedsListsSetTheirSettings)
{
    // Direction index 0 is horizontal.
    control<QComboBox>("scrollDirectionComboBox")->setCurrentIndex(0);
    EXPECT_TRUE(m_movie->Document().BoolSetting("newshorz")->GetBool());
    auto* player = control<QComboBox>("playerComboBox");
    EXPECT_EQ(player->itemText(0), "HTML5");
    EXPECT_EQ(m_movie->Document().Player(), PlayerKind::HTML5);
    player->setCurrentIndex(1);
    EXPECT_EQ(player->itemText(1), "Flash");
    EXPECT_EQ(m_movie->Document().Player(), PlayerKind::Flash);
    auto* feeds = control<QComboBox>("feedsComboBox");
    EXPECT_EQ(feeds->itemText(0), "Read by the server (PHP loader)");
    EXPECT_EQ(m_movie->Document().Feeds(), FeedsKind::Loader);
    feeds->setCurrentIndex(1);
    EXPECT_EQ(feeds->itemText(1), "Copied when publishing (any web host)");
    EXPECT_EQ(m_movie->Document().Feeds(), FeedsKind::Snapshot);
    EXPECT_TRUE(m_movie->Document().Modified());
}

// The colour dialog is asked through the dialogs seam: Cancel keeps the colour, a picked one
// becomes the setting.
TEST_F(DesignerPanelTest, AColourPickedInTheDialogBecomesTheSetting)
{
    auto* border = control<ColorPicker>("borderColorPicker");
    const FpropertyColorClass* setting = m_movie->EntryStyle().ColorSetting("entrybdrclr");
    const TColor old = setting->GetColor();
    // An invalid colour answers as Cancel does. The dialog is shown once, as kind color with the
    // old colour's name, and the setting and the modified flag stay as they were.
    Dialogs::queueColor(QColor());
    QTest::mouseClick(border, Qt::LeftButton);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().last().kind, "color");
    EXPECT_EQ(Dialogs::shown().last().text, ToQColor(old).name());
    EXPECT_EQ(setting->GetColor(), old);
    EXPECT_FALSE(m_movie->Document().Modified());

    const QColor picked(0x12, 0x34, 0x56);
    Dialogs::queueColor(picked);
    QTest::mouseClick(border, Qt::LeftButton);
    // The picked colour becomes the setting and the picker shows it, and the document is marked
    // modified.
    EXPECT_EQ(ToQColor(setting->GetColor()), picked);
    EXPECT_EQ(border->selectedColor(), setting->GetColor());
    EXPECT_TRUE(m_movie->Document().Modified());
}

} // namespace
