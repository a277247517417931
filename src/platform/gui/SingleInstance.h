#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;
class QSocketNotifier;
class QWidget;

// Keeps a second copy of the program from running. The first instance holds a lock file and
// listens on a local socket, both in the user's runtime folder; a later start finds the lock,
// tells the first instance to bring its main window forward (and which file to open, when it
// was started with one), and learns that it must end without showing a window. A lock left behind by a
// crashed run belongs to a dead process and is taken over, so it never blocks the next start.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the guard's system-wide name; empty means defaultTitle() of the running program.
    explicit SingleInstance(const QString& name = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // The program file's name without folder, cut at its first dot, first letter upper case
    // and every later letter lower case ("/opt/tickerine.bin" gives "Tickerine").
    static QString defaultTitle(const QString& programFile);

    QString name() const { return m_name; }
    // Runs the check once. True: this is the first instance and holds the guard until it is
    // destroyed. False: another instance runs (and has been told), or the guard could not
    // be made; the caller ends without showing a window. fileToOpen (an absolute path, or
    // empty) goes to the running instance, which announces it with openRequested.
    bool tryToRun(const QString& fileToOpen = QString());
    bool isFirstInstance() const { return m_first; }

    // The window that the first instance restores, raises and activates on a later start.
    void setMainWindow(QWidget* window);

Q_SIGNALS:
    void anotherInstanceStarted();
    // A later start asked for this file; sent after the main window has come forward.
    void openRequested(const QString& path);

private:
    struct Connection;

    void listen();
    void onNewConnection();
    void onReadable(Connection* connection);
    void hangUp(Connection* connection);
    void bringMainWindowForward();
    void takeMessage(const QByteArray& line);
    bool notifyRunningInstance(const QString& fileToOpen) const;
    QString runtimePath(const QString& suffix) const;

    QString m_name;
    bool m_checked = false;
    bool m_first = false;
    std::unique_ptr<QLockFile> m_lock;
    // The listening socket (a Unix domain socket) and the later starts connected to it.
    int m_serverFd = -1;
    QString m_socketPath;
    QSocketNotifier* m_serverNotifier = nullptr; // child of this
    std::vector<std::unique_ptr<Connection>> m_connections;
    QPointer<QWidget> m_mainWindow;
};
