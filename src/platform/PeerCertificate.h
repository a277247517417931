#pragma once

#include <QByteArray>
#include <QString>

// What a TLS server showed: its certificate's fingerprint and its public key's.
struct PeerCertificate {
    QString key;
    QString certificate;
    QString details; // subject, issuer and validity, one per line
};

// Reads one certificate in PEM form, as libcurl reports it ("Cert:"), with OpenSSL's libcrypto,
// which libcurl has loaded already. The key's fingerprint is taken over its DER
// SubjectPublicKeyInfo, the certificate's over its DER; a name is the common name, else the
// first organization, else the first organizational unit. All empty for text that is not a
// certificate.
PeerCertificate PeerCertificateFromPem(const QByteArray& pem);
