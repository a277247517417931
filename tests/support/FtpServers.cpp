/*
 * Runs one of the Python test servers as a child process serving a temporary folder. The
 * constructor makes the served root, and start() turns Options into script flags, launches python3
 * and reads the server's first output line to learn its port and possibly a fingerprint. For the
 * FTPS kinds, start() first makes a self-signed certificate with openssl and computes the
 * fingerprint from its public key. stop() kills the process, and the destructor calls it, so a
 * server does not outlive its object.
 */
#include "support/FtpServers.h"

#include "support/TestPaths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QSslCertificate>
#include <QSslKey>

namespace testsupport {

TestFtpServer::TestFtpServer(Options options) : m_options(std::move(options))
{
    // The temporary folder also holds the key and certificate files, so the served root is a
    // subfolder and those files stay out of the server's view.
    QDir(m_dir.path()).mkpath("root");
}

TestFtpServer::~TestFtpServer()
{
    stop();
}

QString TestFtpServer::root() const
{
    return m_dir.path() + "/root";
}

int TestFtpServer::protocol() const
{
    // Maps each Kind to the component's protocol code; the trailing return only covers a value
    // outside the enum.
    switch (m_options.kind) {
    case Ftp:
        return 0;
    case Sftp:
        return 1;
    case FtpsExplicit:
        return 3;
    case FtpsImplicit:
        return 4;
    }
    return 0;
}

QString TestFtpServer::certificatePath() const
{
    return m_dir.path() + "/cert.pem";
}

bool TestFtpServer::makeCertificate()
{
    QProcess openssl;
    // Makes a passphrase-free (-nodes) RSA key and a self-signed localhost certificate valid for
    // two days, written as key.pem and cert.pem, the paths start() hands to the server.
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                   "-keyout", m_dir.path() + "/key.pem", "-out", m_dir.path() + "/cert.pem"});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        m_error = "openssl: " + QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    const auto certificates = QSslCertificate::fromPath(m_dir.path() + "/cert.pem");
    if (certificates.isEmpty())
        return false;
    // Hashes the DER of the public key rather than the whole certificate and drops the base64
    // padding: a 32-byte digest gives 43 characters after "SHA256:".
    const QByteArray digest =
        QCryptographicHash::hash(certificates.first().publicKey().toDer(), QCryptographicHash::Sha256);
    m_fingerprint = "SHA256:" + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
    return true;
}

bool TestFtpServer::start()
{
    const QString servers = sourceDir() + "/tools/servers/";
    QStringList args;
    if (m_options.kind == Sftp) {
        args << servers + "sftp_server.py"
             << "--key" << m_dir.path() + "/host.key";
    } else {
        args << servers + "ftp_server.py";
        if (m_options.kind != Ftp) {
            if (!makeCertificate())
                return false;
            args << "--tls" << (m_options.kind == FtpsImplicit ? "implicit" : "explicit") << "--cert"
                 << m_dir.path() + "/cert.pem"
                 << "--key" << m_dir.path() + "/key.pem";
        }
        if (m_options.noOverwriteRename)
            args << "--no-overwrite-rename";
        if (m_options.readLimit > 0)
            args << "--read-limit" << QString::number(m_options.readLimit);
        if (m_options.refuseDotFiles)
            args << "--refuse-dot-files";
        if (m_options.quota > 0)
            args << "--quota" << QString::number(m_options.quota);
        if (m_options.requireTls)
            args << "--require-tls";
        if (m_options.refuseStat)
            args << "--refuse-stat";
        if (m_options.oneConnection)
            args << "--one-connection";
    }
    // The SFTP script gets only its key path, root and credentials; every other option applies to
    // the FTP script.
    args << "--root" << root() << "--user" << m_options.user << "--password" << m_options.password;
    m_process = std::make_unique<QProcess>();
    // Only stderr is forwarded; stdout stays with the QProcess so the LISTENING line can be read
    // below.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start("/usr/bin/python3", args);
    QDeadlineTimer deadline(30000);
    // Waits in 200 ms steps for a whole line, up to 30 s, and stops early if python3 exits; no
    // line at all fails the check below.
    while (!m_process->canReadLine() && !deadline.hasExpired() && m_process->state() != QProcess::NotRunning)
        m_process->waitForReadyRead(200);
    const QStringList words = QString::fromLatin1(m_process->readLine()).trimmed().split(' ');
    // Expects a line like "LISTENING 40123", optionally followed by a fingerprint as a third word.
    if (words.size() < 2 || words[0] != "LISTENING") {
        m_error = "the test server did not start";
        stop();
        return false;
    }
    m_port = words[1].toInt();
    // A fingerprint printed by the server replaces the one computed from the certificate.
    if (words.size() > 2)
        m_fingerprint = words[2];
    return true;
}

void TestFtpServer::stop()
{
    if (!m_process)
        return;
    // Killed rather than asked to quit, so clients see the connection drop; reset() makes
    // running() false and lets stop() be called again safely.
    m_process->kill();
    m_process->waitForFinished(5000);
    m_process.reset();
}

bool TestFtpServer::running() const
{
    return m_process && m_process->state() == QProcess::Running;
}

} // namespace testsupport
