/*
 * Keeps secrets in the public entries map; while answering is false every call fails and leaves
 * the map untouched, as on a desktop without a keyring.
 */
#include "support/FakeSecretStore.h"

namespace testsupport {

std::optional<QString> FakeSecretStore::read(const QString& key)
{
    // A missing key and a silent store both give nullopt, so callers cannot tell them apart.
    if (!answering || !entries.contains(key))
        return std::nullopt;
    return entries.value(key);
}

bool FakeSecretStore::write(const QString& key, const QString& secret)
{
    if (answering)
        entries.insert(key, secret);
    return answering;
}

bool FakeSecretStore::remove(const QString& key)
{
    if (answering)
        entries.remove(key);
    return answering;
}

} // namespace testsupport
