/*
 * Checks that PeerCertificateFromPem agrees with Qt's own reading of the same PEM text on the key
 * fingerprint, the certificate fingerprint and the readable details. For each case, a helper runs
 * the openssl command-line tool to make a fresh self-signed certificate in a temporary folder. The
 * test then reads that certificate both ways and compares the results. Text that is not PEM must
 * give all three fields empty.
 */
#include "platform/FtpNames.h"
#include "platform/PeerCertificate.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

// A self-signed certificate from openssl with this subject and key.
QByteArray MakeCertificate(const QString& folder, const QString& subject, const QStringList& key)
{
    QProcess openssl;
    openssl.start("openssl", QStringList{"req", "-x509", "-nodes", "-days", "2", "-subj", subject, "-keyout",
                                         folder + "/key.pem", "-out", folder + "/cert.pem"} +
                                 key);
    // A failed start, a run longer than 60 seconds or a nonzero exit code all return an empty
    // array, and the caller's ASSERT_FALSE on the PEM then fails the test, naming the subject.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return {};
    QFile file(folder + "/cert.pem");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// What the trust question shows and stores is what Qt's own reading of the certificate gives,
// for an RSA and an EC key, with and without a common name.
TEST(PeerCertificate, ReadsWhatQtReadsFromTheSameCertificate)
{
    // name is the expected display name: the common name when the subject has one, else the
    // organization, else the organizational unit, as the three cases show.
    const struct {
        QString subject;
        QStringList key;
        QString name;
    } cases[] = {
        {"/CN=localhost/O=Example", {"-newkey", "rsa:2048"}, "localhost"},
        {"/O=Example Org/OU=Uploads",
         {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"},
         "Example Org"},
        {"/OU=Only Unit", {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"}, "Only Unit"},
    };
    for (const auto& each : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray pem = MakeCertificate(dir.path(), each.subject, each.key);
        ASSERT_FALSE(pem.isEmpty()) << qPrintable(each.subject);
        const QSslCertificate qt(pem, QSsl::Pem);
        const PeerCertificate peer = PeerCertificateFromPem(pem);
        // The expected key fingerprint is built independently here: SHA-256 of the DER public key,
        // base64 without trailing '=', prefixed "SHA256:". A 32-byte digest gives 43 base64
        // characters.
        const QByteArray keyDigest =
            QCryptographicHash::hash(qt.publicKey().toDer(), QCryptographicHash::Sha256);
        EXPECT_EQ(peer.key,
                  "SHA256:" + QString::fromLatin1(keyDigest.toBase64(QByteArray::OmitTrailingEquals)))
            << qPrintable(each.subject);
        EXPECT_EQ(peer.key, FingerprintOf(qt.publicKey().toDer())) << qPrintable(each.subject);
        EXPECT_EQ(peer.certificate, CertificateFingerprintOf(qt.toDer())) << qPrintable(each.subject);
        // Subject and issuer carry the same name because the certificate is self-signed, and both
        // dates are printed in UTC ISO form.
        EXPECT_EQ(peer.details, "Subject: " + each.name + "\nIssuer: " + each.name + "\nValid from " +
                                    qt.effectiveDate().toUTC().toString(Qt::ISODate) + " to " +
                                    qt.expiryDate().toUTC().toString(Qt::ISODate))
            << qPrintable(each.subject);
        // The expected name is also held against Qt's display name, so the table itself is checked
        // against Qt.
        EXPECT_EQ(qt.subjectDisplayName(), each.name);
    }
    const PeerCertificate none = PeerCertificateFromPem("not a certificate");
    EXPECT_TRUE(none.key.isEmpty() && none.certificate.isEmpty() && none.details.isEmpty());
}
