// Fetching the copies over HTTP. Kept apart from the names and checks, so that whatever
// writes a set without copying feeds never links the HTTP client.
#include "ticker/doc/FeedSnapshots.h"

#include "platform/Errors.h"
#include "platform/HttpGet.h"
#include "platform/SafeWrite.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

namespace feedsnapshots {

namespace {

constexpr int CancelPollMs = 50;

// Why the feed could not be copied, or empty when its copy is in place.
QString TakeOne(const FeedSnapshotJob& job, const std::atomic<bool>* cancel)
{
    HttpGet http;
    http.setAccept(
        QStringLiteral("application/rss+xml, application/atom+xml, application/xml;q=0.9, */*;q=0.8"));
    http.setStallTimeout(StallTimeoutMs);
    http.setTotalTimeout(TotalTimeoutMs);
    http.setMaxBodySize(MaxBodyBytes);
    QEventLoop loop;
    bool finished = false;
    int status = 0;
    QByteArray body;
    QString failure;
    auto finish = [&](const QString& reason) {
        failure = reason;
        finished = true;
        loop.quit();
    };
    QObject::connect(&http, &HttpGet::completed, &loop, [&](int code, const QByteArray& bytes) {
        status = code;
        body = bytes;
        finish(QString());
    });
    QObject::connect(&http, &HttpGet::failed, &loop, [&](const QString& reason, int code) {
        if (code >= 400)
            finish(QStringLiteral("HTTP status %1").arg(code));
        else
            finish(reason.isEmpty() ? QStringLiteral("the transfer failed") : reason);
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancel && *cancel) {
            http.abort();
            finish(QStringLiteral("cancelled"));
        }
    });
    poll.start(CancelPollMs);
    if (!http.Get(QUrl(job.address)))
        return QStringLiteral("only http and https addresses are copied");
    if (!finished)
        loop.exec();
    if (!failure.isEmpty())
        return failure;
    if (status != 200 && status != 206)
        return QStringLiteral("HTTP status %1").arg(status);
    if (!IsUsableFeed(body))
        return QStringLiteral("the answer is not a feed with entries");
    try {
        WriteFileAtomically(job.target, body);
    } catch (const TickerineError& error) {
        return error.message();
    }
    return {};
}

} // namespace

QStringList Take(const QList<FeedSnapshotJob>& jobs, const std::atomic<bool>* cancel,
                 const std::function<void(int)>& progress)
{
    QStringList failures;
    int done = 0;
    for (const FeedSnapshotJob& job : jobs) {
        const QString reason = cancel && *cancel ? QStringLiteral("cancelled") : TakeOne(job, cancel);
        if (!reason.isEmpty())
            failures << QStringLiteral("Feed %1 (%2) was not copied: %3.")
                            .arg(job.number)
                            .arg(job.address, reason);
        if (progress)
            progress(++done);
    }
    return failures;
}

} // namespace feedsnapshots
