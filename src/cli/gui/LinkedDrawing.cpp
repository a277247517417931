/*
 * Builds the drawing half's function table from this library's own functions, for the module's
 * entry or for a program that links it.
 */
#include "cli/gui/LinkedDrawing.h"

#include "ticker/draw/Drawing.h"
#include "ticker/draw/WebFonts.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    // Set before the QGuiApplication is constructed, because the platform is chosen at
    // construction; this replaces any QT_QPA_PLATFORM the environment had.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    drawing::Install();
    webfonts::InstallSubstitutes();
    return app;
}

const PictureDecoder& Decoder()
{
    static const QtPictureDecoder decoder;
    return decoder;
}

} // namespace

const CliDrawing& LinkedCliDrawing()
{
    static const CliDrawing drawing = {&MakeApplication, &RenderPicture, &Decoder};
    return drawing;
}
