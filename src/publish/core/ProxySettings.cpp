#include "publish/core/ProxySettings.h"

#include "platform/SecretStore.h"
#include "platform/UserStore.h"
#include "publish/core/StoredPassword.h"

namespace {

const char* const EntryName = "proxy";

// What the store holds of the proxy password since it was last read or written.
StoredPassword& storedPassword()
{
    static StoredPassword stored{QLatin1String(EntryName), {}, {}};
    return stored;
}

} // namespace

ProxySettings& proxySettings()
{
    static ProxySettings settings;
    return settings;
}

bool loadProxySettings(UserStore& store)
{
    return loadProxySettings(store, SecretStore::instance());
}

bool loadProxySettings(UserStore& store, SecretStore& secrets)
{
    const QString key = QLatin1String(ProxyKey);
    // Another running copy may have saved since this one last looked.
    store.reload();
    if (!store.openKey(key, true))
        return false;
    const auto text = [&](const char* name) {
        return store.readValue(key, QLatin1String(name)).value_or(QString());
    };
    ProxySettings& s = proxySettings();
    s.hostName = text("proxyhostname");
    s.login = text("proxylogin");
    storedPassword() = readStoredPassword(secrets, QLatin1String(EntryName), text("proxypassword"));
    s.password = storedPassword().password;
    s.port = text("proxyport");
    s.type = text("proxytype");
    return true;
}

bool saveProxySettings(UserStore& store)
{
    return saveProxySettings(store, SecretStore::instance());
}

bool saveProxySettings(UserStore& store, SecretStore& secrets)
{
    const QString key = QLatin1String(ProxyKey);
    const ProxySettings& s = proxySettings();
    const PasswordChange password =
        preparePassword(secrets, QLatin1String(EntryName), s.password, storedPassword());
    UserStore::Batch batch(store);
    const bool committed = store.openKey(key, true) && store.writeValue(key, "proxyhostname", s.hostName) &&
                           store.writeValue(key, "proxylogin", s.login) &&
                           store.writeValue(key, "proxytype", s.type) &&
                           store.writeValue(key, "proxyport", s.port) &&
                           store.writeValue(key, "proxypassword", password.value) && batch.commit();
    finishPassword(secrets, password, committed);
    if (committed)
        storedPassword() = password.result;
    return committed;
}
