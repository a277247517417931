#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

// Keeps every window of the program within the screen it opens on, whatever the screen's size
// and scale (a laptop's 1366 x 768 at 150 % leaves 910 x 512): as a window is about to show,
// its size and smallest size are bounded to the room the screen has for it, and a window that
// was placed (a stored placement, a move) is moved inside the screen with its frame.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Fits every window of the application from now on.
    static void installOn(QApplication& app);

    // The frame rectangle moved, and shrunk where it is larger, to lie inside available.
    static QRect clamped(const QRect& frame, const QRect& available);
    // The room the window's screen has for its client area: the available area less the frame.
    static QSize roomFor(const QWidget* window);
    // Fits one window now (see the class comment).
    static void fit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenFit(QObject* parent);
    // The window's frame margins; before the window system has told them, those of another
    // window of the program, or a guess.
    static QMargins frameMarginsOf(const QWidget* window);
};
