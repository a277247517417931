// Fetching the copies over HTTP. Kept apart from the names and checks, so that whatever
// writes a set without copying feeds never links the HTTP client.
#include "ticker/doc/FeedSnapshots.h"

#include "platform/Errors.h"
#include "platform/HttpFetch.h"
#include "platform/SafeWrite.h"

#include <QEventLoop>
#include <QThread>
#include <QUrl>

#include <memory>

namespace feedsnapshots {

namespace {

struct Outcome {
    QString failure; // empty when the copy is in place
    bool refused = false;
    QString address; // the refused address
};

Outcome Failure(const QString& reason)
{
    return {reason, false, QString()};
}

// The transfer runs on a thread of its own while this one keeps serving its events, so that a
// caller on the GUI thread (or a test's server on it) goes on.
HttpFetchResult FetchServingEvents(const QUrl& url, const HttpFetchOptions& options)
{
    HttpFetchResult result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = HttpFetch(url, options); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return result;
}

Outcome TakeOne(const FeedSnapshotJob& job, PrivateFeeds privateFeeds, const std::atomic<bool>* cancel)
{
    HttpFetchOptions options = FeedFetchOptions(QStringLiteral("Tickerine feed copy"), cancel);
    options.connectTimeoutMs = ConnectTimeoutMs;
    options.stallTimeoutMs = StallTimeoutMs;
    options.totalTimeoutMs = TotalTimeoutMs;
    options.maxBodyBytes = MaxBodyBytes;
    if (privateFeeds == PrivateFeeds::Allow)
        options.allowAddress = {};
    const HttpFetchResult answer = FetchServingEvents(QUrl(job.address), options);
    switch (answer.outcome) {
    case HttpFetchResult::Outcome::Refused: {
        const QString address = answer.refusedAddress.toString();
        return {QStringLiteral("its address %1 is on a private network or this computer").arg(address), true,
                address};
    }
    case HttpFetchResult::Outcome::Cancelled:
        return Failure(QStringLiteral("cancelled"));
    case HttpFetchResult::Outcome::Failed:
        return Failure(answer.reason.isEmpty() ? QStringLiteral("the transfer failed") : answer.reason);
    case HttpFetchResult::Outcome::Completed:
        break;
    }
    if (answer.status != 200 && answer.status != 206)
        return Failure(QStringLiteral("HTTP status %1").arg(answer.status));
    const Utf8Feed feed = ToUtf8(answer.body, answer.contentType);
    if (!feed.problem.isEmpty())
        return Failure(feed.problem);
    if (const QString problem = FeedProblem(feed.body); !problem.isEmpty())
        return Failure(problem);
    try {
        WriteFileAtomically(job.target, feed.body);
    } catch (const TickerineError& error) {
        return Failure(error.message());
    }
    return {};
}

} // namespace

TakeReport TakeAll(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds,
                   const std::atomic<bool>* cancel, const std::function<void(int)>& progress)
{
    TakeReport report;
    int done = 0;
    for (const FeedSnapshotJob& job : jobs) {
        const Outcome outcome =
            cancel && *cancel ? Failure(QStringLiteral("cancelled")) : TakeOne(job, privateFeeds, cancel);
        if (!outcome.failure.isEmpty())
            report.failures << QStringLiteral("Feed %1 (%2) was not copied: %3.")
                                   .arg(job.number)
                                   .arg(job.address, outcome.failure);
        if (outcome.refused) {
            report.refused << job;
            report.refusedAddresses << outcome.address;
        }
        if (progress)
            progress(++done);
    }
    return report;
}

QStringList Take(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds,
                 const std::atomic<bool>* cancel, const std::function<void(int)>& progress)
{
    return TakeAll(jobs, privateFeeds, cancel, progress).failures;
}

} // namespace feedsnapshots
