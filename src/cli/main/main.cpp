#include "cli/Commands.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "ticker/doc/WebFonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Only drawing the ticker needs fonts, so only "render" starts Qt Gui, on the offscreen
// platform; every other command runs without any display or platform plugin.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "render") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        webfonts::InstallSubstitutes();
        return app;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        InitFolders(ExeFolder(), TempAtStart::LeaveAlone);
    } catch (const TickerineError& error) {
        err << error.message() << '\n';
        return 1;
    }
    const int status = RunCommandLine(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    return status;
}
