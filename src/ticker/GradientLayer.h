#pragma once

#include "common/Helpers.h"

#include <QWidget>

// A child painter that fills itself with a diagonal two-colour gradient: the start colour
// in the top-left corner, the stop colour in the bottom-right one, each at its opacity over
// what its owner painted. It reports clicks and mouse movement to its owner, which treats
// them as its own.
class GradientLayer : public QWidget {
    Q_OBJECT
public:
    explicit GradientLayer(QWidget* parent);
    // Opacities in percent: 100 opaque, 0 clear.
    void setColors(TColor start, TColor stop, int startOpacity, int stopOpacity);

Q_SIGNALS:
    void clicked();
    void mouseMoved(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor m_start = colors::White;
    TColor m_stop = colors::Blue;
    int m_startOpacity = 100;
    int m_stopOpacity = 100;
};
