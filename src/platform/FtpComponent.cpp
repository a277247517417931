/*
 * Runs FTP work on its own QThread through an FtpTransport worker while the caller stays on its
 * own thread. The worker and thread are made on the first Connect. Every later request is queued
 * to the worker with invokeMethod, carrying copies of the settings or paths it needs. The worker's
 * signals land in handleConnected, handleListed and handleDone, which keep m_state, m_remotePath,
 * m_items and the last error in step and then emit the public signals. A shared atomic stop flag
 * lets the caller's thread cut a running transfer short. Requests made while not connected fail
 * through a queued OnDone and never reach the worker.
 */
#include "platform/FtpComponent.h"

#include "platform/EarlyConnection.h"
#include "platform/Errors.h"
#include "platform/FtpTransport.h"
#include "platform/NetworkBackend.h"

namespace {

// One resolver serves the whole process and every component; the function-local static exists from
// its first use.
FtpComponent::Resolver& resolverSlot()
{
    static FtpComponent::Resolver slot;
    return slot;
}

} // namespace

FtpComponent::FtpComponent(QObject* parent)
    : QObject(parent), m_stop(std::make_shared<std::atomic<FtpStop>>(FtpStop::Run))
{}

FtpComponent::~FtpComponent()
{
    // No connect ever made a worker, so there is no thread to stop.
    if (!m_worker)
        return;
    // Stops a transfer under way at its next progress check, so the wait is short.
    m_stop->store(FtpStop::Quit);
    // The flag is stored before wake, so the worker finds Quit when woken. Then quit ends the
    // thread's event loop, and wait blocks until the thread has finished.
    m_worker->wake();
    m_thread.quit();
    m_thread.wait();
}

// The connection's thread and the network module are made on the first connect, not before:
// a component that never connects loads neither.
void FtpComponent::makeWorker()
{
    // The transport shares m_stop with this component. Connect catches the IoError this may raise,
    // and m_worker then stays null, so the next Connect tries again.
    m_worker = NetworkBackend::get().ftpTransport(m_stop);
    m_worker->moveToThread(&m_thread);
    // Deleting the worker on the thread's finished signal ties its lifetime to the thread that the
    // destructor ends.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &FtpTransport::connected, this, &FtpComponent::handleConnected);
    connect(m_worker, &FtpTransport::listed, this, &FtpComponent::handleListed);
    connect(m_worker, &FtpTransport::done, this, &FtpComponent::handleDone);
    connect(m_worker, &FtpTransport::reply, this, &FtpComponent::OnFTPReply);
    connect(m_worker, &FtpTransport::command, this, &FtpComponent::OnPreTranslateCommand);
    connect(m_worker, &FtpTransport::progress, this, &FtpComponent::OnProgress);
    // handleDone may already have set Disconnected for a lost connection, so OnDisconnected is
    // emitted only once.
    connect(m_worker, &FtpTransport::disconnected, this, [this] {
        if (m_state == Disconnected)
            return;
        m_state = Disconnected;
        Q_EMIT OnDisconnected();
    });
    m_thread.setObjectName("FtpComponent");
    m_thread.start();
}

void FtpComponent::setResolver(Resolver resolver)
{
    resolverSlot() = std::move(resolver);
}

FtpComponent::Resolver FtpComponent::resolver()
{
    return resolverSlot();
}

void FtpComponent::Connect()
{
    FtpSettings settings;
    settings.host = m_hostname;
    settings.login = m_login;
    settings.password = m_password;
    settings.protocol = m_protocol;
    settings.port = m_port;
    settings.passive = m_passive;
    settings.timeout = m_timeout;
    settings.proxy = m_proxy;
    settings.trusted = m_trusted;
    // A resolver set through setResolver replaces the system look-up. Its addresses travel with
    // the settings and mark them resolved, which also rules out the early connection below.
    if (const Resolver lookUp = resolver()) {
        settings.resolved = true;
        settings.addresses = lookUp(settings.host);
    }
    m_state = Connecting;
    m_peerFingerprint.clear();
    if (!m_worker) {
        // The server accepts and greets while the thread and the network module are made. Not
        // through a proxy: nothing may reach the server but through it.
        if (!settings.resolved && m_proxy.kind == FtpProxy::None)
            settings.early = EarlyConnection::open(settings.host, settings.port);
        try {
            makeWorker();
        } catch (const IoError& error) {
            // Reported like a connect that failed: after the caller's current event.
            m_moduleError = error.message();
            // handleConnected then sets Disconnected and emits OnConnected with this code.
            // GetErrorText returns m_moduleError for it.
            QMetaObject::invokeMethod(
                this, [this] { handleConnected(NetworkMissingError, m_moduleError, {}, {}, {}); },
                Qt::QueuedConnection);
            return;
        }
    }
    FtpTransport* worker = m_worker;
    // The settings are copied into the lambda. The worker lives on another thread, so the call is
    // queued there.
    QMetaObject::invokeMethod(m_worker, [worker, settings] { worker->connectTo(settings); });
}

void FtpComponent::Disconnect()
{
    if (m_state == Disconnected || !m_worker)
        return;
    // Only Run becomes StopTransfer; any other value already stored is left as it is.
    FtpStop running = FtpStop::Run;
    m_stop->compare_exchange_strong(running, FtpStop::StopTransfer);
    m_worker->wake();
    FtpTransport* worker = m_worker;
    QMetaObject::invokeMethod(m_worker, [worker] { worker->disconnectNow(); });
}

bool FtpComponent::RequireConnection()
{
    // Requests reach the worker only when Connected. Otherwise the failure arrives as OnDone with
    // NotConnectedError, queued so that no signal fires inside the caller's own call.
    if (m_state == Connected)
        return true;
    // Reported like any other result: after the caller's current event.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT OnDone(NotConnectedError, GetErrorText(NotConnectedError)); },
        Qt::QueuedConnection);
    return false;
}

void FtpComponent::PutFile(const QString& localPath, const QString& remoteName)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    // The folder is copied now, so a later change of m_remotePath does not move this upload.
    const QString folder = m_remotePath;
    QMetaObject::invokeMethod(m_worker, [worker, localPath, remoteName, folder] {
        // The last argument is true here and false in PutTemporaryFile; that is the only
        // difference between the two.
        worker->put(localPath, remoteName, folder, true);
    });
}

void FtpComponent::PutTemporaryFile(const QString& localPath, const QString& remoteName)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    const QString folder = m_remotePath;
    QMetaObject::invokeMethod(m_worker, [worker, localPath, remoteName, folder] {
        worker->put(localPath, remoteName, folder, false);
    });
}

void FtpComponent::PlaceFiles(const QStringList& remoteNames)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    const QString folder = m_remotePath;
    QMetaObject::invokeMethod(m_worker,
                              [worker, folder, remoteNames] { worker->place(folder, remoteNames); });
}

void FtpComponent::RemoveFiles(const QStringList& remoteNames)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    const QString folder = m_remotePath;
    QMetaObject::invokeMethod(m_worker,
                              [worker, folder, remoteNames] { worker->remove(folder, remoteNames); });
}

void FtpComponent::ListDir(const QString& path)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    // The path is joined onto the current remote folder. handleListed then adopts the folder the
    // worker reports back.
    const QString folder = JoinRemotePath(m_remotePath, path);
    QMetaObject::invokeMethod(m_worker, [worker, folder] { worker->list(folder); });
}

void FtpComponent::EnterDir(const QString& path)
{
    if (!RequireConnection())
        return;
    FtpTransport* worker = m_worker;
    const QString folder = JoinRemotePath(m_remotePath, path);
    QMetaObject::invokeMethod(m_worker, [worker, folder] { worker->enter(folder); });
}

void FtpComponent::Refresh()
{
    // Lists the current folder again through ListDir, so it also needs a connection.
    ListDir(m_remotePath);
}

QString FtpComponent::GetErrorText(int code) const
{
    switch (code) {
    case NoError:
        return {};
    case HostNotFoundError:
        return QStringLiteral("Host not found.");
    case UntrustedPeerError:
        return QStringLiteral("The server's certificate or host key is not trusted.");
    case NotConnectedError:
        return QStringLiteral("Not connected.");
    case ProxyLoginRefusedError:
        return QStringLiteral("The proxy refused its user name or password.");
    case ProxyUnreachableError:
        return QStringLiteral("The proxy could not be reached.");
    case ProxyFailedError:
        return QStringLiteral("The proxy could not reach the server.");
    case NetworkMissingError:
        return m_moduleError;
    default:
        // Any code not named here is turned into text by the network module.
        return NetworkBackend::get().ftpErrorText(code);
    }
}

void FtpComponent::handleConnected(int code, const QString& text, const QString& entryPath,
                                   const QString& fingerprint, const QString& details)
{
    // Details, error and fingerprint are stored before the code is checked, so they are kept on
    // failure too.
    m_peerDetails = details;
    m_lastError = code;
    m_peerFingerprint = fingerprint;
    if (code != NoError) {
        m_state = Disconnected;
        Q_EMIT OnConnected(code, text);
        return;
    }
    m_state = Connected;
    // On success, the worker's entry folder becomes the current folder and the previous listing is
    // dropped.
    m_remotePath = entryPath;
    m_items.clear();
    Q_EMIT OnConnected(code, text);
}

void FtpComponent::handleListed(int code, const QString& text, const QString& path, const QString& listing)
{
    // A failed listing is reported as OnDone through handleDone with connectionLost false, and the
    // folder and items stay as they were.
    if (code != NoError) {
        handleDone(code, text, false);
        return;
    }
    m_remotePath = path;
    m_items = ParseFtpListing(listing);
    Q_EMIT OnListItems(listing);
}

void FtpComponent::handleDone(int code, const QString& text, bool connectionLost)
{
    m_lastError = code;
    Q_EMIT OnDone(code, text);
    // OnDone comes before OnDisconnected when the connection was lost. The state check keeps the
    // worker's disconnected signal from emitting OnDisconnected a second time.
    if (connectionLost && m_state != Disconnected) {
        m_state = Disconnected;
        Q_EMIT OnDisconnected();
    }
}
