/*
 * Fmovie is the ticker panel. It views a TickerDocument, owns the Fblog entry panel as a child,
 * and keeps the Designer's controls and the document's settings in step through SettingBinding
 * lists. ControlChanged carries control edits into the settings. A resize writes mainwidth and
 * mainheight inside a named Edit step. Loading and resetting push the settings out to the controls
 * under an UpdatingGuard, during which size changes are only recorded in m_seenSize. The mouse
 * handling adds rim sizing, a Shift/Ctrl move gesture, and selection through SelectObject, which
 * drives the host's settings page and font panel.
 */
#include "ticker/Fmovie.h"

#include "ticker/Fblog.h"
#include "ticker/GradientLayer.h"
#include "ticker/TickerHost.h"
#include "ticker/draw/TickerPicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace {
constexpr int MinimumSize = 10;
} // namespace

Fmovie::Fmovie(QWidget* parent, TickerHost* host, std::unique_ptr<TickerDocument> document)
    : QWidget(parent), m_host(host), m_document(std::move(document))
{
    // Without a host, a windowless one held by m_nullHost is used, so m_host is never null
    // afterwards.
    if (!m_host) {
        m_nullHost = std::make_unique<WindowlessTickerHost>();
        m_host = m_nullHost.get();
    }
    setObjectName(QStringLiteral("tickerPanel"));
    if (m_document)
        m_document->SetHost(*m_host);
    else
        m_document = std::make_unique<TickerDocument>(*m_host);
    // The constructor's own resize and layout happen while updating, so they are recorded rather
    // than written back.
    const TickerDocument::UpdatingGuard updating(*m_document);
    resize(m_document->PanelSize());
    setMinimumSize(MinimumSize, MinimumSize);
    setMouseTracking(true);
    m_gradient = new GradientLayer(this);
    connect(m_gradient, &GradientLayer::clicked, this, [this] { SelectObject(this, 0); });
    // The gradient forwards mouse moves, so the move gesture also works over it.
    connect(m_gradient, &GradientLayer::mouseMoved, this,
            [this](QMouseEvent* event) { HandleMoveGesture(event); });
    BindSettings();
    // This must come before LayoutChildren and SyncControls, both of which use m_entryStyle.
    m_entryStyle = new Fblog(this, m_document->EntryStyle(), m_host);
    LayoutChildren();
    SyncControls();
    SelectObject(m_entryStyle, 0);
}

Fmovie::~Fmovie()
{
    // The entry panel views the document's entry style, so it goes before the document does
    // (children are otherwise deleted after the members).
    delete m_entryStyle;
}

void Fmovie::BindSettings()
{
    for (const auto& setting : m_document->Settings())
        m_bindings.emplace_back(*setting, m_host->designerControl(setting->Name()));
    // The player and feeds settings are not part of Settings() and are bound here separately.
    for (FpropertyBaseClass* setting : {static_cast<FpropertyBaseClass*>(m_document->PlayerSetting()),
                                        static_cast<FpropertyBaseClass*>(m_document->FeedsSetting())})
        m_bindings.emplace_back(*setting, m_host->designerControl(setting->Name()));
}

void Fmovie::BindDesigner()
{
    m_bindings.clear();
    // The cached pointer points into m_bindings, so it is cleared along with them.
    m_lastControl = nullptr;
    m_lastBinding = nullptr;
    BindSettings();
    m_entryStyle->BindDesigner();
    SyncControls();
    // The sample chosen before the controls were there shows its font.
    if (m_selectedFont > 0) {
        m_host->setFontPanelVisible(true);
        m_host->fillFontPanel(m_selectedFont);
    }
}

void Fmovie::ResetToNew()
{
    const TickerDocument::UpdatingGuard updating(*m_document);
    m_document->ResetToNew();
    ShowDocument();
}

bool Fmovie::ReadSettingsFile(const QString& path)
{
    // A path that is not a file returns false and leaves the document untouched.
    if (!QFileInfo(path).isFile())
        return false;
    const TickerDocument::UpdatingGuard updating(*m_document);
    try {
        m_document->ReadSettingsFile(path);
    } catch (const TickerineError&) {
        // On a read error the document is shown as far as it was read, then the error is passed
        // on.
        ShowDocument();
        throw;
    }
    ShowDocument();
    return true;
}

void Fmovie::ShowDocument()
{
    const TickerDocument::UpdatingGuard updating(*m_document);
    // The panel stays within what a screen can hold; the settings keep the file's values.
    resize(m_document->PanelSize());
    LayoutChildren();
    SyncControls();
    m_entryStyle->update();
    update();
}

// --- painting and layout ---------------------------------------------------------------

void Fmovie::LayoutChildren()
{
    m_entryStyle->setGeometry(TickerDocument::EntryBoxBounds(size()));
    // During an update the program's own bounds for both panels are recorded, so later events
    // repeating them are not taken as user resizes.
    if (m_document->Updating()) {
        m_entryStyle->NoteBoundsSeen();
        m_seenSize = size();
    }
}

void Fmovie::paintEvent(QPaintEvent*)
{
    const TickerDocument::UpdatingGuard updating(*m_document);
    QPainter painter(this);
    tickerpicture::PaintTickerFrame(painter, *m_document);
    if (!m_document->BoolSetting(QStringLiteral("bkgdt"))->GetBool()) {
        m_gradient->hide();
        return;
    }
    m_gradient->setGeometry(tickerpicture::GradientBounds(size()));
    m_gradient->setColors(m_document->ColorSetting(QStringLiteral("bkgdtclr1"))->GetColor(),
                          m_document->ColorSetting(QStringLiteral("bkgdtclr2"))->GetColor(),
                          m_document->IntSetting(QStringLiteral("bkgdtclr1a"))->GetInt(),
                          m_document->IntSetting(QStringLiteral("bkgdtclr2a"))->GetInt());
    m_gradient->lower();
    m_gradient->show();
}

void Fmovie::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The entry box follows the ticker within the same step.
    std::optional<TickerDocument::Edit> edit;
    // Both checks matter inside the constructor: its resize runs before m_entryStyle exists.
    if (m_document)
        edit.emplace(*m_document, SizeStepText(), SizeStepKey());
    if (m_entryStyle)
        LayoutChildren();
    TickerResized();
}

QString Fmovie::SizeStepText() const
{
    // For a 400 by 60 panel this gives "Size 400 x 60".
    return tr("Size %1 x %2").arg(width()).arg(height());
}

// A drag of the rim is one step, however many sizes it passes through.
QString Fmovie::SizeStepKey() const
{
    // Each press on the rim increments m_sizingDrags, so every size during the third drag shares
    // the key "size#3". Sizes from elsewhere get an empty key.
    return m_sizingZone != SizingZone::None ? QStringLiteral("size#%1").arg(m_sizingDrags) : QString();
}

void Fmovie::TickerResized()
{
    if (!m_document)
        return;
    if (m_document->Updating()) {
        m_seenSize = size();
        return;
    }
    // A size equal to the last one seen is not a change and opens no edit.
    if (size() == m_seenSize)
        return;
    m_seenSize = size();
    const TickerDocument::Edit edit(*m_document, SizeStepText(), SizeStepKey());
    m_document->IntSetting(QStringLiteral("mainwidth"))->SetInt(width());
    m_document->IntSetting(QStringLiteral("mainheight"))->SetInt(height());
    // The controls are written while the document is marked updating.
    const TickerDocument::UpdatingGuard updating(*m_document);
    WriteSettingToControl(QStringLiteral("mainwidth"));
    WriteSettingToControl(QStringLiteral("mainheight"));
}

// --- mouse: sizing band and move gesture -------------------------------------------------

void Fmovie::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_sizingZone =
        event->button() == Qt::LeftButton ? SizingZoneAt(p.x(), p.y(), width(), height()) : SizingZone::None;
    if (m_sizingZone != SizingZone::None)
        ++m_sizingDrags;
    m_pressGlobal = event->globalPosition().toPoint();
    // The drag is measured from this point and geometry, not accumulated move by move.
    m_pressGeometry = geometry();
}

void Fmovie::mouseMoveEvent(QMouseEvent* event)
{
    if (m_sizingZone != SizingZone::None && (event->buttons() & Qt::LeftButton)) {
        ResizeByMouse(event->globalPosition().toPoint());
        return;
    }
    const QPoint p = event->position().toPoint();
    // When not dragging, the cursor shows the zone under the pointer.
    setCursor(SizingCursor(SizingZoneAt(p.x(), p.y(), width(), height())));
    HandleMoveGesture(event);
}

void Fmovie::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the rim released without a size change still counts as a click and selects the
    // panel.
    const bool sized = m_sizingZone != SizingZone::None && geometry() != m_pressGeometry;
    m_sizingZone = SizingZone::None;
    if (sized)
        return;
    // After a grab the release can lie outside the panel; such a release selects nothing.
    if (rect().contains(event->position().toPoint()))
        SelectObject(this, 0);
}

void Fmovie::ResizeByMouse(const QPoint& globalPos)
{
    const QPoint delta = globalPos - m_pressGlobal;
    QRect r = m_pressGeometry;
    switch (m_sizingZone) {
    case SizingZone::TopLeft:
        r.setTopLeft(r.topLeft() + delta);
        break;
    case SizingZone::TopRight:
        r.setTopRight(r.topRight() + delta);
        break;
    case SizingZone::BottomRight:
        r.setBottomRight(r.bottomRight() + delta);
        break;
    case SizingZone::BottomLeft:
        r.setBottomLeft(r.bottomLeft() + delta);
        break;
    case SizingZone::Left:
        r.setLeft(r.left() + delta.x());
        break;
    case SizingZone::Top:
        r.setTop(r.top() + delta.y());
        break;
    case SizingZone::Right:
        r.setRight(r.right() + delta.x());
        break;
    case SizingZone::Bottom:
        r.setBottom(r.bottom() + delta.y());
        break;
    case SizingZone::None:
        return;
    }
    // Keep the edge opposite the one dragged where it is when the minimum is reached.
    if (r.width() < MinimumSize) {
        if (r.left() != m_pressGeometry.left())
            r.setLeft(r.right() - MinimumSize + 1);
        else
            r.setWidth(MinimumSize);
    }
    if (r.height() < MinimumSize) {
        if (r.top() != m_pressGeometry.top())
            r.setTop(r.bottom() - MinimumSize + 1);
        else
            r.setHeight(MinimumSize);
    }
    setGeometry(r);
}

void Fmovie::HandleMoveGesture(QMouseEvent* event)
{
    // The gesture lasts while either Shift or Ctrl is held.
    const bool held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const QPoint global = event->globalPosition().toPoint();
    if (!held) {
        if (m_moving) {
            m_moving = false;
            releaseMouse();
        }
        return;
    }
    if (!m_moving) {
        // The gesture needs no button: the panel follows the pointer from here on, until the
        // key is let go, even where the pointer leaves the rim.
        m_moving = true;
        m_moveGlobal = global;
        grabMouse();
        return;
    }
    // The panel moves by the pointer's travel since the last event: a move of (+5,-2) shifts the
    // panel (+5,-2).
    move(pos() + (global - m_moveGlobal));
    m_moveGlobal = global;
}

// --- Designer ----------------------------------------------------------------------------

void Fmovie::ControlChanged(QWidget* control)
{
    if (!control)
        return;
    // Repeated changes from the same control skip the search.
    if (control == m_lastControl && m_lastBinding) {
        m_lastBinding->ReadFromControl(control);
    } else {
        const auto found =
            std::find_if(m_bindings.cbegin(), m_bindings.cend(),
                         [control](const SettingBinding& b) { return b.Control() == control; });
        if (found == m_bindings.cend())
            return;
        m_lastControl = control;
        // A pointer into m_bindings, valid until BindDesigner clears both the vector and this
        // cache.
        m_lastBinding = &*found;
        found->ReadFromControl(control);
    }
    update();
}

void Fmovie::WriteSettingToControl(const QString& name)
{
    // Every binding with that setting name and a control is written.
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control() && binding.Setting().Name() == name)
            binding.WriteToControl();
}

void Fmovie::WriteSettingsToControls()
{
    const TickerDocument::UpdatingGuard updating(*m_document);
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control())
            binding.WriteToControl();
}

void Fmovie::SyncControls()
{
    const TickerDocument::UpdatingGuard updating(*m_document);
    WriteSettingsToControls();
    m_entryStyle->SyncControls();
    m_host->setScrollDirection(m_document->BoolSetting(QStringLiteral("newshorz"))->GetBool());
    // A new ticker shows the feeds; an opened one the view it was saved in.
    const bool external = m_document->BoolSetting(QStringLiteral("external"))->GetBool();
    if (external)
        m_host->showNewsFeedsView();
    else
        m_host->showMyNewsView();
    // The document learns the external flag after the host has switched its view.
    m_document->SetExternal(external);
    m_host->showTickedFeeds(m_document->FeedUrls);
}

void Fmovie::SelectObject(QObject* object, int fontIndex)
{
    // Selecting the panel itself only shows the settings page; the selected font and the label
    // marks are left as they were.
    if (object == this) {
        m_host->showSettingsPage();
        return;
    }
    // Drawing stays frozen across the panel changes and is thawed before the final repaint.
    m_host->freezeDrawing(true);
    m_selectedFont = fontIndex;
    m_host->setFontPanelVisible(false);
    m_entryStyle->MarkLabel(nullptr);
    m_host->showSettingsPage();
    if (object == m_entryStyle && fontIndex == 0)
        m_entryStyle->update();
    // Only a sample label shows the font panel, filled for fontIndex, and gets the selection mark.
    if (auto* label = qobject_cast<FblogLabel*>(object)) {
        m_host->setFontPanelVisible(true);
        m_host->fillFontPanel(m_selectedFont);
        m_entryStyle->MarkLabel(label);
    }
    m_host->freezeDrawing(false);
    m_entryStyle->update();
}

// --- the output set ----------------------------------------------------------------------

void Fmovie::SaveAllFiles(const QString& folder, const QString& name, bool showFilesWindow)
{
    // The files window opens only after a successful save with an empty name, and only when it was
    // asked for.
    if (m_document->SaveAllFiles(folder, name) && name.isEmpty() && showFilesWindow)
        m_host->showFilesWindow();
}

void Fmovie::StartPublish()
{
    // A ticker without a base name must be saved as first; cancelling that dialog cancels
    // publishing.
    if (m_document->BaseName.isEmpty()) {
        if (!m_host->saveTickerAs())
            return;
    } else {
        SaveAllFiles(QString(), QString(), false);
    }
    m_host->startPublishWindows();
}
