#pragma once

#include "platform/SecretStore.h"

#include <QMap>

namespace testsupport {

// A keyring in memory; with answering cleared it behaves as a desktop without one.
class FakeSecretStore : public SecretStore {
public:
    bool answering = true;
    QMap<QString, QString> entries;

    bool available() override { return answering; }
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;
};

} // namespace testsupport
