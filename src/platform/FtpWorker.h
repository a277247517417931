#pragma once

#include "platform/FtpNames.h"
#include "platform/FtpTransport.h"
#include "platform/PeerCertificate.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QFile;

typedef void CURL;
typedef void CURLM;
struct curl_slist;
struct curl_sockaddr;

// The FTP component's half on its own thread: one libcurl handle whose cached connection
// is the session. Every operation ends with exactly one result signal.
// No meta-object of its own: its signals are FtpTransport's, and one would be compiled with the
// layer's other classes and bring this class, and libcurl, into the program.
class FtpWorker : public FtpTransport {
public:
    explicit FtpWorker(std::shared_ptr<std::atomic<FtpStop>> stop);
    ~FtpWorker() override;

    void connectTo(const FtpSettings& settings) override;
    void disconnectNow() override;
    void list(const QString& folder) override;
    void enter(const QString& folder) override;
    void put(const QString& localPath, const QString& remoteName, const QString& folder, bool place) override;
    void place(const QString& folder, const QStringList& remoteNames) override;
    void remove(const QString& folder, const QStringList& remoteNames) override;
    void wake() override;

    // Called from libcurl's callbacks.
    void noteActivity() { m_activity = true; }
    void debugLine(int type, const QByteArray& data);
    bool aborted() const;
    void reportProgress(qint64 done, qint64 total);
    int checkHostKey(const QByteArray& key);
    int openSocket(int purpose, const curl_sockaddr* address);
    bool takenOver(int socket);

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
    bool m_open = false;                 // logged in, and not disconnected or lost since
    bool m_cleaning = false;             // removing a failed upload's temporary file
    bool m_activity = false;             // libcurl's last step sent, received or reported something
    QString m_errorReply;                // the server's last error reply during the current upload
    QString m_refusedCommand;            // the command m_errorReply answered
    int m_renamed = 0;                   // renames the server confirmed (RNTO answered 2xx) in this request
    std::optional<QStringList> m_status; // the reply to STAT, while one is awaited
    CURL* m_curl = nullptr;
    CURLM* m_multi = nullptr; // replaced on the worker's thread only, under m_multiLock
    std::mutex m_multiLock;
    FtpSettings m_settings;
    QString m_lastCommand;
    QString m_fingerprint;
    QString m_peerDetails;
    curl_slist* m_resolve = nullptr;
    std::shared_ptr<EarlyConnection> m_early; // until the login has connected
    int m_earlySocket = -1;                   // the early connection, taken over by the login
    char m_errorBuffer[256] = {};
    qint64 m_lastProgressMs = 0;
};
