#include "PublishFixture.h"
#include "core/TestSite.h"

#include "platform/Clock.h"
#include "platform/FtpComponent.h"
#include "publish/RemoteFolderView.h"
#include "publish/TwFTP.h"
#include "publish/core/FtpSession.h"
#include "publish/core/TrustStore.h"
#include "support/FtpServers.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>

using testsupport::TestFtpServer;

namespace {

class FtpWindow : public PublishFixture {
protected:
    ServerProfileData profileFor(const TestFtpServer& server, const QString& folder = "www")
    {
        ServerProfileData p = testsupport::testSite(server, folder);
        p.HostName = " 127.0.0.1\t"; // as typed, with the blanks around it
        p.PassiveMode = true;
        return p;
    }
    void connect(TwFTP& window, const ServerProfileData& p)
    {
        window.show();
        window.connectToProfile(p.HostName, p.Username, p.Password, p.Port, p);
    }
    QString status(TwFTP& window) { return window.findChild<QLabel*>("statusLabel")->text(); }
    QPushButton* uploadButton(TwFTP& window) { return window.findChild<QPushButton*>("uploadButton"); }
};

} // namespace

// The whole road for FTP and SFTP: connect, list the profile's folder, upload the set (a
// second click meanwhile starts nothing), record where it went, close.
TEST_F(FtpWindow, UploadsTheSetAndRecordsWhereItWent)
{
    for (auto kind : {TestFtpServer::Ftp, TestFtpServer::Sftp}) {
        TestFtpServer server(TestFtpServer::Options{kind});
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        QDir(server.root()).mkdir("www");
        testsupport::writeFile(server.root() + "/www/news.html", "the old page");
        trustFingerprint(UserStore::instance(), "127.0.0.1", server.port(), server.fingerprint());

        TwFTP window(&ticker->Document());
        connect(window, profileFor(server));
        auto* label = window.findChild<QLabel*>("remotePathLabel");
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Remote Path: /www"), 20000);
        EXPECT_EQ(status(window), "Connected");
        EXPECT_EQ(window.windowTitle(), "Remote Server - My Site");

        QTest::mouseClick(uploadButton(window), Qt::LeftButton);
        EXPECT_TRUE(window.uploading());
        uploadButton(window)->click(); // disabled: nothing happens
        // The result stays until the user closes the window.
        QSignalSpy published(&window, &TwFTP::published);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Done."), 60000);
        EXPECT_TRUE(window.isVisible());
        QTest::qWait(2000);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(status(window), "Done.");
        ASSERT_EQ(published.size(), 1);
        const QString summary = published.first().first().toString();
        EXPECT_TRUE(summary.startsWith("Published ") && summary.contains(" to My Site at "))
            << summary.toStdString();
        EXPECT_TRUE(window.logText().contains(summary));
        EXPECT_TRUE(uploadButton(window)->isEnabled()) << "the set can go up again";
        window.findChild<QPushButton*>("closeButton")->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.findChild<QProgressBar*>("setProgressBar")->value(), 1000);
        // Bytes, file N of M and, once it can be measured, speed and time left.
        const QString progress = window.findChild<QLabel*>("progressLabel")->text();
        EXPECT_TRUE(progress.contains(QRegularExpression("^File \\d+ of \\d+ - .+ of .+")))
            << progress.toStdString();

        const QStringList files = ticker->Document().UploadFileList();
        EXPECT_EQ(window.logText().count("UPLOADING: "), files.size());
        for (const QString& path : files) {
            if (path.endsWith(".xml"))
                continue; // rewritten after the run, with the target in it
            EXPECT_EQ(testsupport::readFile(server.root() + "/www/" + QFileInfo(path).fileName()),
                      testsupport::readFile(path))
                << path.toStdString();
        }
        const QByteArray settings = testsupport::readFile(settingsFile());
        EXPECT_TRUE(settings.contains("fd=\"/www\"")) << settings.left(400).toStdString();
        EXPECT_TRUE(settings.contains("fn=\"My Site\""));
        if (kind == TestFtpServer::Ftp) {
            EXPECT_TRUE(window.logText().contains("PASS ****"));
            EXPECT_TRUE(window.logText().contains("USER user"));
        }
        EXPECT_FALSE(window.logText().contains("secret"));
    }
}

// The folder view lists names, sizes and dates, opens sub-folders and goes up again; the
// upload goes wherever the view shows.
TEST_F(FtpWindow, TheFolderViewBrowsesAndTheUploadFollowsIt)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkpath("www/sub");
    testsupport::writeFile(server.root() + "/www/index.html", "12345");
    TwFTP window(&ticker->Document());
    connect(window, profileFor(server));
    auto* label = window.findChild<QLabel*>("remotePathLabel");
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Remote Path: /www"), 20000);
    auto* view = window.findChild<RemoteFolderView*>("remoteFolderTreeWidget");
    const auto row = [&](const QString& name) {
        const auto found = view->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    ASSERT_TRUE(row("index.html") && row("sub") && row(".."));
    EXPECT_EQ(row("index.html")->text(1), "5");
    EXPECT_FALSE(row("index.html")->text(2).isEmpty());
    Q_EMIT view->itemDoubleClicked(row("sub"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Remote Path: /www/sub"), 20000);
    Q_EMIT view->itemDoubleClicked(row(".."), 0);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Remote Path: /www"), 20000);
    Q_EMIT view->itemDoubleClicked(row("sub"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Remote Path: /www/sub"), 20000);
    uploadButton(window)->click();
    QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Done."), 60000);
    EXPECT_TRUE(QFileInfo(server.root() + "/www/sub/news.html").isFile());
    EXPECT_TRUE(testsupport::readFile(settingsFile()).contains("fd=\"/www/sub\""));
}

// Not connected: nothing is uploaded, and nothing is recorded as published.
TEST_F(FtpWindow, UploadWhileNotConnectedDoesNothing)
{
    const QByteArray before = testsupport::readFile(settingsFile());
    TwFTP window(&ticker->Document());
    window.show();
    uploadButton(window)->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.logText().contains("UPLOADING"));
    EXPECT_EQ(testsupport::readFile(settingsFile()), before);
}

TEST_F(FtpWindow, WrongPasswordAndUnknownHostTellTheUser)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    {
        TwFTP window(&ticker->Document());
        ServerProfileData p = profileFor(server);
        p.Password = "wrong";
        Dialogs::queueButton(QMessageBox::Ok);
        connect(window, p);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
        EXPECT_TRUE(dialogShownWith("Login Error: The Username and/or Password supplied are incorrect."));
        EXPECT_TRUE(window.logText().contains("530"));
        EXPECT_TRUE(window.logText().contains("PASS ****"));
        EXPECT_FALSE(window.logText().contains("wrong"));
    }
    TestFtpServer::Options tlsOnly;
    tlsOnly.kind = TestFtpServer::FtpsExplicit;
    tlsOnly.requireTls = true;
    TestFtpServer demandsTls(tlsOnly);
    ASSERT_TRUE(demandsTls.start()) << demandsTls.error().toStdString();
    {
        // Refused for want of encryption: that is said, not that the password is wrong.
        Dialogs::clearQueue();
        TwFTP window(&ticker->Document());
        ServerProfileData p = profileFor(demandsTls);
        p.Protocol = FtpComponent::ProtocolFtp;
        Dialogs::queueButton(QMessageBox::Ok);
        connect(window, p);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
        EXPECT_TRUE(dialogShownWith(EncryptionRequiredMessage));
        EXPECT_FALSE(dialogShownWith("Login Error"));
    }
    FtpComponent::setResolver([](const QString&) { return QStringList(); });
    {
        TwFTP window(&ticker->Document());
        ServerProfileData p = profileFor(server);
        p.HostName = "ftp.nowhere.invalid";
        Dialogs::queueButton(QMessageBox::Ok);
        connect(window, p);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
        EXPECT_TRUE(dialogShownWith(SiteNotFoundMessage));
        EXPECT_TRUE(window.logText().contains("Host not found."));
    }
    FtpComponent::setResolver({});
}

// An anonymous profile logs in as "anonymous" whatever its fields hold; any other logs in as
// its user, also before its password is known.
TEST_F(FtpWindow, CredentialsFollowTheProfile)
{
    FtpComponent ftp;
    ServerProfileData p;
    p.Anonymous = true;
    applyProfile(ftp, "host", "bob", "pw", 21, p);
    EXPECT_EQ(ftp.Login(), "anonymous");
    EXPECT_EQ(ftp.Password(), AnonymousPassword);
    FtpComponent other;
    p.Anonymous = false;
    applyProfile(other, "\t host \n", " bob ", "", 2121, p);
    EXPECT_EQ(other.Login(), "bob");
    EXPECT_EQ(other.Hostname(), "host");
    applyProfile(other, "host", " bob ", " pw ", 2121, p);
    EXPECT_EQ(other.Login(), "bob");
    EXPECT_EQ(other.Password(), "pw");
    EXPECT_EQ(commandLogText("PASS anything at all"), "PASS ****");
    EXPECT_EQ(commandLogText("PASV"), "PASV");
    EXPECT_EQ(commandLogText("pass x"), "pass x");
}

// The certificate is shown with its fingerprint; No refuses, Yes connects and is remembered.
TEST_F(FtpWindow, AnUntrustedCertificateIsTheUsersChoice)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::FtpsExplicit});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("www");
    {
        TwFTP window(&ticker->Document());
        Dialogs::queueButton(QMessageBox::No);
        connect(window, profileFor(server));
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
        EXPECT_TRUE(dialogShownWith(server.fingerprint()));
        EXPECT_TRUE(dialogShownWith("Subject: "));
        EXPECT_TRUE(dialogShownWith("Valid from "));
        EXPECT_TRUE(trustedFingerprints(UserStore::instance(), "127.0.0.1", server.port()).isEmpty());
    }
    Dialogs::clearQueue();
    {
        TwFTP window(&ticker->Document());
        Dialogs::queueButton(QMessageBox::Yes);
        connect(window, profileFor(server));
        QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Connected"), 20000);
        EXPECT_EQ(trustedFingerprints(UserStore::instance(), "127.0.0.1", server.port()),
                  QStringList({server.fingerprint()}));
    }
    Dialogs::clearQueue();
    TwFTP again(&ticker->Document());
    connect(again, profileFor(server));
    QTRY_COMPARE_WITH_TIMEOUT(status(again), QString("Connected"), 20000);
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

// A certificate other than the one trusted is called changed, with both fingerprints and the
// new certificate's subject, issuer and dates; No (the default) keeps the old trust only.
TEST_F(FtpWindow, AChangedCertificateIsCalledChanged)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::FtpsExplicit});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("www");
    const QString old = "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    trustFingerprint(UserStore::instance(), "127.0.0.1", server.port(), old);
    TwFTP window(&ticker->Document());
    Dialogs::queueButton(QMessageBox::No);
    connect(window, profileFor(server));
    QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    const Dialogs::Shown& shown = Dialogs::shown().first();
    EXPECT_EQ(shown.title, "Changed Server Key");
    for (const QString& part : {QString("This server's key has changed since you trusted it"), old,
                                server.fingerprint(), QString("Issuer: "), QString("Valid from ")})
        EXPECT_TRUE(shown.text.contains(part)) << part.toStdString();
    EXPECT_EQ(trustedFingerprints(UserStore::instance(), "127.0.0.1", server.port()), QStringList({old}));
}

// The server stops in the middle of the run: the old files stay, the window stays open and
// answers, the status says what happened, and the settings file keeps its old target.
TEST_F(FtpWindow, AServerLostMidRunLeavesTheOldFiles)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", false, 8 * 1024});
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("www");
    // The set as an HTML5 publish left it: no player of Flash's on the server yet, so the big
    // stand-in player goes up and the run can be stopped in it.
    for (const QString& path : ticker->Document().UploadFileList())
        if (!path.endsWith(".swf"))
            testsupport::writeFile(server.root() + "/www/" + QFileInfo(path).fileName(), "previous");
    const QByteArray settingsBefore = testsupport::readFile(settingsFile());

    TwFTP window(&ticker->Document());
    connect(window, profileFor(server));
    QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Connected"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel*>("remotePathLabel")->text().endsWith("/www"), 20000);
    uploadButton(window)->click();
    QTRY_VERIFY_WITH_TIMEOUT(status(window).contains(".swf..."), 20000);
    QTest::qWait(300);
    server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!window.uploading(), 60000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(status(window).startsWith("Upload failed:")) << status(window).toStdString();
    EXPECT_TRUE(window.logText().contains("FAILED: "));
    for (const QString& path : ticker->Document().UploadFileList())
        if (!path.endsWith(".swf")) {
            EXPECT_EQ(testsupport::readFile(server.root() + "/www/" + QFileInfo(path).fileName()), "previous")
                << path.toStdString();
        }
    EXPECT_FALSE(QFileInfo::exists(server.root() + "/www/news.swf"));
    EXPECT_EQ(testsupport::readFile(settingsFile()), settingsBefore);
    window.findChild<QPushButton*>("closeButton")->click();
    EXPECT_FALSE(window.isVisible());
}

// Close in the middle of a run ends it at once: the window goes, no further file is sent,
// nothing of the run is put in place and its temporary files are removed, nothing is
// recorded as published.
TEST_F(FtpWindow, CloseDuringAnUploadEndsTheRunAtOnce)
{
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", false, 16 * 1024});
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("www");
    const QByteArray settingsBefore = testsupport::readFile(settingsFile());
    TwFTP window(&ticker->Document());
    connect(window, profileFor(server));
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel*>("remotePathLabel")->text().endsWith("/www"), 20000);
    uploadButton(window)->click();
    QTRY_VERIFY_WITH_TIMEOUT(status(window).contains(".swf..."), 20000);
    const qsizetype started = window.logText().count("UPLOADING: ");
    window.findChild<QPushButton*>("closeButton")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.uploading());
    QTRY_COMPARE_WITH_TIMEOUT(window.Component().State(), int(FtpComponent::Disconnected), 30000);
    QTest::qWait(200);
    EXPECT_EQ(window.logText().count("UPLOADING: "), started);
    EXPECT_EQ(QDir(server.root() + "/www").entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(testsupport::readFile(settingsFile()), settingsBefore);
}

// A remote folder that does not exist: the window names it, nothing is uploaded into the
// login folder, and the settings file keeps its old target.
TEST_F(FtpWindow, AMissingFolderIsNamedAndNothingIsUploaded)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    const QByteArray settingsBefore = testsupport::readFile(settingsFile());
    TwFTP window(&ticker->Document());
    Dialogs::queueButton(QMessageBox::Ok);
    connect(window, profileFor(server, "nowhere"));
    QTRY_VERIFY_WITH_TIMEOUT(status(window).contains("\"nowhere\""), 20000);
    EXPECT_TRUE(dialogShownWith("\"nowhere\""));
    uploadButton(window)->click();
    QTest::qWait(300);
    EXPECT_FALSE(window.logText().contains("UPLOADING"));
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(testsupport::readFile(settingsFile()), settingsBefore);
}

// A Flash player on the server is what an old page plays: a Flash publish keeps it and says
// so, and publishes the rest of the set.
TEST_F(FtpWindow, AFlashPublishKeepsThePlayerOnTheServer)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("www");
    testsupport::writeFile(server.root() + "/www/news.swf", "the working player");
    TwFTP window(&ticker->Document());
    QSignalSpy published(&window, &TwFTP::published);
    connect(window, profileFor(server));
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel*>("remotePathLabel")->text().endsWith("/www"), 20000);
    uploadButton(window)->click();
    QTRY_COMPARE_WITH_TIMEOUT(published.size(), 1, 60000);
    EXPECT_TRUE(published.first().first().toString().contains("news.swf on the server was kept"));
    EXPECT_TRUE(window.logText().contains("news.swf is on the server already and is kept"));
    EXPECT_EQ(testsupport::readFile(server.root() + "/www/news.swf"), "the working player");
    EXPECT_EQ(testsupport::readFile(server.root() + "/www/news.html"),
              testsupport::readFile(out.path() + "/news.html"));
}

// A site without a saved password asks for it, with the site's user name; Cancel connects
// to nothing, and the password given logs in as the site's user.
TEST_F(FtpWindow, ASiteWithoutPasswordAsksForIt)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkdir("www");
    ServerProfileData p = profileFor(server);
    p.Password.clear();
    {
        TwFTP window(&ticker->Document());
        Dialogs::queuePassword(QString());
        connect(window, p);
        EXPECT_EQ(status(window), "No password given: not connected.");
        EXPECT_TRUE(dialogShownWith("\"user\""));
    }
    TwFTP window(&ticker->Document());
    Dialogs::queuePassword("secret");
    connect(window, p);
    QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Connected"), 20000);
    EXPECT_TRUE(window.logText().contains("USER user"));
    EXPECT_FALSE(window.logText().contains("anonymous"));
}

// A file that cannot arrive (a folder stands in its place): the status names it and gives
// the server's reason, the log shows its newest line, the set's bar stops short of full.
TEST_F(FtpWindow, AFailedUploadNamesTheFileAndTheReason)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    QDir(server.root()).mkpath("www/news.swf/in-the-way");
    TwFTP window(&ticker->Document());
    connect(window, profileFor(server));
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel*>("remotePathLabel")->text().endsWith("/www"), 20000);
    uploadButton(window)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.uploading(), 60000);
    EXPECT_TRUE(window.isVisible());
    const QString text = status(window);
    EXPECT_TRUE(text.startsWith(QString("Upload failed: 1 of %1 files did not arrive.")
                                    .arg(ticker->Document().UploadFileList().size())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("news.swf: 550 \\S"))) << text.toStdString();
    EXPECT_LT(window.findChild<QProgressBar*>("setProgressBar")->value(), 1000);
    auto* log = window.findChild<QTextEdit*>("logTextEdit");
    EXPECT_EQ(window.findChild<QTabWidget*>()->currentWidget(), log);
    QScrollBar* bar = log->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(QDir(server.root() + "/www").entryList({"*part*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The window opens over the middle of the main window, and its log stamps the connect with
// the program's clock.
TEST_F(FtpWindow, OpensCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 600, 500);
    main.show();
    Clock::setInstance(std::make_unique<FixedClock>(QDateTime(QDate(2031, 7, 4), QTime(9, 8, 7))));
    TwFTP window(&ticker->Document(), &main);
    ServerProfileData p;
    p.HostName = "127.0.0.1";
    p.Port = 1; // nothing listens: the connect fails at once
    p.Anonymous = true;
    Dialogs::queueButton(QMessageBox::Ok);
    connect(window, p);
    const QPoint offset = window.frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    EXPECT_TRUE(window.logText().contains(QLocale().toString(QDate(2031, 7, 4), QLocale::ShortFormat)));
    Clock::setInstance(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(status(window), QString("Error Connecting"), 20000);
}
