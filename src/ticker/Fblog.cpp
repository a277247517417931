/*
 * Defines the entry panel and its five sample lines. FblogLabel draws a selection mark and a
 * dashed keyboard frame over its text and reports left clicks. Fblog paints the entry box from the
 * model, then places the gradient layer and the labels on every paint. It writes its own geometry
 * into the model's bounds unless the document is updating, and routes clicks and keys to the
 * owner's SelectObject. The focus stays on the panel itself, and m_keyboardLine (1..5) chooses
 * which label shows the frame and what the panel's accessible name reads.
 */
#include "ticker/Fblog.h"

#include "ticker/Fmovie.h"
#include "ticker/GradientLayer.h"
#include "ticker/TickerHost.h"
#include "ticker/draw/Drawing.h"
#include "ticker/draw/TickerPicture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// --- FblogLabel ------------------------------------------------------------------------

FblogLabel::FblogLabel(int number, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_number(number)
{
    // Translucent so the entry box the panel paints shows behind the text.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // For number 3 the name is "sample3Label".
    setObjectName(QStringLiteral("sample%1Label").arg(number));
}

void FblogLabel::SetSelected(bool selected)
{
    // An unchanged state returns early, so no repaint is queued.
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void FblogLabel::SetKeyboardMarked(bool marked)
{
    if (m_keyboardMarked == marked)
        return;
    m_keyboardMarked = marked;
    update();
}

void FblogLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_keyboardMarked) {
        // Inside the selection mark, in the colour the desktop marks the focus with.
        QPainter focus(this);
        focus.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        focus.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    // The width and height are reduced by one so that the right and bottom edges of the 1-pixel
    // frame stay inside the label.
    const QRect bounds(0, 0, width() - 1, height() - 1);
    // The red dots are drawn over a solid white frame, so the mark shows on dark and light
    // backgrounds alike.
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(bounds);
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.drawRect(bounds);
}

void FblogLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(this);
}

// --- Fblog -----------------------------------------------------------------------------

Fblog::Fblog(Fmovie* owner, EntryStyleModel& model, TickerHost* host)
    : QWidget(owner), m_owner(owner), m_model(&model), m_host(host)
{
    setObjectName(QStringLiteral("entryStylePanel"));
    // Sample lines do not take the focus themselves: a focusable label draws its text otherwise.
    setFocusPolicy(Qt::StrongFocus);
    // An initial size only; the owner places the panel with setGeometry right after constructing
    // it.
    resize(196, 196);
    m_gradient = new GradientLayer(this);
    // The gradient covers the box, so a click on it selects the box (font 0), as a click on the
    // panel does.
    connect(m_gradient, &GradientLayer::clicked, this, [this] { m_owner->SelectObject(this, 0); });
    BindSettings();
    CreateLabels();
    // This needs the labels to exist already: Label(1) is dereferenced here.
    setAccessibleName(tr("Entry font: %1").arg(Label(m_keyboardLine)->text()));
    setAccessibleDescription(tr("Tab or the arrow keys go from line to line; Space edits the line's font"));
}

Fblog::~Fblog() = default;

void Fblog::BindDesigner()
{
    // The old bindings are dropped first, so each setting ends up with one binding to its current
    // control.
    m_bindings.clear();
    BindSettings();
}

void Fblog::BindSettings()
{
    for (const auto& setting : m_model->Settings())
        m_bindings.emplace_back(*setting, m_host->designerControl(setting->Name()));
}

void Fblog::CreateLabels()
{
    for (int i = 0; i < 5; ++i) {
        auto* label = new FblogLabel(i + 1, SampleLineText(i + 1), this);
        // A provisional position; LayoutLabels sets the real geometry on the first paint.
        label->move(10, 6);
        connect(label, &FblogLabel::clicked, this,
                [this](FblogLabel* clicked) { m_owner->SelectObject(clicked, clicked->Number()); });
        m_labels[i] = label;
    }
}

void Fblog::ApplyDefaults()
{
    // While the guard lives, Document().Updating() is true, so resize and move events raised by
    // the defaults are only noted in BoundsChanged and are not written back.
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    m_model->ApplyDefaults(geometry());
    update();
}

FblogLabel* Fblog::Label(int number) const
{
    // Numbers outside 1..5 give null. For example, 0 (the box itself) has no label.
    return number >= 1 && number <= 5 ? m_labels[std::size_t(number - 1)] : nullptr;
}

// --- painting --------------------------------------------------------------------------

void Fblog::paintEvent(QPaintEvent*)
{
    // Painting moves the gradient and the labels, and the guard keeps those moves from counting as
    // edits.
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    QPainter painter(this);
    tickerpicture::PaintEntryBox(painter, *m_model, size());
    ShowGradient();
    LayoutLabels();
}

void Fblog::ShowGradient()
{
    if (!BoolSetting(QStringLiteral("entrybkgdt"))->GetBool()) {
        m_gradient->hide();
        return;
    }
    m_gradient->setGeometry(tickerpicture::GradientBounds(size()));
    m_gradient->setColors(ColorSetting(QStringLiteral("entrybkgdtclr1"))->GetColor(),
                          ColorSetting(QStringLiteral("entrybkgdtclr2"))->GetColor(),
                          m_model->IntSetting(QStringLiteral("entrybkgdtclr1a"))->GetInt(),
                          m_model->IntSetting(QStringLiteral("entrybkgdtclr2a"))->GetInt());
    // Lowered so the gradient stays behind the sample labels.
    m_gradient->lower();
    m_gradient->show();
}

// The labels lie where the picture of the ticker draws its sample lines.
void Fblog::LayoutLabels()
{
    const std::array<QRect, 5> rects = tickerpicture::SampleLineRects(*m_model);
    const bool onlyHeadlines = tickerpicture::OnlyHeadlines(m_owner->Document());
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        FblogLabel* label = m_labels[i];
        // When only headlines are shown, only the title line (index 0, font 1) stays visible.
        label->setVisible(i == 0 || !onlyHeadlines);
        const EntryFont& font = m_model->Font(int(i) + 1);
        label->setFont(ToQFont(font.Font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font.Color));
        label->setPalette(palette);
        label->setGeometry(rects[i]);
    }
}

// --- events ----------------------------------------------------------------------------

void Fblog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    BoundsChanged();
}

void Fblog::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    BoundsChanged();
}

void Fblog::BoundsChanged()
{
    // Bounds the program sets are recorded, so a deferred event that later repeats them is ignored
    // below.
    if (m_owner->Document().Updating()) {
        NoteBoundsSeen();
        return;
    }
    if (geometry() == m_seenBounds)
        return;
    EntryResized();
}

void Fblog::EntryResized()
{
    if (m_owner->Document().Updating())
        return;
    // The bounds are noted after being written, so a second event with the same geometry does
    // nothing.
    m_model->SetBounds(geometry());
    NoteBoundsSeen();
}

void Fblog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_owner->SelectObject(this, 0);
}

void Fblog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Acts like a click on the keyboard line's label and selects that font's number.
        m_owner->SelectObject(Label(m_keyboardLine), m_keyboardLine);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveKeyboardLine(m_keyboardLine - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveKeyboardLine(m_keyboardLine + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Tab goes through the five lines before it leaves the panel, Shift+Tab back.
bool Fblog::focusNextPrevChild(bool next)
{
    if (hasFocus() && (next ? m_keyboardLine < 5 : m_keyboardLine > 1)) {
        MoveKeyboardLine(m_keyboardLine + (next ? 1 : -1));
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Fblog::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason)
        m_keyboardLine = 1;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_keyboardLine = 5;
    // A click or the window's activation shows no frame; the keyboard does.
    const bool keyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::ShortcutFocusReason || event->reason() == Qt::OtherFocusReason;
    // This marks the line and announces it, since the panel has the focus by now; for a
    // non-keyboard reason the frame is removed again, but the accessible name stays updated.
    MoveKeyboardLine(m_keyboardLine);
    if (!keyboard)
        Label(m_keyboardLine)->SetKeyboardMarked(false);
}

void Fblog::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    for (FblogLabel* each : m_labels)
        each->SetKeyboardMarked(false);
}

// Marks the line and names the panel after it, so that a screen reader reads the line.
void Fblog::MoveKeyboardLine(int line)
{
    // Clamped: 0 becomes 1 and 6 becomes 5.
    m_keyboardLine = qBound(1, line, 5);
    for (FblogLabel* each : m_labels)
        each->SetKeyboardMarked(hasFocus() && each->Number() == m_keyboardLine);
    // The name is renamed even without focus, so it is already correct when the focus arrives.
    setAccessibleName(tr("Entry font: %1").arg(Label(m_keyboardLine)->text()));
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void Fblog::MarkLabel(FblogLabel* label)
{
    // With nullptr, every label is cleared.
    for (FblogLabel* each : m_labels)
        each->SetSelected(each == label);
}

void Fblog::ControlChanged(QWidget* control)
{
    // Every binding on that control reads from it, not just the first one found.
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control() == control)
            binding.ReadFromControl(control);
    update();
}

void Fblog::SyncControls()
{
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control())
            binding.WriteToControl();
    // The background image wins: a non-empty image gives 2. Otherwise entrydrawbk true gives 0,
    // and false gives 1.
    int style = 1; // Gradient
    if (!StringSetting(QStringLiteral("entrybkimage"))->GetText().isEmpty())
        style = 2;
    else if (BoolSetting(QStringLiteral("entrydrawbk"))->GetBool())
        style = 0;
    m_host->setEntryStyleChoice(style);
}

bool Fblog::LoadBackgroundPicture(const QString& path)
{
    const bool loaded = m_owner->Document().LoadEntryBackgroundPicture(path);
    // The panel repaints whether or not the load succeeded.
    update();
    return loaded;
}
