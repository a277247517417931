#pragma once

#include "platform/IpAddress.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

// One HTTP or HTTPS GET on libcurl, run on the calling thread until it ends. Every address it
// connects to, redirects included, is first shown to `allowAddress`, so a check made there
// cannot be dodged by a name that resolves differently later.
struct HttpFetchOptions {
    QString accept = QStringLiteral("*/*");
    QString userAgent;
    int connectTimeoutMs = 10000;
    // Nothing received for this long fails the transfer; so does a whole transfer longer
    // than the total.
    int stallTimeoutMs = 30000;
    int totalTimeoutMs = 120000;
    qint64 maxBodyBytes = qint64{32} * 1024 * 1024;
    int maxRedirects = 5;
    std::function<bool(const IpAddress&)> allowAddress; // empty: every address
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpFetchResult {
    enum class Outcome {
        Completed, // a whole answer arrived, whatever its status
        Failed,    // no answer, or not all of it: `reason` says why
        Refused,   // an address that allowAddress refused: `refusedAddress`
        Cancelled,
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;
    QByteArray body;
    QByteArray contentType; // the final answer's Content-Type header
    QString reason;
    IpAddress refusedAddress;
};

// Through the network module (NetworkBackend).
HttpFetchResult HttpFetch(const QUrl& url, const HttpFetchOptions& options);

// The options of a feed fetch: the types a feed reader accepts, a user agent (some feed servers
// turn away requests without one), and the address rule feeds follow unless the user has said
// yes to a private address (publicaddress::MayFetchWithoutAsking).
HttpFetchOptions FeedFetchOptions(const QString& userAgent, const std::atomic<bool>* cancel);
// The fetch on libcurl itself, which the module holds.
HttpFetchResult CurlHttpFetch(const QUrl& url, const HttpFetchOptions& options);
