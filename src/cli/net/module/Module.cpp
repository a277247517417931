// The entry point of the module "tickerine-cli-net", which tickerine-cli loads on first use.
#include "cli/net/LinkedNetwork.h"
#include "platform/NetworkBackend.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const CliNetwork* tickerine_cli_network()
{
    // The module holds the network libraries itself.
    NetworkBackend::useLinked(&LinkedNetworkBackend());
    return &LinkedCliNetwork();
}
