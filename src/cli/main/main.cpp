#include "cli/Commands.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "ticker/WebFonts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The ticker is a widget, but the command line never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    webfonts::InstallSubstitutes();
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        InitFolders(ExeFolder(), TempAtStart::LeaveAlone);
    } catch (const TickerineError& error) {
        err << error.message() << '\n';
        return 1;
    }
    const int status = RunCommandLine(app.arguments().mid(1), out, err);
    out.flush();
    return status;
}
