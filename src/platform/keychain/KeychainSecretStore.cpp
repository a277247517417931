/*
 * Runs each keyring call as a QtKeychain job and waits for it in place. available, read, write and
 * remove each build a job for the service and hand it to run, which spins a local event loop until
 * the job finishes or the time limit passes. run keeps m_hung: once any job runs out, every later
 * call returns at once without asking the keyring.
 */
#include "platform/keychain/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// Never written: reading it tells whether a keyring answers at all.
const char* const ProbeKey = "probe";

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service, int timeLimitMs)
    : m_service(service), m_timeLimitMs(timeLimitMs)
{}

// The job deletes itself once it has finished, also when that is after the time limit; an
// answer that late reaches nobody, since the loop it was connected through is gone.
std::optional<int> KeychainSecretStore::run(QKeychain::Job* job, const JobDone& done)
{
    // Once hung, the job is deleted without being started, and the caller sees the same empty
    // result as a timeout.
    if (m_hung) {
        delete job;
        return std::nullopt;
    }
    job->setAutoDelete(true);
    QEventLoop loop;
    std::optional<int> error;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* finished) {
        error = int(finished->error());
        if (done)
            done(*finished);
        loop.quit();
    });
    // The timer quits the loop without setting error, which is how a timeout is told apart from an
    // answer.
    QTimer::singleShot(m_timeLimitMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Any run that ends without an answer marks the store hung, and nothing in this class clears
    // m_hung again.
    m_hung = !error;
    return error;
}

bool KeychainSecretStore::available()
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(QLatin1String(ProbeKey));
    const auto error = run(job);
    // EntryNotFound counts as an answer: the probe key is never written, so a working keyring
    // reports it missing.
    return error && (*error == QKeychain::NoError || *error == QKeychain::EntryNotFound);
}

std::optional<QString> KeychainSecretStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    std::optional<QString> secret;
    // secret stays empty for every error, so a missing entry, a failed read and a timeout all give
    // nullopt.
    run(job, [&secret](QKeychain::Job& done) {
        if (done.error() == QKeychain::NoError)
            secret = static_cast<QKeychain::ReadPasswordJob&>(done).textData();
    });
    return secret;
}

bool KeychainSecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    // A timeout gives nullopt, which compares unequal to NoError, so the write reports false.
    return run(job) == int(QKeychain::NoError);
}

bool KeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const auto error = run(job);
    // Removing a key that is not there counts as success, as in available.
    return error && (*error == QKeychain::NoError || *error == QKeychain::EntryNotFound);
}

std::unique_ptr<SecretStore> MakeKeychainSecretStore(const QString& service)
{
    return std::make_unique<KeychainSecretStore>(service);
}
