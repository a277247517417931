#include "cli/Commands.h"
#include "cli/Drawing.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "ticker/doc/Pictures.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Only drawing the ticker needs fonts, so only "render" starts Qt Gui (from the drawing
// module), on the offscreen platform; every other command runs without any display, platform
// plugin or drawing library, and loads the drawing module only to decode a picture.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "render") == 0)
        return Drawing().makeApplication(argc, argv);
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    pictures::UseDecoder(DecoderOnFirstPicture());
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    std::unique_ptr<QCoreApplication> app;
    try {
        app = MakeApplication(argc, argv);
    } catch (const TickerineError& error) {
        err << error.message() << '\n';
        return 1;
    }
    QTextStream out(stdout);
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
