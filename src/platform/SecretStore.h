#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Secrets kept outside the program's own files, in the desktop's keyring (Secret Service,
// KWallet) where one answers. Keys are plain texts within the program's own service name.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The process-wide store: the desktop's keyring under the service "Tickerine".
    static SecretStore& instance();
    // Puts another store in its place (tests); null brings back the desktop's keyring.
    static void setInstance(std::unique_ptr<SecretStore> store);

    // True when a keyring answers now.
    virtual bool available() = 0;
    // The secret kept under key; none when there is none or no keyring answered.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    // True also when nothing was kept under key.
    virtual bool remove(const QString& key) = 0;
};

// The desktop's keyring. Its libraries (QtKeychain, Qt D-Bus, libdbus and theirs) are a
// module of their own ("tickerine-keychain"), loaded on the first question to the keyring:
// most runs never ask one, and loading them took longer than the rest of a command line's
// start. A keyring whose module cannot be loaded answers as one that is not there.
std::unique_ptr<SecretStore> KeyringOnFirstUse(const QString& service);

// Makes the keyring's store for a service; the module's one entry point returns one.
using KeyringMaker = std::unique_ptr<SecretStore> (*)(const QString& service);
inline constexpr const char* KeyringEntry = "tickerine_keyring";
// A program that links the keyring's library itself (the tests) hands its maker over here.
void UseLinkedKeyring(KeyringMaker maker);
