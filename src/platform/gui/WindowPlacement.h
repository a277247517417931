#pragma once

#include <QByteArray>

class QWidget;

// A window's placement kept between runs, as QWidget::saveGeometry gives it (position, size,
// maximised state and screen), and put back with restoreGeometry.
namespace placement {

// Whether the window system tells where windows are. Wayland does not: every window there
// reports (0, 0), which, put back under X11, would hide the title bar above the screen.
bool PositionsKnown();

// The window's placement now. Where positions are not known, the position kept in previous
// (an earlier Save) stays, with the window's current size and state; without one, the window
// is kept in the middle of its screen.
QByteArray Save(const QWidget& window, const QByteArray& previous, bool positionsKnown = PositionsKnown());

// Puts the window where Save found it; false, with the window unchanged, when saved holds
// no placement.
bool Restore(QWidget& window, const QByteArray& saved);

} // namespace placement
