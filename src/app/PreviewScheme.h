#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>

// The preview set in the temporary folder is served to the embedded browser through a
// scheme of its own, so the player's XMLHttpRequests for its settings and feeds are
// same-origin requests. Only files lying directly in that folder are served. What each request
// is answered with is decided here; the browser's module (app/preview) carries it out.
namespace preview {

inline const char* const Scheme = "tickerine";
inline const char* const Host = "preview";
// Largest feed the preview fetches for the player, and how long it waits for it.
constexpr qint64 MaxFeedBytes = 4 * 1024 * 1024;
constexpr int FeedTimeoutMs = 15000;

// The page address of a file of the preview set.
QUrl PageUrl(const QString& fileName);

// The file of folder that a request path names: a plain file name directly inside the
// folder, else empty (sub-folders, "..", separators and missing files are refused).
QString ResolveFile(const QString& folder, const QString& requestPath);
// The Nth feed address (newsurlN) of a settings file, or empty.
QString FeedAddress(const QString& settingsPath, int number);
QByteArray MimeType(const QString& fileName);

// The answer to one request of the page: a file to send (with its type), a feed to fetch
// and pass on, or, with neither, "not found".
struct Answer {
    QString file;
    QByteArray mimeType;
    QUrl feed;
};
Answer AnswerRequest(const QString& folder, const QUrl& request);

// Fetches a feed for the player, under the same address rule as the web loader and the feed
// copies: an address on a private network or this computer, also one a redirect leads to, is
// not fetched, and the player is given a feed whose one entry says so. Empty when the feed
// could not be fetched. Blocks until the transfer ends; cancel ends it early.
QByteArray FetchFeed(const QUrl& address, const std::atomic<bool>* cancel = nullptr);
// That one-entry feed.
QByteArray RefusedFeed(const QString& address);

} // namespace preview
