/*
 * Keeps the master key's parameters and a sealed check text in the user store under
 * MasterPasswordKey, and derives the key from a typed password. storedParams reads the parameters
 * back and is the only test of whether a master password exists. unlock and set keep the derived
 * key in the process-wide instance only when they succeed.
 */
#include "publish/core/MasterPassword.h"

#include "platform/UserStore.h"

namespace {

// Sealed with the key: opening it tells a right password from a wrong one.
const char* const CheckText = "tickerine master password";

// Null when the salt or either limit is missing, or when the parsed values fail
// MasterKeyParams::valid. A limit that does not parse as a number becomes 0.
std::optional<MasterKeyParams> storedParams(const UserStore& store)
{
    const QString key = QLatin1String(MasterPasswordKey);
    const auto salt = store.readValue(key, "salt");
    const auto ops = store.readValue(key, "opslimit");
    const auto mem = store.readValue(key, "memlimit");
    if (!salt || !ops || !mem)
        return std::nullopt;
    MasterKeyParams params;
    params.salt = QByteArray::fromBase64(salt->toLatin1());
    params.opsLimit = ops->toULongLong();
    params.memLimit = mem->toULongLong();
    if (!params.valid())
        return std::nullopt;
    return params;
}

} // namespace

MasterPassword& MasterPassword::instance()
{
    static MasterPassword master;
    return master;
}

bool MasterPassword::isSet(const UserStore& store)
{
    return storedParams(store).has_value();
}

bool MasterPassword::unlock(const UserStore& store, const QString& password)
{
    const auto params = storedParams(store);
    if (!params)
        return false;
    auto key = MasterKey::derive(password, *params);
    // A store without a check value is compared as an empty sealed text. Only a key that opens the
    // stored value to CheckText is kept.
    const QString check = store.readValue(QLatin1String(MasterPasswordKey), "check").value_or(QString());
    if (!key || key->open(check) != QLatin1String(CheckText))
        return false;
    m_key = std::move(key);
    return true;
}

bool MasterPassword::set(UserStore& store, const QString& password)
{
    // Values sealed with the old key would no longer open.
    if (isSet(store) || password.isEmpty())
        return false;
    const MasterKeyParams params = MasterKeyParams::fresh();
    auto key = MasterKey::derive(password, params);
    if (!key)
        return false;
    const QString path = QLatin1String(MasterPasswordKey);
    UserStore::Batch batch(store);
    // The && chain stops at the first failed write. So the batch is committed only when every
    // value was written, and the key is kept only then.
    const bool written = store.writeValue(path, "algorithm", "argon2id13") &&
                         store.writeValue(path, "salt", QString::fromLatin1(params.salt.toBase64())) &&
                         store.writeValue(path, "opslimit", QString::number(params.opsLimit)) &&
                         store.writeValue(path, "memlimit", QString::number(params.memLimit)) &&
                         store.writeValue(path, "check", key->seal(QLatin1String(CheckText))) &&
                         batch.commit();
    if (written)
        m_key = std::move(key);
    return written;
}
