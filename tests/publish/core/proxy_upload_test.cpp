#include "TestSite.h"
#include "platform/UserStore.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/PublishSession.h"
#include "publish/core/PublishTarget.h"
#include "support/FtpServers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TestFtpServer;
using Outcome = PublishSession::Outcome;

namespace {

class OneFileTarget : public PublishTarget {
public:
    explicit OneFileTarget(const QString& folder) : m_path(folder + "/news.xml")
    {
        testsupport::writeFile(m_path, "<ticker/>");
    }
    QStringList UploadFileList() const override { return {m_path}; }
    void RecordPublished(const QString&, const QString&) override {}
    void PrepareRecord(const QString&, const QString&) override {}
    void DropPreparedRecord() override {}

private:
    QString m_path;
};

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool listening(int port)
{
    return QTest::qWaitFor(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            return socket.waitForConnected(200);
        },
        15000);
}

// A proxy server on 127.0.0.1 (Debian's tinyproxy or dante, or a SOCKS 5 server of our own
// that asks for a user and password, which dante checks only against system accounts),
// stopped with the object.
class ProxyServer {
public:
    enum Kind { Http, Socks, SocksWithLogin };
    ProxyServer(Kind kind, const QString& user = {}, const QString& password = {}) : m_port(freePort())
    {
        const QString config = m_dir.path() + "/proxy.conf";
        m_log = m_dir.path() + "/proxy.log";
        QStringList args;
        QString program;
        QByteArray text;
        if (kind == Http) {
            program = "tinyproxy";
            text = QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\nLogLevel Connect\n"
                                  "LogFile \"%2\"\nPidFile \"%3/tinyproxy.pid\"\n")
                       .arg(m_port)
                       .arg(m_log, m_dir.path())
                       .toUtf8();
            if (!user.isEmpty())
                text += QStringLiteral("BasicAuth %1 %2\n").arg(user, password).toUtf8();
            args = {"-d", "-c", config};
        } else if (kind == SocksWithLogin) {
            program = "/usr/bin/python3";
            args = {testsupport::sourceDir() + "/tools/servers/socks5_server.py",
                    "--port",
                    QString::number(m_port),
                    "--user",
                    user,
                    "--password",
                    password,
                    "--log",
                    m_log};
        } else {
            program = "danted";
            text = QStringLiteral("logoutput: %1\ninternal: 127.0.0.1 port = %2\nexternal: 127.0.0.1\n"
                                  "clientmethod: none\nsocksmethod: none\nuser.privileged: root\n"
                                  "user.unprivileged: nobody\n"
                                  "client pass { from: 127.0.0.1/32 to: 0.0.0.0/0 log: connect }\n"
                                  "socks pass { from: 127.0.0.1/32 to: 127.0.0.1/32 log: connect }\n")
                       .arg(m_log)
                       .arg(m_port)
                       .toUtf8();
            args = {"-f", config, "-N", "1", "-p", m_dir.path() + "/danted.pid"};
        }
        if (!text.isEmpty())
            testsupport::writeFile(config, text);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(program, args);
        m_ready = m_process.waitForStarted(10000) && listening(m_port);
    }
    ~ProxyServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }
    int port() const { return m_port; }
    QByteArray log() const { return testsupport::readFile(m_log); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_log;
    int m_port = 0;
    bool m_ready = false;
};

class ProxyUpload : public ::testing::Test {
protected:
    void SetUp() override { UserStore::setInstanceFile(home.path() + "/store.json"); }
    void TearDown() override { proxySettings() = ProxySettings(); }

    // Connects through the stored proxy and uploads; the outcome of the first step that fails.
    std::pair<Outcome, QString> publish(const TestFtpServer& server)
    {
        OneFileTarget target(local.path());
        PublishSession session(target);
        ServerProfileData p = testsupport::testSite(server);
        p.ItemName = "Site";
        p.Timeout = 10;
        const auto connected = testsupport::connectAndWait(session, p);
        if (connected.first != Outcome::Connected)
            return connected;
        return testsupport::uploadAndWait(session);
    }

    QTemporaryDir home;
    QTemporaryDir local;
};

} // namespace

// FTP through an HTTP proxy that tunnels with CONNECT and asks for a user and password, and
// through a SOCKS 5 server: the file arrives and the proxy saw the connection. A wrong proxy
// password, or a proxy that is not there, stops the upload: nothing ever goes out directly.
TEST_F(ProxyUpload, UploadsGoThroughTheStoredProxy)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    // As dante logs a destination: address and port joined by a dot.
    const QString target = "127.0.0.1." + QString::number(server.port());

    ProxyServer http(ProxyServer::Http, "proxyuser", "proxypw");
    ASSERT_TRUE(http.ready());
    proxySettings() =
        ProxySettings{"127.0.0.1", "proxyuser", "proxypw", QString::number(http.port()), "Web Standard"};
    const auto [through, message] = publish(server);
    EXPECT_EQ(through, Outcome::Published) << message.toStdString();
    EXPECT_TRUE(QFileInfo(server.root() + "/news.xml").isFile());
    EXPECT_TRUE(http.log().contains("CONNECT")) << http.log().toStdString();

    QFile::remove(server.root() + "/news.xml");
    proxySettings().password = "wrong";
    EXPECT_EQ(publish(server).first, Outcome::ConnectFailed);
    EXPECT_FALSE(QFileInfo(server.root() + "/news.xml").exists());

    ProxyServer socks(ProxyServer::Socks);
    ASSERT_TRUE(socks.ready());
    for (const char* type : {"Socks5", "Socks4"}) {
        QFile::remove(server.root() + "/news.xml");
        proxySettings() = ProxySettings{"127.0.0.1", "", "", QString::number(socks.port()), type};
        const auto [outcome, text] = publish(server);
        EXPECT_EQ(outcome, Outcome::Published) << type << ": " << text.toStdString();
        EXPECT_TRUE(QFileInfo(server.root() + "/news.xml").isFile()) << type;
    }
    EXPECT_TRUE(socks.log().contains(target.toUtf8())) << socks.log().toStdString();

    QFile::remove(server.root() + "/news.xml");
    const QString closed = QString::number(freePort());
    proxySettings() = ProxySettings{"127.0.0.1", "", "", closed, "Socks5"};
    const auto [absent, said] = publish(server);
    EXPECT_EQ(absent, Outcome::ConnectFailed);
    EXPECT_TRUE(said.contains("proxy 127.0.0.1:" + closed + ": nothing answers")) << said.toStdString();
    proxySettings().type = "Relay";
    const auto [relay, why] = publish(server);
    EXPECT_EQ(relay, Outcome::ConnectFailed);
    EXPECT_TRUE(why.contains("\"Relay\"")) << why.toStdString();
    EXPECT_FALSE(QFileInfo(server.root() + "/news.xml").exists());
}

// A proxy that asks for a user and password gets them: an HTTP proxy (CONNECT with Basic
// authentication) and a SOCKS 5 server (RFC 1929). The right password carries the upload; a
// wrong one stops it with a message that names the proxy and says what it refused.
TEST_F(ProxyUpload, TheProxysUserAndPasswordAreSent)
{
    TestFtpServer server;
    ASSERT_TRUE(server.start());
    struct Case {
        ProxyServer::Kind kind;
        const char* type;
        const char* password;
        bool arrives;
    };
    const Case cases[] = {
        {ProxyServer::Http, "Web Standard", "proxypw", true},
        {ProxyServer::Http, "Web Standard", "wrong", false},
        {ProxyServer::SocksWithLogin, "Socks5", "proxypw", true},
        {ProxyServer::SocksWithLogin, "Socks5", "wrong", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " with " + c.password);
        ProxyServer proxy(c.kind, "proxyuser", "proxypw");
        ASSERT_TRUE(proxy.ready());
        QFile::remove(server.root() + "/news.xml");
        const QString address = "127.0.0.1:" + QString::number(proxy.port());
        proxySettings() =
            ProxySettings{"127.0.0.1", "proxyuser", c.password, QString::number(proxy.port()), c.type};
        const auto [outcome, message] = publish(server);
        EXPECT_EQ(QFileInfo(server.root() + "/news.xml").isFile(), c.arrives);
        if (c.arrives) {
            EXPECT_EQ(outcome, Outcome::Published) << message.toStdString();
            const char* seen = c.kind == ProxyServer::Http ? "CONNECT" : "login: proxyuser";
            EXPECT_TRUE(proxy.log().contains(seen)) << proxy.log().toStdString();
            continue;
        }
        EXPECT_EQ(outcome, Outcome::ConnectFailed);
        EXPECT_TRUE(message.contains("proxy " + address)) << message.toStdString();
        EXPECT_TRUE(message.contains("refused the user name or password of the login \"proxyuser\""))
            << message.toStdString();
    }
}

// Through a proxy the server is reached through it alone: nothing connects to it directly
// ahead of the login, so a server that lets in only its first connection lets in the proxy's.
TEST_F(ProxyUpload, NothingReachesTheServerButThroughTheProxy)
{
    TestFtpServer::Options options;
    options.oneConnection = true;
    TestFtpServer server(options);
    ASSERT_TRUE(server.start());
    ProxyServer socks(ProxyServer::Socks);
    ASSERT_TRUE(socks.ready());
    proxySettings() = ProxySettings{"127.0.0.1", "", "", QString::number(socks.port()), "Socks5"};
    const auto [outcome, message] = publish(server);
    EXPECT_EQ(outcome, Outcome::Published) << message.toStdString();
    EXPECT_TRUE(QFileInfo(server.root() + "/news.xml").isFile());
}
