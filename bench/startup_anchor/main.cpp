// The anchor of bench/startup.sh: an empty Qt Widgets main window of the program's size. The
// benchmark measures it to its first paint as the X server sees it, as it does the program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty");
    window.resize(831, 666);
    window.show();
    return app.exec();
}
