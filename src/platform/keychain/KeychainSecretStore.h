#pragma once

#include "platform/SecretStore.h"

namespace QKeychain {
class Job;
}

// The desktop's keyring through QtKeychain. Its jobs answer through the event loop, so each
// call runs a local loop (user input held back) for at most the time limit; a keyring that
// let one call run out is taken as absent for the rest of the run, so a hung keyring costs
// that wait once.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(const QString& service, int timeLimitMs = 30000);

    bool available() override;
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    using JobDone = std::function<void(QKeychain::Job&)>;
    // The job's error code, or none when it did not answer in time; done sees the job when it
    // answered.
    std::optional<int> run(QKeychain::Job* job, const JobDone& done = {});

    QString m_service;
    int m_timeLimitMs;
    bool m_hung = false;
};

// The maker the module hands out, and a program linking this library passes to UseLinkedKeyring.
std::unique_ptr<SecretStore> MakeKeychainSecretStore(const QString& service);
