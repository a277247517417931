/*
 * Drives one server connection for publishing. connectTo checks the Host Name, the site and proxy
 * passwords and the proxy type, then connects; the first folder listing completes the connect.
 * upload clears leftover temporary files, lets UploadRun send the set under temporary names, puts
 * them in place in placingOrder and records the publish on the target. m_phase is the state every
 * handler checks, because the component's single OnDone signal answers every command and means
 * something different in each phase. Results leave as connectFinished and uploadFinished with an
 * Outcome and a message.
 */
#include "publish/core/PublishSession.h"

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FtpComponent.h"
#include "platform/FtpNames.h"
#include "platform/UserStore.h"
#include "publish/core/FtpSession.h"
#include "publish/core/HostAddress.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/PublishTarget.h"
#include "publish/core/TrustStore.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

// Counts every protocol code from ProtocolFtpsControl upward as encrypted. This decides whether a
// typed scheme changes the site's type and whether a refusal means encryption is required.
bool isTlsProtocol(int protocol)
{
    return protocol >= FtpComponent::ProtocolFtpsControl;
}

// Bare file names in the same order as the paths; the remote names of the set are built from
// these.
QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

} // namespace

// The first two names go in place last, the first one very last. Example: [a, b, c, d] gives [c,
// d, b, a]; [a] gives [a]; an empty list gives an empty list.
QStringList placingOrder(const QStringList& remoteNames)
{
    QStringList order = remoteNames.mid(2);
    if (remoteNames.size() > 1)
        order << remoteNames.at(1);
    if (!remoteNames.isEmpty())
        order << remoteNames.at(0);
    return order;
}

PublishSession::PublishSession(PublishTarget& target, QObject* parent) : QObject(parent), m_target(target)
{
    m_ftp = new FtpComponent(this);
    connect(m_ftp, &FtpComponent::OnConnected, this,
            [this](int code, const QString& text) { handleConnected(code, text); });
    connect(m_ftp, &FtpComponent::OnFTPReply, this,
            [this](const QString&, quint16 code, const QString& text) { handleReply(code, text); });
    // Every command is logged through commandLogText, so a PASS command never shows its argument.
    connect(m_ftp, &FtpComponent::OnPreTranslateCommand, this,
            [this](const QString& command) { Q_EMIT logLine(commandLogText(command), LogKind::Command); });
    connect(m_ftp, &FtpComponent::OnListItems, this, &PublishSession::handleListed);
    connect(m_ftp, &FtpComponent::OnDone, this, &PublishSession::handleDone);
    // Made after the session's own OnDone handler, so that the session sees a file's result
    // before the run goes on to the next step.
    m_run = new UploadRun(*m_ftp, this);
    connect(m_run, &UploadRun::fileStarted, this, [this](int index, int count, const QString& path) {
        Q_EMIT logLine(tr("UPLOADING: %1").arg(path), LogKind::Progress);
        Q_EMIT fileStarted(index, count, path);
    });
    // Only failures reach the log here; a file that arrived is logged by nothing but its
    // fileStarted line.
    connect(m_run, &UploadRun::fileFinished, this,
            [this](const QString& path, int code, const QString& text) {
                if (code != 0)
                    Q_EMIT logLine(tr("FAILED: %1: %2").arg(path, text), LogKind::Failure);
            });
    connect(m_run, &UploadRun::progress, this,
            [this](qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal) {
                // The elapsed time is counted from m_startedMs, which upload sets just before the
                // run starts.
                Q_EMIT progress(fileDone, fileTotal, setDone, setTotal,
                                QDateTime::currentMSecsSinceEpoch() - m_startedMs);
            });
    connect(m_run, &UploadRun::finished, this, &PublishSession::runFinished);
}

PublishSession::~PublishSession() = default;

bool PublishSession::connected() const
{
    // Both must hold: the component is connected, and the phase is Connected or a later one. So a
    // session that is uploading counts as connected.
    return m_ftp->State() == FtpComponent::Connected && m_phase >= Phase::Connected;
}

QString PublishSession::remoteFolder() const
{
    return m_ftp->RemotePath();
}

QString PublishSession::peerFingerprint() const
{
    return m_ftp->PeerFingerprint();
}

// Works on a copy of the profile that readHostName may rewrite. Each early exit sets the phase to
// Idle and emits connectFinished without touching the network. The checks run in order: Host Name,
// site password, proxy password, proxy type. cancel comes first, so an upload or connection that
// is under way is ended.
void PublishSession::connectTo(const ServerProfileData& profile, const QStringList& extraTrusted)
{
    cancel();
    m_profile = profile;
    m_loginReply.clear();
    if (!readHostName())
        return;
    // A site without a user name logs in as the server's guest, as it always did.
    if (!profile.Anonymous && !profile.Username.trimmed().isEmpty() && profile.Password.isEmpty()) {
        m_phase = Phase::Idle;
        Q_EMIT connectFinished(Outcome::PasswordNeeded,
                               tr("The site \"%1\" has no saved password: enter the password of "
                                  "the user \"%2\".")
                                   .arg(profile.ItemName, profile.Username));
        return;
    }
    const ProxySettings& proxyStored = proxySettings();
    // A proxy with a host and a login but no password (for one, a password sealed with a master
    // password not given yet) is refused before any attempt.
    if (!proxyStored.hostName.trimmed().isEmpty() && !proxyStored.login.isEmpty() &&
        proxyStored.password.isEmpty()) {
        m_phase = Phase::Idle;
        Q_EMIT connectFinished(Outcome::ProxyPasswordNeeded,
                               tr("The proxy %1 needs the password of its login \"%2\".")
                                   .arg(proxyStored.hostName.trimmed(), proxyStored.login));
        return;
    }
    FtpProxy proxy;
    QString proxyError;
    if (!uploadProxy(proxyStored, proxy, proxyError)) {
        m_phase = Phase::Idle;
        Q_EMIT connectFinished(Outcome::ConnectFailed, proxyError);
        return;
    }
    if (proxy.kind != FtpProxy::None)
        Q_EMIT logLine(tr("Through the proxy %1:%2").arg(proxy.host).arg(proxy.port), LogKind::Plain);
    // Set even when the proxy is None, so a proxy from an earlier connect does not linger.
    m_ftp->setProxy(proxy);
    applyProfile(*m_ftp, m_profile.HostName, profile.Username, profile.Password, m_profile.Port, m_profile);
    // Kept so that connectOutcome can tell a first-seen server (nothing trusted before) from one
    // whose key changed. extraTrusted is given to the component only and is not kept here.
    m_trustedBefore = trustedFingerprints(UserStore::instance(), m_ftp->Hostname(), m_profile.Port);
    m_ftp->setTrustedFingerprints(m_trustedBefore + extraTrusted);
    m_phase = Phase::Connecting;
    m_ftp->Connect();
}

// Reads an address typed as the Host Name ("ftp://host:2121/www", "host:2121") into the
// profile's type, port and folder, and says what it took from it.
bool PublishSession::readHostName()
{
    // The cleaned text is parsed; a parse error ends the connect with BadHostName before any
    // setting changes.
    const HostAddress address = ParseHostAddress(cleanHostName(m_profile.HostName));
    if (!address.error.isEmpty()) {
        m_phase = Phase::Idle;
        Q_EMIT connectFinished(Outcome::BadHostName, address.error);
        return false;
    }
    QStringList taken;
    const bool bothTls = isTlsProtocol(address.protocol) && isTlsProtocol(m_profile.Protocol);
    if (address.protocol >= 0 && address.protocol != m_profile.Protocol && !bothTls) {
        if (m_profile.Port == 0 || m_profile.Port == DefaultPort(m_profile.Protocol))
            m_profile.Port = DefaultPort(address.protocol);
        m_profile.Protocol = address.protocol;
        static const char* const names[] = {"FTP", "SFTP", "FTP + SSL", "FTP + SSL + Data",
                                            "FTP + SSL Implicit"};
        // The type's display name is looked up with the protocol code as the index into this
        // five-entry table.
        taken << tr("type %1").arg(QLatin1String(names[address.protocol]));
    }
    // A typed port overrides the profile's port.
    if (address.port > 0 && address.port != m_profile.Port) {
        m_profile.Port = address.port;
        taken << tr("port %1").arg(address.port);
    }
    if (m_profile.Port <= 0)
        m_profile.Port = DefaultPort(m_profile.Protocol);
    // A typed folder fills the site's Initial Host Folder only when that is empty; a folder set in
    // the profile wins.
    if (!address.folder.isEmpty() && m_profile.HostDirName.isEmpty()) {
        m_profile.HostDirName = address.folder;
        taken << tr("folder %1").arg(address.folder);
    }
    if (!taken.isEmpty())
        Q_EMIT logLine(tr("The Host Name \"%1\" gives the server %2, %3.")
                           .arg(m_profile.HostName.trimmed(), address.host, taken.join(QLatin1String(", "))),
                       LogKind::Plain);
    // From here on the profile holds only the bare host, with no scheme, port or path.
    m_profile.HostName = address.host;
    return true;
}

// Does nothing while the component has no peer fingerprint. replaceOthers drops the fingerprints
// trusted so far for this host and port, as for a changed key; otherwise the new one is added.
void PublishSession::trustPeer(bool replaceOthers)
{
    const QString fingerprint = m_ftp->PeerFingerprint();
    if (fingerprint.isEmpty())
        return;
    if (replaceOthers)
        replaceTrustedFingerprints(UserStore::instance(), m_ftp->Hostname(), m_profile.Port, fingerprint);
    else
        trustFingerprint(UserStore::instance(), m_ftp->Hostname(), m_profile.Port, fingerprint);
}

void PublishSession::handleReply(quint16 code, const QString& text)
{
    Q_EMIT logLine(text, LogKind::Reply);
    // Refusals during the login decide what the user is told; later ones belong to the files.
    // SFTP's steps come without a code: a failure there is the server's reason too.
    const bool refused =
        code >= 400 || (code == 0 && text.contains(QLatin1String("fail"), Qt::CaseInsensitive));
    // Each refusal overwrites the last, so connectOutcome and connectMessage see the latest one
    // the server gave during the login.
    if (m_phase == Phase::Connecting && refused)
        m_loginReply = text;
}

// The order of the tests decides the outcome. A trust failure with a fingerprint comes first, then
// an unknown host, then an encryption demand, then a refused login; anything else is
// ConnectFailed.
PublishSession::Outcome PublishSession::connectOutcome(int code) const
{
    if (code == FtpComponent::UntrustedPeerError && !m_ftp->PeerFingerprint().isEmpty())
        return m_trustedBefore.isEmpty() ? Outcome::Untrusted : Outcome::KeyChanged;
    if (code == FtpComponent::HostNotFoundError)
        return Outcome::HostNotFound;
    // The reply code is read from the reply's first three characters, so an SFTP reply without a
    // code gives 0. An encryption demand counts only while the profile is not already an encrypted
    // type.
    if (!m_loginReply.isEmpty() && demandsEncryption(quint16(m_loginReply.left(3).toUInt()), m_loginReply) &&
        !isTlsProtocol(m_profile.Protocol))
        return Outcome::EncryptionRequired;
    // A "530" reply that did not demand encryption, or the component's own login-denied code,
    // means the user name or password was wrong.
    if (m_loginReply.startsWith(QLatin1String("530")) || code == FtpComponent::LoginDeniedError)
        return Outcome::LoginRefused;
    return Outcome::ConnectFailed;
}

QString PublishSession::connectMessage(Outcome outcome, int code, const QString& text) const
{
    // The server's own words are added only to the encryption and login messages; the fingerprint
    // details go only with the two trust messages.
    const QString said = m_loginReply.isEmpty() ? QString() : tr("\n\nThe server said: %1").arg(m_loginReply);
    const QString details = m_ftp->PeerDetails().isEmpty() ? QString() : "\n\n" + m_ftp->PeerDetails();
    switch (outcome) {
    case Outcome::HostNotFound:
        return tr(SiteNotFoundMessage);
    case Outcome::EncryptionRequired:
        return tr(EncryptionRequiredMessage) + said;
    case Outcome::LoginRefused:
        return tr(LoginErrorMessage) + said;
    case Outcome::Untrusted:
        return tr("The server %1 identified itself with a certificate or key that is not trusted yet:\n\n%2")
                   .arg(m_ftp->Hostname(), m_ftp->PeerFingerprint()) +
               details;
    case Outcome::KeyChanged:
        return tr("This server's key has changed since you trusted it.\n\nTrusted: %1\nNow: %2")
                   .arg(m_trustedBefore.join(", "), m_ftp->PeerFingerprint()) +
               details;
    default:
        break;
    }
    const FtpProxy proxy = m_ftp->Proxy();
    const QString proxyName = QStringLiteral("%1:%2").arg(proxy.host).arg(proxy.port);
    // Proxy errors get their own messages with the proxy's host:port. A refused proxy login says
    // whether the login was left empty or was rejected.
    switch (code) {
    case FtpComponent::ProxyLoginRefusedError:
        return tr("Could not connect to %1 through the proxy %2: %3")
            .arg(m_profile.HostName, proxyName,
                 proxy.user.isEmpty()
                     ? tr("it asks for a user name and password; enter them in Proxy Setup.")
                     : tr("it refused the user name or password of the login \"%1\"; check them in Proxy "
                          "Setup.")
                           .arg(proxy.user));
    case FtpComponent::ProxyUnreachableError:
        return tr("Could not connect to %1 through the proxy %2: nothing answers at the proxy's address; "
                  "check it in Proxy Setup.")
            .arg(m_profile.HostName, proxyName);
    case FtpComponent::ProxyFailedError:
        return tr("Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).")
            .arg(m_profile.HostName, proxyName, text);
    default:
        break;
    }
    // The server's refusal during the login is preferred over the component's text. Refused
    // connections and timeouts replace both with a plainer reason.
    QString reason = m_loginReply.isEmpty() ? text : m_loginReply;
    if (code == FtpComponent::ConnectRefusedError)
        reason = tr("the server refused the connection (nothing listens on port %1).").arg(m_profile.Port);
    else if (code == 28) // libcurl's timeout
        reason = tr("the server did not answer within %1 seconds.")
                     .arg(m_profile.Timeout > 0 ? m_profile.Timeout : 30);
    return tr("Could not connect to %1: %2").arg(m_profile.HostName, reason);
}

void PublishSession::handleConnected(int code, const QString& text)
{
    // Ignored outside Connecting, for example once cancel or failConnect has set the phase to
    // Idle.
    if (m_phase != Phase::Connecting)
        return;
    if (code == FtpComponent::NoError) {
        Q_EMIT logLine(tr("Connected."), LogKind::Plain);
        // The connect is not finished yet. An upload-only session only enters the folder, while a
        // browsing session lists it; handleListed then completes the connect. The folder is the
        // site's Initial Host Folder, or else the folder the server started in.
        m_phase = Phase::Entering;
        const QString folder = m_profile.HostDirName.isEmpty() ? m_ftp->RemotePath() : m_profile.HostDirName;
        if (m_uploadOnly)
            m_ftp->EnterDir(folder);
        else
            m_ftp->ListDir(folder);
        return;
    }
    const Outcome outcome = connectOutcome(code);
    Q_EMIT logLine(m_ftp->GetErrorText(code), LogKind::Failure);
    if (outcome == Outcome::Untrusted || outcome == Outcome::KeyChanged)
        Q_EMIT logLine(tr("Server fingerprint: %1").arg(m_ftp->PeerFingerprint()), LogKind::Plain);
    failConnect(outcome, connectMessage(outcome, code, text));
}

void PublishSession::failConnect(Outcome outcome, const QString& message)
{
    // The phase is set before Disconnect and the signal, so a listener that calls connectTo or
    // upload again finds the session Idle.
    m_phase = Phase::Idle;
    m_ftp->Disconnect();
    Q_EMIT connectFinished(outcome, message);
}

void PublishSession::handleListed()
{
    // The first listing after connecting completes the connect: the phase becomes Connected, the
    // folder is reported, then connectFinished. Later listings from openFolder or Refresh only
    // report the folder.
    if (m_phase == Phase::Entering) {
        m_phase = Phase::Connected;
        Q_EMIT folderListed(m_ftp->RemotePath());
        Q_EMIT connectFinished(Outcome::Connected, QString());
        return;
    }
    Q_EMIT folderListed(m_ftp->RemotePath());
}

void PublishSession::openFolder(const QString& path)
{
    // Browsing is allowed only in Connected; during an upload or before the connect completes the
    // call is ignored.
    if (m_phase == Phase::Connected)
        m_ftp->ListDir(path);
}

void PublishSession::handleDone(int code, const QString& text)
{
    // One OnDone answers every command, so the phase decides whose result this is.
    switch (m_phase) {
    case Phase::Entering:
        // A folder that cannot be entered or listed ends the connect with FolderMissing. Success
        // needs nothing here, because the listing itself moves the session on.
        if (code != 0)
            failConnect(Outcome::FolderMissing,
                        tr("The remote folder \"%1\" cannot be opened on %2: %3\nNothing was "
                           "uploaded. Check the site's Initial Host Folder.")
                            .arg(m_profile.HostDirName, m_profile.HostName, text));
        return;
    case Phase::Connected:
        if (code != 0)
            Q_EMIT logLine(text, LogKind::Failure);
        return;
    case Phase::Cleaning:
        // The leftovers are gone, or the removal failed; either way the run starts.
        m_phase = Phase::Uploading;
        // After this result has reached everyone, so the run does not take it for its own.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again when the queued call runs, because a cancel, or a run already
                // started, may come first.
                if (m_phase == Phase::Uploading && !m_run->running())
                    m_run->start(m_files);
            },
            Qt::QueuedConnection);
        return;
    case Phase::Discarding:
        // The removal's own result is not reported; the outcome and report saved before removing
        // are what the listener gets.
        finishUpload(m_pendingOutcome, m_failure);
        return;
    case Phase::Placing:
        placed(code, text);
        return;
    default:
        return;
    }
}

bool PublishSession::upload()
{
    // Busy is any phase past Connected. Before the connect completes the answer is NotConnected;
    // either way uploadFinished is emitted and nothing is sent.
    if (m_phase != Phase::Connected) {
        const bool busy = m_phase > Phase::Connected;
        Q_EMIT uploadFinished(busy ? Outcome::Busy : Outcome::NotConnected,
                              busy ? tr("An upload is under way.")
                                   : tr("Not connected: nothing was uploaded."));
        return false;
    }
    m_files = m_target.UploadFileList();
    m_keptPlayer.clear();
    // The program ships no working Flash player: one on the server is what an old page plays,
    // so it is never replaced; the settings and news go up for that page.
    for (const FtpItem& item : m_ftp->Items()) {
        const auto at = std::find_if(m_files.cbegin(), m_files.cend(), [&](const QString& path) {
            return path.endsWith(QLatin1String(".swf")) && QFileInfo(path).fileName() == item.name;
        });
        if (!item.isFolder && at != m_files.cend()) {
            m_keptPlayer = item.name;
            m_files.removeAt(at - m_files.cbegin());
            Q_EMIT logLine(tr("%1 is on the server already and is kept: the settings and news are "
                              "published for the Flash page that plays it.")
                               .arg(item.name),
                           LogKind::Plain);
        }
    }
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    QStringList leftovers;
    // The temporary name of an empty file name serves as the ending every temporary name shares.
    // Files in the listing with that ending count as leftovers.
    const QString suffix = TemporaryUploadName(QString());
    for (const FtpItem& item : m_ftp->Items())
        if (!item.isFolder && item.name.endsWith(suffix))
            leftovers << item.name;
    // Without leftovers the run starts at once. Otherwise the session waits in Cleaning, and
    // handleDone starts the run once the removal is done.
    if (leftovers.isEmpty()) {
        m_phase = Phase::Uploading;
        m_run->start(m_files);
    } else {
        Q_EMIT logLine(tr("Removing %1 temporary files an earlier upload left behind.").arg(leftovers.size()),
                       LogKind::Plain);
        m_phase = Phase::Cleaning;
        m_ftp->RemoveFiles(leftovers);
    }
    // Written while the files travel (the connection's thread has its first step already), so
    // that neither the first upload nor putting the set in place waits for the local disk.
    // (Unless whoever heard the first file start ended the run at once.)
    if (uploading())
        m_target.PrepareRecord(m_profile.ItemName, m_ftp->RemotePath());
    return true;
}

// Builds the temporary name of every file in the set, including files that never arrived. So a
// discard or cancel removes whatever part of the set reached the server.
QStringList PublishSession::temporaryNames() const
{
    QStringList names;
    for (const QString& name : fileNames(m_files))
        names << TemporaryUploadName(name);
    return names;
}

// Called once the run has tried every file. Any failure means no file is put in place.
void PublishSession::runFinished(int failures)
{
    if (failures > 0) {
        m_pendingOutcome = Outcome::UploadFailed;
        // Example: one failure out of five files gives "Upload failed: 1 of 5 files did not
        // arrive.", the file's line, and the note that the site keeps its previous files.
        m_failure = uploadFailureReport(m_run->failures(), m_files.size()).join('\n') +
                    tr("\nNo file was put in place: the site keeps its previous files.");
        // With nothing arrived there is nothing to discard, and without a connection nothing can
        // be removed, so the upload ends at once.
        if (m_run->arrived().isEmpty() || m_ftp->State() != FtpComponent::Connected) {
            finishUpload(m_pendingOutcome, m_failure);
            return;
        }
        m_phase = Phase::Discarding;
        m_ftp->RemoveFiles(temporaryNames());
        return;
    }
    Q_EMIT logLine(tr("Putting %1 files in place.").arg(m_files.size()), LogKind::Progress);
    m_phase = Phase::Placing;
    // All files arrived. The component renames the temporary files in placingOrder, and handleDone
    // passes the result to placed.
    m_ftp->PlaceFiles(placingOrder(fileNames(m_files)));
}

void PublishSession::placed(int code, const QString& text)
{
    if (code != 0) {
        // The failure text is read as "name: reason", split at its first ": ". Example: "news.xml:
        // 550 Permission denied" gives the name news.xml and the reason "550 Permission denied".
        const QString name = text.section(QLatin1String(": "), 0, 0);
        const QString reason = text.section(QLatin1String(": "), 1);
        const auto at = std::find_if(m_files.cbegin(), m_files.cend(),
                                     [&](const QString& path) { return QFileInfo(path).fileName() == name; });
        // The bare name is mapped back to the local path for the report; a name not in the set is
        // reported as it is.
        const QString local = at == m_files.cend() ? name : *at;
        Q_EMIT logLine(tr("FAILED: %1: %2").arg(local, reason), LogKind::Failure);
        m_pendingOutcome = Outcome::PlaceFailed;
        m_failure = uploadFailureReport({UploadFailure{local, reason}}, m_files.size()).join('\n');
        if (m_ftp->State() != FtpComponent::Connected) {
            finishUpload(m_pendingOutcome, m_failure);
            return;
        }
        // The temporary names of the whole set are removed; the saved outcome is reported when
        // that removal is done.
        m_phase = Phase::Discarding;
        m_ftp->RemoveFiles(temporaryNames());
        return;
    }
    // Nothing more is done on the server: the goodbye goes out while the record is written.
    if (m_uploadOnly)
        m_ftp->Disconnect();
    try {
        // The files are already in place, so a record that cannot be written is reported as
        // RecordFailed, not as a failed upload.
        m_target.RecordPublished(m_profile.ItemName, m_ftp->RemotePath());
    } catch (const TickerineError& error) {
        finishUpload(Outcome::RecordFailed, tr("The files were published, but the settings file could not be "
                                               "written: %1")
                                                .arg(error.message()));
        return;
    }
    // Example: five files to the site "Main" at 14:05 gives "Published 5 files to Main at 14:05",
    // with the kept Flash player named after it when there was one.
    finishUpload(
        Outcome::Published,
        tr("Published %1 files to %2 at %3")
                .arg(m_files.size())
                .arg(m_profile.ItemName, Clock::currentDateTime().toString(QStringLiteral("HH:mm"))) +
            (m_keptPlayer.isEmpty() ? QString()
                                    : tr(" (the Flash player %1 on the server was kept)").arg(m_keptPlayer)));
}

void PublishSession::finishUpload(Outcome outcome, const QString& message)
{
    // The record prepared in upload is dropped for every outcome except the two in which the files
    // were placed.
    if (outcome != Outcome::Published && outcome != Outcome::RecordFailed)
        m_target.DropPreparedRecord();
    // An upload-only session that put its set in place has said goodbye (placed).
    const bool leaving = m_uploadOnly && (outcome == Outcome::Published || outcome == Outcome::RecordFailed);
    const bool stillConnected = !leaving && m_ftp->State() == FtpComponent::Connected;
    // The session goes back to Connected only while the component is still connected; otherwise it
    // returns to Idle.
    m_phase = stillConnected ? Phase::Connected : Phase::Idle;
    // A failure logs only the first line of its message; the full report goes with uploadFinished.
    Q_EMIT logLine(outcome == Outcome::Published ? tr("Done.") : message.section('\n', 0, 0),
                   outcome == Outcome::Published ? LogKind::Plain : LogKind::Failure);
    Q_EMIT uploadFinished(outcome, message);
    // The folder as it is now, unless whoever heard the outcome ended the session with it, or
    // nothing shows the folder.
    if (!m_uploadOnly && m_phase == Phase::Connected && m_ftp->State() == FtpComponent::Connected)
        m_ftp->Refresh();
}

void PublishSession::cancel()
{
    // During an upload, the prepared record is dropped, the run is stopped, and the whole set's
    // temporary names are removed. Disconnect follows in every phase, including when nothing was
    // connected.
    if (uploading()) {
        m_target.DropPreparedRecord();
        m_run->cancel();
        // The file under way removes its own temporary file; those that arrived go here.
        m_ftp->RemoveFiles(temporaryNames());
    }
    m_phase = Phase::Idle;
    m_ftp->Disconnect();
}
