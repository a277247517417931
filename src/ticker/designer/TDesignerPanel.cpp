/*
 * Builds the Designer panel: a single Settings tab whose scrolling page holds the settings panel
 * (size, entry box style and its sub-panels, border, scroll direction, colours, timing, player and
 * feeds) and, below it, a font panel that stays hidden until a sample line is selected. Each
 * control's signal goes to a handler that first asks programWrite whether the change came from the
 * program itself. If it did not, the handler makes a Step, which opens an edit on the
 * DesignerDocument under a name from stepText and closes it once the document call returns. Fill
 * methods such as setScrollDirection and FillFontPanel raise m_filling so that their writes into
 * the controls are not taken as edits. Until setDocument gives a document, every handler and the
 * drop and browse paths do nothing.
 */
#include "ticker/designer/TDesignerPanel.h"

#include "common/AppState.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/DroppedFiles.h"
#include "ticker/ColorPicker.h"
#include "ticker/draw/Drawing.h"
#include "ticker/draw/WebFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The order is both the sub-panel stack's page order and the EntryBackground value sent: choosing
// index 2 (Image) shows the image sub-panel and sends EntryBackground 2.
const QStringList kStyles = {QT_TRANSLATE_NOOP("TDesignerPanel", "Solid"),
                             QT_TRANSLATE_NOOP("TDesignerPanel", "Gradient"),
                             QT_TRANSLATE_NOOP("TDesignerPanel", "Image")};
// Index 0 means horizontal, both when setScrollDirection fills the list and when
// scrollDirectionComboBoxChange reads it.
const QStringList kDirections = {QT_TRANSLATE_NOOP("TDesignerPanel", "Left and Right"),
                                 QT_TRANSLATE_NOOP("TDesignerPanel", "Up and Down")};
// Must stay in ascending numeric order: showSize walks this order to place an unlisted size, so 20
// lands before "24" at index 11.
const QStringList kFontSizes = {"8",  "9",  "10", "11", "12", "13", "14", "15",
                                "16", "17", "18", "24", "36", "48", "72"};
// "Bold " keeps its trailing blank: it is the list's own text.
const QStringList kFontStyles = {
    QT_TRANSLATE_NOOP("TDesignerPanel", "Regular"), QT_TRANSLATE_NOOP("TDesignerPanel", "Bold "),
    QT_TRANSLATE_NOOP("TDesignerPanel", "Italic"), QT_TRANSLATE_NOOP("TDesignerPanel", "Bold and Italic")};
// The sample lines, as the font panel's title names the one it edits.
const QStringList kLineNames = {
    QT_TRANSLATE_NOOP("TDesignerPanel", "headline"), QT_TRANSLATE_NOOP("TDesignerPanel", "author"),
    QT_TRANSLATE_NOOP("TDesignerPanel", "date"), QT_TRANSLATE_NOOP("TDesignerPanel", "text"),
    QT_TRANSLATE_NOOP("TDesignerPanel", "link")};
// Passed to dropped::FirstFile by the image panel's drop filter; when it yields no path, the drop
// is refused.
const QStringList kPictureSuffixes = {"jpg", "jpeg", "png", "gif", "bmp"};
const QStringList kFeedsChoices = {
    QT_TRANSLATE_NOOP("TDesignerPanel", "Read by the server (PHP loader)"),
    QT_TRANSLATE_NOOP("TDesignerPanel", "Copied when publishing (any web host)")};
// Kept untranslated here and passed through tr where the browse dialog is opened; each ";;"
// separates one "name (patterns)" filter choice of the file dialog.
const char* const kImageFilter = QT_TRANSLATE_NOOP(
    "TDesignerPanel", "All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;"
                      "JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;"
                      "Any File (*)");
// How the player reads the two track bars (kept in step with the player's own timing notes).
const char* const kSpeedHint = QT_TRANSLATE_NOOP(
    "TDesignerPanel", "The entries move 1200 / S pixels per second, where S is the \"Scroll Speed:\" value "
                      "from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)");
const char* const kPauseHint = QT_TRANSLATE_NOOP(
    "TDesignerPanel", "Each headline stops for P / 20 seconds, where P is the \"Headline Pause:\" value "
                      "from 0 (Short, no stop) to 300 (Long, 15 seconds)");

// The box has no parent; it is owned by whatever layout or widget it is later added to. Both ends
// of the range can be chosen, so the width box accepts 0 to 1000 inclusive.
QSpinBox* makeSpin(const QString& name, int min, int max)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(min, max);
    spin->setSingleStep(1);
    // Taken on Enter, on leaving the box or on the arrows: a value taken at every keystroke
    // would resize the ticker to each prefix ("3", "35") and its resize would write the
    // clamped size back into the box while the user is still typing.
    spin->setKeyboardTracking(false);
    return spin;
}

// Items are the untranslated source strings, translated here in the "TDesignerPanel" context that
// their QT_TRANSLATE_NOOP markers use. Strings with no translation, such as "HTML5" or "12", come
// back unchanged.
QComboBox* makeList(const QString& name, const QStringList& items)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const QString& item : items)
        list->addItem(QCoreApplication::translate("TDesignerPanel", item.toUtf8().constData()));
    return list;
}

QCheckBox* makeCheck(const QString& name, const QString& caption)
{
    auto* check = new QCheckBox(caption);
    check->setObjectName(name);
    return check;
}

ColorPicker* makePicker(const QString& name, const QString& subject)
{
    auto* picker = new ColorPicker;
    picker->setObjectName(name);
    picker->setSubject(subject);
    // Its height is its size hint's: a page squeezed to its smallest would flatten it.
    picker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return picker;
}

// The tooltip is set here, so the polish pass in event leaves these two sliders alone:
// controlHints has no entry for them, and it only fills tooltips that are still empty.
QSlider* makeTrackBar(const QString& name, int min, int max, const QString& hint)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(min, max);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setToolTip(hint);
    return slider;
}

// Puts the caption above the control in a margin-free box and returns that box, which is what gets
// added to a layout; the control is reparented into it.
QWidget* captioned(const QString& caption, QWidget* control)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* label = new QLabel(caption);
    // Names the control for assistive tools and gives it the caption's mnemonic.
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control);
    return box;
}

// What each control does, shown when the pointer rests on it (and read out by screen readers).
const QHash<QString, QString>& controlHints()
{
    // Keyed by objectName, so a renamed control silently loses its hint. The table is built once,
    // on the first call.
    static const QHash<QString, QString> hints = {
        {"widthSpinEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "The ticker's width on the page, in pixels")},
        {"heightSpinEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "The ticker's height on the page, in pixels")},
        {"styleComboBox",
         QT_TRANSLATE_NOOP("TDesignerPanel",
                           "How the entry box is filled: one colour, a gradient or a tiled picture")},
        {"bkColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "The colour of the entry box")},
        {"gradientColor1Picker",
         QT_TRANSLATE_NOOP("TDesignerPanel", "The gradient's colour in the top-left corner")},
        {"gradientColor2Picker",
         QT_TRANSLATE_NOOP("TDesignerPanel", "The gradient's colour in the bottom-right corner")},
        {"browseImageButton",
         QT_TRANSLATE_NOOP("TDesignerPanel",
                           "Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); "
                           "you can also drop one here")},
        {"imageNameEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "The picture tiled over the entry box")},
        {"transparencySpinEdit",
         QT_TRANSLATE_NOOP("TDesignerPanel",
                           "How solid the entry box and its gradient are: 100 % hides what is "
                           "behind them, 0 % shows only the ticker's colour")},
        {"showBorderCheckBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Draw a line around the entry box")},
        {"dashedCheckBox",
         QT_TRANSLATE_NOOP("TDesignerPanel", "Draw the entry box's line dotted rather than solid")},
        {"borderColorPicker",
         QT_TRANSLATE_NOOP("TDesignerPanel", "The colour of the line around the entry box")},
        {"scrollDirectionComboBox",
         QT_TRANSLATE_NOOP("TDesignerPanel", "Whether the entries move sideways or upwards")},
        {"transitionColorPicker",
         QT_TRANSLATE_NOOP("TDesignerPanel",
                           "The ticker's own colour, seen around and behind the entry box")},
        {"onlyHeadlinesCheckBox",
         QT_TRANSLATE_NOOP("TDesignerPanel",
                           "Show each entry's headline only, without author, date and text")},
        {"playerComboBox",
         QT_TRANSLATE_NOOP("TDesignerPanel", "HTML5 plays in every browser; Flash needs the Flash plug-in")},
        {"feedsComboBox",
         QT_TRANSLATE_NOOP(
             "TDesignerPanel",
             "Read by the server: the PHP loader fetches the feeds when a visitor comes "
             "(needs PHP). Copied when publishing: copies go up with the ticker (any web host)")},
        {"fontFaceComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "The typeface of the selected line")},
        {"fontColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "The colour of the selected line")},
        {"fontSizeComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "The size of the selected line, in points")},
        {"fontStyleComboBox",
         QT_TRANSLATE_NOOP("TDesignerPanel", "Regular, bold, italic or both for the selected line")}};
    return hints;
}

// The names of the controls' changes in the Edit menu, as the captions call them.
const QHash<QString, QString>& stepNames()
{
    // stepText falls back to the raw objectName for any control missing here. imageNameEdit has no
    // entry because both image paths name their step after browseImageButton.
    static const QHash<QString, QString> names = {
        {"widthSpinEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "Width")},
        {"heightSpinEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "Height")},
        {"styleComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Style")},
        {"bkColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "Background Color")},
        {"gradientColor1Picker", QT_TRANSLATE_NOOP("TDesignerPanel", "Gradient Color")},
        {"gradientColor2Picker", QT_TRANSLATE_NOOP("TDesignerPanel", "Gradient Color")},
        {"browseImageButton", QT_TRANSLATE_NOOP("TDesignerPanel", "Background Image")},
        {"transparencySpinEdit", QT_TRANSLATE_NOOP("TDesignerPanel", "Transparency")},
        {"showBorderCheckBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Show Border")},
        {"dashedCheckBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Dashed")},
        {"borderColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "Border Color")},
        {"scrollDirectionComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Scroll Direction")},
        {"transitionColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "Transition Color")},
        {"onlyHeadlinesCheckBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Only Show Headlines")},
        {"scrollSpeedTrackBar", QT_TRANSLATE_NOOP("TDesignerPanel", "Scroll Speed")},
        {"headlinePauseTrackBar", QT_TRANSLATE_NOOP("TDesignerPanel", "Headline Pause")},
        {"playerComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Player")},
        {"feedsComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Feeds")},
        {"fontFaceComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Font Face")},
        {"fontColorPicker", QT_TRANSLATE_NOOP("TDesignerPanel", "Font Color")},
        {"fontSizeComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Font Size")},
        {"fontStyleComboBox", QT_TRANSLATE_NOOP("TDesignerPanel", "Font Style")}};
    return names;
}

} // namespace

// The order matters: the settings panel must exist before the font panel, and both must exist
// before connectHandlers, so that building the controls calls no handler.
TDesignerPanel::TDesignerPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("designerPanel");
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("designerPageControl");
    auto* page = new QWidget;
    page->setObjectName("settingsPage");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    // buildSettingsPanel also builds the style sub-panels, which its m_controls table needs.
    pageLayout->addWidget(buildSettingsPanel());
    m_fontPanel = buildFontPanel();
    m_fontPanel->hide();
    pageLayout->addWidget(m_fontPanel);
    pageLayout->addStretch(1);
    // On a small or scaled screen the two panels are taller than the window: the page
    // scrolls, so that every control stays reachable.
    auto* scroll = new QScrollArea;
    m_pageScroll = scroll;
    scroll->setObjectName("settingsScrollArea");
    scroll->setAccessibleName(tr("Settings"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    // Watched for Show and Hide in eventFilter, which widens the panel by the bar's width while it
    // is visible.
    m_pageScrollBar = scroll->verticalScrollBar();
    m_pageScrollBar->installEventFilter(this);
    // The range changes only after the page has been laid out at its new height, which is the
    // first moment ensureWidgetVisible can reach the font panel.
    connect(m_pageScrollBar, &QScrollBar::rangeChanged, this, [this] { revealFontPanel(); });
    // Once the user scrolls, the page stays where they put it.
    connect(m_pageScrollBar, &QScrollBar::actionTriggered, this, [this] { m_revealFontPanel = false; });
    m_pages->addTab(scroll, tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // As wide as the widest control needs with the fonts of this desktop (larger fonts, other
    // themes), never narrower than the design width.
    m_fontPanel->show();
    // For example, a page minimum of 250 with a 2-pixel frame gives 254, which is used only if it
    // exceeds PanelWidth.
    m_baseWidth = qMax(PanelWidth, page->minimumSizeHint().width() +
                                       2 * m_pages->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    m_fontPanel->hide();
    setFixedWidth(m_baseWidth);
    connectHandlers();
}

QWidget* TDesignerPanel::buildSettingsPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("settingsPanel");
    auto* form = new QVBoxLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(3);

    // Ranges in pixels: width 0 to 1000, height 0 to 5000.
    m_width = makeSpin("widthSpinEdit", 0, 1000);
    m_height = makeSpin("heightSpinEdit", 0, 5000);
    auto* size = new QHBoxLayout;
    size->addWidget(captioned(tr("Width:"), m_width));
    size->addWidget(captioned(tr("Height:"), m_height));
    form->addLayout(size);

    m_style = makeList("styleComboBox", kStyles);
    form->addWidget(captioned(tr("Style:"), m_style));
    form->addWidget(buildStyleSubPanels());

    m_transparency = makeSpin("transparencySpinEdit", 0, 100);
    m_transparency->setSuffix(" %");
    form->addWidget(captioned(tr("Transparency:"), m_transparency));
    m_showBorder = makeCheck("showBorderCheckBox", tr("Show Border:"));
    // The direction is the reverse of the application's, so the tick box sits after its caption
    // text, as the trailing colon reads, in both left-to-right and right-to-left layouts.
    m_showBorder->setLayoutDirection(QGuiApplication::isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
    m_dashed = makeCheck("dashedCheckBox", tr("Dashed:"));
    m_dashed->setLayoutDirection(QGuiApplication::isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
    auto* border = new QHBoxLayout;
    border->addWidget(m_showBorder);
    border->addWidget(m_dashed);
    form->addLayout(border);
    m_borderColor = makePicker("borderColorPicker", tr("Border Color"));
    form->addWidget(captioned(tr("Border Color:"), m_borderColor));

    m_scrollDirection = makeList("scrollDirectionComboBox", kDirections);
    form->addWidget(captioned(tr("Scroll Direction:"), m_scrollDirection));
    m_transitionColor = makePicker("transitionColorPicker", tr("Transition Color"));
    form->addWidget(captioned(tr("Transition Color:"), m_transitionColor));
    m_onlyHeadlines = makeCheck("onlyHeadlinesCheckBox", tr("Only Show Headlines"));
    form->addWidget(m_onlyHeadlines);
    // With S = 40, for example, the entries move 1200 / 40 = 30 pixels per second; with a pause
    // value of 100, each headline stops for 100 / 20 = 5 seconds.
    m_scrollSpeed = makeTrackBar("scrollSpeedTrackBar", 10, 100, tr(kSpeedHint));
    m_scrollSpeed->setAccessibleName(tr("Scroll Speed"));
    form->addWidget(captioned(tr("Scroll Speed:"), buildTrackBar(m_scrollSpeed, tr("Fast"), tr("Slow"))));
    m_headlinePause = makeTrackBar("headlinePauseTrackBar", 0, 300, tr(kPauseHint));
    m_headlinePause->setAccessibleName(tr("Headline Pause"));
    form->addWidget(
        captioned(tr("Headline Pause:"), buildTrackBar(m_headlinePause, tr("Short"), tr("Long"))));
    // The player names have no translation markers, so makeList adds them unchanged.
    m_player = makeList("playerComboBox", {"HTML5", "Flash"});
    form->addWidget(captioned(tr("Player:"), m_player));
    m_feeds = makeList("feedsComboBox", kFeedsChoices);
    form->addWidget(captioned(tr("Feeds:"), m_feeds));

    // Built last, once buildStyleSubPanels has created the pickers and image name listed here.
    // Keys are lower case because controlFor lowercases its argument. The transparency box is
    // bound to three attributes, so any of them finds it.
    m_controls = {{"mainwidth", m_width},
                  {"mainheight", m_height},
                  {"entrybkcolor", m_bkColor},
                  {"entrybkgdtclr1", m_gradient1},
                  {"entrybkgdtclr2", m_gradient2},
                  {"entrybkalpha", m_transparency},
                  {"entrybkgdtclr1a", m_transparency},
                  {"entrybkgdtclr2a", m_transparency},
                  {"entrydrawborder", m_showBorder},
                  {"entrybdrdashed", m_dashed},
                  {"entrybdrclr", m_borderColor},
                  {"entrybkimage", m_imageName},
                  {"bkcolor", m_transitionColor},
                  {"entryonlyshowheadline", m_onlyHeadlines},
                  {"scrollspeed", m_scrollSpeed},
                  {"scrollpause", m_headlinePause},
                  {"player", m_player},
                  {"feeds", m_feeds}};
    return panel;
}

QWidget* TDesignerPanel::buildStyleSubPanels()
{
    // Pages are added in kStyles order; styleComboBoxChange and visibleStyleSubPanel reach this
    // stack as the parent of m_solidPanel.
    auto* stack = new QStackedWidget;
    stack->setObjectName("styleSubPanels");
    m_bkColor = makePicker("bkColorPicker", tr("Background Color"));
    m_solidPanel = captioned(tr("Background Color:"), m_bkColor);
    m_solidPanel->setObjectName("solidPanel");

    m_gradient1 = makePicker("gradientColor1Picker", tr("First Gradient Color"));
    m_gradient2 = makePicker("gradientColor2Picker", tr("Second Gradient Color"));
    auto* pair = new QWidget;
    auto* pairLayout = new QHBoxLayout(pair);
    pairLayout->setContentsMargins(0, 0, 0, 0);
    pairLayout->addWidget(m_gradient1);
    pairLayout->addWidget(m_gradient2);
    m_gradientPanel = captioned(tr("Gradient Colors:"), pair);
    m_gradientPanel->setObjectName("gradientPanel");

    m_browseImage = new QPushButton(tr("Browse..."));
    m_browseImage->setObjectName("browseImageButton");
    // The chosen picture's file name, beside the button that chooses it.
    m_imageName = new QLineEdit;
    m_imageName->setObjectName("imageNameEdit");
    m_imageName->setAccessibleName(tr("Background Image"));
    m_imageName->setReadOnly(true);
    // Read-only: its text is set only by browseImageButtonClick and useDroppedPicture, always to
    // the file name without its folder.
    m_imageName->setFrame(false);
    m_imageName->setPlaceholderText(tr("(none)"));
    m_imageName->setFocusPolicy(Qt::ClickFocus);
    auto* imageRow = new QWidget;
    auto* imageLayout = new QHBoxLayout(imageRow);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->addWidget(m_browseImage);
    imageLayout->addWidget(m_imageName, 1);
    m_imagePanel = captioned(tr("Image:"), imageRow);
    m_imagePanel->setObjectName("imagePanel");
    // The panel's drags and drops are handled in eventFilter, not by subclassing.
    m_imagePanel->setAcceptDrops(true);
    m_imagePanel->installEventFilter(this);

    stack->addWidget(m_solidPanel);
    stack->addWidget(m_gradientPanel);
    stack->addWidget(m_imagePanel);
    stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return stack;
}

// The slider spans both grid columns, so the two end labels sit under its left and right ends.
QWidget* TDesignerPanel::buildTrackBar(QSlider* slider, const QString& left, const QString& right)
{
    auto* box = new QWidget;
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->addWidget(slider, 0, 0, 1, 2);
    layout->addWidget(new QLabel(left), 1, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(right), 1, 1, Qt::AlignRight);
    return box;
}

QWidget* TDesignerPanel::buildFontPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("fontPanel");
    auto* form = new QVBoxLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(3);
    // Which sample line the panel edits, at its top.
    m_fontTitle = new QLabel;
    m_fontTitle->setObjectName("fontPanelTitleLabel");
    m_fontTitle->setWordWrap(true);
    QFont bold = m_fontTitle->font();
    bold.setBold(true);
    m_fontTitle->setFont(bold);
    form->addWidget(m_fontTitle);
    m_fontFace = new QComboBox;
    m_fontFace->setObjectName("fontFaceComboBox");
    // Face names can be long: they never widen the panel.
    m_fontFace->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Ten characters' width, whatever the longest face name is.
    m_fontFace->setMinimumContentsLength(10);
    fillFontFaces();
    form->addWidget(captioned(tr("Font Face:"), m_fontFace));
    m_fontColor = makePicker("fontColorPicker", tr("Font Color"));
    form->addWidget(captioned(tr("Font Color:"), m_fontColor));
    m_fontSize = makeList("fontSizeComboBox", kFontSizes);
    m_fontStyle = makeList("fontStyleComboBox", kFontStyles);
    auto* row = new QHBoxLayout;
    row->addWidget(captioned(tr("Font Size:"), m_fontSize));
    row->addWidget(captioned(tr("Font Style:"), m_fontStyle));
    form->addLayout(row);
    return panel;
}

// Left with no selection until FillFontPanel shows a face; fontControlChange reads the empty text
// as "keep the font's face". Handlers are not connected yet, so the index changes here call none.
void TDesignerPanel::fillFontFaces()
{
    m_fontFace->addItems(webfonts::FontFaceChoices());
    m_fontFace->setCurrentIndex(-1);
}

// Check boxes use clicked, which programmatic setChecked does not emit. Spin boxes, sliders and
// lists use value signals that also fire on program writes, which is why every handler checks
// programWrite.
void TDesignerPanel::connectHandlers()
{
    connect(m_width, &QSpinBox::valueChanged, this, [this] { widthSpinEditChange(); });
    connect(m_height, &QSpinBox::valueChanged, this, [this] { heightSpinEditChange(); });
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] { styleComboBoxChange(); });
    for (ColorPicker* picker : {m_bkColor, m_gradient1, m_gradient2, m_borderColor})
        connect(picker, &ColorPicker::changed, this, [this, picker] { entryControlChange(picker); });
    connect(m_transparency, &QSpinBox::valueChanged, this, [this] { entryControlChange(m_transparency); });
    connect(m_showBorder, &QCheckBox::clicked, this, [this] { entryControlChange(m_showBorder); });
    connect(m_dashed, &QCheckBox::clicked, this, [this] { entryControlChange(m_dashed); });
    connect(m_scrollDirection, &QComboBox::currentIndexChanged, this,
            [this] { scrollDirectionComboBoxChange(); });
    connect(m_transitionColor, &ColorPicker::changed, this,
            [this] { tickerControlChange(m_transitionColor); });
    connect(m_onlyHeadlines, &QCheckBox::clicked, this, [this] { tickerControlChange(m_onlyHeadlines); });
    connect(m_scrollSpeed, &QSlider::valueChanged, this, [this] { tickerControlChange(m_scrollSpeed); });
    connect(m_headlinePause, &QSlider::valueChanged, this, [this] { tickerControlChange(m_headlinePause); });
    connect(m_player, &QComboBox::currentIndexChanged, this, [this] { tickerControlChange(m_player); });
    // Each press bumps the drag counter, so two separate drags of the same slider get different
    // merge keys and stay two edit steps.
    for (QSlider* slider : {m_scrollSpeed, m_headlinePause})
        connect(slider, &QSlider::sliderPressed, this, [this] { ++m_dragCount; });
    connect(m_feeds, &QComboBox::currentIndexChanged, this, [this] { tickerControlChange(m_feeds); });
    connect(m_browseImage, &QPushButton::clicked, this, [this] { browseImageButtonClick(); });
    connect(m_fontFace, &QComboBox::currentIndexChanged, this, [this] { fontControlChange(m_fontFace); });
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, [this] { fontControlChange(m_fontSize); });
    connect(m_fontStyle, &QComboBox::currentIndexChanged, this, [this] { fontControlChange(m_fontStyle); });
    connect(m_fontColor, &ColorPicker::changed, this, [this] { fontControlChange(m_fontColor); });
}

// The scroll bar takes its width from the page: the panel grows by that much while it shows,
// so that no control is cut at the right.
bool TDesignerPanel::event(QEvent* event)
{
    // The controls' tooltips are given as the panel is first polished, before it first shows:
    // most starts never open the Designer.
    if (event->type() == QEvent::Polish) {
        // Covers every descendant widget. Hints are translated only when applied, and a tooltip
        // set earlier is never overwritten.
        for (QWidget* control : findChildren<QWidget*>()) {
            const QString hint = controlHints().value(control->objectName());
            if (!hint.isEmpty() && control->toolTip().isEmpty())
                control->setToolTip(tr(hint.toUtf8().constData()));
        }
    }
    return QWidget::event(event);
}

bool TDesignerPanel::eventFilter(QObject* watched, QEvent* event)
{
    // DragEnter and DragMove must be accepted too; otherwise no Drop arrives. Returning false when
    // there is no usable picture or no document leaves the event to default handling, which
    // refuses it.
    if (watched == m_imagePanel && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                                    event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = dropped::FirstFile(drop->mimeData(), kPictureSuffixes);
        if (path.isEmpty() || !m_document)
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            useDroppedPicture(path);
        return true;
    }
    // For example, a base width of 260 with a 15-pixel bar gives 275 while the bar shows and 260
    // again when it hides.
    if (watched == m_pageScrollBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        setFixedWidth(m_baseWidth +
                      (event->type() == QEvent::Show ? m_pageScrollBar->sizeHint().width() : 0));
    return QWidget::eventFilter(watched, event);
}

// A null document is allowed; while the document is null, programWrite reports every change as the
// program's own, and browse and drop return early.
void TDesignerPanel::setDocument(DesignerDocument* document)
{
    m_document = document;
}

// Matching ignores case, so "MainWidth" finds the width box; an unknown name gives nullptr.
QWidget* TDesignerPanel::controlFor(const QString& attributeName) const
{
    return m_controls.value(attributeName.toLower(), nullptr);
}

void TDesignerPanel::setScrollDirection(bool horizontal)
{
    // The rollback restores the earlier value on return, so a call made while m_filling is already
    // true leaves it true.
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_scrollDirection->setCurrentIndex(horizontal ? 0 : 1);
}

// With signals blocked, setting the index alone calls nothing; the handler is then called directly
// so the matching sub-panel shows, and it sends the style to the document only if programWrite is
// false.
void TDesignerPanel::setEntryStyleChoice(int index)
{
    const QSignalBlocker blocker(m_style);
    m_style->setCurrentIndex(index);
    styleComboBoxChange();
}

void TDesignerPanel::showSettingsPage()
{
    m_pages->setCurrentIndex(0);
}

void TDesignerPanel::setFontPanelVisible(bool visible)
{
    m_fontPanel->setVisible(visible);
    // Selecting a line brings its font controls into view, below the fold on small screens;
    // the page's height is known only once it is laid out, so the range change does it.
    m_revealFontPanel = visible;
    // Called at once for the case where the layout is already settled; otherwise the next
    // rangeChanged does the scrolling.
    revealFontPanel();
}

void TDesignerPanel::revealFontPanel()
{
    // Skipped after the user has scrolled (actionTriggered clears the flag) or while the font
    // panel is hidden.
    if (!m_revealFontPanel || !m_fontPanel->isVisible())
        return;
    m_pageScroll->ensureWidgetVisible(m_fontPanel, 0, 0);
}

int TDesignerPanel::visibleStyleSubPanel() const
{
    // The stack is the solid panel's parent because captioned boxes are added to it directly; the
    // result is 0 for Solid, 1 for Gradient or 2 for Image.
    return static_cast<QStackedWidget*>(m_solidPanel->parentWidget())->currentIndex();
}

void TDesignerPanel::widthSpinEditChange()
{
    if (programWrite())
        return;
    // The Step lives until the end of the method, so the document call falls inside one BeginEdit
    // and EndEdit pair.
    const Step step(*this, m_width);
    m_document->SetMainWidth(m_width->value());
}

void TDesignerPanel::heightSpinEditChange()
{
    if (programWrite())
        return;
    const Step step(*this, m_height);
    m_document->SetMainHeight(m_height->value());
}

// Runs also while the updating flag is raised: the entry style's sync uses it to show the
// sub-panel of the style it sets, and only then leaves the settings alone.
void TDesignerPanel::styleComboBoxChange()
{
    // An empty list's index of -1 is treated as page 0. The page switches before the programWrite
    // check, so program fills also show the right sub-panel.
    const int index = qMax(0, m_style->currentIndex());
    static_cast<QStackedWidget*>(m_solidPanel->parentWidget())->setCurrentIndex(index);
    if (programWrite())
        return;
    const Step step(*this, m_style);
    m_document->SetEntryBackground(static_cast<EntryBackground>(index));
}

// Shared by the four entry box pickers, the transparency box and both border check boxes; the
// document is told which control changed and reads its value.
void TDesignerPanel::entryControlChange(QWidget* control)
{
    if (programWrite())
        return;
    const Step step(*this, control);
    m_document->EntryControlChanged(control);
}

void TDesignerPanel::scrollDirectionComboBoxChange()
{
    if (programWrite())
        return;
    const Step step(*this, m_scrollDirection);
    m_document->SetNewsHorz(m_scrollDirection->currentIndex() == 0);
}

// The same pattern for settings that belong to the ticker rather than to its entry box.
void TDesignerPanel::tickerControlChange(QWidget* control)
{
    if (programWrite())
        return;
    const Step step(*this, control);
    m_document->ControlChanged(control);
}

// Not guarded by the updating flag: a click is always the user's.
void TDesignerPanel::browseImageButtonClick()
{
    if (!m_document)
        return;
    // A cancelled dialog returns an empty path and the method stops there, so no edit step is
    // opened.
    Dialogs::FileDialogOptions options;
    options.title = tr("Choose a Background Picture");
    options.folder = Folders().BackgroundsFolder;
    options.filter = tr(kImageFilter);
    const QString path = Dialogs::openFileName(this, options);
    if (path.isEmpty())
        return;
    const Step step(*this, m_browseImage);
    m_document->SetEntryImage(path);
    m_imageName->setText(QFileInfo(path).fileName());
}

void TDesignerPanel::useDroppedPicture(const QString& path)
{
    // The edit is made only after the copy succeeds: the document gets the copy's path in the
    // backgrounds folder, not the dropped file's, and a failed copy shows a warning and changes
    // nothing.
    if (!m_document)
        return;
    const QString folder = Folders().BackgroundsFolder;
    const QString copy = dropped::CopyIntoFolder(path, folder);
    if (copy.isEmpty()) {
        Dialogs::warning(this, QString(),
                         tr("The picture \"%1\" could not be copied into the folder \"%2\".")
                             .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder)));
        return;
    }
    // The step is named after the browse button, so the Edit menu shows a drop as "Background
    // Image", the same as a browse.
    const Step step(*this, m_browseImage);
    m_document->SetEntryImage(copy);
    m_imageName->setText(QFileInfo(copy).fileName());
}

// The result indexes kFontStyles: bold adds 1 and italic adds 2, so bold italic gives 3. Underline
// and strike-out have no entry, and their -1 leaves the style list as it was.
int TDesignerPanel::fontStyleIndex(const EntryFontData& font)
{
    if (font.underline || font.strikeOut)
        return -1;
    return (font.bold ? 1 : 0) + (font.italic ? 2 : 0);
}

void TDesignerPanel::FillFontPanel(int fontIndex)
{
    if (!m_document)
        return;
    const QScopedValueRollback<bool> filling(m_filling, true);
    // Line numbers run from 1 to 5, so 4 selects "text"; any other index leaves the title as it
    // was.
    if (fontIndex >= 1 && fontIndex <= 5)
        m_fontTitle->setText(tr("Font of the %1 line").arg(tr(qPrintable(kLineNames.at(fontIndex - 1)))));
    // All the writes below run with m_filling raised, so none of them is taken as an edit.
    const EntryFontData font = m_document->EntryFont(fontIndex);
    showFace(font.face);
    showSize(font.pointSize);
    m_fontColor->setSelectedColor(font.color);
    const int style = fontStyleIndex(font);
    if (style >= 0)
        m_fontStyle->setCurrentIndex(style);
}

// A face that is not installed (a ticker made elsewhere, or Arial on a desktop without it)
// is still the font's face: it is shown at the top of the list, as it is named, until the
// next fill.
void TDesignerPanel::showFace(const QString& face)
{
    // The previous extra face is removed first, so the list never holds more than one unlisted
    // face.
    dropExtraItem(m_fontFace, m_extraFace);
    // MatchFixedString ignores case, so "arial" selects an installed "Arial" rather than adding a
    // copy. An empty face finds nothing and clears the selection.
    int index = m_fontFace->findText(face, Qt::MatchFixedString);
    if (index < 0 && !face.isEmpty()) {
        m_fontFace->insertItem(0, face);
        m_extraFace = face;
        index = 0;
    }
    m_fontFace->setCurrentIndex(index);
}

// A size that is not one of the listed ones is shown in its place among them.
void TDesignerPanel::showSize(int pointSize)
{
    // The default flags match exactly and with case; an unlisted positive size is inserted before
    // the first larger size, so 20 goes in at index 11 before "24" and 100 is appended at index
    // 15. A size of 0 or less leaves nothing selected.
    dropExtraItem(m_fontSize, m_extraSize);
    const QString text = QString::number(pointSize);
    int index = m_fontSize->findText(text);
    if (index < 0 && pointSize > 0) {
        index = 0;
        while (index < m_fontSize->count() && m_fontSize->itemText(index).toInt() < pointSize)
            ++index;
        m_fontSize->insertItem(index, text);
        m_extraSize = text;
    }
    m_fontSize->setCurrentIndex(index);
}

void TDesignerPanel::dropExtraItem(QComboBox* list, QString& extra)
{
    if (extra.isEmpty())
        return;
    // Matched exactly, so only the inserted item is removed; the record is cleared even when the
    // item is already gone.
    const int index = list->findText(extra, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->removeItem(index);
    extra.clear();
}

// Every control of the panel shows the font, so a change of one applies it together with
// what the others show; a list without a selection keeps the font's own value.
void TDesignerPanel::fontControlChange(QWidget* control)
{
    if (programWrite())
        return;
    // A null control falls back to the face list for the step name.
    const Step step(*this, control ? control : m_fontFace);
    const int index = m_document->SelectedFont();
    // Starts from the document's current font, so fields without controls here, such as underline
    // and strike-out, are kept.
    EntryFontData font = m_document->EntryFont(index);
    if (!m_fontFace->currentText().isEmpty())
        font.face = m_fontFace->currentText();
    if (const int size = m_fontSize->currentText().toInt(); size > 0)
        font.pointSize = size;
    font.color = m_fontColor->selectedColor();
    // A style list with no selection counts as Regular; otherwise 1 sets bold, 2 sets italic and 3
    // sets both.
    const int style = qMax(0, m_fontStyle->currentIndex());
    font.bold = style == 1 || style == 3;
    font.italic = style == 2 || style == 3;
    m_document->SetEntryFont(index, font);
}

QString TDesignerPanel::stepText(QWidget* control) const
{
    if (!control)
        return QString();
    // Produces names such as "Width 350", "Show Border On", or "Font Color #FF0000" (the picker's
    // colour as upper-case #RRGGBB). A control of none of these types, such as the browse button,
    // gives its name alone.
    const QString name =
        tr(stepNames().value(control->objectName(), control->objectName()).toUtf8().constData());
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return name + ' ' + QString::number(spin->value());
    if (auto* slider = qobject_cast<QSlider*>(control))
        return name + ' ' + QString::number(slider->value());
    if (auto* list = qobject_cast<QComboBox*>(control))
        return name + ' ' + list->currentText().trimmed();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return name + (check->isChecked() ? tr(" On") : tr(" Off"));
    if (auto* picker = qobject_cast<ColorPicker*>(control))
        return name + ' ' + ToQColor(picker->selectedColor()).name().toUpper();
    return name;
}

// The program's own writes into the controls (filling them from the ticker) are no edits.
bool TDesignerPanel::programWrite() const
{
    // True while a fill is running, while there is no document, or while the document reports that
    // it is updating; each handler returns early in any of these cases.
    return m_filling || !m_document || m_document->Updating();
}

// A slider drag is one step: its moves share the key of the press that started it.
TDesignerPanel::Step::Step(TDesignerPanel& panel, QWidget* control) : m_document(*panel.m_document)
{
    // The key is set only while the slider is held down, e.g. "scrollSpeedTrackBar#3" for the
    // third press; keyboard and wheel changes get an empty key.
    QString mergeKey;
    if (auto* slider = qobject_cast<QSlider*>(control); slider && slider->isSliderDown())
        mergeKey = slider->objectName() + '#' + QString::number(panel.m_dragCount);
    // Holds a reference to the panel's document, so a Step must only be made once programWrite or
    // a null check has ruled out a missing document.
    m_document.BeginEdit(panel.stepText(control), mergeKey);
}

TDesignerPanel::Step::~Step()
{
    // Runs on every way out of the enclosing handler, so each BeginEdit is paired with exactly one
    // EndEdit.
    m_document.EndEdit();
}
