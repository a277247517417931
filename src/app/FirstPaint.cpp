#include "app/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

FirstPaint::FirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window), m_work(std::move(work))
{
    window.installEventFilter(this);
}

void FirstPaint::then(QWidget& window, std::function<void()> work, int fallbackMs)
{
    auto* watcher = new FirstPaint(window, std::move(work));
    QTimer::singleShot(fallbackMs, watcher, &FirstPaint::run);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // The picture is flushed to the screen after every widget of the window has painted, in
    // the same pass of the event loop: queued work comes after it.
    if (event->type() == QEvent::Paint && !m_queued) {
        m_queued = true;
        QTimer::singleShot(0, this, &FirstPaint::run);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaint::run()
{
    if (!m_work)
        return;
    const std::function<void()> work = std::exchange(m_work, nullptr);
    deleteLater();
    work();
}
