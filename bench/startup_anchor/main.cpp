// The anchor of bench/startup.sh: an empty Qt Widgets main window of the program's size that
// reports its first showing the way the program does.
#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class EmptyWindow : public QMainWindow {
protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        if (m_shown)
            return;
        m_shown = true;
        QTimer::singleShot(0, this, [] {
            std::printf("main-window-shown %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        });
    }

private:
    bool m_shown = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.setWindowTitle("Empty");
    window.resize(831, 666);
    window.show();
    return app.exec();
}
