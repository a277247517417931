#include "platform/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace placement {

bool PositionsKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// The window's placement with its frame in the middle of its screen's room, where a first
// start puts it: a window system that tells no positions gives nothing better to keep.
QByteArray Centred(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QWidget carrier;
    carrier.setAttribute(Qt::WA_DontShowOnScreen);
    if (!screen || !carrier.restoreGeometry(window.saveGeometry()))
        return window.saveGeometry();
    const bool maximized = window.isMaximized();
    const QSize normal = maximized ? window.normalGeometry().size() : window.size();
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    QRect framed(QPoint(), normal.grownBy(frame));
    framed.moveCenter(screen->availableGeometry().center());
    carrier.setWindowState(Qt::WindowNoState);
    carrier.setGeometry(framed.marginsRemoved(frame));
    if (maximized)
        carrier.setWindowState(Qt::WindowMaximized);
    return carrier.saveGeometry();
}

} // namespace

QByteArray Save(const QWidget& window, const QByteArray& previous, bool positionsKnown)
{
    if (positionsKnown)
        return window.saveGeometry();
    if (previous.isEmpty())
        return Centred(window);
    // A window that never shows carries the earlier position and takes today's size and state.
    QWidget carrier;
    carrier.setAttribute(Qt::WA_DontShowOnScreen);
    if (!carrier.restoreGeometry(previous))
        return Centred(window);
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
