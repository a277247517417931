/*
 * Does for the network half what Drawing.cpp does for drawing: a pointer set by UseLinkedNetwork
 * or, on the first Network() call, by loading the module and calling its entry.
 */
#include "cli/Network.h"

#include "cli/Modules.h"

namespace {

const CliNetwork* g_network = nullptr;

const CliNetwork* LoadModule()
{
    using Entry = const CliNetwork* (*)();
    return reinterpret_cast<Entry>(
        ResolveCliModule(QStringLiteral("tickerine-cli-net"), CliNetworkEntry, "network"))();
}

} // namespace

const CliNetwork& Network()
{
    if (!g_network)
        g_network = LoadModule();
    return *g_network;
}

void UseLinkedNetwork(const CliNetwork& network)
{
    g_network = &network;
}
