#pragma once

#include <QByteArray>
#include <QString>

// "SHA256:" + unpadded base64 of the SHA-256 of the key bytes, as OpenSSH shows host keys.
QString FingerprintOf(const QByteArray& keyBytes);

// The SHA-256 of a certificate's DER bytes as "openssl x509 -fingerprint -sha256" shows it:
// upper-case hexadecimal pairs joined by colons.
QString CertificateFingerprintOf(const QByteArray& der);

// A fingerprint as a user may type it, in the form the component compares: "SHA256:" +
// base64 (the public key's hash) stays as it is; a certificate's SHA-256 as openssl prints
// it ("sha256 Fingerprint=AB:CD:...", with or without the prefix, colons or letter case)
// becomes CertificateFingerprintOf's form. Anything else gives an empty text.
QString NormalizedFingerprint(const QString& text);

// The name an upload is written under until it is complete. Not a dot-file: some servers
// refuse to write those.
QString TemporaryUploadName(const QString& remoteName);
