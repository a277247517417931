#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs work once a window has been drawn for the first time and its picture has gone to the
// screen, so that what the window does not need for that picture does not keep it waiting.
class FirstPaint : public QObject {
    Q_OBJECT
public:
    // Runs `then` from the event loop after the first paint of `window` (or after the
    // fallback time, should the window not be drawn by then), once; not at all when the
    // window is gone first.
    static void then(QWidget& window, std::function<void()> work, int fallbackMs = 1000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaint(QWidget& window, std::function<void()> work);
    void run();

    std::function<void()> m_work;
    bool m_queued = false;
};
