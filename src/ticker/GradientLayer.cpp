/*
 * Paints the gradient child and passes its mouse input on as signals: the constructor turns on
 * mouse tracking, so moves without a pressed button are reported too, and starts the layer hidden;
 * setColors repaints only on a real change; a left-button release becomes clicked.
 */
#include "ticker/GradientLayer.h"

#include "ticker/draw/TickerPicture.h"

#include <QMouseEvent>
#include <QPainter>

GradientLayer::GradientLayer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    hide();
}

void GradientLayer::setColors(TColor start, TColor stop, int startOpacity, int stopOpacity)
{
    // Equal values return here, so repeated calls from the owner cause no repaint.
    if (start == m_start && stop == m_stop && startOpacity == m_startOpacity && stopOpacity == m_stopOpacity)
        return;
    m_start = start;
    m_stop = stop;
    m_startOpacity = startOpacity;
    m_stopOpacity = stopOpacity;
    update();
}

void GradientLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    tickerpicture::PaintGradient(painter, rect(), m_start, m_stop, m_startOpacity, m_stopOpacity);
}

void GradientLayer::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event);
}

void GradientLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}
