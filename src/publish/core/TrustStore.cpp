/*
 * Keeps the fingerprints trusted for each host and port as values under one user store key.
 * Trusting adds a value unless the fingerprint is already there; replacing deletes the key's
 * values and writes one, in one batch.
 */
#include "publish/core/TrustStore.h"

#include "platform/UserStore.h"

namespace {

// Host names hold no "\", but a typed one must not address another key.
QString hostKey(const QString& host, int port)
{
    // For host " example.com " and port 22 the key ends in "\example.com:22"; a host typed as
    // "a\b" becomes "a_b".
    return QLatin1String(TrustedHostsKey) + '\\' + QString(host.trimmed()).replace('\\', '_') + ':' +
           QString::number(port);
}

} // namespace

QStringList trustedFingerprints(UserStore& store, const QString& host, int port)
{
    const QString key = hostKey(host, port);
    QStringList result;
    for (const QString& name : store.valueNames(key))
        result << store.readValue(key, name).value_or(QString());
    result.removeAll(QString());
    return result;
}

bool trustFingerprint(UserStore& store, const QString& host, int port, const QString& fingerprint)
{
    const QString key = hostKey(host, port);
    const QStringList known = trustedFingerprints(store, host, port);
    if (known.contains(fingerprint))
        return true;
    // With two fingerprints known, the new one is written as "Key 2".
    return store.writeValue(key, QStringLiteral("Key ") + QString::number(known.size()), fingerprint);
}

bool replaceTrustedFingerprints(UserStore& store, const QString& host, int port, const QString& fingerprint)
{
    const QString key = hostKey(host, port);
    UserStore::Batch batch(store);
    for (const QString& name : store.valueNames(key))
        store.deleteValue(key, name);
    store.writeValue(key, QStringLiteral("Key 0"), fingerprint);
    return batch.commit();
}
