// The ticker document on its own: no widget, no window, only a host that records.
#include "common/AppState.h"
#include "platform/Errors.h"
#include "support/ProgramFolder.h"
#include "support/TestPaths.h"
#include "ticker/doc/TickerDocument.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::testDataDir;
using testsupport::writeFile;

namespace {

// Keeps every problem the document reports and the last list of feed copy jobs it was given, and
// writes a one-item RSS file at each job's target so the copies named on the upload list exist; it
// returns no names.
class RecordingHost : public DocumentHost {
public:
    void reportProblem(const QString& message) override { problems.append(message); }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs) override
    {
        asked = jobs;
        for (const FeedSnapshotJob& job : jobs)
            writeFile(job.target, "<rss><channel><item><title>copy</title></item></channel></rss>");
        return {};
    }
    QStringList problems;
    QList<FeedSnapshotJob> asked;
};

// Each test gets the folder fixture's outDir and a document built on this recording host.
class Document : public testsupport::ProgramFolderTest {
protected:
    RecordingHost host;
};

TEST_F(Document, NewDocumentWritesTheDefaultFileAndItsSet)
{
    TickerDocument ticker(host);
    // A fresh document's settings text must match the default.xml fixture byte for byte, and its
    // panel is 200 by 200.
    EXPECT_EQ(ticker.WriteSettingsXml().toUtf8(), readFile(testDataDir() + "/ticker/default.xml"));
    EXPECT_EQ(ticker.PanelSize(), QSize(200, 200));
    // The chosen name is lower-cased for the set, so "News.xml" leads to the player copy news.js
    // checked below.
    ticker.SetOutputNames(outDir + "News.xml");
    ASSERT_TRUE(ticker.SaveAllFiles(QString(), QString()));
    // Every path on the upload list must exist once the save has returned true.
    for (const QString& path : ticker.UploadFileList())
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
    EXPECT_EQ(readFile(outDir + "news.js"), "JS-PLAYER");
    EXPECT_TRUE(host.problems.isEmpty());
}

TEST_F(Document, ReadsAndWritesBackWithoutWindows)
{
    TickerDocument ticker(host);
    // Three kinds of change (an integer setting, an entry font family and a feed URL holding &
    // characters) must all survive writing, reading back and writing again with identical text.
    ticker.IntSetting("mainwidth")->SetInt(468);
    ticker.IntSetting("mainheight")->SetInt(60);
    ticker.EntryStyle().Font(1).Font.setFamily("Georgia");
    ticker.AddFeedUrl("https://news.example/feed?a=1&b=2");
    ticker.SetFeeds(FeedsKind::Snapshot);
    const QString written = ticker.WriteSettingsXml();
    ASSERT_TRUE(writeFile(outDir + "in.xml", written.toUtf8()));

    TickerDocument reread(host);
    reread.ReadSettingsFile(outDir + "in.xml");
    EXPECT_EQ(reread.WriteSettingsXml(), written);
    EXPECT_EQ(reread.PanelSize(), QSize(468, 60));
    // The embed code opens with a div sized from the reread panel, here 468 by 60.
    EXPECT_TRUE(reread.EmbedCode("in.xml").startsWith(
        "<div class=\"velmora-rovanel\" style=\"width:468px;height:60px;\"></div>"))
        << qPrintable(reread.EmbedCode("in.xml"));
}

// Copies of the feeds are the host's to take: the document names them, the set lists them
// in place of the loader.
TEST_F(Document, AsksItsHostForFeedCopiesAndListsThem)
{
    TickerDocument ticker(host);
    // Only one job reaches the host for these two URLs, and its target is named from the base name
    // plus "-feed1", giving t-feed1.xml.
    ticker.AddFeedUrl("https://news.example/a.xml");
    ticker.AddFeedUrl("ftp://news.example/b.xml");
    ticker.SetFeeds(FeedsKind::Snapshot);
    ticker.SetOutputNames(outDir + "t.xml");
    ticker.SaveAllFiles(QString(), QString());
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked.first().target, outDir + "t-feed1.xml");
    const QStringList listed = ticker.UploadFileList();
    EXPECT_TRUE(listed.contains(outDir + "t-feed1.xml"));
    // With feed copies the set lists the copy and leaves out the t.php loader.
    EXPECT_FALSE(listed.contains(outDir + "t.php"));
}

TEST_F(Document, AFileThatDoesNotReadLeavesANewDocumentAndSaysWhy)
{
    TickerDocument ticker(host);
    // The feed added here must be gone once the failing read resets the document.
    ticker.AddFeedUrl("https://kept.example/");
    // The tag is never closed, so the file does not parse.
    ASSERT_TRUE(writeFile(outDir + "bad.xml", "<velmoranews mainwidth=\"300\" bkcolor=\"nocolour\""));
    // A failed read both throws IoError and reports exactly one problem naming the file, and
    // leaves the default document: no feeds and the default settings text.
    EXPECT_THROW(ticker.ReadSettingsFile(outDir + "bad.xml"), IoError);
    ASSERT_EQ(host.problems.size(), 1);
    EXPECT_TRUE(host.problems.first().contains("bad.xml"));
    EXPECT_TRUE(ticker.FeedUrls.isEmpty());
    EXPECT_EQ(ticker.WriteSettingsXml().toUtf8(), readFile(testDataDir() + "/ticker/default.xml"));
}

} // namespace
