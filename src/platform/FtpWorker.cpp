#include "platform/FtpWorker.h"

#include "platform/EarlyConnection.h"
#include "platform/FtpComponent.h"
#include "platform/FtpListing.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

#include <sys/socket.h>

namespace {

// The fingerprint (SHA-256 of the key) as the TLS pin option wants it.
QString pinOf(const QString& fingerprint)
{
    QString b64 = fingerprint.mid(QStringLiteral("SHA256:").size());
    while (b64.size() % 4)
        b64 += '=';
    return "sha256//" + b64;
}

int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* worker = static_cast<FtpWorker*>(user);
    worker->noteActivity();
    // The transferred bytes pass through here too; only the conversation is wanted.
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT && type != CURLINFO_TEXT)
        return 0;
    worker->debugLine(type, QByteArray(data, qsizetype(size)));
    return 0;
}

int progressCallback(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* worker = static_cast<FtpWorker*>(user);
    if (worker->aborted())
        return 1;
    worker->reportProgress(ulnow, ultotal);
    return 0;
}

size_t readCallback(char* buffer, size_t size, size_t count, void* user)
{
    const size_t room = size * count;
    const qint64 n = static_cast<QFile*>(user)->read(buffer, qint64(room));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

size_t writeCallback(char* data, size_t size, size_t count, void* user)
{
    const size_t bytes = size * count;
    static_cast<QByteArray*>(user)->append(data, qsizetype(bytes));
    return bytes;
}

curl_socket_t openSocketCallback(void* user, curlsocktype purpose, curl_sockaddr* address)
{
    return static_cast<FtpWorker*>(user)->openSocket(int(purpose), address);
}

int socketOptionsCallback(void* user, curl_socket_t socket, curlsocktype)
{
    return static_cast<FtpWorker*>(user)->takenOver(socket) ? CURL_SOCKOPT_ALREADY_CONNECTED
                                                            : CURL_SOCKOPT_OK;
}

int hostKeyCallback(void* user, int, const char* key, size_t length)
{
    return static_cast<FtpWorker*>(user)->checkHostKey(QByteArray(key, qsizetype(length)));
}

// libcurl asks with these and falls back to the older commands when they are refused; their
// refusal is no reason for a failure.
bool isProbeCommand(const QString& command)
{
    return command.startsWith(QLatin1String("EPSV")) || command.startsWith(QLatin1String("EPRT"));
}

// libcurl's notes on its own connection handling, which tell a user nothing about the server.
bool isCurlHousekeeping(const QString& line)
{
    static const char* const notes[] = {
        "Trying ",     "Connected to ",     "public key: NULL", "Found bundle",       "Re-using existing",
        "left intact", "We are completely", "Sending quote",    "Closing connection", "Initialized password",
        "Hostname ",   "Expire in",         "Mark bundle",      "Added connection",   "Can not multiplex"};
    return std::any_of(std::begin(notes), std::end(notes),
                       [&](const char* note) { return line.contains(QLatin1String(note)); });
}

// A pin no key matches: with it the handshake fails before anything else is sent.
const char* const NoKeyPin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// Errors after which the session is gone and the next operation would have to log in again.
bool connectionLost(int code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_SSH:
    case CURLE_SSL_CONNECT_ERROR:
        return true;
    default:
        return false;
    }
}

QString encodedPath(const QString& folder)
{
    QString out;
    for (const QString& part : folder.split('/', Qt::SkipEmptyParts))
        out += QString::fromLatin1(QUrl::toPercentEncoding(part)) + '/';
    return out;
}

QString quoted(const QString& path)
{
    return '"' + QString(path).replace('"', "\\\"") + '"';
}

struct SList {
    curl_slist* list = nullptr;
    explicit SList(const QStringList& items)
    {
        for (const QString& item : items)
            list = curl_slist_append(list, item.toUtf8().constData());
    }
    ~SList() { curl_slist_free_all(list); }
    SList(const SList&) = delete;
    SList& operator=(const SList&) = delete;
};

} // namespace

FtpWorker::FtpWorker(std::shared_ptr<std::atomic<FtpStop>> stop) : m_stop(std::move(stop))
{
    m_curl = curl_easy_init();
}

bool FtpWorker::aborted() const
{
    // Removing a stopped upload's partial file is the one thing a stop lets finish.
    const FtpStop stop = m_stop->load();
    return m_cleaning ? stop == FtpStop::Quit : stop != FtpStop::Run;
}

FtpWorker::~FtpWorker()
{
    curl_multi_cleanup(m_multi);
    curl_easy_cleanup(m_curl);
    curl_slist_free_all(m_resolve);
}

bool FtpWorker::isTls() const
{
    return m_settings.protocol >= FtpComponent::ProtocolFtpsControl;
}

bool FtpWorker::isSftp() const
{
    return m_settings.protocol == FtpComponent::ProtocolSftp;
}

QString FtpWorker::baseUrl() const
{
    const QString scheme = isSftp()                                                    ? "sftp"
                           : m_settings.protocol == FtpComponent::ProtocolFtpsImplicit ? "ftps"
                                                                                       : "ftp";
    QUrl url;
    url.setScheme(scheme);
    url.setHost(m_settings.host);
    url.setPort(m_settings.port);
    return url.toString(QUrl::FullyEncoded);
}

// FTP paths in a URL are relative to the login folder unless the first step is "%2F".
QString FtpWorker::folderUrl(const QString& folder) const
{
    return baseUrl() + (isSftp() ? "/" : "/%2F") + encodedPath(folder);
}

void FtpWorker::applyBase()
{
    curl_easy_reset(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    m_errorBuffer[0] = 0;
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    // The profile's Timeout bounds both the connect and a transfer that stalls.
    const long timeout = m_settings.timeout > 0 ? long(m_settings.timeout) : 30L;
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, m_settings.timeout > 0 ? timeout : 60L);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    if (m_cleaning) {
        // Tidying up after a failure must not hold up what comes next for long.
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 10L);
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, 20L);
    }
    if (m_resolve)
        curl_easy_setopt(m_curl, CURLOPT_RESOLVE, m_resolve);
    if (m_early) {
        curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETFUNCTION, openSocketCallback);
        curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_SOCKOPTFUNCTION, socketOptionsCallback);
        curl_easy_setopt(m_curl, CURLOPT_SOCKOPTDATA, this);
    }
    applyProxy(m_curl);
    if (!m_settings.login.isEmpty()) {
        curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_settings.login.toUtf8().constData());
        curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
    }
    if (isSftp()) {
        curl_easy_setopt(m_curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(m_curl, CURLOPT_SSH_HOSTKEYFUNCTION, hostKeyCallback);
        curl_easy_setopt(m_curl, CURLOPT_SSH_HOSTKEYDATA, this);
        return;
    }
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    if (!m_settings.passive)
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-");
    if (!isTls())
        return;
    const bool controlOnly = m_settings.protocol == FtpComponent::ProtocolFtpsControl;
    curl_easy_setopt(m_curl, CURLOPT_USE_SSL, long(controlOnly ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
    // With TLS 1.3 on a resumed data connection the tail of an upload can be lost while the
    // transfer is still reported complete (seen with libcurl 7.88 from the second file of a
    // session on); TLS 1.2 does not lose it.
    curl_easy_setopt(m_curl, CURLOPT_SSLVERSION,
                     long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    if (m_settings.trusted.isEmpty())
        return; // the system's trust store and the host name decide
    // A certificate the user accepted is pinned: only its key is accepted, whoever signed it.
    QStringList pins;
    for (const QString& fingerprint : m_settings.trusted)
        if (fingerprint.startsWith(QLatin1String("SHA256:")))
            pins << pinOf(fingerprint);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(m_curl, CURLOPT_PINNEDPUBLICKEY,
                     pins.isEmpty() ? NoKeyPin : pins.join(';').toUtf8().constData());
}

// Every connection of the session, the control and the data connections alike, goes through
// the proxy; without one, libcurl's own proxy variables are not looked at either.
void FtpWorker::applyProxy(CURL* handle) const
{
    const FtpProxy& proxy = m_settings.proxy;
    if (proxy.kind == FtpProxy::None || proxy.host.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        return;
    }
    long type = CURLPROXY_HTTP;
    switch (proxy.kind) {
    case FtpProxy::Socks4:
        type = CURLPROXY_SOCKS4;
        break;
    case FtpProxy::Socks4a:
        type = CURLPROXY_SOCKS4A;
        break;
    case FtpProxy::Socks5:
        type = CURLPROXY_SOCKS5_HOSTNAME;
        break;
    default:
        // FTP through an HTTP proxy only works as a tunnel: CONNECT, then FTP inside it.
        curl_easy_setopt(handle, CURLOPT_HTTPPROXYTUNNEL, 1L);
        break;
    }
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.host.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PROXYTYPE, type);
    if (proxy.port > 0)
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, long(proxy.port));
    if (!proxy.user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxy.user.toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxy.password.toUtf8().constData());
    }
}

// Certificate fingerprints cannot be pinned as they are: when the server's certificate is
// one of them, its key is trusted for this session.
void FtpWorker::trustListedCertificate()
{
    const bool anyCertificate =
        std::any_of(m_settings.trusted.cbegin(), m_settings.trusted.cend(),
                    [](const QString& f) { return !f.startsWith(QLatin1String("SHA256:")); });
    if (!isTls() || !anyCertificate)
        return;
    const PeerCertificate peer = probeCertificate();
    if (!peer.key.isEmpty() && m_settings.trusted.contains(peer.certificate))
        m_settings.trusted << peer.key;
}

// Runs the handle through a multi handle of our own, which keeps the session's connection
// between operations. After a step that did something, the next step runs at once: libcurl
// 7.88 can end a step having decided to open an FTP data connection without starting it,
// and without a socket or timer to wake it, and would otherwise sit out its poll's full
// second. Only a step that did nothing waits, until a socket is ready, libcurl's own next
// timeout comes, or wake() is called.
int FtpWorker::perform()
{
    m_lastProgressMs = 0;
    CURLM* multi = multiHandle();
    curl_multi_add_handle(multi, m_curl);
    int running = 1;
    while (running) {
        m_activity = false;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running && !m_activity)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int result = CURLE_RECV_ERROR;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl)
            result = int(message->data.result);
    curl_multi_remove_handle(multi, m_curl);
    return result;
}

CURLM* FtpWorker::multiHandle()
{
    const std::lock_guard<std::mutex> lock(m_multiLock);
    if (!m_multi)
        m_multi = curl_multi_init();
    return m_multi;
}

void FtpWorker::wake()
{
    const std::lock_guard<std::mutex> lock(m_multiLock);
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

void FtpWorker::closeSession()
{
    // Cleaning the handles closes the cached connection (FTP sends QUIT first).
    {
        const std::lock_guard<std::mutex> lock(m_multiLock);
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
    curl_easy_cleanup(m_curl);
    m_curl = curl_easy_init();
}

// A failed connect through a proxy, told apart by where it stopped: at the proxy's login, at
// the proxy itself, or between the proxy and the server. Other failures keep their code.
int FtpWorker::proxyFailure(int code) const
{
    long connectReply = 0;
    curl_easy_getinfo(m_curl, CURLINFO_HTTP_CONNECTCODE, &connectReply);
    if (connectReply == 401 || connectReply == 407)
        return FtpComponent::ProxyLoginRefusedError;
    if (connectReply >= 300)
        return FtpComponent::ProxyFailedError;
    long socksError = CURLPX_OK;
    curl_easy_getinfo(m_curl, CURLINFO_PROXY_ERROR, &socksError);
    switch (socksError) {
    case CURLPX_OK:
        break;
    case CURLPX_USER_REJECTED:
    case CURLPX_NO_AUTH:
    case CURLPX_LONG_USER:
    case CURLPX_LONG_PASSWD:
        return FtpComponent::ProxyLoginRefusedError;
    case CURLPX_REQUEST_FAILED: // SOCKS 4's only refusal, for a user as for a server
    default:
        return FtpComponent::ProxyFailedError;
    }
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_PROXY)
        return FtpComponent::ProxyUnreachableError;
    return code;
}

// The server's own words when it refused something, else libcurl's account of the failure.
QString FtpWorker::failureText(int code) const
{
    return m_errorReply.isEmpty() ? errorText(code) : m_errorReply;
}

QString FtpWorker::errorText(int code) const
{
    if (code == CURLE_COULDNT_RESOLVE_HOST)
        return QStringLiteral("Host not found.");
    if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH)
        return QStringLiteral("The server's certificate or host key is not trusted.");
    const QString detail = QString::fromUtf8(m_errorBuffer);
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(CURLcode(code))) : detail;
}

void FtpWorker::debugLine(int type, const QByteArray& data)
{
    for (QString line : QString::fromUtf8(data).split('\n', Qt::SkipEmptyParts)) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (type == CURLINFO_HEADER_OUT) {
            m_lastCommand = line;
            Q_EMIT command(line);
        } else if (type == CURLINFO_HEADER_IN) {
            const auto code = quint16(line.left(3).toUInt());
            if (m_status && m_lastCommand.startsWith(QLatin1String("STAT"))) {
                // A status listing is kept for the folder's entries; the log shows its first
                // and last lines, as it shows no listing.
                const bool first = m_status->isEmpty();
                m_status->append(line);
                const bool last = code >= 100 && (line.size() == 3 || line.at(3) == ' ');
                if (!first && !last)
                    continue;
            }
            if (code >= 400 && !m_cleaning && !isProbeCommand(m_lastCommand)) {
                m_errorReply = line;
                m_refusedCommand = m_lastCommand;
            }
            // The last line of a reply ("250 ...", not "250-...") ends the command.
            const bool last = line.size() <= 3 || line.at(3) == ' ';
            if (last && code >= 200 && code < 300 && m_lastCommand.startsWith(QLatin1String("RNTO ")))
                ++m_renamed;
            Q_EMIT reply(m_lastCommand, code, line);
        } else if (type == CURLINFO_TEXT && isSftp() && !isCurlHousekeeping(line)) {
            // SFTP has no text conversation; libcurl's account of its steps stands in.
            Q_EMIT reply(m_lastCommand, 0, line);
        }
    }
}

void FtpWorker::reportProgress(qint64 done, qint64 total)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (total <= 0 || (now - m_lastProgressMs < 100 && done < total))
        return;
    m_lastProgressMs = now;
    Q_EMIT progress(done, total);
}

namespace {

// libcurl 7.88 connects a socket it was told is connected once more. Linux answers that with
// success for a socket whose own connect was never confirmed by a second call (as the early
// connection's is); other systems refuse it, and the login would fail.
bool TakesConnectedSockets()
{
#if defined(Q_OS_LINUX)
    return true;
#else
    const unsigned version = curl_version_info(CURLVERSION_NOW)->version_num;
    return version < 0x075800 || version >= 0x080000;
#endif
}

// How long the login waits for the early connection's handshake before it connects itself: the
// time libcurl gives one address before it also tries the next, so that an address that does
// not answer (a broken IPv6 route) delays the login by no more than that.
constexpr int EarlyWaitMs = 200;

} // namespace

// The login's connection: the early one when it leads to the address libcurl chose and is
// connected in time; otherwise a socket of its own.
int FtpWorker::openSocket(int purpose, const curl_sockaddr* address)
{
    if (const std::shared_ptr<EarlyConnection> early = std::exchange(m_early, nullptr);
        early && purpose == CURLSOCKTYPE_IPCXN && TakesConnectedSockets()) {
        early->wait(EarlyWaitMs);
        m_earlySocket = early->take(&address->addr, address->addrlen);
        if (m_earlySocket >= 0)
            return m_earlySocket;
    }
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

bool FtpWorker::takenOver(int socket)
{
    return socket >= 0 && std::exchange(m_earlySocket, -1) == socket;
}

int FtpWorker::checkHostKey(const QByteArray& key)
{
    const QString fingerprint = FingerprintOf(key);
    if (m_settings.trusted.contains(fingerprint))
        return CURLKHMATCH_OK;
    m_fingerprint = fingerprint;
    return CURLKHMATCH_MISMATCH;
}

// Learns which certificate an untrusted TLS server shows without logging in: a pin that
// no key can match ends the handshake before any credentials are sent.
PeerCertificate FtpWorker::probeCertificate()
{
    CURL* probe = curl_easy_init();
    curl_easy_setopt(probe, CURLOPT_URL, (baseUrl() + "/").toUtf8().constData());
    curl_easy_setopt(probe, CURLOPT_NOBODY, 1L);
    if (m_resolve)
        curl_easy_setopt(probe, CURLOPT_RESOLVE, m_resolve);
    applyProxy(probe);
    curl_easy_setopt(probe, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(probe, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(probe, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(probe, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(probe, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(probe, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(probe, CURLOPT_PINNEDPUBLICKEY, NoKeyPin);
    curl_easy_perform(probe);
    PeerCertificate peer;
    curl_certinfo* info = nullptr;
    if (curl_easy_getinfo(probe, CURLINFO_CERTINFO, &info) == CURLE_OK && info && info->num_of_certs > 0) {
        for (curl_slist* item = info->certinfo[0]; item; item = item->next) {
            const QByteArray field(item->data);
            if (!field.startsWith("Cert:"))
                continue;
            peer = PeerCertificateFromPem(field.mid(5));
        }
    }
    curl_easy_cleanup(probe);
    return peer;
}

void FtpWorker::connectTo(const FtpSettings& settings)
{
    m_stop->store(FtpStop::Run);
    closeSession();
    m_settings = settings;
    m_fingerprint.clear();
    m_peerDetails.clear();
    curl_slist_free_all(m_resolve);
    m_resolve = nullptr;
    if (settings.resolved) {
        if (settings.addresses.isEmpty()) {
            Q_EMIT connected(CURLE_COULDNT_RESOLVE_HOST, errorText(CURLE_COULDNT_RESOLVE_HOST), {}, {}, {});
            return;
        }
        const QString entry =
            settings.host + ':' + QString::number(settings.port) + ':' + settings.addresses.join(',');
        m_resolve = curl_slist_append(nullptr, entry.toUtf8().constData());
    }
    trustListedCertificate();
    m_early = std::exchange(m_settings.early, nullptr);
    applyBase();
    curl_easy_setopt(m_curl, CURLOPT_URL, (baseUrl() + (isSftp() ? "/~/" : "/")).toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    int code = perform();
    m_early.reset(); // closed unless the login took it over
    m_earlySocket = -1;
    if (isTls() && (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH)) {
        const PeerCertificate peer = probeCertificate();
        m_fingerprint = peer.key;
        m_peerDetails = peer.details;
        code = CURLE_PEER_FAILED_VERIFICATION;
    }
    if (isSftp() && !m_fingerprint.isEmpty())
        code = CURLE_PEER_FAILED_VERIFICATION;
    if (code != CURLE_OK && m_settings.proxy.kind != FtpProxy::None)
        code = proxyFailure(code);
    QString entryPath;
    if (code == CURLE_OK) {
        char* path = nullptr;
        curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &path);
        entryPath = path ? QString::fromUtf8(path) : QStringLiteral("/");
        if (!entryPath.startsWith('/'))
            entryPath.prepend('/');
    }
    m_open = code == CURLE_OK;
    Q_EMIT connected(code, code == CURLE_OK ? QString() : errorText(code), entryPath, m_fingerprint,
                     m_peerDetails);
}

void FtpWorker::disconnectNow()
{
    closeSession();
    m_open = false;
    // A stop asked for before this disconnect is done with; one to quit stays.
    FtpStop stopping = FtpStop::StopTransfer;
    m_stop->compare_exchange_strong(stopping, FtpStop::Run);
    Q_EMIT disconnected();
}

void FtpWorker::list(const QString& folder)
{
    if (!m_open) {
        // Asked for before a disconnect that came first: it must not log in again.
        Q_EMIT listed(int(FtpComponent::NotConnectedError), QStringLiteral("Not connected."), folder, {});
        return;
    }
    QByteArray listing;
    m_errorReply.clear();
    applyBase();
    curl_easy_setopt(m_curl, CURLOPT_URL, folderUrl(folder).toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, writeCallback);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &listing);
    const int code = perform();
    Q_EMIT listed(code, code == CURLE_OK ? QString() : failureText(code), folder,
                  code == CURLE_OK ? QString::fromUtf8(listing) : QString());
}

namespace {

// The folder's listing from a reply to "STAT <folder>" ("213-Status of ...", "ls -l" lines,
// "213 End of status."), when the server gave one that reads whole: a multi-line reply with a
// file or folder status code. Anything else (a refusal, the server's own status, lines of
// another form) gives none.
std::optional<QString> statusListing(const QStringList& reply)
{
    if (reply.size() < 2)
        return std::nullopt;
    const QString& first = reply.first();
    const QString& last = reply.last();
    const bool fileOrFolderStatus =
        first.startsWith(QLatin1String("212-")) || first.startsWith(QLatin1String("213-"));
    if (!fileOrFolderStatus || !last.startsWith(first.left(3)))
        return std::nullopt;
    const QString body = reply.mid(1, reply.size() - 2).join('\n');
    if (!ParseWholeFtpListing(body))
        return std::nullopt;
    return body;
}

} // namespace

// The folder's entries without a data connection: one request changes into the folder, which
// fails for a folder that cannot be opened as a listing does, and asks for its status. A server
// that gives no status listing it can be read from is asked for the listing itself.
void FtpWorker::enter(const QString& folder)
{
    if (!m_open || isSftp()) {
        list(folder); // SFTP lists on its one connection anyway
        return;
    }
    m_errorReply.clear();
    m_status.emplace();
    QString url = folderUrl(folder);
    if (!url.endsWith('/'))
        url += '/'; // a folder, also the root
    const SList status({QStringLiteral("STAT .")});
    applyBase();
    curl_easy_setopt(m_curl, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, status.list);
    const int code = perform();
    const QStringList reply = *m_status;
    m_status.reset();
    if (code != CURLE_OK && code != CURLE_QUOTE_ERROR) {
        Q_EMIT listed(code, failureText(code), folder, QString());
        return;
    }
    if (const auto listing = code == CURLE_OK ? statusListing(reply) : std::nullopt) {
        Q_EMIT listed(CURLE_OK, QString(), folder, *listing);
        return;
    }
    list(folder);
}

QStringList FtpWorker::renameCommands(const QString& folder, const QString& from, const QString& to) const
{
    const QString source = JoinRemotePath(folder, from);
    const QString target = JoinRemotePath(folder, to);
    if (isSftp())
        return {"rename " + quoted(source) + ' ' + quoted(target)};
    return {"RNFR " + source, "RNTO " + target};
}

QStringList FtpWorker::deleteCommands(const QString& folder, const QString& name) const
{
    const QString path = JoinRemotePath(folder, name);
    return {isSftp() ? "rm " + quoted(path) : "DELE " + path};
}

int FtpWorker::runQuote(const QString& folder, const QStringList& commands)
{
    const SList list(commands);
    applyBase();
    curl_easy_setopt(m_curl, CURLOPT_URL, folderUrl(folder).toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, list.list);
    return perform();
}

// Writes the file under the temporary name and renames it over the old one: the rename
// rides on the same request, so a file costs no round trip beyond it.
int FtpWorker::upload(QFile& file, const QString& folder, const QString& temporary, const QString& remoteName,
                      bool place)
{
    const SList rename(place ? renameCommands(folder, temporary, remoteName) : QStringList());
    applyBase();
    curl_easy_setopt(m_curl, CURLOPT_URL,
                     (folderUrl(folder) + QUrl::toPercentEncoding(temporary)).toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &file);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    // Larger pieces than the default 64 KiB: fewer reads and sends for a large file.
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE,
                     qEnvironmentVariableIsSet("TK_UPBUF") ? qEnvironmentVariableIntValue("TK_UPBUF") * 1024L
                                                           : 512L * 1024);
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, rename.list);
    const int code = perform();
    if (code != CURLE_QUOTE_ERROR)
        return code;
    // The file arrived but the server will not rename over the old one.
    return placeOne(folder, temporary, remoteName);
}

// Renames the temporary file onto its name; a server that will not rename over the old file
// gets the old one deleted first. A refusal is reported with the rename's reason, not the
// delete's, when the fallback fails too.
int FtpWorker::placeOne(const QString& folder, const QString& temporary, const QString& remoteName)
{
    const QString renameReply = m_errorReply;
    bool sourceRefused = !renameReply.isEmpty() && m_refusedCommand.startsWith(QLatin1String("RNFR "));
    m_errorReply.clear();
    int code = CURLE_QUOTE_ERROR;
    if (renameReply.isEmpty()) {
        code = runQuote(folder, renameCommands(folder, temporary, remoteName));
        if (code != CURLE_QUOTE_ERROR)
            return code;
        sourceRefused = m_refusedCommand.startsWith(QLatin1String("RNFR "));
    }
    const QString refused = renameReply.isEmpty() ? m_errorReply : renameReply;
    if (sourceRefused) {
        // The temporary file cannot be renamed at all (it is not there): the old file stays.
        m_errorReply = refused;
        return CURLE_QUOTE_ERROR;
    }
    m_errorReply.clear();
    code =
        runQuote(folder, deleteCommands(folder, remoteName) + renameCommands(folder, temporary, remoteName));
    if (code != CURLE_OK && !refused.isEmpty())
        m_errorReply = refused;
    return code;
}

// Best effort, on the session or on a fresh login when the failure took the connection
// with it. False when the server cannot be reached any more.
bool FtpWorker::removeTemporary(const QString& folder, const QString& temporary)
{
    m_cleaning = true;
    const int code = runQuote(folder, deleteCommands(folder, temporary));
    m_cleaning = false;
    return !connectionLost(code);
}

void FtpWorker::put(const QString& localPath, const QString& remoteName, const QString& folder, bool place)
{
    if (!m_open || m_stop->load() != FtpStop::Run) {
        // Disconnected or stopped before this upload's turn came: it must not log in again.
        const int code = m_open ? int(CURLE_ABORTED_BY_CALLBACK) : int(FtpComponent::NotConnectedError);
        Q_EMIT done(code, m_open ? QStringLiteral("Stopped.") : QStringLiteral("Not connected."), false);
        return;
    }
    QFile file(localPath);
    // libcurl has a buffer of its own; a second one in QFile would only copy the bytes again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        Q_EMIT done(CURLE_READ_ERROR, "Cannot read " + localPath + ": " + file.errorString(), false);
        return;
    }
    m_errorReply.clear();
    const QString temporary = TemporaryUploadName(remoteName);
    const int code = upload(file, folder, temporary, remoteName, place);
    if (code == CURLE_OK) {
        Q_EMIT done(code, QString(), false);
        return;
    }
    const QString text = failureText(code);
    const bool lost = !removeTemporary(folder, temporary);
    if (lost)
        closeSession();
    m_open = !lost;
    Q_EMIT done(code, text, lost);
}

void FtpWorker::place(const QString& folder, const QStringList& remoteNames)
{
    if (!m_open || m_stop->load() != FtpStop::Run) {
        const int code = m_open ? int(CURLE_ABORTED_BY_CALLBACK) : int(FtpComponent::NotConnectedError);
        Q_EMIT done(code, m_open ? QStringLiteral("Stopped.") : QStringLiteral("Not connected."), false);
        return;
    }
    qsizetype next = 0;
    while (next < remoteNames.size()) {
        m_errorReply.clear();
        // FTP: every rename left goes in one request, back to back on the session's connection;
        // the replies counted say where a refusal stopped it. That name gets placeOne's
        // fallback, and the batch goes on after it. SFTP names no refused command, so each
        // of its renames is a request of its own.
        qsizetype refused = next;
        int code = CURLE_QUOTE_ERROR;
        if (!isSftp()) {
            QStringList commands;
            for (qsizetype i = next; i < remoteNames.size(); ++i)
                commands << renameCommands(folder, TemporaryUploadName(remoteNames.at(i)), remoteNames.at(i));
            m_renamed = 0;
            code = runQuote(folder, commands);
            if (code == CURLE_OK)
                break;
            refused = std::min(next + m_renamed, remoteNames.size() - 1);
        }
        if (code == CURLE_QUOTE_ERROR) {
            const QString& name = remoteNames.at(refused);
            code = placeOne(folder, TemporaryUploadName(name), name);
            next = refused + 1;
        }
        if (code != CURLE_OK) {
            const bool lost = connectionLost(code);
            if (lost) {
                closeSession();
                m_open = false;
            }
            Q_EMIT done(code, remoteNames.at(refused) + ": " + failureText(code), lost);
            return;
        }
    }
    Q_EMIT done(CURLE_OK, QString(), false);
}

void FtpWorker::remove(const QString& folder, const QStringList& remoteNames)
{
    if (!m_open) {
        Q_EMIT done(int(FtpComponent::NotConnectedError), QStringLiteral("Not connected."), false);
        return;
    }
    QStringList commands;
    // "*": libcurl goes on after a refused command.
    for (const QString& name : remoteNames)
        commands << '*' + deleteCommands(folder, name).first();
    m_cleaning = true;
    const int code = runQuote(folder, commands);
    m_cleaning = false;
    const bool lost = connectionLost(code);
    if (lost) {
        closeSession();
        m_open = false;
    }
    Q_EMIT done(code, code == CURLE_OK ? QString() : errorText(code), lost);
}
