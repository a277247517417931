#include "platform/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QWidget>

namespace placement {

bool PositionsKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QByteArray Save(const QWidget& window, const QByteArray& previous, bool positionsKnown)
{
    if (positionsKnown || previous.isEmpty())
        return window.saveGeometry();
    // A window that never shows carries the earlier position and takes today's size and state.
    QWidget carrier;
    carrier.setAttribute(Qt::WA_DontShowOnScreen);
    if (!carrier.restoreGeometry(previous))
        return window.saveGeometry();
    const bool maximized = window.isMaximized();
    carrier.setWindowState(Qt::WindowNoState);
    carrier.resize(maximized ? window.normalGeometry().size() : window.size());
    if (maximized)
        carrier.setWindowState(Qt::WindowMaximized);
    return carrier.saveGeometry();
}

bool Restore(QWidget& window, const QByteArray& saved)
{
    return !saved.isEmpty() && window.restoreGeometry(saved);
}

} // namespace placement
