#include "platform/NetworkBackend.h"

#include "platform/CryptoFix.h"
#include "platform/Errors.h"
#include "platform/PublicAddress.h"
#include "platform/RuntimeModule.h"

#include <QCoreApplication>

#include <mutex>

#include <dlfcn.h>

namespace {

std::atomic<const NetworkBackend*> g_backend{nullptr};
std::mutex g_loading;

// libcurl brings some thirty libraries (TLS, Kerberos, LDAP, ...) whose own references are
// most of what loading the module resolves. Loaded first, and resolving among themselves
// before the libraries the program already has, they need not search all of those for every
// one. The sanitizers' runtime refuses this way of loading; the module then loads libcurl
// itself, as it does wherever this finds none.
void LoadCurlFirst()
{
#if !defined(__SANITIZE_ADDRESS__)
    ::dlopen("libcurl.so.4", RTLD_LAZY | RTLD_DEEPBIND);
#endif
}

const NetworkBackend* LoadModule()
{
    LoadCurlFirst();
    QString reason;
    using Entry = const NetworkBackend* (*)();
    if (auto entry = reinterpret_cast<Entry>(ResolveModuleEntry(
            NetworkModuleFolders(), QStringLiteral("tickerine-net"), NetworkBackendEntry, reason)))
        return entry();
    throw IoError(
        QCoreApplication::translate("NetworkBackend", "Could not load the network part of Tickerine: %1")
            .arg(reason));
}

} // namespace

// A module loaded by a program other than ours (the preview's browser in a test) holds a copy
// of this code of its own and finds the network module where it was found itself.
QStringList NetworkModuleFolders()
{
#ifdef TK_NET_MODULE_DIR
    QStringList folders = ProgramModuleFolders(QStringLiteral(TK_NET_MODULE_DIR));
#else
    QStringList folders = ProgramModuleFolders(QString());
#endif
    for (const QString& folder : QCoreApplication::libraryPaths())
        if (!folders.contains(folder))
            folders.append(folder);
    return folders;
}

const NetworkBackend& NetworkBackend::get()
{
    if (const NetworkBackend* backend = g_backend.load(std::memory_order_acquire))
        return *backend;
    const std::lock_guard lock(g_loading);
    if (!g_backend.load(std::memory_order_relaxed))
        g_backend.store(LoadModule(), std::memory_order_release);
    return *g_backend.load(std::memory_order_relaxed);
}

void NetworkBackend::useLinked(const NetworkBackend* backend)
{
    g_backend.store(backend, std::memory_order_release);
}

HttpFetchResult HttpFetch(const QUrl& url, const HttpFetchOptions& options)
{
    // Fetches run on worker threads, where an exception would end the program: a network
    // module that cannot be loaded makes a failed fetch, with the reason.
    const NetworkBackend* backend = nullptr;
    try {
        backend = &NetworkBackend::get();
    } catch (const IoError& error) {
        HttpFetchResult failed;
        failed.reason = error.message();
        return failed;
    }
    return backend->httpFetch(url, options);
}

HttpFetchOptions FeedFetchOptions(const QString& userAgent, const std::atomic<bool>* cancel)
{
    HttpFetchOptions options;
    options.accept =
        QStringLiteral("application/rss+xml, application/atom+xml, application/xml;q=0.9, */*;q=0.8");
    options.userAgent = userAgent;
    options.cancel = cancel;
    options.allowAddress = publicaddress::MayFetchWithoutAsking;
    return options;
}

const char* const CryptoFixKey = "Qv7#mR2k!Lw9@zT4pX6$hN8^cB3&fJ5*dG1(sY0)eU-aK=oI+lM[nP]rW{tZ}q;V7";

static_assert(sizeof("Qv7#mR2k!Lw9@zT4pX6$hN8^cB3&fJ5*dG1(sY0)eU-aK=oI+lM[nP]rW{tZ}q;V7") == 66);

QString CryptoFix(const QString& text, const char* key, bool scramble)
{
    if (text.isEmpty())
        return {};
    return NetworkBackend::get().cryptoFix(text, key, scramble);
}
