/*
 * Runs the publish command in this process against a local test FTP server, then checks what
 * arrives, what the settings record and what is printed. The fixture seeds the program folders
 * with a player, script and loader. It points the user store at a file in the temporary program
 * folder and sets TICKERINE_PASSWORD to the password the server accepts; TearDown unsets it again.
 * run prefixes "publish", clears both captured strings and returns the exit status. hostArgs gives
 * full connection options for a ticker in the output folder, whose set publish also writes
 * locally. The tests cover failure reasons, certificate trust by fingerprint, a partly failed
 * upload and stored site profiles.
 */
#include "cli/Commands.h"
#include "cli/net/LinkedNetwork.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "publish/core/ServerProfileStore.h"
#include "publish/core/TrustStore.h"
#include "support/FakeSecretStore.h"
#include "support/FtpServers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using testsupport::TestFtpServer;

namespace {

class PublishCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitFolders(program.path() + "/");
        UseLinkedNetwork(LinkedCliNetwork());
        testsupport::writeFile(Folders().SwfFolder + "rovanel.swf", QByteArray(50000, 'S'));
        testsupport::writeFile(Folders().SwfFolder + "rovanel.js", QByteArray(50000, 'J'));
        testsupport::writeFile(Folders().PhpFolder + "loader.php", "<?php");
        // The user store file lives inside the temporary program folder, so profiles a test saves
        // disappear with it.
        UserStore::setInstanceFile(program.path() + "/store.json");
        qputenv("TICKERINE_PASSWORD", "secret");
    }
    void TearDown() override { qunsetenv("TICKERINE_PASSWORD"); }

    // Both strings are cleared first, so each check sees only the latest run's text.
    int run(const QStringList& args)
    {
        output.clear();
        errors.clear();
        QTextStream out(&output);
        QTextStream err(&errors);
        return RunCommandLine(QStringList{"publish"} + args, out, err);
    }
    // Every connection option given explicitly: the server's own port, and the remote folder
    // /site, which must already exist in the server root.
    QStringList hostArgs(const TestFtpServer& server, const QString& protocol)
    {
        return {out.path() + "/Ticker.xml",
                "--host",
                "127.0.0.1",
                "--port",
                QString::number(server.port()),
                "--user",
                "user",
                "--protocol",
                protocol,
                "--remote-folder",
                "/site"};
    }

    QTemporaryDir program;
    QTemporaryDir out;
    QString output;
    QString errors;
};

} // namespace

TEST_F(PublishCommandTest, UploadsTheSetAndRecordsTheTarget)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("site");
    ASSERT_EQ(run(hostArgs(server, "ftp")), 0) << errors.toStdString() << output.toStdString();
    // The html, script and loader must match the locally saved set byte for byte. The settings
    // file is only checked to exist, since publishing records the target in the local copy.
    for (const char* name : {"ticker.html", "ticker.js", "ticker.php"})
        EXPECT_EQ(testsupport::readFile(server.root() + "/site/" + name),
                  testsupport::readFile(out.path() + "/" + name))
            << name;
    EXPECT_TRUE(QFileInfo(server.root() + "/site/ticker.xml").isFile());
    const QByteArray settings = testsupport::readFile(out.path() + "/ticker.xml");
    // After publishing, the saved settings hold the remote folder in fd and the host in fn.
    EXPECT_TRUE(settings.contains("fd=\"/site\""));
    EXPECT_TRUE(settings.contains("fn=\"127.0.0.1\""));
    // The transcript on standard output masks the password sent with PASS, and the password text
    // appears nowhere.
    EXPECT_TRUE(output.contains("PASS ****"));
    EXPECT_TRUE(output.contains("UPLOADING: "));
    EXPECT_FALSE(output.contains("secret"));
    // Nothing shows the remote folder: the server tells its entries without a listing.
    EXPECT_TRUE(output.contains("\nSTAT .\n")) << output.toStdString();
    EXPECT_FALSE(output.contains("\nLIST")) << output.toStdString();
}

TEST_F(PublishCommandTest, FailsWithTheReason)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("site");
    // A wrong password fails with status 1 and the server's login error.
    qputenv("TICKERINE_PASSWORD", "wrong");
    EXPECT_EQ(run(hostArgs(server, "ftp")), 1);
    EXPECT_TRUE(errors.contains("Login Error")) << errors.toStdString();
    qputenv("TICKERINE_PASSWORD", "secret");
    QStringList missingFolder = hostArgs(server, "ftp");
    // Only the remote folder changes, to one absent on the server.
    missingFolder.last() = "/nowhere";
    EXPECT_EQ(run(missingFolder), 1);
    EXPECT_TRUE(errors.contains("remote folder")) << errors.toStdString();
    // An unknown profile name is a usage error, status 2.
    EXPECT_EQ(run({out.path() + "/t.xml", "--site", "Not There"}), 2);
    EXPECT_TRUE(errors.contains("no site profile named \"Not There\"")) << errors.toStdString();
    // A user without TICKERINE_PASSWORD is told where the password comes from.
    qunsetenv("TICKERINE_PASSWORD");
    EXPECT_EQ(run(hostArgs(server, "ftp")), 1);
    EXPECT_TRUE(errors.contains("set TICKERINE_PASSWORD")) << errors.toStdString();
    // No USER command was sent, so the missing password is caught before logging in.
    EXPECT_FALSE(output.contains("USER")) << output.toStdString();
    qputenv("TICKERINE_PASSWORD", "secret");
    // A Host Name that names no server ends the command at once (the outcome comes before the
    // command waits for one).
    EXPECT_EQ(run({out.path() + "/t.xml", "--host", "ftp://"}), 1);
    EXPECT_TRUE(errors.contains("is not a server name")) << errors.toStdString();
    // Giving --password is a usage error, status 2, like giving neither a host nor a site.
    EXPECT_EQ(run({out.path() + "/t.xml", "--host", "h", "--password", "x"}), 2);
    EXPECT_EQ(run({out.path() + "/t.xml"}), 2);
}

TEST_F(PublishCommandTest, AnUntrustedServerNeedsItsFingerprint)
{
    // An explicit-TLS server whose certificate has not been trusted yet.
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::FtpsExplicit});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("site");
    EXPECT_EQ(run(hostArgs(server, "ftps")), 1);
    // The refusal prints the certificate's fingerprint, and nothing is uploaded.
    EXPECT_TRUE(errors.contains(server.fingerprint())) << errors.toStdString();
    EXPECT_FALSE(QFileInfo(server.root() + "/site/ticker.html").exists());
    // The same fingerprint passed with --trust lets the upload go through.
    EXPECT_EQ(run(hostArgs(server, "ftps") + QStringList{"--trust", server.fingerprint()}), 0)
        << errors.toStdString();
    EXPECT_TRUE(QFileInfo(server.root() + "/site/ticker.html").isFile());
}

// A file that does not arrive is named on standard error with the server's reason; no file
// of the set is put in place and no temporary file stays on the server.
TEST_F(PublishCommandTest, NamesEachFailedFileAndTheServersReason)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    // A folder named ticker.js, with an entry inside, stands where the script must go, so only
    // that one file can fail to arrive.
    QDir(server.root()).mkpath("site/ticker.js/in-the-way");
    EXPECT_EQ(run(hostArgs(server, "ftp")), 1);
    EXPECT_TRUE(errors.contains(QRegularExpression("Upload failed: 1 of \\d+ files did not arrive.")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QRegularExpression("ticker.js: 550 .+"))) << errors.toStdString();
    EXPECT_FALSE(QFileInfo(server.root() + "/site/ticker.html").exists());
    // Listing hidden files as well shows that no temporary name containing part remains in the
    // folder.
    EXPECT_EQ(QDir(server.root() + "/site").entryList({"*part*"}, QDir::Files | QDir::Hidden), QStringList());
}

// A server that takes logins only after AUTH TLS is reported as such, not as a wrong password.
TEST_F(PublishCommandTest, AServerDemandingTlsIsNotAWrongPassword)
{
    // requireTls makes the server answer 530 to a login sent before AUTH TLS, and connecting with
    // plain ftp sends exactly that.
    TestFtpServer::Options options;
    options.kind = TestFtpServer::FtpsExplicit;
    options.requireTls = true;
    TestFtpServer server(options);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    EXPECT_EQ(run(hostArgs(server, "ftp")), 1);
    EXPECT_TRUE(errors.contains("encrypted connection")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("530 Non-anonymous sessions must use encryption.")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Login Error")) << errors.toStdString();
}

// --trust takes the certificate's SHA-256 fingerprint as openssl prints it, with or without
// its prefix; another certificate's fingerprint is refused, a malformed one is a usage error.
TEST_F(PublishCommandTest, TrustTakesTheCertificateFingerprintAsOpensslPrintsIt)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::FtpsExplicit});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("site");
    QProcess openssl;
    openssl.start("openssl", {"x509", "-noout", "-fingerprint", "-sha256", "-in", server.certificatePath()});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    const QString printed = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(printed.contains("Fingerprint=")) << printed.toStdString();
    // openssl prints a prefix, then '=' and the fingerprint. bare keeps everything after the first
    // '='.
    const QString bare = printed.mid(printed.indexOf('=') + 1);
    QString other = bare;
    // Switching the first hex digit between A and B gives a well-formed fingerprint that does not
    // match this certificate.
    other[0] = other[0] == 'A' ? 'B' : 'A';

    const struct {
        QString trust;
        int exitCode;
    } cases[] = {{printed, 0}, {bare, 0}, {bare.toLower(), 0}, {other, 1}, {"AB:CD", 2}};
    for (const auto& c : cases) {
        // The remote folder is emptied each time, so a file left by an earlier case cannot count
        // as this case's upload.
        QDir(server.root() + "/site").removeRecursively();
        QDir(server.root()).mkdir("site");
        EXPECT_EQ(run(hostArgs(server, "ftps") + QStringList{"--trust", c.trust}), c.exitCode)
            << c.trust.toStdString() << ": " << errors.toStdString();
        EXPECT_EQ(QFileInfo(server.root() + "/site/ticker.html").isFile(), c.exitCode == 0)
            << c.trust.toStdString();
    }
    // The help text, printed with status 0, mentions the public key and the openssl x509 command.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_TRUE(output.contains("public key")) << output.toStdString();
    EXPECT_TRUE(output.contains("openssl x509")) << output.toStdString();
}

// With --site, TICKERINE_PASSWORD overrides the stored password (kept in the keyring); a profile
// without one and no variable stops with a clear message instead of logging in anonymously.
TEST_F(PublishCommandTest, SitePasswordComesFromTheVariableOrTheProfile)
{
    // A fake secret store takes the keyring's place. The null shared_ptr runs its deleter when the
    // test returns, even after a failed ASSERT, and clears the instance again.
    SecretStore::setInstance(std::make_unique<testsupport::FakeSecretStore>());
    const std::shared_ptr<void> desktopKeyringAgain(nullptr,
                                                    [](void*) { SecretStore::setInstance(nullptr); });
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("site");
    {
        ServerProfileStore profiles(UserStore::instance());
        for (const char* name : {"Stored", "Bare"}) {
            auto p = std::make_unique<ServerProfileData>();
            p->ItemName = name;
            p->HostName = "127.0.0.1";
            p->Port = server.port();
            p->Username = "user";
            p->HostDirName = "/site";
            p->PassiveMode = true;
            // Stored keeps the wrong password and Bare keeps none.
            p->SavePassword = QLatin1String(name) == "Stored";
            p->Password = p->SavePassword ? "wrong" : "";
            profiles.append(std::move(p));
        }
        ASSERT_TRUE(profiles.saveProfiles());
    }
    const QString ticker = out.path() + "/Ticker.xml";
    // With the variable set, both profiles log in, so the variable wins over the wrong stored
    // password.
    EXPECT_EQ(run({ticker, "--site", "Stored"}), 0) << errors.toStdString(); // "secret" from the variable
    EXPECT_EQ(run({ticker, "--site", "Bare"}), 0) << errors.toStdString();

    qunsetenv("TICKERINE_PASSWORD");
    // Without the variable, the stored wrong password is sent and refused.
    EXPECT_EQ(run({ticker, "--site", "Stored"}), 1);
    EXPECT_TRUE(errors.contains("Login Error")) << "the stored password was sent: " << errors.toStdString();
    EXPECT_EQ(run({ticker, "--site", "Bare"}), 1);
    EXPECT_TRUE(errors.contains("\"Bare\" has no stored password; set TICKERINE_PASSWORD"))
        << errors.toStdString();
    // Bare never falls back to an anonymous login.
    EXPECT_FALSE(output.contains("USER anonymous")) << output.toStdString();
}
