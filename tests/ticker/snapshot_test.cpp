#include "common/AppState.h"
#include "platform/gui/Dialogs.h"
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
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// One well-formed RSS 2.0 item, used both as a good server's reply and as the expected
// byte-for-byte copy. Dropping its last 20 bytes removes "em></channel></rss>\n", which leaves the
// body ending inside "</it" and so not well-formed.
const QByteArray Rss =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>C</title>"
    "<item><title>Copied headline</title></item></channel></rss>\n";

// Each case checks two things: IsUsableFeed's verdict, and that FeedProblem's reason contains the
// given fragment, or is empty for a usable body. RSS, Atom and RDF roots that hold an entry pass,
// while well-formed XML with no item or entry, such as the HTML page, is refused for having none.
TEST(FeedSnapshots, OnlyWellFormedFeedsWithEntriesAreKept)
{
    const struct {
        QByteArray body;
        bool usable;
        const char* problem; // part of the reason given, for a body that is not usable
    } cases[] = {
        {Rss, true, ""},
        {"<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>A</title></entry></feed>", true, ""},
        {"<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><item/></rdf:RDF>", true, ""},
        {"<rss><channel><title>No entries</title></channel></rss>", false, "the feed has no entries"},
        {Rss.left(Rss.size() - 20), false, "not well-formed XML"},
        {"<rss>\n<channel><item><title>A & B</title></item></channel></rss>", false, "(line 2, column"},
        {"<html><body>Maintenance</body></html>", false, "the feed has no entries"},
        {"  Service unavailable\r\n", false, "not XML: it begins with \"Service unavailable\""},
        {"", false, "not XML"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(feedsnapshots::IsUsableFeed(c.body), c.usable) << c.body.toStdString();
        const QString problem = feedsnapshots::FeedProblem(c.body);
        EXPECT_TRUE(c.usable ? problem.isEmpty() : problem.contains(QLatin1String(c.problem)))
            << c.body.toStdString() << " -> " << problem.toStdString();
    }
}

// WriteBom puts a byte-order mark first, so the UTF-16 and UTF-32 cases carry the mark that ToUtf8
// detects.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Feeds in UTF-16 or UTF-32 with a byte-order mark, or in a character set that only the HTTP
// header names, are kept in UTF-8 with a declaration that says so; the rest as they came.
TEST(FeedSnapshots, FeedsAreKeptInUtf8WhateverTheirEncoding)
{
    // Latin letters, curly quotes and a character outside the Basic Multilingual Plane are
    // included, so the UTF-16 cases need a surrogate pair.
    const QString title = QStringLiteral("Caf\u00e9 \u201cs\u00fcr\u201d \U0001F600");
    const QString rss = "<rss><channel><item><title>" + title + "</title></item></channel></rss>";
    // A body that declares UTF-16 must come out as asUtf8, with the declaration rewritten. In the
    // UTF-32LE case the body has no declaration and comes out with none added.
    const QString declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + rss;
    const QString asUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + rss;
    // These bytes declare utf-8 but are windows-1252. Bytes 0x93 and 0x94 are curly quotes in
    // windows-1252, so the expected text shows that the header's character set was used.
    const QByteArray latin =
        "<?xml version='1.0' encoding='utf-8'?><rss><channel><item><title>Caf\xe9 \x93s\xfcr\x94"
        "</title></item></channel></rss>";
    // The rewritten declaration keeps its single quotes and gets the value UTF-8.
    const QString latinAsUtf8 =
        QStringLiteral("<?xml version='1.0' encoding='UTF-8'?><rss><channel><item><title>"
                       "Caf\u00e9 \u201cs\u00fcr\u201d</title></item></channel></rss>");
    // Beyond the plain conversions: a mark beats an iso-8859-1 header; UTF-8 is kept as it came,
    // mark included; an odd byte count or an unpaired low surrogate (0xDC00) is refused as invalid
    // UTF-16; an unknown charset name is refused and quoted back.
    const struct {
        const char* name;
        QByteArray body;
        QByteArray contentType;
        QString kept; // null: refused
        const char* problem;
    } cases[] = {
        {"UTF-16LE", Encoded(declared, QStringConverter::Utf16LE), "text/xml", asUtf8, ""},
        {"UTF-16BE", Encoded(declared, QStringConverter::Utf16BE), "text/xml", asUtf8, ""},
        {"UTF-32LE", Encoded(rss, QStringConverter::Utf32LE), "application/xml", rss, ""},
        {"UTF-32BE", Encoded(declared, QStringConverter::Utf32BE), "application/xml", asUtf8, ""},
        {"a mark outranks the header", Encoded(rss, QStringConverter::Utf16LE),
         "text/xml; charset=iso-8859-1", rss, ""},
        {"windows-1252 named only in the header", latin, "text/xml; charset=\"windows-1252\"", latinAsUtf8,
         ""},
        {"UTF-8 as it came", asUtf8.toUtf8(), "text/xml; charset=utf-8", asUtf8, ""},
        {"UTF-8 with its mark as it came", "\xEF\xBB\xBF" + rss.toUtf8(), "text/xml", "\uFEFF" + rss, ""},
        {"UTF-16 cut in a character", Encoded(rss, QStringConverter::Utf16LE).chopped(1), "text/xml",
         QString(), "it is not valid UTF-16LE"},
        {"a lone surrogate",
         Encoded(QStringLiteral("<rss>"), QStringConverter::Utf16BE) + QByteArray("\xDC\x00", 2), "text/xml",
         QString(), "it is not valid UTF-16BE"},
        {"a character set nobody knows", rss.toUtf8(), "text/xml; charset=x-tickerine-none", QString(),
         "its character set \"x-tickerine-none\" is not known"},
    };
    for (const auto& c : cases) {
        const feedsnapshots::Utf8Feed feed = feedsnapshots::ToUtf8(c.body, c.contentType);
        // For a refusal only the described problem is compared. A kept body must describe no
        // problem, which equals a null QString.
        if (c.kept.isNull()) {
            EXPECT_EQ(feedsnapshots::Describe(feed.problem), QLatin1String(c.problem)) << c.name;
            continue;
        }
        EXPECT_EQ(feedsnapshots::Describe(feed.problem), QString()) << c.name;
        EXPECT_EQ(QString::fromUtf8(feed.body), c.kept) << c.name;
        // Every converted body must also pass IsUsableFeed, which ties conversion to the earlier
        // check.
        EXPECT_TRUE(feedsnapshots::IsUsableFeed(feed.body)) << c.name;
    }
}

// The feed servers of these tests listen on 127.0.0.1, which the tests' switch opens, as the
// web loader's tests do.
class Snapshots : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        qputenv("TK_LOADER_TEST_ALLOW_LOOPBACK", "1");
    }
    void TearDown() override
    {
        qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
        // This empties any queued dialog answers left by a test, so the next test starts with
        // none.
        Dialogs::clearQueue();
    }
};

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
    // The name is given as News.xml, but the reads below show the files are named from the
    // lower-cased base: news.xml and news-feedN.xml.
    ticker.Document().SetOutputNames(outDir + "News.xml");
    // This copy is seeded first, so the 404 feed can be shown to leave it untouched.
    ASSERT_TRUE(writeFile(outDir + "news-feed2.xml", "PREVIOUS COPY"));
    ticker.SaveAllFiles("", "", false);

    EXPECT_EQ(readFile(outDir + "news-feed1.xml"), Rss);
    EXPECT_EQ(readFile(outDir + "news-feed2.xml"), "PREVIOUS COPY");
    EXPECT_FALSE(QFileInfo::exists(outDir + "news-feed3.xml"));
    // Exactly one message is expected. The ftp feed is neither fetched nor written nor reported.
    ASSERT_EQ(host.problems.size(), 1);
    const QString problem = host.problems.first();
    EXPECT_TRUE(problem.contains("Feed 2 (" + missing.url("/gone.xml").toString() + ")") &&
                problem.contains("HTTP status 404") && !problem.contains("Feed 1"))
        << problem.toStdString();
    // The settings file records the choice as the last attribute before its root element closes.
    EXPECT_TRUE(readFile(outDir + "news.xml").contains(" feeds=\"snapshot\"\r\n></velmoranews>"));
    // The settings, html and js files come first, then the copies in feed order. feed2 is listed
    // because its earlier copy exists, feed3 is absent, and no php loader appears.
    EXPECT_EQ(ticker.Document().UploadFileList(),
              QStringList({outDir + "news.xml", outDir + "news.html", outDir + "news.js",
                           outDir + "news-feed1.xml", outDir + "news-feed2.xml"}));

    // Read by the server: nothing is fetched, the loader goes up, the file keeps its old lines.
    const int requests = good.requests().size();
    ticker.Document().SetFeeds(FeedsKind::Loader);
    ticker.SaveAllFiles("", "", false);
    // In Loader mode the request count must not change: no feed is fetched.
    EXPECT_EQ(good.requests().size(), requests);
    EXPECT_FALSE(readFile(outDir + "news.xml").contains("feeds="));
    // After the same three leading files, only the loader is uploaded; the copies drop out.
    EXPECT_EQ(ticker.Document().UploadFileList().mid(3), QStringList({outDir + "news.php"}));
}

// A feed whose character set only the header names is kept in UTF-8; an answer that is not a
// feed is named with the true reason.
TEST_F(Snapshots, TheCopyIsUtf8AndARefusalSaysWhy)
{
    LocalHttpServer latin;
    // The server sends byte 0xE9 with a windows-1252 header. The copy must hold it as the UTF-8
    // pair C3 A9.
    latin.setReply({200, "<rss><channel><item><title>Caf\xe9</title></item></channel></rss>",
                    LocalHttpServer::Mode::Complete, 0, "text/xml; charset=windows-1252"});
    LocalHttpServer page;
    page.setReply({200, "Down for maintenance", LocalHttpServer::Mode::Complete, 0, "text/html"});
    const QList<FeedSnapshotJob> jobs = {{1, latin.url("/a.xml").toString(), outDir + "t-feed1.xml"},
                                         {2, page.url("/b.xml").toString(), outDir + "t-feed2.xml"}};
    // Take returns only failure messages, so feed 1's success adds none.
    const QStringList failures = feedsnapshots::Take(jobs);
    EXPECT_EQ(readFile(outDir + "t-feed1.xml"),
              QByteArray("<rss><channel><item><title>Caf\xc3\xa9</title></item></channel></rss>"));
    ASSERT_EQ(failures.size(), 1);
    // This pins the whole message: feed number, address, "was not copied:", the reason, and a
    // closing full stop.
    EXPECT_EQ(failures.first(), "Feed 2 (" + page.url("/b.xml").toString() +
                                    ") was not copied: the answer is not XML: it begins with \"Down for "
                                    "maintenance\".");
}

// Addresses on a private network or this computer (other than the tests' 127.0.0.1), also
// when a redirect leads there, are refused and named; a run that allows them copies them.
TEST_F(Snapshots, PrivateAddressesAreRefusedUnlessAllowed)
{
    LocalHttpServer redirect;
    const quint16 closed = ClosedPort();
    redirect.setReply({302, "", LocalHttpServer::Mode::Complete, 0, "text/html",
                       "Location: http://[::1]:" + QByteArray::number(closed) + "/feed.xml\r\n"});
    const QList<FeedSnapshotJob> jobs = {
        {1, QStringLiteral("http://127.0.0.2:%1/feed.xml").arg(closed), outDir + "t-feed1.xml"},
        {2, redirect.url("/moved.xml").toString(), outDir + "t-feed2.xml"},
        {3, QStringLiteral("http://[::ffff:127.0.0.1]:%1/feed.xml").arg(closed), outDir + "t-feed3.xml"},
    };
    const feedsnapshots::TakeReport report =
        feedsnapshots::TakeAll(jobs, feedsnapshots::PrivateFeeds::Refuse);
    const QStringList messages = report.messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.at(0), "Feed 1 (" + jobs.at(0).address +
                                  ") was not copied: its address 127.0.0.2 is on a private network or "
                                  "this computer.");
    EXPECT_TRUE(messages.at(1).contains("its address ::1 is on a private network"))
        << messages.at(1).toStdString();
    QStringList refusedAddresses;
    // problem.detail holds each address as written, in job order, and the redirect's target stands
    // for job 2.
    for (const feedsnapshots::SnapshotFailure& failure : report.refused())
        refusedAddresses << failure.problem.detail;
    EXPECT_EQ(refusedAddresses, QStringList({"127.0.0.2", "::1", "::ffff:127.0.0.1"}));
    EXPECT_EQ(report.refused().size(), 3);

    // Allowed, the same addresses are tried: nothing listens there.
    const QStringList allowed = feedsnapshots::Take(jobs.mid(0, 1), feedsnapshots::PrivateFeeds::Allow);
    ASSERT_EQ(allowed.size(), 1);
    EXPECT_FALSE(allowed.first().contains("private network")) << allowed.first().toStdString();
}

// In the window the user is asked: No (the default) keeps the refusal, Yes copies the feed.
TEST_F(Snapshots, TheWindowAsksBeforeCopyingAPrivateFeed)
{
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    LocalHttpServer local;
    local.setReply({200, Rss});
    const QList<FeedSnapshotJob> jobs = {{1, local.url("/feed.xml").toString(), outDir + "t-feed1.xml"}};
    Dialogs::expectQueued(true);
    Dialogs::queueButton(QMessageBox::No);
    QStringList failures = feedsnapshots::TakeWithProgress(jobs, nullptr);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().first().kind, "question");
    EXPECT_TRUE(Dialogs::shown().first().text.contains("Feed 1: " + jobs.first().address + " (127.0.0.1)"))
        << Dialogs::shown().first().text.toStdString();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains("127.0.0.1 is on a private network"))
        << failures.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(outDir + "t-feed1.xml"));
    // Answering No must stop the copy before any request reaches the server.
    EXPECT_TRUE(local.requests().isEmpty());

    Dialogs::queueButton(QMessageBox::Yes);
    failures = feedsnapshots::TakeWithProgress(jobs, nullptr);
    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(readFile(outDir + "t-feed1.xml"), Rss);
    Dialogs::expectQueued(false);
}

// Saving with Snapshot and reading the file back must restore the choice and set host.feeds to
// index 1. Picking index 0 and reporting the change switches the kind to Loader. Preview files
// never carry the feeds attribute.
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
    // In Stall mode the server never finishes its reply, so only Cancel can end the run quickly.
    stalled.setReply({200, Rss, LocalHttpServer::Mode::Stall});
    const QList<FeedSnapshotJob> jobs = {{1, stalled.url("/slow.xml").toString(), outDir + "t-feed1.xml"},
                                         {2, stalled.url("/slow2.xml").toString(), outDir + "t-feed2.xml"}};
    bool sawDialog = false;
    // This timer fires only if TakeWithProgress runs the event loop while it waits. Seeing and
    // clicking the visible "feedSnapshotProgress" dialog shows the window stays responsive.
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
    // Finishing well under 10 seconds shows the click ended the stalled fetch rather than a
    // timeout.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(sawDialog);
    // Both jobs are reported. The first must say it was cancelled.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.first().startsWith("Feed 1 (") && failures.first().contains("cancelled"))
        << failures.first().toStdString();
    // A cancelled feed leaves no partial file behind.
    EXPECT_FALSE(QFileInfo::exists(outDir + "t-feed1.xml"));
}

} // namespace
