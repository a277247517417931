// The entry point of the module "tickerine-cli-net", which tickerine-cli loads on first use.
// The network libraries themselves come with the network module ("tickerine-net"), loaded on
// the first connection or fetch: the upload's connection is opened while it loads.
#include "cli/net/LinkedNetwork.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const CliNetwork* tickerine_cli_network()
{
    return &LinkedCliNetwork();
}
