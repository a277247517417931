/*
 * Holds one process-wide SecretStore, built on first request as the desktop keyring's store unless
 * setInstance put another in place. Passing null makes the next instance() build the keyring store
 * again.
 */
#include "platform/SecretStore.h"

namespace {

const char* const ServiceName = "Tickerine";

std::unique_ptr<SecretStore>& installedStore()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}

} // namespace

SecretStore& SecretStore::instance()
{
    if (!installedStore())
        installedStore() = KeyringOnFirstUse(QLatin1String(ServiceName));
    return *installedStore();
}

void SecretStore::setInstance(std::unique_ptr<SecretStore> store)
{
    installedStore() = std::move(store);
}
