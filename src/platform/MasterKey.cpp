#include "platform/MasterKey.h"

#include "platform/NetworkBackend.h"

// The limits only: the cryptography itself runs in the network module.
#include <sodium.h>

#include <utility>

MasterKeyParams MasterKeyParams::fresh()
{
    return NetworkBackend::get().freshMasterKeyParams();
}

bool MasterKeyParams::valid() const
{
    return salt.size() == crypto_pwhash_SALTBYTES && opsLimit >= crypto_pwhash_OPSLIMIT_MIN &&
           opsLimit <= crypto_pwhash_OPSLIMIT_MAX && memLimit >= crypto_pwhash_MEMLIMIT_MIN &&
           memLimit <= crypto_pwhash_MEMLIMIT_MAX;
}

std::optional<MasterKey> MasterKey::derive(const QString& password, const MasterKeyParams& params)
{
    if (!params.valid())
        return std::nullopt;
    std::optional<QByteArray> derived = NetworkBackend::get().deriveMasterKey(password, params);
    if (!derived)
        return std::nullopt;
    MasterKey key;
    key.m_key = std::move(*derived);
    return key;
}

MasterKey::~MasterKey()
{
    // Only this copy's bytes are cleared; Qt shares them until a copy is written to.
    // A key exists only once the module derived it, so the module is there.
    if (!m_key.isEmpty() && m_key.isDetached())
        NetworkBackend::get().wipe(m_key);
}

QString MasterKey::seal(const QString& plain) const
{
    return NetworkBackend::get().seal(m_key, plain);
}

std::optional<QString> MasterKey::open(const QString& sealed) const
{
    return NetworkBackend::get().open(m_key, sealed);
}
