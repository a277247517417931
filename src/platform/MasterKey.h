#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How a key is derived from a master password (Argon2id): kept beside what it protects, so that
// stronger limits can be chosen later without breaking what was sealed before.
struct MasterKeyParams {
    QByteArray salt;
    quint64 opsLimit = 0;
    quint64 memLimit = 0;

    // A fresh random salt with limits fit for a password typed at a prompt.
    static MasterKeyParams fresh();
    bool valid() const;
};

// A secret-box key derived from a master password. Sealed texts carry their own random nonce
// and an authenticator, so a wrong key or a changed text opens to nothing.
class MasterKey {
public:
    // None when the parameters are unusable or the derivation ran out of memory.
    static std::optional<MasterKey> derive(const QString& password, const MasterKeyParams& params);
    ~MasterKey();
    MasterKey(const MasterKey& other) = default;
    MasterKey& operator=(const MasterKey& other) = default;

    // Base64 of nonce and box.
    QString seal(const QString& plain) const;
    std::optional<QString> open(const QString& sealed) const;

private:
    MasterKey() = default;
    QByteArray m_key;
};
