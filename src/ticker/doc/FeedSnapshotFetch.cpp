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

Problem Failure(Problem::Kind kind, const QString& detail = QString())
{
    return {kind, detail};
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

Problem TakeOne(const FeedSnapshotJob& job, PrivateFeeds privateFeeds, const std::atomic<bool>* cancel)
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
    case HttpFetchResult::Outcome::Refused:
        return Failure(Problem::Kind::PrivateAddress, answer.refusedAddress.toString());
    case HttpFetchResult::Outcome::Cancelled:
        return Failure(Problem::Kind::Cancelled);
    case HttpFetchResult::Outcome::Failed:
        return Failure(Problem::Kind::TransferFailed, answer.reason);
    case HttpFetchResult::Outcome::Completed:
        break;
    }
    if (answer.status != 200 && answer.status != 206)
        return Failure(Problem::Kind::HttpStatus, QString::number(answer.status));
    const Utf8Feed feed = ToUtf8(answer.body, answer.contentType);
    if (!feed.problem.isNone())
        return feed.problem;
    if (Problem problem = CheckFeed(feed.body); !problem.isNone())
        return problem;
    try {
        WriteFileAtomically(job.target, feed.body);
    } catch (const TickerineError& error) {
        return Failure(Problem::Kind::NotWritten, error.message());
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
        const Problem problem =
            cancel && *cancel ? Failure(Problem::Kind::Cancelled) : TakeOne(job, privateFeeds, cancel);
        if (!problem.isNone())
            report.failures << SnapshotFailure{job, problem};
        if (progress)
            progress(++done);
    }
    return report;
}

QStringList Take(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds,
                 const std::atomic<bool>* cancel, const std::function<void(int)>& progress)
{
    return TakeAll(jobs, privateFeeds, cancel, progress).messages();
}

} // namespace feedsnapshots
