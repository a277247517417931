#pragma once

#include "platform/FtpProxy.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class EarlyConnection;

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
    // A connection to host and port opened beforehand, which the login takes over when it
    // leads where the login would connect.
    std::shared_ptr<EarlyConnection> early;
};

// How far the owner wants the worker to stop: StopTransfer ends the transfer under way (its
// partial file is still removed), Quit ends everything at once.
enum class FtpStop { Run, StopTransfer, Quit };

// The FTP component's connection on its own thread, made by the network module: every
// operation ends with exactly one result signal.
class FtpTransport : public QObject {
    Q_OBJECT
public:
    ~FtpTransport() override;

    virtual void connectTo(const FtpSettings& settings) = 0;
    virtual void disconnectNow() = 0;
    virtual void list(const QString& folder) = 0;
    // As list, reported by listed too, but without a data connection where the server tells the
    // folder's entries on the control connection.
    virtual void enter(const QString& folder) = 0;
    // place: renamed onto remoteName at once; else left under its temporary name for place().
    virtual void put(const QString& localPath, const QString& remoteName, const QString& folder,
                     bool place) = 0;
    // Renames each name's temporary file onto it, in the order given; stops at the first refusal.
    virtual void place(const QString& folder, const QStringList& remoteNames) = 0;
    // Deletes these files of the folder, best effort: a refusal is no failure.
    virtual void remove(const QString& folder, const QStringList& remoteNames) = 0;

    // Any thread: ends the wait for the network at once, so that a stop is seen without delay.
    virtual void wake() = 0;

Q_SIGNALS:
    void connected(int code, const QString& text, const QString& entryPath, const QString& fingerprint,
                   const QString& peerDetails);
    void listed(int code, const QString& text, const QString& folder, const QString& listing);
    void done(int code, const QString& text, bool connectionLost);
    void reply(const QString& command, quint16 code, const QString& text);
    void command(const QString& command);
    void progress(qint64 done, qint64 total);
    void disconnected();
};
