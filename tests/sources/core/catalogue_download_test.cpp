/*
 * Tests CatalogueDownload against a scripted LocalHttpServer. Each test sets the server's reply,
 * starts a download into a temporary folder seeded with an old catalogue, waits for its single
 * succeeded or failed signal, then checks the file on disk. A success replaces the file byte for
 * byte. Each failure case shown leaves the old file untouched: bad status, a body that is no
 * catalogue, a cut-off, stalled or oversized transfer, an unreachable server, a folder as target
 * or an address that is not a web address. A second Start while one runs is refused, and
 * destroying a running download stops it.
 */
#include "sources/LocalHttpServer.h"
#include "sources/core/CatalogueDownload.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Well-formed, with one channel, so it counts as complete; its CRLF line ends let the byte
// comparison show the file is stored exactly as received.
const QByteArray GoodCatalogue = "<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"World\">\r\n"
                                 "<outline title=\"New Feed\" xmlUrl=\"http://new.example/rss\"/>\r\n"
                                 "</channel>\r\n</newssources>\r\n";
// Written to the target before each test, so a failure shows as this content left in place.
const QByteArray OldCatalogue = "<newssources><channel name=\"Old\"/></newssources>";

class CatalogueDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        target = dir.filePath("newssources.xml");
        ASSERT_TRUE(testsupport::writeFile(target, OldCatalogue));
        download.setUrl(server.url());
        download.setTargetPath(target);
    }

    // Runs one download to its end; true when it succeeded.
    bool Run()
    {
        QSignalSpy succeeded(&download, &CatalogueDownload::succeeded);
        QSignalSpy failed(&download, &CatalogueDownload::failed);
        EXPECT_TRUE(download.Start());
        // One signal of either kind ends the wait; WaitUntil gives up after its default ten
        // seconds.
        EXPECT_TRUE(WaitUntil([&] { return succeeded.count() + failed.count() > 0; }));
        // The pause gives a stray second signal time to arrive, so the count of exactly one below
        // is meaningful.
        QTest::qWait(50); // no second event may follow
        EXPECT_EQ(succeeded.count() + failed.count(), 1);
        EXPECT_FALSE(download.isRunning());
        return succeeded.count() == 1;
    }

    // Members are destroyed in reverse order, so the download goes before the server it may still
    // be talking to, and the folder goes last.
    QTemporaryDir dir;
    QString target;
    LocalHttpServer server;
    CatalogueDownload download;
};

} // namespace

TEST_F(CatalogueDownloadTest, CompleteCatalogueReplacesTheFileAsReceived)
{
    server.setReply({200, GoodCatalogue});
    ASSERT_TRUE(Run());
    EXPECT_EQ(testsupport::readFile(target), GoodCatalogue);

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    EXPECT_TRUE(request.startsWith("GET /tickerine/newssources.xml HTTP/1.1\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nAccept: */*")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: [-=WinHTTP demo=-]")) << request.constData();

    // A 206 status also counts as success, and a trailing XML comment keeps the body well-formed.
    server.setReply({206, GoodCatalogue + "<!-- partial content -->"});
    EXPECT_TRUE(Run());
}

TEST_F(CatalogueDownloadTest, AnythingButACompleteCatalogueChangesNothing)
{
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
    };
    const Case cases[] = {
        {"not found", {404, "<html><body>Not Found</body></html>"}},
        {"server error with a catalogue body", {500, GoodCatalogue}},
        {"a web page", {200, "<html><body>Maintenance</body></html>"}},
        {"a catalogue without channels", {200, "<newssources></newssources>"}},
        {"not well-formed", {200, GoodCatalogue.left(60)}},
        {"an empty body", {200, ""}},
        {"cut off", {200, GoodCatalogue.left(60), LocalHttpServer::Mode::CutOff}},
    };
    for (const Case& c : cases) {
        server.setReply(c.reply);
        // The same download object runs every case, so this also shows a failed run leaves it
        // ready to start again.
        EXPECT_FALSE(Run()) << c.name;
        EXPECT_EQ(testsupport::readFile(target), OldCatalogue) << c.name;
    }
    // Only the catalogue remains, so no failed case leaves a temporary or partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"newssources.xml"});
}

TEST_F(CatalogueDownloadTest, StalledTransferFailsWithinItsTimeLimit)
{
    server.setReply({200, GoodCatalogue, LocalHttpServer::Mode::Stall});
    // Stall mode sends the headers and then nothing, so only the stall limit can end the run; the
    // 5000 ms bound shows it did.
    download.options().stallTimeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Run());
    EXPECT_LT(clock.elapsed(), 5000);

    // The overall limit ends a transfer that the stall limit alone would let run on.
    download.options().stallTimeoutMs = 60000;
    download.options().totalTimeoutMs = 300;
    clock.restart();
    EXPECT_FALSE(Run());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(testsupport::readFile(target), OldCatalogue);
}

TEST_F(CatalogueDownloadTest, SecondRequestWhileOneRunsIsIgnored)
{
    // The 300 ms delay keeps the first run going while the second Start is tried.
    server.setReply({200, GoodCatalogue, LocalHttpServer::Mode::Complete, 300});
    QSignalSpy succeeded(&download, &CatalogueDownload::succeeded);
    ASSERT_TRUE(download.Start());
    EXPECT_FALSE(download.Start());
    EXPECT_TRUE(download.isRunning());
    ASSERT_TRUE(WaitUntil([&] { return succeeded.count() > 0; }));
    QTest::qWait(200);
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_EQ(server.requests().size(), 1);

    // Once it has ended the next one runs.
    server.setReply({200, GoodCatalogue});
    EXPECT_TRUE(Run());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(CatalogueDownloadTest, UnreachableServerOrUnwritableFileFails)
{
    // ClosedPort hands back a port just released, so the connection is refused.
    download.setUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/newssources.xml").arg(ClosedPort())));
    EXPECT_FALSE(Run());
    EXPECT_EQ(testsupport::readFile(target), OldCatalogue);

    // A folder in the catalogue's place: the body cannot be stored.
    download.setUrl(server.url());
    server.setReply({200, GoodCatalogue});
    const QString taken = dir.filePath("taken");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    download.setTargetPath(taken);
    EXPECT_FALSE(Run());
    EXPECT_TRUE(QFileInfo(taken).isDir());
}

TEST_F(CatalogueDownloadTest, FetchesOnlyWebAddressesAndCapsTheBody)
{
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url", ""}) {
        download.setUrl(QUrl(address));
        EXPECT_FALSE(download.Start()) << address;
    }
    EXPECT_FALSE(download.isRunning());

    // A whole catalogue, but more than the limit allows.
    download.setUrl(server.url());
    server.setReply({200, GoodCatalogue});
    // One byte under the body's size: a body over the limit by a single byte is refused.
    download.options().maxBodyBytes = GoodCatalogue.size() - 1;
    EXPECT_FALSE(Run());
    EXPECT_EQ(testsupport::readFile(target), OldCatalogue);
}

// A download still running when its owner goes (the window closes) is stopped at once.
TEST_F(CatalogueDownloadTest, EndsWithItsOwner)
{
    server.setReply({200, GoodCatalogue, LocalHttpServer::Mode::Stall});
    QElapsedTimer clock;
    clock.start();
    {
        // Leaving this scope destroys the download mid-stall; elapsed time under five seconds
        // shows destruction did not wait for the transfer.
        CatalogueDownload running;
        running.setUrl(server.url());
        running.setTargetPath(target);
        ASSERT_TRUE(running.Start());
        ASSERT_TRUE(WaitUntil([&] { return !server.requests().isEmpty(); }));
        EXPECT_TRUE(running.isRunning());
    }
    EXPECT_LT(clock.elapsed(), 5000);
    // Gives any late event from the stopped transfer time to land before the file is checked.
    QTest::qWait(50);
    EXPECT_EQ(testsupport::readFile(target), OldCatalogue);
}
