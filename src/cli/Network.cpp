#include "cli/Network.h"

#include "cli/Modules.h"

#include <dlfcn.h>

namespace {

const CliNetwork* g_network = nullptr;

// libcurl brings some thirty libraries (TLS, Kerberos, LDAP, ...) whose own references are
// most of what loading the module resolves. Loaded first, and resolving among themselves
// before the libraries the program already has (Qt Gui's), they need not search all of those
// for every one. The sanitizers' runtime refuses this way of loading; the module then loads
// libcurl itself, as it does wherever this finds none.
void LoadCurlFirst()
{
#if !defined(__SANITIZE_ADDRESS__)
    ::dlopen("libcurl.so.4", RTLD_LAZY | RTLD_DEEPBIND);
#endif
}

const CliNetwork* LoadModule()
{
    LoadCurlFirst();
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
