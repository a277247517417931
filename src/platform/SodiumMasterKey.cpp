/*
 * Wraps libsodium for password-protected secrets. FreshParams picks a random salt and the
 * interactive Argon2id limits, and Derive turns a password and those parameters into a secret-box
 * key. Seal and Open encrypt and decrypt text with that key. sodium_init runs once, on first need,
 * and its outcome is cached.
 */
#include "platform/SodiumMasterKey.h"

#include <sodium.h>

namespace sodiumkey {

namespace {

bool ensureSodium()
{
    // A function-local static runs the initialisation once even across threads, and every later
    // call returns the cached result.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

MasterKeyParams FreshParams()
{
    MasterKeyParams params;
    params.salt = QByteArray(crypto_pwhash_SALTBYTES, '\0');
    if (ensureSodium())
        randombytes_buf(params.salt.data(), size_t(params.salt.size()));
    params.opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    params.memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    return params;
}

std::optional<QByteArray> Derive(const QString& password, const MasterKeyParams& params)
{
    if (!ensureSodium())
        return std::nullopt;
    QByteArray text = password.toUtf8();
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    // The key has the secret-box size, so Derive's output goes straight to Seal and Open. The same
    // password and params give the same key.
    const int failed = crypto_pwhash(reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()),
                                     text.constData(), size_t(text.size()), bytes(params.salt),
                                     params.opsLimit, size_t(params.memLimit), crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(text.data(), size_t(text.size()));
    if (failed != 0) {
        sodium_memzero(key.data(), size_t(key.size()));
        return std::nullopt;
    }
    return key;
}

QString Seal(const QByteArray& key, const QString& plain)
{
    const QByteArray text = plain.toUtf8();
    // The box holds the nonce, then the MAC, then the ciphertext. With libsodium's 24-byte nonce
    // and 16-byte MAC, 5 bytes of text make a 45-byte box and 60 base64 characters.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(text), size_t(text.size()), nonce,
                          bytes(key));
    return QString::fromLatin1(box.toBase64());
}

std::optional<QString> Open(const QByteArray& key, const QString& sealed)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Strict base64 is required, and anything shorter than nonce plus MAC cannot hold even an
    // empty text. A wrong key or an altered box fails authentication below and also gives none.
    if (!decoded || decoded.decoded.size() < overhead)
        return std::nullopt;
    const QByteArray& box = decoded.decoded;
    const auto* nonce = bytes(box);
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, size_t(cipherSize), nonce,
                                   bytes(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

void Wipe(QByteArray& bytes)
{
    sodium_memzero(bytes.data(), size_t(bytes.size()));
}

} // namespace sodiumkey
