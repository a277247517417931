/*
 * Turns key and certificate bytes into the fingerprint texts the component compares, brings a
 * typed fingerprint into one of those forms, and names the temporary file an upload is written
 * under.
 */
#include "platform/FtpNames.h"

#include <QCryptographicHash>

QString FingerprintOf(const QByteArray& keyBytes)
{
    const QByteArray digest = QCryptographicHash::hash(keyBytes, QCryptographicHash::Sha256);
    return "SHA256:" + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

QString CertificateFingerprintOf(const QByteArray& der)
{
    const QByteArray hex = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper();
    return QString::fromLatin1(hex);
}

QString NormalizedFingerprint(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("SHA256:"))) {
        const QByteArray b64 = trimmed.mid(7).toLatin1();
        const auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        // Only a base64 text that decodes to exactly 32 bytes, a SHA-256 digest's size, is
        // accepted, and it is kept as typed.
        return decoded && decoded.decoded.size() == 32 ? trimmed : QString();
    }
    QString hex = trimmed;
    const qsizetype equals = hex.indexOf('=');
    if (equals >= 0) {
        // "sha256 Fingerprint=" (OpenSSL 3) or "SHA256 Fingerprint=" (older releases).
        if (!hex.left(equals).simplified().startsWith(QLatin1String("sha256 fingerprint"),
                                                      Qt::CaseInsensitive))
            return {};
        hex = hex.mid(equals + 1);
    }
    hex.remove(':');
    const QByteArray digest = QByteArray::fromHex(hex.toLatin1());
    // The round trip catches characters fromHex skips: a text with any non-hex character decodes
    // differently and is refused.
    if (hex.size() != 64 || digest.size() != 32 || digest.toHex() != hex.toLower().toLatin1())
        return {};
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

QString TemporaryUploadName(const QString& remoteName)
{
    return remoteName + QStringLiteral(".tickerine-part");
}
