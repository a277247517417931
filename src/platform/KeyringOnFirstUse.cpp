// KeyringOnFirstUse and UseLinkedKeyring (declared in SecretStore.h).
#include "platform/NetworkBackend.h"
#include "platform/RuntimeModule.h"
#include "platform/SecretStore.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<KeyringMaker> g_linked{nullptr};

// The linked maker, else the module's; null (said once on standard error) when the module
// cannot be loaded.
KeyringMaker Maker()
{
    if (const KeyringMaker linked = g_linked.load())
        return linked;
    static std::once_flag once;
    static KeyringMaker loaded = nullptr;
    std::call_once(once, [] {
        QString reason;
        using Entry = KeyringMaker (*)();
        if (auto entry = reinterpret_cast<Entry>(ResolveModuleEntry(
                NetworkModuleFolders(), QStringLiteral("tickerine-keychain"), KeyringEntry, reason)))
            loaded = entry();
        else
            std::fprintf(stderr, "tickerine: no keyring: could not load its part (%s)\n", qPrintable(reason));
    });
    return loaded;
}

// Passes every question on to the keyring's store, made on the first one.
class Keyring : public SecretStore {
public:
    explicit Keyring(const QString& service) : m_service(service) {}

    bool available() override { return store() && store()->available(); }
    std::optional<QString> read(const QString& key) override
    {
        return store() ? store()->read(key) : std::nullopt;
    }
    bool write(const QString& key, const QString& secret) override
    {
        return store() && store()->write(key, secret);
    }
    bool remove(const QString& key) override { return store() && store()->remove(key); }

private:
    SecretStore* store()
    {
        if (!m_store)
            if (const KeyringMaker make = Maker())
                m_store = make(m_service);
        return m_store.get();
    }

    QString m_service;
    std::unique_ptr<SecretStore> m_store;
};

} // namespace

std::unique_ptr<SecretStore> KeyringOnFirstUse(const QString& service)
{
    return std::make_unique<Keyring>(service);
}

void UseLinkedKeyring(KeyringMaker maker)
{
    g_linked.store(maker);
}
