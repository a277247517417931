/*
 * Reads a PEM certificate with OpenSSL through a memory BIO. The public key and the whole
 * certificate are each encoded to DER and fingerprinted, and the subject, issuer and validity
 * times are turned into the details text. The BIO and the certificate are held by unique_ptr, so
 * they are freed on every return path.
 */
#include "platform/PeerCertificate.h"

#include "platform/FtpNames.h"

#include <QDateTime>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <ctime>
#include <memory>

namespace {

// Turns an OpenSSL free function into a deleter type that unique_ptr can carry without any state.
template <auto Free> struct Deleter {
    template <typename T> void operator()(T* object) const { Free(object); }
};
using X509Ptr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

// The DER form an i2d_ function writes.
template <typename T, typename Encode> QByteArray Der(T* object, Encode encode)
{
    // Called with a null output, an i2d function only reports how many bytes it would write.
    const int size = encode(object, nullptr);
    if (size <= 0)
        return {};
    QByteArray der(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    // The i2d function moves out past what it wrote; a count that differs from the first call
    // gives an empty result.
    return encode(object, &out) == size ? der : QByteArray();
}

QString EntryText(const X509_NAME* name, int nid)
{
    // Starting at -1 finds the first entry with that nid; any later ones are ignored.
    const int at = X509_NAME_get_index_by_NID(name, nid, -1);
    if (at < 0)
        return {};
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, at)));
    if (length < 0)
        return {};
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    // The buffer was allocated by ASN1_STRING_to_UTF8 and must be freed by OpenSSL.
    OPENSSL_free(utf8);
    return text;
}

QString DisplayName(const X509_NAME* name)
{
    for (const int nid : {NID_commonName, NID_organizationName, NID_organizationalUnitName}) {
        QString text = EntryText(name, nid);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QString IsoTime(const ASN1_TIME* time)
{
    std::tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; the text is an ISO date-time
    // in UTC.
    const QDateTime utc(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    return utc.toString(Qt::ISODate);
}

} // namespace

PeerCertificate PeerCertificateFromPem(const QByteArray& pem)
{
    // The BIO reads the PEM bytes in place without copying them; pem outlives it, since both live
    // in this call.
    const BioPtr source(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    const X509Ptr certificate(source ? PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!certificate)
        return {};
    PeerCertificate peer;
    peer.key = FingerprintOf(Der(X509_get0_pubkey(certificate.get()), i2d_PUBKEY));
    peer.certificate = CertificateFingerprintOf(Der(certificate.get(), i2d_X509));
    // A missing name or time leaves only its part empty; the labels stay in the text.
    peer.details = "Subject: " + DisplayName(X509_get_subject_name(certificate.get())) +
                   "\nIssuer: " + DisplayName(X509_get_issuer_name(certificate.get())) + "\nValid from " +
                   IsoTime(X509_get0_notBefore(certificate.get())) + " to " +
                   IsoTime(X509_get0_notAfter(certificate.get()));
    return peer;
}
