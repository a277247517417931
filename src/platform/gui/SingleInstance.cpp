#include "platform/gui/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One line from a later start: "activate", or "open " and the file's path, percent-encoded
// so that no byte of it ends the line.
const QByteArray activateMessage = "activate\n";
const QByteArray openPrefix = "open ";
constexpr int connectTimeoutMs = 2000;
// Room for the longest path Linux takes, percent-encoded (three bytes for each of its 4096).
constexpr qsizetype maxMessageBytes = 16 * 1024;

QByteArray messageFor(const QString& fileToOpen)
{
    if (fileToOpen.isEmpty())
        return activateMessage;
    return openPrefix + fileToOpen.toUtf8().toPercentEncoding() + '\n';
}

// A name that is safe as part of a file name.
QString fileSafe(const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.isLetterOrNumber() || c == '-' || c == '_' || c == '.') ? c : QChar('_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString findRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

const QString& runtimeFolder()
{
    static const QString folder = findRuntimeFolder();
    return folder;
}

// The socket address of a path; nullopt when the path does not fit.
std::optional<sockaddr_un> SocketAddress(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

// Linux frees the descriptor even when close is interrupted, so it is never retried.
void CloseFd(int fd)
{
    ::close(fd);
}

// Sends the whole message on a blocking socket; false when it could not.
bool SendAll(int fd, const QByteArray& message)
{
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

// One later start connected to the running instance, until it has sent its line.
struct SingleInstance::Connection {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray received;
};

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name.isEmpty() ? defaultTitle(QCoreApplication::applicationFilePath()) : name)
{}

SingleInstance::~SingleInstance()
{
    while (!m_connections.empty())
        hangUp(m_connections.back().get());
    if (m_serverFd >= 0) {
        delete m_serverNotifier;
        CloseFd(m_serverFd);
        // The socket file goes with the server, before the lock is released.
        QFile::remove(m_socketPath);
    }
}

QString SingleInstance::defaultTitle(const QString& programFile)
{
    QString title = QFileInfo(programFile).fileName();
    const qsizetype dot = title.indexOf('.');
    if (dot >= 0)
        title.truncate(dot);
    title = title.toLower();
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

QString SingleInstance::runtimePath(const QString& suffix) const
{
    return runtimeFolder() + '/' + fileSafe(m_name) + suffix;
}

bool SingleInstance::tryToRun(const QString& fileToOpen)
{
    if (m_checked)
        return m_first;
    m_checked = true;
    m_lock = std::make_unique<QLockFile>(runtimePath(".lock"));
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_first = true;
        listen();
        return true;
    }
    m_lock.reset();
    notifyRunningInstance(fileToOpen);
    return false;
}

void SingleInstance::listen()
{
    m_socketPath = runtimePath(".socket");
    const std::optional<sockaddr_un> address = SocketAddress(m_socketPath);
    if (!address)
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // We hold the lock, so a socket file that is still there was left by a crashed run.
    QFile::remove(m_socketPath);
    // Only this user may connect: the socket file is made with the socket's own mode.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(fd, 16) != 0) {
        CloseFd(fd);
        return;
    }
    ::chmod(address->sun_path, S_IRUSR | S_IWUSR);
    m_serverFd = fd;
    m_serverNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, &SingleInstance::onNewConnection);
}

void SingleInstance::onNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: none left; anything else: try again on the next event
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        Connection* raw = connection.get();
        connect(raw->notifier, &QSocketNotifier::activated, this, [this, raw] { onReadable(raw); });
        m_connections.push_back(std::move(connection));
    }
}

void SingleInstance::onReadable(Connection* connection)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest of the line comes later
        if (n <= 0) {
            hangUp(connection); // ended (or failed) before a whole line
            return;
        }
        connection->received.append(buffer, qsizetype(n));
        const qsizetype end = connection->received.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = connection->received.left(end + 1);
            hangUp(connection);
            if (line.size() <= maxMessageBytes + 1)
                takeMessage(line);
            return;
        }
        if (connection->received.size() > maxMessageBytes) {
            hangUp(connection); // no line of ours is that long
            return;
        }
    }
}

void SingleInstance::hangUp(Connection* connection)
{
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    CloseFd(connection->fd);
    std::erase_if(m_connections, [connection](const auto& each) { return each.get() == connection; });
}

void SingleInstance::takeMessage(const QByteArray& line)
{
    QString path;
    if (line.startsWith(openPrefix) && line.endsWith('\n'))
        path = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(openPrefix.size()).chopped(1)));
    else if (line != activateMessage)
        return;
    bringMainWindowForward();
    Q_EMIT anotherInstanceStarted();
    // Only a full path is taken: the later start made it absolute in its own working folder.
    if (!path.isEmpty() && QFileInfo(path).isAbsolute())
        Q_EMIT openRequested(path);
}

bool SingleInstance::notifyRunningInstance(const QString& fileToOpen) const
{
    const std::optional<sockaddr_un> address = SocketAddress(runtimePath(".socket"));
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A running instance that does not take the connection or the line in time is given up on.
    const timeval timeout{connectTimeoutMs / 1000, (connectTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                      SendAll(fd, messageFor(fileToOpen));
    CloseFd(fd);
    return sent;
}

void SingleInstance::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

void SingleInstance::bringMainWindowForward()
{
    QWidget* window = m_mainWindow.data();
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
