#include "common/AppState.h"
#include "sources/LocalHttpServer.h"
#include "support/ProgramFolder.h"
#include "support/TestPaths.h"
#include "ticker/FakeHost.h"
#include "ticker/FeedSnapshotProgress.h"
#include "ticker/Fmovie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

const QByteArray Rss =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>C</title>"
    "<item><title>Copied headline</title></item></channel></rss>\n";

TEST(FeedSnapshots, OnlyWellFormedFeedsWithEntriesAreKept)
{
    const struct {
        QByteArray body;
        bool usable;
    } cases[] = {
        {Rss, true},
        {"<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>A</title></entry></feed>", true},
        {"<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><item/></rdf:RDF>", true},
        {"<rss><channel><title>No entries</title></channel></rss>", false},
        {Rss.left(Rss.size() - 20), false},
        {"<html><body>Maintenance</body></html>", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feedsnapshots::IsUsableFeed(c.body), c.usable) << c.body.toStdString();
}

using Snapshots = testsupport::ProgramFolderTest;

// Saving a ticker whose feeds are copied fetches each ticked web feed into base-feedN.xml; a
// feed that fails keeps its previous copy and is named with the reason; the upload list
// carries the copies and not the loader.
TEST_F(Snapshots, SavingCopiesEachWebFeedBesideTheSettingsFile)
{
    LocalHttpServer good;
    good.setReply({200, Rss});
    LocalHttpServer missing;
    missing.setReply({404, "<html>Not Found</html>"});
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    ticker.Document().AddFeedUrl(good.url("/news.xml").toString());
    ticker.Document().AddFeedUrl(missing.url("/gone.xml").toString());
    ticker.Document().AddFeedUrl("ftp://files.example/feed.xml");
    ticker.Document().SetFeeds(FeedsKind::Snapshot);
    ticker.Document().SetOutputNames(outDir + "News.xml");
    ASSERT_TRUE(writeFile(outDir + "news-feed2.xml", "PREVIOUS COPY"));
    ticker.SaveAllFiles("", "", false);

    EXPECT_EQ(readFile(outDir + "news-feed1.xml"), Rss);
    EXPECT_EQ(readFile(outDir + "news-feed2.xml"), "PREVIOUS COPY");
    EXPECT_FALSE(QFileInfo::exists(outDir + "news-feed3.xml"));
    ASSERT_EQ(host.problems.size(), 1);
    const QString problem = host.problems.first();
    EXPECT_TRUE(problem.contains("Feed 2 (" + missing.url("/gone.xml").toString() + ")") &&
                problem.contains("HTTP status 404") && !problem.contains("Feed 1"))
        << problem.toStdString();
    EXPECT_TRUE(readFile(outDir + "news.xml").contains(" feeds=\"snapshot\"\r\n></velmoranews>"));
    EXPECT_EQ(ticker.Document().UploadFileList(),
              QStringList({outDir + "news.xml", outDir + "news.html", outDir + "news.js",
                           outDir + "news-feed1.xml", outDir + "news-feed2.xml"}));

    // Read by the server: nothing is fetched, the loader goes up, the file keeps its old lines.
    const int requests = good.requests().size();
    ticker.Document().SetFeeds(FeedsKind::Loader);
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(good.requests().size(), requests);
    EXPECT_FALSE(readFile(outDir + "news.xml").contains("feeds="));
    EXPECT_EQ(ticker.Document().UploadFileList().mid(3), QStringList({outDir + "news.php"}));
}

TEST_F(Snapshots, TheChoiceIsReadBackAndThePreviewKeepsItsLoader)
{
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    ticker.Document().SetFeeds(FeedsKind::Snapshot);
    ticker.Document().SetOutputNames(outDir + "t.xml");
    ticker.Document().SaveXMLFile("", "");
    Fmovie reread(nullptr, &host);
    reread.ReadSettingsFile(outDir + "t.xml");
    EXPECT_EQ(reread.Document().Feeds(), FeedsKind::Snapshot);
    EXPECT_EQ(host.feeds->currentIndex(), 1);
    host.feeds->setCurrentIndex(0);
    reread.ControlChanged(host.feeds);
    EXPECT_EQ(reread.Document().Feeds(), FeedsKind::Loader);

    ticker.Document().SavePreviewFiles();
    EXPECT_FALSE(readFile(Folders().TempFolder + "temp.xml").contains("feeds="));
}

// The copies are taken on another thread: the progress dialog answers, and Cancel ends a
// feed that never finishes at once.
TEST_F(Snapshots, TheProgressDialogCancelsAStalledFeed)
{
    LocalHttpServer stalled;
    stalled.setReply({200, Rss, LocalHttpServer::Mode::Stall});
    const QList<FeedSnapshotJob> jobs = {{1, stalled.url("/slow.xml").toString(), outDir + "t-feed1.xml"},
                                         {2, stalled.url("/slow2.xml").toString(), outDir + "t-feed2.xml"}};
    bool sawDialog = false;
    QTimer::singleShot(500, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(widget);
                dialog && dialog->objectName() == "feedSnapshotProgress" && dialog->isVisible()) {
                sawDialog = true;
                QPushButton* cancel = dialog->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                cancel->click();
            }
    });
    QElapsedTimer clock;
    clock.start();
    const QStringList failures = feedsnapshots::TakeWithProgress(jobs, nullptr);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.first().startsWith("Feed 1 (") && failures.first().contains("cancelled"))
        << failures.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(outDir + "t-feed1.xml"));
}

} // namespace
