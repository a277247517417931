#include "platform/gui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// A title bar and thin borders: what a window manager's frame takes at most on a usual
// desktop, for a window that shows before any other has told its frame.
const QMargins guessedFrame(5, 35, 5, 5);

QMargins marginsBetween(const QRect& frame, const QRect& client)
{
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

bool isFittedKind(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

} // namespace

ScreenFit::ScreenFit(QObject* parent) : QObject(parent) {}

void ScreenFit::installOn(QApplication& app)
{
    app.installEventFilter(new ScreenFit(&app));
}

QRect ScreenFit::clamped(const QRect& frame, const QRect& available)
{
    QRect inside(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (inside.right() > available.right())
        inside.moveRight(available.right());
    if (inside.bottom() > available.bottom())
        inside.moveBottom(available.bottom());
    // Left and top last: when nothing else can be had, the title bar stays in reach.
    if (inside.left() < available.left())
        inside.moveLeft(available.left());
    if (inside.top() < available.top())
        inside.moveTop(available.top());
    return inside;
}

QMargins ScreenFit::frameMarginsOf(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins own = marginsBetween(window->frameGeometry(), window->geometry());
    if (!own.isNull())
        return own;
    // A maximised window has lost its borders to the screen's edges: it tells too little.
    QMargins learned;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !isFittedKind(other) ||
            (other->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            continue;
        const QMargins theirs = marginsBetween(other->frameGeometry(), other->geometry());
        learned = QMargins(qMax(learned.left(), theirs.left()), qMax(learned.top(), theirs.top()),
                           qMax(learned.right(), theirs.right()), qMax(learned.bottom(), theirs.bottom()));
    }
    return learned.isNull() ? guessedFrame : learned;
}

QSize ScreenFit::roomFor(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size().shrunkBy(frameMarginsOf(window)).expandedTo(QSize(1, 1));
}

void ScreenFit::fit(QWidget* window)
{
    const QSize room = roomFor(window);
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    // A window that nobody placed is placed by the window manager (or, for a dialog, over
    // its parent, inside the screen); a maximised one by the window manager as well.
    if (!window->testAttribute(Qt::WA_Moved) ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameMarginsOf(window);
    const QRect frameRect = window->geometry().marginsAdded(frame);
    const QRect inside = clamped(frameRect, screen->availableGeometry());
    if (inside != frameRect)
        window->setGeometry(inside.marginsRemoved(frame));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // Show reaches a window before the window system maps it, so the fitted size is the
    // first one the screen sees.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isFittedKind(widget))
            fit(widget);
    }
    return QObject::eventFilter(watched, event);
}
