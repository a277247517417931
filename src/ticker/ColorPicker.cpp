/*
 * A push button that paints a colour swatch instead of text, opens the colour dialog when pressed,
 * and emits changed only when the user picks a different colour. The constructor routes clicked to
 * pickColor. Both setters rebuild the accessible name from m_color and m_subject, and paintEvent
 * draws from m_color on every paint.
 */
#include "ticker/ColorPicker.h"

#include "platform/gui/Dialogs.h"
#include "ticker/draw/Drawing.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

ColorPicker::ColorPicker(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    // Mouse, Space, Enter (through click()) and an assistive press all arrive as clicked, so
    // pickColor is the only place the dialog opens.
    connect(this, &QPushButton::clicked, this, &ColorPicker::pickColor);
    // Until setSubject is called the subject is empty, so the name is the hex value alone.
    refreshName();
}

void ColorPicker::setSelectedColor(TColor color)
{
    m_color = color;
    refreshName();
    update();
}

void ColorPicker::setSubject(const QString& subject)
{
    m_subject = subject;
    // No update(): the subject changes only the accessible name, not the painting.
    refreshName();
}

QSize ColorPicker::sizeHint() const
{
    return {60, 22};
}

// Read out as "Border Color: #FF0000", in the notation the colour dialog shows.
void ColorPicker::refreshName()
{
    const QString colour = ToQColor(m_color).name(QColor::HexRgb).toUpper();
    setAccessibleName(m_subject.isEmpty() ? colour : tr("%1: %2").arg(m_subject, colour));
}

void ColorPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // For the 60x22 hint, rect() spans 0..59 by 0..21, so the swatch runs from (4,4) to (54,16),
    // leaving the bevel's rim visible.
    const QRect swatch = rect().adjusted(4, 4, -5, -5);
    painter.fillRect(swatch, ToQColor(m_color));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(swatch);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Enter presses it as Space does, also outside a dialog.
void ColorPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

void ColorPicker::pickColor()
{
    const QColor picked = Dialogs::color(this, ToQColor(m_color));
    // An invalid colour means the dialog was cancelled; an unchanged colour returns too, so no
    // edit is reported.
    if (!picked.isValid() || FromQColor(picked) == m_color)
        return;
    // The colour is stored before the signal, so a slot that reads selectedColor sees the new one.
    setSelectedColor(FromQColor(picked));
    Q_EMIT changed();
}
