// The entry point of the module "tickerine-cli-gui", which tickerine-cli loads on first use.
#include "cli/gui/LinkedDrawing.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const CliDrawing* tickerine_cli_drawing()
{
    return &LinkedCliDrawing();
}
