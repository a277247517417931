#include "TestSite.h"
#include "platform/FtpComponent.h"
#include "platform/UserStore.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/PublishSession.h"
#include "publish/core/PublishTarget.h"
#include "publish/core/TrustStore.h"
#include "support/FtpServers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using testsupport::connectAndWait;
using testsupport::TestFtpServer;
using testsupport::testSite;
using testsupport::uploadAndWait;
using Outcome = PublishSession::Outcome;

namespace {

// A set of six local files, the settings file first; records what the session records.
class FakeTarget : public PublishTarget {
public:
    explicit FakeTarget(const QString& folder, const QByteArray& content)
    {
        for (const char* name : {"news.xml", "news.html", "news.js", "news.php", "mynews.txt", "logo.png"}) {
            const QString path = folder + '/' + name;
            testsupport::writeFile(path, QByteArray(name) + ' ' + content);
            m_files << path;
        }
    }
    QStringList UploadFileList() const override { return m_files; }
    void RecordPublished(const QString& siteName, const QString& remoteFolder) override
    {
        records << siteName + '|' + remoteFolder;
    }
    void PrepareRecord(const QString& siteName, const QString& remoteFolder) override
    {
        pending = siteName + '|' + remoteFolder;
        prepared << pending;
    }
    void DropPreparedRecord() override { pending.clear(); }
    QStringList names() const
    {
        QStringList out;
        for (const QString& path : m_files)
            out << QFileInfo(path).fileName();
        return out;
    }

    QStringList records;
    QStringList prepared; // every record prepared ahead
    QString pending;      // the one prepared and not dropped

private:
    QStringList m_files;
};

class PublishSessionTest : public ::testing::Test {
protected:
    void SetUp() override { UserStore::setInstanceFile(home.path() + "/store.json"); }

    QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir home;
    QTemporaryDir local;
};

} // namespace

// A remote folder that cannot be opened stops the session with a message naming it; nothing
// lands in the login folder and nothing is recorded.
TEST_F(PublishSessionTest, AMissingFolderStopsBeforeAnyUpload)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    FakeTarget target(local.path(), "new");
    PublishSession session(target);
    const auto [outcome, message] = connectAndWait(session, testSite(server, "nowhere"));
    EXPECT_EQ(outcome, Outcome::FolderMissing);
    EXPECT_TRUE(message.contains("\"nowhere\"")) << message.toStdString();
    EXPECT_FALSE(session.connected());
    EXPECT_EQ(uploadAndWait(session).first, Outcome::NotConnected);
    EXPECT_EQ(filesIn(server.root()), QStringList());
    EXPECT_TRUE(target.records.isEmpty());
}

// The whole set or nothing: a server that refuses the last file leaves the old set whole and
// no temporary file; the next run removes what a killed run left, puts the whole set in place
// and records where it went.
TEST_F(PublishSessionTest, TheSetGoesLiveWholeOrNotAtAll)
{
    for (auto kind : {TestFtpServer::Ftp, TestFtpServer::Sftp}) {
        TestFtpServer server(TestFtpServer::Options{kind});
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        trustFingerprint(UserStore::instance(), "127.0.0.1", server.port(), server.fingerprint());
        FakeTarget target(local.path(), "new");
        const QString www = server.root() + "/www";
        QDir(server.root()).mkdir("www");
        for (const QString& name : target.names())
            testsupport::writeFile(www + '/' + name, "previous");
        // The last file cannot be written: a folder stands where its upload goes.
        QDir(www).mkpath(target.names().last() + ".tickerine-part/in-the-way");

        PublishSession session(target);
        ASSERT_EQ(connectAndWait(session, testSite(server, "www")).first, Outcome::Connected);
        const auto [failed, report] = uploadAndWait(session);
        EXPECT_EQ(failed, Outcome::UploadFailed);
        EXPECT_TRUE(report.contains("logo.png")) << report.toStdString();
        for (const QString& name : target.names())
            EXPECT_EQ(testsupport::readFile(www + '/' + name), "previous") << name.toStdString();
        QStringList sorted = target.names();
        sorted.sort();
        EXPECT_EQ(filesIn(www), sorted);
        EXPECT_EQ(filesIn(www).filter(".tickerine-part"), QStringList());
        EXPECT_TRUE(target.records.isEmpty());
        EXPECT_EQ(target.prepared, QStringList({"My Site|/www"}));
        EXPECT_EQ(target.pending, QString()) << "a failed run keeps no prepared record";

        // What a killed run leaves behind goes before the next upload.
        QSignalSpy listed(&session, &PublishSession::folderListed);
        ASSERT_TRUE(listed.wait(20000)); // the folder shown again after the run
        QDir(www + "/logo.png.tickerine-part").removeRecursively();
        testsupport::writeFile(www + "/old.png.tickerine-part", "half");
        session.openFolder(".");
        ASSERT_TRUE(listed.wait(20000));
        const auto [done, summary] = uploadAndWait(session);
        EXPECT_EQ(done, Outcome::Published) << summary.toStdString();
        EXPECT_TRUE(summary.startsWith("Published 6 files to My Site at ")) << summary.toStdString();
        for (const QString& name : target.names())
            EXPECT_EQ(testsupport::readFile(www + '/' + name), (name + " new").toUtf8())
                << name.toStdString();
        EXPECT_EQ(filesIn(www).filter(".tickerine-part"), QStringList());
        EXPECT_EQ(target.records, QStringList({"My Site|/www"}));
        EXPECT_EQ(target.pending, "My Site|/www");
    }
}

// A session that only uploads (the command line's) opens the folder without a listing's data
// connection where the server tells the folder's entries over the control connection (STAT),
// and lists it where the server does not; either way a missing folder fails as it does for
// the window, what a killed run left is removed, and the connection ends once the set is in place.
TEST_F(PublishSessionTest, AnUploadOnlySessionNeedsNoListing)
{
    for (const bool statOffered : {true, false}) {
        SCOPED_TRACE(statOffered ? "STAT offered" : "STAT refused");
        TestFtpServer::Options options;
        options.refuseStat = !statOffered;
        TestFtpServer server(options);
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        FakeTarget target(local.path(), "new");
        const QString www = server.root() + "/www";
        QDir(server.root()).mkdir("www");
        testsupport::writeFile(www + "/old name.png.tickerine-part", "half");
        testsupport::writeFile(www + "/news.html", "previous");

        PublishSession browsing(target);
        const auto [browsingOutcome, browsingMessage] = connectAndWait(browsing, testSite(server, "nowhere"));
        ASSERT_EQ(browsingOutcome, Outcome::FolderMissing);
        PublishSession session(target);
        session.setUploadOnly(true);
        QStringList commands;
        QObject::connect(&session, &PublishSession::logLine,
                         [&](const QString& text, PublishSession::LogKind kind) {
                             if (kind == PublishSession::LogKind::Command)
                                 commands << text;
                         });
        EXPECT_EQ(connectAndWait(session, testSite(server, "nowhere")),
                  std::make_pair(Outcome::FolderMissing, browsingMessage));
        EXPECT_EQ(filesIn(server.root()), QStringList());

        ASSERT_EQ(connectAndWait(session, testSite(server, "www")).first, Outcome::Connected);
        EXPECT_EQ(session.remoteFolder(), "/www");
        const auto [done, summary] = uploadAndWait(session);
        EXPECT_EQ(done, Outcome::Published) << summary.toStdString();
        for (const QString& name : target.names())
            EXPECT_EQ(testsupport::readFile(www + '/' + name), (name + " new").toUtf8())
                << name.toStdString();
        EXPECT_EQ(filesIn(www).filter(".tickerine-part"), QStringList()) << "the killed run's file is gone";
        EXPECT_EQ(target.records, QStringList({"My Site|/www"}));
        EXPECT_TRUE(commands.contains("STAT .")) << commands.join(", ").toStdString();
        EXPECT_EQ(commands.filter(QRegularExpression("^(LIST|NLST|MLSD)")).isEmpty(), statOffered)
            << commands.join(", ").toStdString();
        // The set in place, the session says goodbye by itself.
        QTRY_COMPARE_WITH_TIMEOUT(session.component().State(), int(FtpComponent::Disconnected), 20000);
        EXPECT_FALSE(session.connected());
    }
}

// The settings file and the page go in place last, the settings file at the very end.
TEST(PublishSessionOrder, SettingsAndPageArePutInPlaceLast)
{
    EXPECT_EQ(placingOrder({"t.xml", "t.html", "t.js", "t.php"}),
              QStringList({"t.js", "t.php", "t.html", "t.xml"}));
    EXPECT_EQ(placingOrder({"t.xml"}), QStringList({"t.xml"}));
    EXPECT_EQ(placingOrder({}), QStringList());
}

// Without a password a site with a user is never logged in as "anonymous": the session asks
// for the password first. A wrong password is reported in the server's words.
TEST_F(PublishSessionTest, APasswordIsAskedForNeverAnonymous)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("www");
    FakeTarget target(local.path(), "new");
    PublishSession session(target);
    QStringList commands;
    QObject::connect(&session, &PublishSession::logLine,
                     [&](const QString& text, PublishSession::LogKind) { commands << text; });
    ServerProfileData p = testSite(server, "www");
    p.Password.clear();
    EXPECT_EQ(connectAndWait(session, p).first, Outcome::PasswordNeeded);
    EXPECT_TRUE(commands.isEmpty());
    p.Password = "wrong";
    const auto [refused, message] = connectAndWait(session, p);
    EXPECT_EQ(refused, Outcome::LoginRefused);
    EXPECT_TRUE(message.contains("The server said: 530")) << message.toStdString();
    EXPECT_TRUE(commands.contains("USER user"));
    EXPECT_FALSE(commands.join('\n').contains("anonymous"));
    p.Anonymous = true;
    p.Password.clear();
    connectAndWait(session, p);
    EXPECT_TRUE(commands.contains("USER anonymous"));

    // A proxy with a login whose password was not kept (no keyring, no master password) has it
    // asked for before anything goes out.
    commands.clear();
    proxySettings() = ProxySettings{"127.0.0.1", "proxyuser", "", "3128", "Web Standard"};
    const auto [proxyOutcome, proxyMessage] = connectAndWait(session, testSite(server, "www"));
    proxySettings() = {};
    EXPECT_EQ(proxyOutcome, Outcome::ProxyPasswordNeeded);
    EXPECT_TRUE(proxyMessage.contains("\"proxyuser\"")) << proxyMessage.toStdString();
    EXPECT_TRUE(commands.isEmpty());
}

// A server that shows another key than the one trusted for it is called changed, with both
// fingerprints; a first contact is merely untrusted. Trusting the new key replaces the old.
TEST_F(PublishSessionTest, AChangedKeyIsCalledChanged)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Sftp});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("www");
    FakeTarget target(local.path(), "new");
    PublishSession session(target);
    EXPECT_EQ(connectAndWait(session, testSite(server, "www")).first, Outcome::Untrusted);
    const QString old = "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    trustFingerprint(UserStore::instance(), "127.0.0.1", server.port(), old);
    const auto [outcome, message] = connectAndWait(session, testSite(server, "www"));
    EXPECT_EQ(outcome, Outcome::KeyChanged);
    EXPECT_TRUE(message.startsWith("This server's key has changed since you trusted it"))
        << message.toStdString();
    EXPECT_TRUE(message.contains(old));
    EXPECT_TRUE(message.contains(server.fingerprint()));
    session.trustPeer(true);
    EXPECT_EQ(trustedFingerprints(UserStore::instance(), "127.0.0.1", server.port()),
              QStringList({server.fingerprint()}));
    EXPECT_EQ(connectAndWait(session, testSite(server, "www")).first, Outcome::Connected);

    // A refused SFTP login gives the server's reason, and the log keeps out libcurl's notes
    // on its own connection handling.
    QStringList log;
    QObject::connect(&session, &PublishSession::logLine,
                     [&](const QString& text, PublishSession::LogKind) { log << text; });
    ServerProfileData wrong = testSite(server, "www");
    wrong.Password = "wrong";
    const auto [refused, why] = connectAndWait(session, wrong);
    EXPECT_EQ(refused, Outcome::LoginRefused);
    EXPECT_TRUE(why.contains("The server said: Authentication failure")) << why.toStdString();
    EXPECT_FALSE(log.join('\n').contains("NULL")) << log.join('\n').toStdString();
    EXPECT_FALSE(log.join('\n').contains("Connection #")) << log.join('\n').toStdString();
}

// A server that takes the connection and never says a word: the profile's Timeout ends the
// wait (the default is 30 s) with a message of our own.
TEST_F(PublishSessionTest, TheProfilesTimeoutIsHonoured)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    FakeTarget target(local.path(), "new");
    PublishSession session(target);
    ServerProfileData p = testSite(silent.serverPort());
    p.ItemName = "Silent";
    p.Timeout = 2;
    QSignalSpy spy(&session, &PublishSession::connectFinished);
    session.connectTo(p);
    ASSERT_TRUE(spy.wait(15000)) << "no outcome well before the default timeout";
    EXPECT_EQ(spy.first().at(0).value<Outcome>(), Outcome::ConnectFailed);
    const QString message = spy.first().at(1).toString();
    EXPECT_TRUE(message.contains("did not answer within 2 seconds")) << message.toStdString();
}
