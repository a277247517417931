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
// transfer longer than the total time, fails; so does a body over the size cap.
constexpr int StallTimeoutMs = 30000;
constexpr int TotalTimeoutMs = 120000;
constexpr qint64 MaxBodyBytes = qint64{8} * 1024 * 1024;

// base + "-feed" + number + ".xml".
QString FileName(const QString& base, int number);

// A well-formed XML document with at least one RSS item or Atom entry.
bool IsUsableFeed(const QByteArray& body);

// Fetches the feeds one after the other and puts each in place of its target in one step. A
// feed that cannot be fetched leaves its previous copy; the others go on. Returns one message
// per feed that failed, naming it and why. Blocks the calling thread, which runs its own event
// loop meanwhile (any thread will do); `cancel` ends the run, `progress` hears how many
// feeds are done.
QStringList Take(const QList<FeedSnapshotJob>& jobs, const std::atomic<bool>* cancel = nullptr,
                 const std::function<void(int)>& progress = {});

} // namespace feedsnapshots
