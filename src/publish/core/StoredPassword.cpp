#include "publish/core/StoredPassword.h"

#include "platform/SecretStore.h"
#include "publish/core/ServerProfileStore.h"

#include <QRandomGenerator>

namespace {

// Not a scrambled text, which is base64.
const char* const MarkerPrefix = "*keyring*:";

QString tokenOf(const QString& value)
{
    return value.mid(QLatin1String(MarkerPrefix).size());
}

QString newToken()
{
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

} // namespace

QString StoredPassword::entry() const
{
    return token.isEmpty() ? QString() : entryName + '#' + token;
}

bool isKeyringMarker(const QString& value)
{
    return value.startsWith(QLatin1String(MarkerPrefix)) && value.size() > qsizetype(strlen(MarkerPrefix));
}

StoredPassword readStoredPassword(SecretStore& secrets, const QString& entryName, const QString& value)
{
    if (!isKeyringMarker(value))
        return {entryName, QString(), unscramblePassword(value)};
    StoredPassword stored{entryName, tokenOf(value), QString()};
    stored.password = secrets.read(stored.entry()).value_or(QString());
    return stored;
}

PasswordChange preparePassword(SecretStore& secrets, const QString& entryName, const QString& password,
                               const StoredPassword& before)
{
    if (!before.token.isEmpty() && before.entryName == entryName && before.password == password)
        return {QLatin1String(MarkerPrefix) + before.token, before, {}, {}};
    PasswordChange change;
    change.superseded = before.entry();
    change.result = {entryName, QString(), password};
    if (password.isEmpty())
        return change;
    const StoredPassword fresh{entryName, newToken(), password};
    if (secrets.write(fresh.entry(), password)) {
        change.value = QLatin1String(MarkerPrefix) + fresh.token;
        change.result = fresh;
        change.written = fresh.entry();
    } else {
        change.value = scramblePassword(password);
    }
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
    const QString& unused = committed ? change.superseded : change.written;
    if (!unused.isEmpty())
        secrets.remove(unused);
}
