#pragma once

#include <QString>

class MasterKey;
class SecretStore;

// How the per-user store keeps a password: where a keyring answers, the password lives in an
// entry of its own and the store's value is only a marker naming that entry; elsewhere, with a
// master password given, the value holds the password sealed with the master key; otherwise
// the store keeps no password and the user is asked for it when it is needed. Values that
// earlier releases scrambled with the program's fixed key are read, but never written: the
// next save moves them to one of the places above.
//
// Every new password goes into a fresh entry ("<name>#<token>", the token in the marker), and
// the entry it replaces is removed only after the store's new value is on disk. A crash in
// between leaves the store's old value naming the old, untouched entry, so a profile never
// pairs the host of one save with the password of another.
struct StoredPassword {
    QString entryName;      // the item's name in the keyring ("site:My Site", "proxy")
    QString token;          // with the name, the keyring entry; empty when scrambled or none
    QString password;       // plain
    QString sealed;         // the store's value when sealed with the master key
    bool scrambled = false; // read from a value scrambled with the program's fixed key

    // The keyring entry the password lives in, or empty.
    QString entry() const;
};

// What a change of the store must do with a password, in three steps: prepare (before the
// store's batch, writes a keyring entry when needed), the value to put in the batch, finish
// (after the commit, removes the entry no longer named, or the new one when the commit failed).
struct PasswordChange {
    QString value;         // what the store holds from now on
    StoredPassword result; // what it stands for
    QString written;       // a new keyring entry
    QString superseded;    // the entry the value named before, when no longer named
};

// The password a stored value stands for. entryName is the stored item's own name in the
// keyring ("site:My Site", "proxy"); a marker whose entry is missing or cannot be read gives an
// empty password that still names the entry.
// A sealed value opens with master (null: the master password was not given) or gives an empty
// password that keeps the sealed value.
StoredPassword readStoredPassword(SecretStore& secrets, const MasterKey* master, const QString& entryName,
                                  const QString& value);

// Keeps before's entry (or sealed value) when neither the name nor the password changed; else
// a new entry when a keyring takes it; else the password sealed with master; else nothing. An
// empty password keeps nothing.
PasswordChange preparePassword(SecretStore& secrets, const MasterKey* master, const QString& entryName,
                               const QString& password, const StoredPassword& before);
// The store keeps no password from now on.
PasswordChange dropPassword(const StoredPassword& before);
void finishPassword(SecretStore& secrets, const PasswordChange& change, bool committed);

bool isKeyringMarker(const QString& value);
bool isSealedValue(const QString& value);
