#include "platform/FtpComponent.h"
#include "platform/FtpWorker.h"
#include "platform/NetworkBackend.h"

#include "support/FtpServers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using testsupport::TestFtpServer;

namespace {

struct Session {
    FtpComponent ftp;
    QStringList commands;
    QStringList replies;
    QList<int> doneCodes;

    explicit Session(const TestFtpServer& server, bool trust = true)
    {
        ftp.setHostname("127.0.0.1");
        ftp.setPort(server.port());
        ftp.setProtocol(server.protocol());
        ftp.setLogin("user");
        ftp.setPassword("secret");
        if (trust && !server.fingerprint().isEmpty())
            ftp.setTrustedFingerprints({server.fingerprint()});
        QObject::connect(&ftp, &FtpComponent::OnPreTranslateCommand,
                         [this](const QString& c) { commands << c; });
        QObject::connect(&ftp, &FtpComponent::OnFTPReply,
                         [this](const QString&, quint16, const QString& text) { replies << text; });
        QObject::connect(&ftp, &FtpComponent::OnDone,
                         [this](int code, const QString&) { doneCodes << code; });
    }

    int connect()
    {
        QSignalSpy spy(&ftp, &FtpComponent::OnConnected);
        ftp.Connect();
        if (!spy.wait(30000))
            return -1;
        return spy.first().first().toInt();
    }

    // Uploads and waits for its OnDone; returns its error code.
    int put(const QString& local, const QString& remote)
    {
        const qsizetype before = doneCodes.size();
        ftp.PutFile(local, remote);
        if (!QTest::qWaitFor([&] { return doneCodes.size() > before; }, 60000))
            return -1;
        return doneCodes.last();
    }
};

QString localFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir + "/" + name;
    testsupport::writeFile(path, bytes);
    return path;
}

class FtpComponentProtocols : public ::testing::TestWithParam<TestFtpServer::Options> {};

} // namespace

// Every kind of server: upload a new file and replace an old one; the bytes arrive, no
// temporary file is left, and the listing shows the files with their sizes.
TEST_P(FtpComponentProtocols, UploadsAndReplacesFilesAndListsTheFolder)
{
    TestFtpServer server(GetParam());
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("www");
    testsupport::writeFile(server.root() + "/www/news.xml", "old settings");
    QTemporaryDir local;
    QByteArray big(300 * 1024, 'x');
    for (int i = 0; i < big.size(); i += 97)
        big[i] = char(i % 251);

    Session session(server);
    ASSERT_EQ(session.connect(), 0) << session.ftp.GetErrorText(session.ftp.LastError()).toStdString();
    QSignalSpy listed(&session.ftp, &FtpComponent::OnListItems);
    session.ftp.ListDir("www");
    ASSERT_TRUE(listed.wait(20000));
    EXPECT_TRUE(session.ftp.RemotePath().endsWith("/www"));

    EXPECT_EQ(session.put(localFile(local.path(), "news.xml", "new settings"), "news.xml"), 0);
    EXPECT_EQ(session.put(localFile(local.path(), "my ticker.swf", big), "my ticker.swf"), 0);
    EXPECT_EQ(testsupport::readFile(server.root() + "/www/news.xml"), "new settings");
    EXPECT_EQ(testsupport::readFile(server.root() + "/www/my ticker.swf"), big);
    EXPECT_EQ(QDir(server.root() + "/www").entryList(QDir::Files | QDir::Hidden),
              QStringList({"my ticker.swf", "news.xml"}));

    session.ftp.Refresh();
    ASSERT_TRUE(listed.wait(20000));
    QStringList names;
    for (const FtpItem& item : session.ftp.Items()) {
        names << item.name;
        if (item.name == "my ticker.swf") {
            EXPECT_EQ(item.size, big.size());
        }
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"my ticker.swf", "news.xml"}));
}

INSTANTIATE_TEST_SUITE_P(Servers, FtpComponentProtocols,
                         ::testing::Values(TestFtpServer::Options{TestFtpServer::Ftp},
                                           TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", true},
                                           TestFtpServer::Options{TestFtpServer::FtpsExplicit},
                                           TestFtpServer::Options{TestFtpServer::FtpsImplicit},
                                           TestFtpServer::Options{TestFtpServer::Sftp}));

// A certificate or host key nobody trusted fails the connect before any password is sent,
// and names the fingerprint the server showed.
TEST(FtpComponent, RefusesAnUntrustedServerAndNamesItsFingerprint)
{
    for (auto kind : {TestFtpServer::FtpsExplicit, TestFtpServer::FtpsImplicit, TestFtpServer::Sftp}) {
        TestFtpServer server(TestFtpServer::Options{kind});
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        Session session(server, false);
        session.ftp.setTrustedFingerprints({"SHA256:somebodyElsesKeyAAAAAAAAAAAAAAAAAAAAAAAAAA"});
        EXPECT_EQ(session.connect(), FtpComponent::UntrustedPeerError) << kind;
        EXPECT_EQ(session.ftp.PeerFingerprint(), server.fingerprint()) << kind;
        EXPECT_EQ(session.ftp.State(), FtpComponent::Disconnected);
        EXPECT_FALSE(session.commands.join('\n').contains("PASS")) << kind;

        Session fresh(server, false);
        EXPECT_EQ(fresh.connect(), FtpComponent::UntrustedPeerError) << kind;
        EXPECT_EQ(fresh.ftp.PeerFingerprint(), server.fingerprint()) << kind;
    }
}

TEST(FtpComponent, ReportsLoginAndHostFailures)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    Session wrong(server);
    wrong.ftp.setPassword("wrong");
    EXPECT_NE(wrong.connect(), 0);
    EXPECT_TRUE(wrong.replies.join('\n').contains("530")) << wrong.replies.join('\n').toStdString();
    EXPECT_TRUE(wrong.commands.contains("PASS wrong"));

    FtpComponent::setResolver([](const QString& host) {
        return host == "ftp.example.invalid" ? QStringList() : QStringList({"127.0.0.1"});
    });
    Session unknown(server);
    unknown.ftp.setHostname("ftp.example.invalid");
    EXPECT_EQ(unknown.connect(), FtpComponent::HostNotFoundError);
    EXPECT_EQ(unknown.ftp.GetErrorText(unknown.ftp.LastError()), "Host not found.");
    FtpComponent::setResolver({});

    // Nothing listens there: the early connection is refused, and so is the login's own.
    const int port = server.port();
    server.stop();
    Session refused(server);
    refused.ftp.setPort(port);
    EXPECT_EQ(refused.connect(), FtpComponent::ConnectRefusedError);
}

// The first connect logs in over the connection opened while the connection's thread and the
// network module were being made, rather than opening a second one after it: a server that
// lets in only its first connection lets the login in.
TEST(FtpComponent, TheLoginTakesOverTheConnectionOpenedEarly)
{
    TestFtpServer::Options options;
    options.oneConnection = true;
    TestFtpServer server(options);
    ASSERT_TRUE(server.start());
    QTemporaryDir local;
    Session session(server);
    ASSERT_EQ(session.connect(), 0) << session.replies.join('\n').toStdString();
    EXPECT_EQ(session.put(localFile(local.path(), "news.xml", "news"), "news.xml"), 0);
    EXPECT_EQ(testsupport::readFile(server.root() + "/news.xml"), "news");
}

// A broken install without the network module: the connect fails with the reason, after the
// caller's current event, instead of ending the program.
TEST(FtpComponent, WithoutTheNetworkModuleTheConnectFailsWithTheReason)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({}); // the tests' folder has no network module
    NetworkBackend::useLinked(nullptr);
    Session session(server);
    QSignalSpy connected(&session.ftp, &FtpComponent::OnConnected);
    session.ftp.Connect();
    EXPECT_EQ(connected.count(), 0);
    EXPECT_TRUE(connected.wait(10000));
    NetworkBackend::useLinked(&LinkedNetworkBackend());
    QCoreApplication::setLibraryPaths(libraryPaths);
    ASSERT_EQ(connected.count(), 1);
    EXPECT_EQ(connected.first().first().toInt(), FtpComponent::NetworkMissingError);
    EXPECT_TRUE(connected.first().last().toString().contains("tickerine-net"))
        << qPrintable(connected.first().last().toString());
    EXPECT_EQ(session.ftp.State(), FtpComponent::Disconnected);
    session.ftp.Disconnect(); // nothing to stop
}

// The server going away in the middle of a transfer: OnDone still comes, the old remote
// file stays whole, and later uploads are reported as failed rather than waited for.
TEST(FtpComponent, ServerGoneMidTransferKeepsTheOldFile)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", false, 256 * 1024});
    ASSERT_TRUE(server.start());
    testsupport::writeFile(server.root() + "/big.bin", "previous version");
    QTemporaryDir local;
    const QString big = localFile(local.path(), "big.bin", QByteArray(4 * 1024 * 1024, 'b'));
    const QString small = localFile(local.path(), "small.txt", "small");

    Session session(server);
    ASSERT_EQ(session.connect(), 0);
    QSignalSpy progress(&session.ftp, &FtpComponent::OnProgress);
    session.ftp.PutFile(big, "big.bin");
    session.ftp.PutFile(small, "small.txt");
    ASSERT_TRUE(progress.wait(20000));
    server.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.doneCodes.size() == 2; }, 90000));
    EXPECT_NE(session.doneCodes[0], 0);
    EXPECT_NE(session.doneCodes[1], 0);
    EXPECT_EQ(session.ftp.State(), FtpComponent::Disconnected);
    EXPECT_EQ(testsupport::readFile(server.root() + "/big.bin"), "previous version");
}

namespace {

QStringList temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.tickerine-part", ".*.part"}, QDir::Files | QDir::Hidden);
}

} // namespace

// A server that refuses to write dot-files (pure-ftpd's ProhibitDotFilesWrite) still takes
// every file, new or replacing an old one.
TEST(FtpComponent, AServerRefusingDotFilesTakesTheUpload)
{
    TestFtpServer::Options options;
    options.refuseDotFiles = true;
    TestFtpServer server(options);
    ASSERT_TRUE(server.start());
    testsupport::writeFile(server.root() + "/news.xml", "old");
    QTemporaryDir local;
    Session session(server);
    ASSERT_EQ(session.connect(), 0);
    EXPECT_EQ(session.put(localFile(local.path(), "news.xml", "new"), "news.xml"), 0);
    EXPECT_EQ(session.put(localFile(local.path(), "news.html", "page"), "news.html"), 0);
    EXPECT_EQ(testsupport::readFile(server.root() + "/news.xml"), "new");
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"news.html", "news.xml"}));
}

// A file that fails leaves no partial temporary file behind, whether the failure cut the
// connection (the server's quota ends the transfer mid-file) or not (a folder stands where
// the file must go); the reason is the server's, and the session goes on with the next file.
TEST(FtpComponent, AFailedUploadLeavesNoTemporaryFile)
{
    struct Case {
        const char* name;
        int quota;
        bool folderInTheWay;
        const char* reason;
    };
    for (const Case& c : {Case{"quota", 256 * 1024, false, ""}, Case{"folder", 0, true, "550"}}) {
        TestFtpServer::Options options;
        options.quota = c.quota;
        TestFtpServer server(options);
        ASSERT_TRUE(server.start());
        if (c.folderInTheWay)
            QDir(server.root()).mkpath("big.bin/inside");
        QTemporaryDir local;
        Session session(server);
        QString failure;
        QObject::connect(&session.ftp, &FtpComponent::OnDone, [&](int code, const QString& text) {
            if (code != 0 && failure.isEmpty())
                failure = text;
        });
        ASSERT_EQ(session.connect(), 0) << c.name;
        EXPECT_NE(
            session.put(localFile(local.path(), "big.bin", QByteArray(24 * 1024 * 1024, 'b')), "big.bin"), 0)
            << c.name;
        EXPECT_TRUE(failure.contains(QLatin1String(c.reason))) << c.name << ": " << failure.toStdString();
        EXPECT_EQ(temporaryFiles(server.root()), QStringList()) << c.name;
        EXPECT_EQ(session.ftp.State(), FtpComponent::Connected) << c.name;
        EXPECT_EQ(session.put(localFile(local.path(), "small.txt", "small"), "small.txt"), 0) << c.name;
        EXPECT_EQ(testsupport::readFile(server.root() + "/small.txt"), "small") << c.name;
    }
}

// Disconnecting in the middle of a transfer stops it: its partial file is removed, and the
// upload asked for after it fails without logging in again for it.
TEST(FtpComponent, DisconnectStopsTheTransferAndWhatWasQueued)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", false, 64 * 1024});
    ASSERT_TRUE(server.start());
    QTemporaryDir local;
    Session session(server);
    ASSERT_EQ(session.connect(), 0);
    QSignalSpy progress(&session.ftp, &FtpComponent::OnProgress);
    QSignalSpy disconnected(&session.ftp, &FtpComponent::OnDisconnected);
    session.ftp.PutFile(localFile(local.path(), "big.bin", QByteArray(4 * 1024 * 1024, 'b')), "big.bin");
    session.ftp.PutFile(localFile(local.path(), "small.txt", "small"), "small.txt");
    ASSERT_TRUE(progress.wait(20000));
    session.ftp.Disconnect();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return session.doneCodes.size() == 2 && disconnected.size() == 1; }, 60000));
    EXPECT_NE(session.doneCodes[0], 0);
    EXPECT_NE(session.doneCodes[1], 0);
    EXPECT_FALSE(session.commands.join('\n').contains("small.txt"));
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A set's temporary files go in place in the order given: on a server that will not rename
// onto an old file, the old one goes first; a refused file is named, the files before it are
// in place and the ones after it stay temporary.
TEST(FtpComponent, PlacesTemporaryFilesInOrderAndStopsAtTheRefusedOne)
{
    struct Case {
        const char* name;
        TestFtpServer::Kind kind;
        bool noOverwriteRename;
        const char* missing; // a temporary file that is not there
        QStringList expected;
    };
    const QStringList all = {"a.txt", "b.txt", "c.txt"};
    const QStringList oneMissing = {"a.txt", "b.txt", "c.txt", "c.txt.tickerine-part"};
    const Case cases[] = {
        {"ftp", TestFtpServer::Ftp, false, "", all},
        {"ftp, no rename onto a file", TestFtpServer::Ftp, true, "", all},
        {"ftp, one missing", TestFtpServer::Ftp, false, "b.txt", oneMissing},
        {"sftp", TestFtpServer::Sftp, false, "", all},
    };
    for (const Case& c : cases) {
        TestFtpServer::Options options{c.kind};
        options.noOverwriteRename = c.noOverwriteRename;
        TestFtpServer server(options);
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        for (const QString& name : all) {
            testsupport::writeFile(server.root() + '/' + name, "old");
            if (name != QLatin1String(c.missing))
                testsupport::writeFile(server.root() + '/' + TemporaryUploadName(name),
                                       "new " + name.toUtf8());
        }
        Session session(server);
        ASSERT_EQ(session.connect(), 0) << c.name;
        QSignalSpy done(&session.ftp, &FtpComponent::OnDone);
        session.ftp.PlaceFiles(all);
        ASSERT_TRUE(done.wait(30000)) << c.name;
        const bool fails = *c.missing != 0;
        EXPECT_EQ(done.first().at(0).toInt() != 0, fails) << c.name;
        if (fails) {
            EXPECT_TRUE(done.first().at(1).toString().startsWith(QLatin1String(c.missing) + ": "))
                << c.name << ": " << done.first().at(1).toString().toStdString();
        }
        EXPECT_EQ(QDir(server.root()).entryList(QDir::Files, QDir::Name), c.expected) << c.name;
        for (const QString& name : all) {
            const bool placed = name < QLatin1String(fails ? c.missing : "z");
            EXPECT_EQ(testsupport::readFile(server.root() + '/' + name),
                      placed ? "new " + name.toUtf8() : "old")
                << c.name << ' ' << name.toStdString();
        }
        EXPECT_EQ(session.ftp.State(), FtpComponent::Connected) << c.name;
    }
}

// The fingerprints a user may paste: the key's, or the certificate's as openssl prints it.
TEST(FtpComponent, NormalizesTypedFingerprints)
{
    const QString hex = "AB:0C:" + QStringList(30, "FF").join(':');
    const struct {
        QString typed;
        QString expected;
    } cases[] = {
        {"SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU",
         "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"},
        {"sha256 Fingerprint=" + hex, hex},
        {"SHA256 Fingerprint=" + hex + "\n", hex},
        {hex.toLower(), hex},
        {QString(hex).remove(':'), hex},
        {"SHA256:tooShort", ""},
        {"sha1 Fingerprint=" + hex, ""},
        {hex.left(20), ""},
        {QString(hex).replace("FF", "GG"), ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizedFingerprint(c.typed), c.expected) << c.typed.toStdString();
}
