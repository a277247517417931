#pragma once

#include "platform/MasterKey.h"

#include <QString>

#include <optional>

class UserStore;

inline const char* const MasterPasswordKey = "Software\\Velmora Software\\Internet\\MasterPassword";

// The master password that protects saved passwords where no keyring answers. The store keeps
// only the key's parameters (salt, Argon2id limits) and a check text sealed with the key, never
// the password or the key; the key, once the password was given, is kept for the rest of the run
// so that the password is asked once.
class MasterPassword {
public:
    // The run's master password, unlocked at most once.
    static MasterPassword& instance();

    // True when the store holds a master password's parameters.
    static bool isSet(const UserStore& store);
    // Derives the key with the store's parameters; true (and kept) when it opens the check
    // text, false for a wrong password or a store without a master password.
    bool unlock(const UserStore& store, const QString& password);
    // A master password with a fresh salt, written to the store as one change; the key is kept.
    // False (nothing changes) for an empty password, when the store holds one already (what it
    // sealed would no longer open), or when the store cannot be written.
    bool set(UserStore& store, const QString& password);

    bool unlocked() const { return m_key.has_value(); }
    // The key, or null while the password was not given.
    const MasterKey* key() const { return m_key ? &*m_key : nullptr; }
    // Forgets the key (tests; a store pointed elsewhere).
    void lock() { m_key.reset(); }

private:
    std::optional<MasterKey> m_key;
};
