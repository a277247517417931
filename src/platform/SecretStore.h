#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace QKeychain {
class Job;
}

// Secrets kept outside the program's own files, in the desktop's keyring (Secret Service,
// KWallet) where one answers. Keys are plain texts within the program's own service name.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The process-wide store: the desktop's keyring under the service "Tickerine".
    static SecretStore& instance();
    // Puts another store in its place (tests); null brings back the desktop's keyring.
    static void setInstance(std::unique_ptr<SecretStore> store);

    // True when a keyring answers now.
    virtual bool available() = 0;
    // The secret kept under key; none when there is none or no keyring answered.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    // True also when nothing was kept under key.
    virtual bool remove(const QString& key) = 0;
};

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
