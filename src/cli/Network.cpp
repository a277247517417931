#include "cli/Network.h"

#include "platform/Errors.h"
#include "platform/RuntimeModule.h"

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
    // Beside the program in the build tree, or where the package installs it.
#ifdef TK_CLI_MODULE_DIR
    const QStringList folders = ProgramModuleFolders(QStringLiteral(TK_CLI_MODULE_DIR));
#else
    const QStringList folders = ProgramModuleFolders(QString());
#endif
    QString reason;
    using Entry = const CliNetwork* (*)();
    if (auto entry = reinterpret_cast<Entry>(
            ResolveModuleEntry(folders, QStringLiteral("tickerine-cli-net"), CliNetworkEntry, reason)))
        return entry();
    throw IoError(QStringLiteral("Could not load the network part of tickerine-cli: %1").arg(reason));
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
