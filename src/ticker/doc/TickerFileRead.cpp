#include "ticker/doc/TickerFileRead.h"

#include "mynews/doc/FblogDocument.h"
#include "platform/Errors.h"
#include "ticker/doc/TickerDocument.h"

#include <QThread>

namespace {

// Keeps what a document read away from the windows reports, for them to show afterwards;
// it copies no feeds.
class ProblemCollector : public DocumentHost {
public:
    void reportProblem(const QString& message) override { problems.append(message); }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>&) override { return {}; }
    QStringList problems;
};

} // namespace

TickerFileRead::TickerFileRead() = default;
TickerFileRead::~TickerFileRead() = default;
TickerFileRead::TickerFileRead(TickerFileRead&&) noexcept = default;
TickerFileRead& TickerFileRead::operator=(TickerFileRead&&) noexcept = default;

TickerFileRead ReadTickerFile(const QString& path, QThread* home)
{
    TickerFileRead read;
    auto collector = std::make_unique<ProblemCollector>();
    auto document = std::make_unique<TickerDocument>(*collector);
    try {
        document->ReadSettingsFile(path);
    } catch (const TickerineError& error) {
        // The document reported the same message on its way out: the error alone is shown.
        read.error = error.message();
        return read;
    } catch (const std::exception& error) {
        read.error = QString::fromLocal8Bit(error.what());
        return read;
    }
    // The undo history starts from the entries' texts: made here, not by the window.
    document->NewsDocument().EntriesData();
    document->moveToThread(home);
    read.problems = collector->problems;
    read.document = std::move(document);
    read.collector = std::move(collector);
    return read;
}
