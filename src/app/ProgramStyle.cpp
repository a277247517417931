/*
 * Draws the tool bar extension arrows as vectors. ProgramStyle answers the two extension-button
 * icons with an icon built on ExtensionArrowEngine, and passes every other standard icon to the
 * base style. The engine strokes two chevrons in a unit square and turns them by bar orientation
 * and layout direction at paint time, so one icon serves any size and scale.
 */
#include "app/ProgramStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>
#include <QWidget>

namespace {

// Two chevrons, drawn at whatever size and scale the button asks for.
class ExtensionArrowEngine : public QIconEngine {
public:
    ExtensionArrowEngine(Qt::Orientation bar, Qt::LayoutDirection direction)
        : m_bar(bar), m_direction(direction)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        // A disabled icon uses the disabled button text colour; every other mode uses the normal
        // one.
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Normal,
                                            QPalette::ButtonText);
        // The shorter side is used so the drawing stays square inside a wide or tall rect.
        const qreal side = qMin(rect.width(), rect.height());
        // Drawn pointing right in a box of 1 x 1, then turned to where it must point.
        QPainterPath chevrons;
        // The chevrons start at x 0.2 and 0.5 and are each 0.25 wide, so together they span 0.2 to
        // 0.75 of the box.
        for (const qreal left : {0.2, 0.5}) {
            chevrons.moveTo(left, 0.25);
            chevrons.lineTo(left + 0.25, 0.5);
            chevrons.lineTo(left, 0.75);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Centring, turning, scaling and then shifting by half a unit keeps the unit box centred
        // in rect for any rotation; a positive angle turns clockwise, so 90 points the chevrons
        // down and 180 points them left.
        painter->translate(QRectF(rect).center());
        if (m_bar == Qt::Vertical)
            painter->rotate(90);
        else if (m_direction == Qt::RightToLeft)
            painter->rotate(180);
        painter->scale(side, side);
        painter->translate(-0.5, -0.5);
        // The width is divided by side so the stroke stays 1.5 pixels after scaling: a 16-pixel
        // icon gives a pen of 0.09375 units.
        QPen pen(colour, 1.5 / side);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->strokePath(chevrons, pen);
        painter->restore();
    }

    // Copies keep the same orientation and direction, so a copied icon draws the same arrow.
    QIconEngine* clone() const override { return new ExtensionArrowEngine(m_bar, m_direction); }

    QString key() const override { return QStringLiteral("ExtensionArrowEngine"); }

private:
    Qt::Orientation m_bar;
    Qt::LayoutDirection m_direction;
};

} // namespace

QIcon ExtensionArrowIcon(Qt::Orientation bar, Qt::LayoutDirection direction)
{
    return QIcon(new ExtensionArrowEngine(bar, direction));
}

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The direction comes from the option when given, else from the widget, else from the
        // application.
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        return ExtensionArrowIcon(icon == SP_ToolBarVerticalExtensionButton ? Qt::Vertical : Qt::Horizontal,
                                  direction);
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
