#pragma once

#include "cli/Drawing.h"

// The drawing half of the command line as this library builds it: what the module hands out,
// and what a program linking this library passes to UseLinkedDrawing.
const CliDrawing& LinkedCliDrawing();

// render: draws the ticker as the Designer shows it into a PNG file.
int RenderPicture(CliContext& context, const QStringList& args);
