// The HTTP client of the feed copies, against a server on 127.0.0.1.
#include "platform/HttpFetch.h"
#include "platform/NetworkBackend.h"
#include "sources/LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

// Runs the fetch on another thread while this one serves the test's server.
HttpFetchResult Fetch(const QUrl& url, const HttpFetchOptions& options)
{
    // The fetch runs on its own thread, and the lambda's references stay valid because get() below
    // waits for it.
    std::future<HttpFetchResult> result =
        std::async(std::launch::async, [&] { return HttpFetch(url, options); });
    // Polls the future with a zero wait until it is ready, for at most 20000 ms, while this thread
    // stays free to serve the server.
    EXPECT_TRUE(WaitUntil(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000));
    // get() blocks until the fetch ends even if the wait gave up, and rethrows anything the fetch
    // threw.
    return result.get();
}

TEST(HttpFetch, EndsEveryTransferWithItsReason)
{
    LocalHttpServer server;
    HttpFetchOptions options;
    // A 1000 byte body limit and a 1000 ms stall limit keep the failure cases below small and
    // quick.
    options.maxBodyBytes = 1000;
    options.stallTimeoutMs = 1000;

    // The Content-Type header is handed back exactly as the server sent it.
    server.setReply({200, "<rss/>", LocalHttpServer::Mode::Complete, 0, "text/xml; charset=utf-16"});
    HttpFetchResult r = Fetch(server.url("/a"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Completed);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<rss/>");
    EXPECT_EQ(r.contentType, "text/xml; charset=utf-16");

    server.setReply({404, "gone"});
    r = Fetch(server.url("/b"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Completed);
    EXPECT_EQ(r.status, 404);

    // 5000 bytes exceed the 1000 byte limit, so the transfer fails, and the reason names the
    // limit.
    server.setReply({200, QByteArray(5000, 'x')});
    r = Fetch(server.url("/c"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);
    EXPECT_EQ(r.reason, "the answer is larger than 1000 bytes");

    // A reply cut off before its end is a failure, not a short success.
    server.setReply({200, "<rss/>", LocalHttpServer::Mode::CutOff});
    r = Fetch(server.url("/d"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);

    server.setReply({200, "<rss/>", LocalHttpServer::Mode::Stall});
    QElapsedTimer clock;
    clock.start();
    r = Fetch(server.url("/e"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);
    EXPECT_TRUE(r.reason.startsWith("the server did not answer in time")) << r.reason.toStdString();
    // With a 1000 ms stall limit, 15000 ms leaves ample room and still shows that the stall did
    // not hang the fetch.
    EXPECT_LT(clock.elapsed(), 15000);

    // A port with nothing listening fails with some reason, whatever its wording.
    r = Fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort())), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);
    EXPECT_FALSE(r.reason.isEmpty());

    r = Fetch(QUrl("ftp://127.0.0.1/feed.xml"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);
    EXPECT_EQ(r.reason, "only http and https addresses are fetched");
}

// The check sees the address of every connection, the redirect's too, and refuses the whole
// transfer; a cancelled transfer ends at once.
TEST(HttpFetch, ChecksEveryConnectionAndStopsWhenCancelled)
{
    LocalHttpServer target;
    target.setReply({200, "<rss/>"});
    LocalHttpServer redirect;
    redirect.setReply({301, "", LocalHttpServer::Mode::Complete, 0, "text/html",
                       "Location: " + target.url("/feed").toEncoded() + "\r\n"});
    QList<IpAddress> seen;
    HttpFetchOptions options;
    // Records every address it is asked about and allows only the first, so the redirect's
    // connection is the one refused.
    options.allowAddress = [&](const IpAddress& address) {
        seen << address;
        return seen.size() == 1;
    };
    HttpFetchResult r = Fetch(redirect.url("/moved"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Refused);
    EXPECT_EQ(r.refusedAddress, IpAddress::v4(0x7F000001));
    EXPECT_EQ(r.refusedAddress.toString(), "127.0.0.1");
    // Two checks, one for the redirecting server and one for the target it points to; the target
    // then sees no request at all.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(redirect.requests().size(), 1);
    EXPECT_TRUE(target.requests().isEmpty());

    // An empty check allows every address, so the redirect is followed to the body.
    options.allowAddress = {};
    r = Fetch(redirect.url("/moved"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Completed);
    EXPECT_EQ(r.body, "<rss/>");

    target.setReply({200, "<rss/>", LocalHttpServer::Mode::Stall});
    // The flag is already set before the fetch starts, so the stalling reply should not hold it
    // for the 1000 ms limit.
    std::atomic<bool> cancel = true;
    options.cancel = &cancel;
    QElapsedTimer clock;
    clock.start();
    r = Fetch(target.url("/slow"), options);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
}

// A broken install without the network module: the feed copies and the preview fetch on
// worker threads, where an exception would end the program; the fetch fails with the reason.
TEST(HttpFetch, WithoutTheNetworkModuleFailsWithTheReason)
{
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    // With no library paths and no linked backend, the network module cannot be found.
    QCoreApplication::setLibraryPaths({}); // the tests' folder has no network module
    NetworkBackend::useLinked(nullptr);
    HttpFetchResult r;
    std::thread worker([&r] { r = HttpFetch(QUrl("http://127.0.0.1:9/feed.xml"), HttpFetchOptions{}); });
    worker.join();
    // The linked backend and the old paths are restored before the checks, so a failed expectation
    // cannot leave later tests without a network.
    NetworkBackend::useLinked(&LinkedNetworkBackend());
    QCoreApplication::setLibraryPaths(libraryPaths);
    EXPECT_EQ(r.outcome, HttpFetchResult::Outcome::Failed);
    // The reason names the missing module.
    EXPECT_TRUE(r.reason.contains("tickerine-net")) << qPrintable(r.reason);
}

} // namespace
