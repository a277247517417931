/*
 * Holds the run's proxy settings, moves them to and from the user store, and turns them into the
 * FtpProxy that uploads use. The password goes through readStoredPassword on load and through
 * preparePassword and finishPassword on save. storedPassword() remembers what the store holds, so
 * each save knows what to change. The shorter overloads fill in the desktop keyring and the run's
 * master password.
 */
#include "publish/core/ProxySettings.h"

#include "platform/SecretStore.h"
#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/StoredPassword.h"

namespace {

const char* const EntryName = "proxy";

// What the store holds of the proxy password since it was last read or written.
StoredPassword& storedPassword()
{
    // Starts with only the entry name, nothing read and not scrambled, until the first successful
    // load or save replaces it.
    static StoredPassword stored{QLatin1String(EntryName), {}, {}, {}, false};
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
    return loadProxySettings(store, secrets, MasterPassword::instance());
}

bool proxyPasswordScrambled()
{
    return storedPassword().scrambled;
}

bool proxyPasswordLocked()
{
    // A sealed value was read but no plain password came out of it.
    return !storedPassword().sealed.isEmpty() && storedPassword().password.isEmpty();
}

bool loadProxySettings(UserStore& store, SecretStore& secrets, MasterPassword& master)
{
    const QString key = QLatin1String(ProxyKey);
    // Another running copy may have saved since this one last looked.
    store.reload();
    if (!store.openKey(key, true))
        return false;
    const auto text = [&](const char* name) {
        return store.readValue(key, QLatin1String(name)).value_or(QString());
    };
    // The settings are changed only after the key opened, so a false return leaves them as they
    // were.
    ProxySettings& s = proxySettings();
    s.hostName = text("proxyhostname");
    s.login = text("proxylogin");
    storedPassword() =
        readStoredPassword(secrets, master.key(), QLatin1String(EntryName), text("proxypassword"));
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
    return saveProxySettings(store, secrets, MasterPassword::instance());
}

bool saveProxySettings(UserStore& store, SecretStore& secrets, MasterPassword& master)
{
    const QString key = QLatin1String(ProxyKey);
    const ProxySettings& s = proxySettings();
    // Prepared before the batch so that its value goes into the same change. finishPassword is
    // then told whether that change was committed.
    const PasswordChange password =
        preparePassword(secrets, master.key(), QLatin1String(EntryName), s.password, storedPassword());
    UserStore::Batch batch(store);
    const bool committed = store.openKey(key, true) && store.writeValue(key, "proxyhostname", s.hostName) &&
                           store.writeValue(key, "proxylogin", s.login) &&
                           store.writeValue(key, "proxytype", s.type) &&
                           store.writeValue(key, "proxyport", s.port) &&
                           store.writeValue(key, "proxypassword", password.value) && batch.commit();
    finishPassword(secrets, password, committed);
    // Updated only after a commit, so after a failed save the next one still compares with what
    // the store really holds.
    if (committed)
        storedPassword() = password.result;
    return committed;
}

bool uploadProxy(const ProxySettings& settings, FtpProxy& proxy, QString& error)
{
    // Reset first, so a missing host name or an unknown type leaves no proxy from an earlier call.
    proxy = FtpProxy();
    if (settings.hostName.trimmed().isEmpty())
        return true;
    static const struct {
        const char* type;
        FtpProxy::Kind kind;
        int port;
    } kinds[] = {{"Web Standard", FtpProxy::HttpConnect, 8080},
                 {"", FtpProxy::HttpConnect, 8080},
                 {"Socks4", FtpProxy::Socks4, 1080},
                 {"Socks4a", FtpProxy::Socks4a, 1080},
                 {"Socks5", FtpProxy::Socks5, 1080}};
    // Types match case-insensitively, and an empty type counts as Web Standard. Example: type
    // "socks5" with port text "" gives Socks5 on 1080; "Web Standard" with "3128" gives
    // HttpConnect on 3128.
    for (const auto& k : kinds) {
        if (settings.type.compare(QLatin1String(k.type), Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int port = settings.port.trimmed().toInt(&ok);
        proxy.kind = k.kind;
        proxy.host = settings.hostName.trimmed();
        // Port text that is not a number, or is 0 or negative, falls back to the type's default
        // port.
        proxy.port = ok && port > 0 ? port : k.port;
        proxy.user = settings.login;
        proxy.password = settings.password;
        return true;
    }
    error = QStringLiteral("The proxy type \"%1\" cannot carry uploads: choose Web Standard, Socks4, "
                           "Socks4a or Socks5 in Proxy Setup, or clear the proxy's host name.")
                .arg(settings.type);
    return false;
}
