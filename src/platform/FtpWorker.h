#pragma once

#include "platform/FtpProxy.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

class QFile;

typedef void CURL;
typedef void CURLM;
struct curl_slist;

// What one connection is made from; copied into the worker when the connect is asked for.
struct FtpSettings {
    QString host;
    QString login;
    QString password;
    int protocol = 0;
    int port = 21;
    bool passive = true;
    int timeout = 0; // seconds without an answer before giving up; 0 for the default
    QStringList trusted;
    FtpProxy proxy;
    bool resolved = false; // addresses were looked up beforehand (tests)
    QStringList addresses;
};

// What a TLS server showed: its certificate's fingerprint and its public key's.
struct PeerCertificate {
    QString key;
    QString certificate;
    QString details; // subject, issuer and validity, one per line
};

// How far the owner wants the worker to stop: StopTransfer ends the transfer under way (its
// partial file is still removed), Quit ends everything at once.
enum class FtpStop { Run, StopTransfer, Quit };

// The FTP component's half on its own thread: one libcurl handle whose cached connection
// is the session. Every operation ends with exactly one result signal.
class FtpWorker : public QObject {
    Q_OBJECT
public:
    explicit FtpWorker(std::shared_ptr<std::atomic<FtpStop>> stop);
    ~FtpWorker() override;

    void connectTo(const FtpSettings& settings);
    void disconnectNow();
    void list(const QString& folder);
    // place: renamed onto remoteName at once; else left under its temporary name for place().
    void put(const QString& localPath, const QString& remoteName, const QString& folder, bool place);
    // Renames each name's temporary file onto it, in the order given; stops at the first refusal.
    void place(const QString& folder, const QStringList& remoteNames);
    // Deletes these files of the folder, best effort: a refusal is no failure.
    void remove(const QString& folder, const QStringList& remoteNames);

    // Any thread: ends the wait for the network at once, so that a stop is seen without delay.
    void wake();

    // Called from libcurl's callbacks.
    void noteActivity() { m_activity = true; }
    void debugLine(int type, const QByteArray& data);
    bool aborted() const;
    void reportProgress(qint64 done, qint64 total);
    int checkHostKey(const QByteArray& key);

Q_SIGNALS:
    void connected(int code, const QString& text, const QString& entryPath, const QString& fingerprint,
                   const QString& peerDetails);
    void listed(int code, const QString& text, const QString& folder, const QString& listing);
    void done(int code, const QString& text, bool connectionLost);
    void reply(const QString& command, quint16 code, const QString& text);
    void command(const QString& command);
    void progress(qint64 done, qint64 total);
    void disconnected();

private:
    bool isTls() const;
    bool isSftp() const;
    QString baseUrl() const;
    QString folderUrl(const QString& folder) const;
    void applyBase();
    void applyProxy(CURL* handle) const;
    int proxyFailure(int code) const;
    int perform();
    CURLM* multiHandle();
    void closeSession();
    QString errorText(int code) const;
    QString failureText(int code) const;
    PeerCertificate probeCertificate();
    void trustListedCertificate();
    int runQuote(const QString& folder, const QStringList& commands);
    int upload(QFile& file, const QString& folder, const QString& temporary, const QString& remoteName,
               bool place);
    bool removeTemporary(const QString& folder, const QString& temporary);
    int placeOne(const QString& folder, const QString& temporary, const QString& remoteName);
    QStringList renameCommands(const QString& folder, const QString& from, const QString& to) const;
    QStringList deleteCommands(const QString& folder, const QString& name) const;

    std::shared_ptr<std::atomic<FtpStop>> m_stop;
    bool m_open = false;      // logged in, and not disconnected or lost since
    bool m_cleaning = false;  // removing a failed upload's temporary file
    bool m_activity = false;  // libcurl's last step sent, received or reported something
    QString m_errorReply;     // the server's last error reply during the current upload
    QString m_refusedCommand; // the command m_errorReply answered
    int m_renamed = 0;        // renames the server confirmed (RNTO answered 2xx) in this request
    CURL* m_curl = nullptr;
    CURLM* m_multi = nullptr; // replaced on the worker's thread only, under m_multiLock
    std::mutex m_multiLock;
    FtpSettings m_settings;
    QString m_lastCommand;
    QString m_fingerprint;
    QString m_peerDetails;
    curl_slist* m_resolve = nullptr;
    char m_errorBuffer[256] = {};
    qint64 m_lastProgressMs = 0;
};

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
