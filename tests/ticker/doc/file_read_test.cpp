// A ticker read on a thread of its own, for the windows to take in one step when it is done.
#include "mynews/doc/FblogDocument.h"
#include "support/ProgramFolder.h"
#include "support/TestPaths.h"
#include "ticker/doc/TickerDocument.h"
#include "ticker/doc/TickerFileRead.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using testsupport::writeFile;

namespace {

// Stands in for the window that takes over the document once the read is done.
class Recorder : public DocumentHost {
public:
    void reportProblem(const QString& message) override { problems.append(message); }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>&) override { return {}; }
    QStringList problems;
};

class TickerFileReadTest : public testsupport::ProgramFolderTest {
protected:
    // Reads the file on another thread, as the main window does.
    TickerFileRead readElsewhere(const QString& path)
    {
        TickerFileRead read;
        QThread* home = QThread::currentThread();
        std::unique_ptr<QThread> worker(QThread::create([&] { read = ReadTickerFile(path, home); }));
        worker->start();
        EXPECT_TRUE(worker->wait(20000));
        return read;
    }
};

TEST_F(TickerFileReadTest, AReadableTickerComesWithItsEntriesAndWhatWentWrongOnTheWay)
{
    ASSERT_TRUE(writeFile(outDir + "news.txt", "<rss version=\"2.0\"><channel><item><title>One</title>"
                                               "<pubDate>09 Dec 2026</pubDate></item></channel></rss>"));
    // The ticker names a news file that reads and a button picture that does not exist.
    ASSERT_TRUE(writeFile(outDir + "t.xml", "<velmoranews mainwidth=\"321\" newsurl1=\"news.txt\" "
                                            "nextbutton=\"missing.png\"></velmoranews>"));
    TickerFileRead read = readElsewhere(outDir + "t.xml");
    ASSERT_NE(read.document, nullptr) << qPrintable(read.error);
    EXPECT_TRUE(read.error.isEmpty());
    // The document arrives on the thread that asked for it, not on the worker.
    EXPECT_EQ(read.document->thread(), QThread::currentThread());
    EXPECT_EQ(read.document->IntSetting("mainwidth")->GetInt(), 321);
    ASSERT_EQ(read.document->NewsDocument().Entries().size(), 1);
    EXPECT_EQ(read.document->NewsDocument().Entries().first()->Title(), "One");
    EXPECT_FALSE(read.document->Modified());
    // The missing picture does not fail the read: it is gathered in read.problems and error stays
    // empty.
    ASSERT_EQ(read.problems.size(), 1);
    EXPECT_TRUE(read.problems.first().contains("missing.png"));

    // The window that takes the document hears of its problems from then on.
    Recorder window;
    // After SetHost and dropping the collector, problems go to the window; one problem reaches it
    // across the failed picture load and the reread.
    read.document->SetHost(window);
    read.collector.reset();
    EXPECT_FALSE(read.document->LoadEntryBackgroundPicture(outDir + "none.png"));
    read.document->ReadSettingsFile(outDir + "t.xml");
    EXPECT_EQ(window.problems.size(), 1);
}

// Three ways to fail: broken XML, XML that is no ticker, and a ticker whose news file does not
// parse; each gives no document, an error naming the cause and no gathered problems.
TEST_F(TickerFileReadTest, AFileThatIsNoTickerGivesOnlyTheReasonNamingIt)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"broken.xml", "<velmoranews mainwidth=\"300\"", "broken.xml"},
        {"feed.xml", "<rss version=\"2.0\"><channel/></rss>", "not a Tickerine settings file"},
        {"badnews.xml", "<velmoranews newsurl1=\"bad.txt\"></velmoranews>", "bad.txt"},
    };
    // The title element is never closed, so reading badnews.xml fails and names bad.txt.
    ASSERT_TRUE(writeFile(outDir + "bad.txt", "<rss><channel><item><title>x</item></channel></rss>"));
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(outDir + c.name, c.content));
        const TickerFileRead read = readElsewhere(outDir + c.name);
        EXPECT_EQ(read.document, nullptr) << c.name;
        EXPECT_TRUE(read.error.contains(c.reason)) << c.name << ": " << qPrintable(read.error);
        EXPECT_TRUE(read.problems.isEmpty()) << c.name;
    }
}

} // namespace
