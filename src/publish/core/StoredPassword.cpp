/*
 * Turns a profile's stored Password value into a StoredPassword and back. A value takes one of
 * three forms: a keyring marker carrying a random token, a value sealed with the master password,
 * or older scrambled text. preparePassword picks the form for a save and may already write the
 * keyring. finishPassword then removes whichever keyring entry the store's commit left unnamed.
 */
#include "publish/core/StoredPassword.h"

#include "platform/MasterKey.h"
#include "platform/SecretStore.h"
#include "publish/core/ServerProfileStore.h"

#include <QRandomGenerator>

namespace {

// Neither is a scrambled text, which is base64.
const char* const MarkerPrefix = "*keyring*:";
const char* const SealedPrefix = "*master*:";

QString tokenOf(const QString& value)
{
    // Only called on marker values; the token is everything after the prefix.
    return value.mid(QLatin1String(MarkerPrefix).size());
}

QString newToken()
{
    // A random 64-bit number written in base 36 gives each fresh keyring write its own entry name,
    // apart from the entry the committed store still names.
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

} // namespace

QString StoredPassword::entry() const
{
    // Without a token there is no keyring entry, as with sealed or scrambled passwords.
    return token.isEmpty() ? QString() : entryName + '#' + token;
}

bool isKeyringMarker(const QString& value)
{
    return value.startsWith(QLatin1String(MarkerPrefix)) && value.size() > qsizetype(strlen(MarkerPrefix));
}

bool isSealedValue(const QString& value)
{
    return value.startsWith(QLatin1String(SealedPrefix)) && value.size() > qsizetype(strlen(SealedPrefix));
}

StoredPassword readStoredPassword(SecretStore& secrets, const MasterKey* master, const QString& entryName,
                                  const QString& value)
{
    // A sealed value stays locked, with an empty password, when no master key is given or it
    // cannot open the value. sealed keeps the text for the next save.
    if (isSealedValue(value)) {
        StoredPassword stored{entryName, QString(), QString(), value, false};
        if (master)
            stored.password = master->open(value.mid(qsizetype(strlen(SealedPrefix)))).value_or(QString());
        return stored;
    }
    // A bare prefix with nothing after it is not a marker and is read as scrambled text.
    if (!isKeyringMarker(value)) {
        StoredPassword stored{entryName, QString(), unscramblePassword(value), QString(), false};
        // An empty value means no password, not scrambled text.
        stored.scrambled = !value.isEmpty();
        return stored;
    }
    StoredPassword stored{entryName, tokenOf(value), QString(), QString(), false};
    stored.password = secrets.read(stored.entry()).value_or(QString());
    return stored;
}

PasswordChange preparePassword(SecretStore& secrets, const MasterKey* master, const QString& entryName,
                               const QString& password, const StoredPassword& before)
{
    // An unchanged password under the same entry name reuses its token, so the keyring is neither
    // written nor cleaned.
    if (!before.token.isEmpty() && before.entryName == entryName && before.password == password)
        return {QLatin1String(MarkerPrefix) + before.token, before, {}, {}};
    // An unchanged sealed password stays sealed even when the entry name moved.
    if (!before.sealed.isEmpty() && before.password == password) {
        StoredPassword kept = before;
        kept.entryName = entryName;
        return {before.sealed, kept, {}, {}};
    }
    PasswordChange change;
    change.superseded = before.entry();
    change.result = {entryName, QString(), password, QString(), false};
    if (password.isEmpty())
        return change;
    const StoredPassword fresh{entryName, newToken(), password, QString(), false};
    // The keyring is tried first. If it refuses, the password is sealed under the master key when
    // one is given.
    if (secrets.write(fresh.entry(), password)) {
        change.value = QLatin1String(MarkerPrefix) + fresh.token;
        change.result = fresh;
        change.written = fresh.entry();
    } else if (master) {
        change.value = QLatin1String(SealedPrefix) + master->seal(password);
        change.result.sealed = change.value;
    }
    // Else the store keeps nothing: the password is asked for when it is needed.
    return change;
}

PasswordChange dropPassword(const StoredPassword& before)
{
    PasswordChange change;
    change.superseded = before.entry();
    change.result.entryName = before.entryName;
    return change;
}

void finishPassword(SecretStore& secrets, const PasswordChange& change, bool committed)
{
    // After a commit the old entry is unnamed; after a failure the new one is.
    const QString& unused = committed ? change.superseded : change.written;
    if (!unused.isEmpty())
        secrets.remove(unused);
}
