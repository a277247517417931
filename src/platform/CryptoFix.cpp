/*
 * Scrambles and unscrambles short texts with libsodium's secret box. The key text is hashed into a
 * box key, and each scramble draws a fresh random nonce, then joins the nonce, the authentication
 * tag and the ciphertext and writes them as Base64. Unscrambling splits that layout back apart. It
 * returns the empty text when the Base64 is malformed, too short, or fails authentication.
 */
#include "platform/CryptoFix.h"

#include <QByteArray>

#include <sodium.h>

namespace {

// Initialises libsodium once per process. The static is set on the first call and every later call
// returns that same result, so a failed initialisation is not tried again.
bool ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key text is hashed to the secret box's key size, so any key text works.
QByteArray deriveKey(const char* key)
{
    QByteArray derived(crypto_secretbox_KEYBYTES, '\0');
    const QByteArray keyText(key ? key : "");
    crypto_generichash(reinterpret_cast<unsigned char*>(derived.data()), derived.size(),
                       reinterpret_cast<const unsigned char*>(keyText.constData()), keyText.size(), nullptr,
                       0);
    return derived;
}

QString scrambleText(const QString& text, const QByteArray& key)
{
    const QByteArray plain = text.toUtf8();
    // The layout is the nonce, then the tag and ciphertext that crypto_secretbox_easy writes. A
    // 5-byte text gives 24 + 16 + 5 = 45 bytes before Base64.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return QString::fromLatin1(box.toBase64());
}

QString unscrambleText(const QString& text, const QByteArray& key)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Anything shorter than a nonce plus a tag cannot hold even an empty text. It is refused here,
    // before the size arithmetic below can go negative.
    if (!decoded || decoded.decoded.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return {};
    const QByteArray& box = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, cipherSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace

QString SodiumCryptoFix(const QString& text, const char* key, bool scramble)
{
    // An empty text comes back empty in both directions without touching libsodium. A failed
    // initialisation also gives the empty text.
    if (text.isEmpty() || !ensureSodium())
        return {};
    const QByteArray derived = deriveKey(key);
    return scramble ? scrambleText(text, derived) : unscrambleText(text, derived);
}
