#pragma once

#include "platform/MasterKey.h"

#include <QByteArray>
#include <QString>

#include <optional>

// MasterKey's work on libsodium, which the network module holds (see NetworkBackend).
namespace sodiumkey {

MasterKeyParams FreshParams();
// The secret-box key for the password; none when the derivation ran out of memory.
std::optional<QByteArray> Derive(const QString& password, const MasterKeyParams& params);
QString Seal(const QByteArray& key, const QString& plain);
std::optional<QString> Open(const QByteArray& key, const QString& sealed);
// Clears the bytes so that the compiler cannot leave the clearing out.
void Wipe(QByteArray& bytes);

} // namespace sodiumkey
