// The entry point of the module "tickerine-cli-net", which tickerine-cli loads on first use.
#include "cli/net/LinkedNetwork.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const CliNetwork* tickerine_cli_network()
{
    return &LinkedCliNetwork();
}
