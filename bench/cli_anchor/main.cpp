// The anchor of bench/cli_save.sh: a bare Qt Core process that starts its application object
// and ends, so the command line's cost is measured against what any Qt program pays.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return QCoreApplication::arguments().isEmpty() ? 1 : 0;
}
