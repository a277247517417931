#pragma once

#include "publish/core/ServerProfileStore.h"

#include <QObject>
#include <QString>
#include <QStringList>

class FtpComponent;
class PublishTarget;
class UploadRun;

// One publish: connect to a site, enter its remote folder, upload the ticker's set and record
// where it went. The upload window shows its signals and the command line prints them; both
// decide by the outcome codes, never by the text.
//
// The set goes live whole or not at all: every file is uploaded under its temporary name
// first, then all are renamed into place in one short final step (the page and the settings
// file last). When a file fails, none is put in place and the temporary files are removed.
// Temporary files an earlier, killed run left in the folder are removed before the upload. A
// Flash player (.swf) already on the server is never replaced: the program ships none that works.
class PublishSession : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Connected,      // logged in, and the remote folder is open
        Published,      // every file is in place and the settings file records it
        PasswordNeeded, // the site has no password and is not anonymous
        BadHostName,    // the Host Name names no server
        HostNotFound,
        ConnectFailed,      // refused, timed out, or failed on the way
        LoginRefused,       // the server refused the user name or password
        EncryptionRequired, // the server wants an encrypted connection for the login
        Untrusted,          // first contact with a certificate or host key nobody trusted yet
        KeyChanged,         // the server shows another key than the one trusted for it
        FolderMissing,      // the remote folder cannot be opened; nothing was uploaded
        UploadFailed,       // a file did not arrive; the old set stays whole
        PlaceFailed,        // every file arrived but the server refused to put one in place
        RecordFailed,       // published, but the settings file could not be written
        NotConnected,
        Busy,
        ProxyPasswordNeeded, // the proxy has a login and no password: not saved, or not given yet
    };
    Q_ENUM(Outcome)
    enum class LogKind { Plain, Command, Reply, Progress, Failure };
    Q_ENUM(LogKind)

    explicit PublishSession(PublishTarget& target, QObject* parent = nullptr);
    ~PublishSession() override;

    // An upload-only session (the command line's) shows no remote folder: it opens the folder
    // for uploading (FtpComponent::EnterDir), which spares the listing where the server tells
    // the folder's entries otherwise, and once the set is in place it ends the connection
    // while the record is written. Set before connectTo.
    void setUploadOnly(bool uploadOnly) { m_uploadOnly = uploadOnly; }
    // Connects to the site the profile names (host, user, password, port, protocol, folder,
    // timeout); connectFinished follows. extraTrusted: fingerprints trusted for this run only.
    void connectTo(const ServerProfileData& profile, const QStringList& extraTrusted = {});
    // Lists a folder (absolute, or relative to the current one); it becomes the upload target.
    void openFolder(const QString& path);
    // Uploads the set into the current remote folder; uploadFinished follows. False (and
    // uploadFinished with NotConnected or Busy) when it cannot start.
    bool upload();
    // Ends the run or connection where it is; the files of the run are not put in place and
    // its temporary files are removed, best effort. No outcome follows.
    void cancel();

    bool connected() const;
    bool uploading() const { return m_phase >= Phase::Cleaning; }
    QString remoteFolder() const;
    const ServerProfileData& profile() const { return m_profile; }
    // What the server showed when the outcome was Untrusted or KeyChanged.
    QString peerFingerprint() const;
    // The fingerprints trusted for this host and port before the connect.
    QStringList trustedBefore() const { return m_trustedBefore; }
    FtpComponent& component() const { return *m_ftp; }

    // The server's host key or certificate fingerprint accepted from now on for the site.
    void trustPeer(bool replaceOthers);

Q_SIGNALS:
    void logLine(const QString& text, PublishSession::LogKind kind);
    void connectFinished(PublishSession::Outcome outcome, const QString& message);
    void folderListed(const QString& path);
    void fileStarted(int index, int count, const QString& localPath);
    // Bytes of the whole set, and the time the run has taken so far.
    void progress(qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal, qint64 elapsedMs);
    void uploadFinished(PublishSession::Outcome outcome, const QString& message);

private:
    enum class Phase { Idle, Connecting, Entering, Connected, Cleaning, Uploading, Discarding, Placing };

    void handleConnected(int code, const QString& text);
    void handleReply(quint16 code, const QString& text);
    void handleListed();
    void handleDone(int code, const QString& text);
    void runFinished(int failures);
    void placed(int code, const QString& text);
    void finishUpload(Outcome outcome, const QString& message);
    void failConnect(Outcome outcome, const QString& message);
    Outcome connectOutcome(int code) const;
    QString connectMessage(Outcome outcome, int code, const QString& text) const;
    QStringList temporaryNames() const;
    bool readHostName();

    PublishTarget& m_target;
    FtpComponent* m_ftp = nullptr;
    UploadRun* m_run = nullptr;
    ServerProfileData m_profile;
    QStringList m_trustedBefore;
    QStringList m_files;
    QString m_loginReply;
    QString m_failure;
    QString m_keptPlayer; // the Flash player left as the server has it
    Outcome m_pendingOutcome = Outcome::UploadFailed;
    Phase m_phase = Phase::Idle;
    bool m_uploadOnly = false;
    qint64 m_startedMs = 0;
};

// The order in which the files of a set are put in place: the settings file and the page
// (the first two of UploadFileList) last, the settings file at the very end.
QStringList placingOrder(const QStringList& remoteNames);
