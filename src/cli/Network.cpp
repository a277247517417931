#include "cli/Network.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

namespace {

const CliNetwork* g_network = nullptr;

// Beside the program in the build tree, or where the package installs it.
QStringList ModuleCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList candidates = {programFolder + QStringLiteral("/tickerine-cli-net")};
#ifdef TK_CLI_MODULE_DIR
    candidates.append(QDir(programFolder).filePath(QStringLiteral(TK_CLI_MODULE_DIR "/tickerine-cli-net")));
#endif
    return candidates;
}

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
    QString reason;
    for (const QString& path : ModuleCandidates()) {
        QLibrary module(path);
        using Entry = const CliNetwork* (*)();
        if (auto entry = reinterpret_cast<Entry>(module.resolve(CliNetworkEntry)))
            return entry(); // the module stays loaded: QLibrary does not unload on destruction
        reason = module.errorString();
    }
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
