#pragma once

#include "platform/HttpFetch.h"
#include "platform/MasterKey.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

class FtpTransport;
enum class FtpStop;

// What the platform layer does with the network, TLS and cryptography libraries (libcurl,
// libsodium, and what they bring along). They live in a module beside the
// program ("tickerine-net"), loaded the first time one of them is needed, so that the
// program starts without loading them. A program that links them in (the tests) hands them
// over with useLinked.
struct NetworkBackend {
    HttpFetchResult (*httpFetch)(const QUrl& url, const HttpFetchOptions& options);
    QString (*cryptoFix)(const QString& text, const char* key, bool scramble);
    MasterKeyParams (*freshMasterKeyParams)();
    std::optional<QByteArray> (*deriveMasterKey)(const QString& password, const MasterKeyParams& params);
    QString (*seal)(const QByteArray& key, const QString& plain);
    std::optional<QString> (*open)(const QByteArray& key, const QString& sealed);
    void (*wipe)(QByteArray& bytes);
    // A new connection for one FTP component; its owner moves it to the component's thread.
    FtpTransport* (*ftpTransport)(std::shared_ptr<std::atomic<FtpStop>> stop);
    QString (*ftpErrorText)(int code);

    // The one handed over, else the module's. Raises IoError naming the module and why when it
    // cannot be loaded.
    static const NetworkBackend& get();
    // Null goes back to the module's.
    static void useLinked(const NetworkBackend* backend);
};

// Where the network module and the keyring's module lie: beside the program in the build tree,
// where the package installs them, or where the program adds module folders.
QStringList NetworkModuleFolders();

// The module's one entry point, which returns its NetworkBackend.
inline constexpr const char* NetworkBackendEntry = "tickerine_network_backend";

// The backend on the libraries themselves, for the module and the programs that link it in.
const NetworkBackend& LinkedNetworkBackend();
