#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FtpComponent;
class ServerProfileData;

// The e-mail style password anonymous logins send.
inline const char* const AnonymousPassword = "tickerine@example.com";
inline const char* const SiteNotFoundMessage = QT_TRANSLATE_NOOP(
    "PublishSession",
    "Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.");
inline const char* const LoginErrorMessage = QT_TRANSLATE_NOOP(
    "PublishSession", "Login Error: The Username and/or Password supplied are incorrect.\n\r"
                      "Please check your server settings and try again.");
// The server refused the login because the connection was not encrypted; the user name and
// password were not the problem.
inline const char* const EncryptionRequiredMessage = QT_TRANSLATE_NOOP(
    "PublishSession",
    "The server accepts logins only over an encrypted connection (FTP with SSL); the user name and "
    "password were not checked.");

// The host name without leading and trailing blanks and control characters.
QString cleanHostName(const QString& host);

// Sets the component up for a profile: host, credentials ("anonymous" only for an anonymous
// profile, else the trimmed user name and password), protocol, port, timeout and passive mode.
void applyProfile(FtpComponent& ftp, const QString& host, const QString& user, const QString& password,
                  int port, const ServerProfileData& profile);

// A command as the log shows it: any command starting with "PASS" hides what follows.
QString commandLogText(const QString& command);

// A refused login because the connection is not encrypted ("530 Non-anonymous sessions
// must use encryption.", "550 SSL/TLS required on the control channel."), which is no
// question of the user name or password.
bool demandsEncryption(quint16 code, const QString& replyText);

// One file of a run that did not arrive, and why.
struct UploadFailure {
    QString localPath;
    QString reason;
};

// "Upload failed: 1 of 5 files did not arrive." followed by one line per file: its name and
// the reason.
QStringList uploadFailureReport(const QList<UploadFailure>& failures, qsizetype fileCount);

// Puts a list of local files into the component's current remote folder under their temporary
// names (PutTemporaryFile), one after the other, each once the previous one is done. A file
// that fails does not stop the run; putting the files in place is the caller's step.
class UploadRun : public QObject {
    Q_OBJECT
public:
    explicit UploadRun(FtpComponent& ftp, QObject* parent = nullptr);

    // Starts uploading (false, and nothing happens, while a run is going already).
    bool start(const QStringList& localPaths);
    bool running() const { return m_running; }
    QList<UploadFailure> failures() const { return m_failed; }
    // The local paths that arrived under their temporary names.
    QStringList arrived() const { return m_arrived; }
    // Ends the run where it is: no further file is started and nothing more is reported.
    void cancel();

Q_SIGNALS:
    void fileStarted(int index, int count, const QString& localPath);
    void fileFinished(const QString& localPath, int errorCode, const QString& errorText);
    // Bytes of the current file and of the whole set; a file that failed counts as not sent.
    void progress(qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal);
    void finished(int failures);

private:
    void next();
    void handleDone(int code, const QString& text);
    void handleProgress(qint64 done, qint64 total);

    FtpComponent& m_ftp;
    QStringList m_paths;
    QList<UploadFailure> m_failed;
    QStringList m_arrived;
    int m_index = -1;
    bool m_running = false;
    qint64 m_setTotal = 0;
    qint64 m_setDoneBefore = 0; // bytes of the files that arrived
    qint64 m_fileSize = 0;
};
