#pragma once

#include "cli/Commands.h"

#include <QCoreApplication>

#include <memory>

class PictureDecoder;

// The drawing half of the command line: Qt Gui, for "render" and for decoding the pictures a
// ticker names. It lives in a module beside the program ("tickerine-cli-gui"), loaded the
// first time a command needs it, so that a ticker without pictures is saved and published
// without loading any drawing library.
struct CliDrawing {
    // The application render draws in: Qt Gui on the offscreen platform, with the faces that
    // stand in for the web-safe fonts as browsers choose them.
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    int (*render)(CliContext& context, const QStringList& args);
    const PictureDecoder& (*decoder)();
};

// The name of the module's one entry point, which returns its CliDrawing.
inline constexpr const char* CliDrawingEntry = "tickerine_cli_drawing";

// The drawing half: the one linked in through UseLinkedDrawing, else the module's. Raises
// IoError naming the module and why when it cannot be loaded.
const CliDrawing& Drawing();
// A program that links the drawing half itself (the tests) hands it over here.
void UseLinkedDrawing(const CliDrawing& drawing);

// Decodes pictures through the drawing half, loading it on the first picture.
const PictureDecoder& DecoderOnFirstPicture();
