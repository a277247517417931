#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// A ticked web feed and the file beside the settings file that keeps a copy of it, so the
// ticker plays on a host without PHP: the player reads the copy in place of the loader.
struct FeedSnapshotJob {
    int number = 0;  // the feed's newsurl number
    QString address; // http or https
    QString target;  // full path of base + "-feed" + number + ".xml"
};

namespace feedsnapshots {

// The limits of the catalogue download: nothing received for the stall time, or the whole
// transfer longer than the total time, fails; so does a body over the size cap. A host that
// takes no connection within the connect time fails early.
constexpr int ConnectTimeoutMs = 10000;
constexpr int StallTimeoutMs = 30000;
constexpr int TotalTimeoutMs = 120000;
constexpr qint64 MaxBodyBytes = qint64{8} * 1024 * 1024;

// base + "-feed" + number + ".xml".
QString FileName(const QString& base, int number);

// Why a feed was not copied, as data: the window says it in the user's language, the command
// line in English. `detail` is what the sentence names: the address a feed led to, the HTTP
// status, the character set, the beginning of an answer that is no XML, or the transfer's,
// the XML reader's or the file system's own words.
struct Problem {
    enum class Kind {
        None,
        PrivateAddress,
        Cancelled,
        TransferFailed,
        HttpStatus,
        UnknownCharset,
        InvalidEncoding,
        NotXml,
        MalformedXml, // line and column say where
        NoEntries,
        NotWritten,
    };
    Kind kind = Kind::None;
    QString detail;
    qint64 line = 0;
    qint64 column = 0;

    bool isNone() const { return kind == Kind::None; }
};

// The problem as a phrase in the current language (English without a translation), or empty
// for none.
QString Describe(const Problem& problem);

// Why a body is no feed the player can show (not XML, not well-formed, no RSS item or Atom
// entry), or none when it is one.
Problem CheckFeed(const QByteArray& body);
// CheckFeed's problem described.
QString FeedProblem(const QByteArray& body);
// A well-formed XML document with at least one RSS item or Atom entry.
bool IsUsableFeed(const QByteArray& body);

// A feed as it is kept: in UTF-8 with its declaration saying so when it came in UTF-16 or
// UTF-32 with a byte-order mark, or in a character set that only the HTTP Content-Type
// names (which outranks the declaration); otherwise as it came. `problem` says why it
// cannot be read (a character set not known, bytes not valid in it) and is empty otherwise.
struct Utf8Feed {
    QByteArray body;
    Problem problem;
};
Utf8Feed ToUtf8(const QByteArray& body, const QByteArray& contentType);

// Feeds on the public internet are copied; those whose address is on a private network or
// this computer only when the user allowed them.
enum class PrivateFeeds { Refuse, Allow };

// A feed not copied, and why.
struct SnapshotFailure {
    FeedSnapshotJob job;
    Problem problem;
};

// "Feed N (address) was not copied: why." in the current language.
QString Describe(const SnapshotFailure& failure);

struct TakeReport {
    QList<SnapshotFailure> failures;

    // Each failure described.
    QStringList messages() const;
    // The failures because of the feed's address (Problem::Kind::PrivateAddress).
    QList<SnapshotFailure> refused() const;
};

// Fetches the feeds one after the other and puts each in place of its target in one step. A
// feed that cannot be fetched leaves its previous copy; the others go on. Blocks the calling
// thread, which serves its own events meanwhile (any thread will do); `cancel` ends the run,
// `progress` hears how many feeds are done.
TakeReport TakeAll(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds,
                   const std::atomic<bool>* cancel = nullptr, const std::function<void(int)>& progress = {});
// TakeAll's failures described.
QStringList Take(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds = PrivateFeeds::Refuse,
                 const std::atomic<bool>* cancel = nullptr, const std::function<void(int)>& progress = {});

} // namespace feedsnapshots
