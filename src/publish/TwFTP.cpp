/*
 * Drives the Remote Server window over a PublishSession. The constructor wraps the ticker in a
 * PublishTarget, makes the session and wires its signals to slots that fill the log, the status
 * line, the folder view and two progress bars. A connect goes through connectToProfile, and its
 * outcome returns in connectFinished. The password, proxy password and trust questions each end by
 * calling connectToProfile again with the stored profile. Upload disables the button and the
 * folder view until uploadFinished, closing the window cancels any run first, and the window
 * centres itself over its owner the first time it is shown.
 */
#include "publish/TwFTP.h"

#include "platform/Clock.h"
#include "platform/FtpComponent.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/RemoteFolderView.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/PublishTarget.h"
#include "ticker/doc/TickerDocument.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Marked for translation only. connectFinished translates it with tr in the TwFTP context and
// appends it to the server's message when encryption is required.
const char* const EncryptionHint = QT_TRANSLATE_NOOP(
    "TwFTP",
    "\n\nChoose one of the \"FTP + SSL\" connection types for this site in \"My Sites\" and connect again.");

// Scales a byte count to the 0..1000 range of the progress bars, so 3 of 4 bytes gives 750. A
// total of zero or less gives 0 instead of dividing by zero.
int permille(qint64 done, qint64 total)
{
    return total <= 0 ? 0 : int(done * 1000 / total);
}

// The ticker behind the window, as the publish session sees it.
class TickerTarget : public PublishTarget {
public:
    // Holds a reference to the window's QPointer, not a copy, so it sees the ticker become null
    // when the document is destroyed. Every call checks it first, and then does nothing or returns
    // an empty list.
    explicit TickerTarget(QPointer<TickerDocument>& ticker) : m_ticker(ticker) {}
    QStringList UploadFileList() const override
    {
        return m_ticker ? m_ticker->UploadFileList() : QStringList();
    }
    void RecordPublished(const QString& siteName, const QString& remoteFolder) override
    {
        if (m_ticker)
            m_ticker->RecordPublished(siteName, remoteFolder);
    }
    void PrepareRecord(const QString& siteName, const QString& remoteFolder) override
    {
        if (m_ticker)
            m_ticker->PrepareRecord(siteName, remoteFolder);
    }
    void DropPreparedRecord() override
    {
        if (m_ticker)
            m_ticker->DropPreparedRecord();
    }

private:
    // Must not outlive the TwFTP member it refers to. m_ticker is declared before m_target, so it
    // is destroyed after it.
    QPointer<TickerDocument>& m_ticker;
};

// Maps session log kinds to colour tones; any kind not listed here is shown as plain text.
shades::LogTone toneOf(PublishSession::LogKind kind)
{
    switch (kind) {
    case PublishSession::LogKind::Command:
        return shades::LogTone::Command;
    case PublishSession::LogKind::Progress:
        return shades::LogTone::Progress;
    case PublishSession::LogKind::Failure:
        return shades::LogTone::Failure;
    default:
        return shades::LogTone::Plain;
    }
}

QString byteText(qint64 bytes)
{
    // Uses one decimal in the traditional 1024-based format, so 1536 bytes reads as 1.5 KB.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

TwFTP::TwFTP(TickerDocument* ticker, QWidget* parent) : QWidget(parent, Qt::Window), m_ticker(ticker)
{
    setObjectName("ftpWindow");
    setWindowTitle(tr("Remote Server"));
    setMinimumSize(400, 300);
    resize(560, 420);
    // The target is made before the session because the session is given a reference to it.
    m_target = std::make_unique<TickerTarget>(m_ticker);
    m_session = new PublishSession(*m_target, this);
    buildControls();
    connectSession();
    // Created hidden: the Sites window shows it when the user connects.
    hide();
}

// The explicit delete matters: QObject's own child cleanup runs only after the members, m_target
// among them, are destroyed, which would leave the session pointing at a freed target for that
// time.
TwFTP::~TwFTP()
{
    // The session goes before the target it refers to.
    delete m_session;
}

FtpComponent& TwFTP::Component() const
{
    return m_session->component();
}

void TwFTP::buildControls()
{
    m_remotePath = new QLabel(tr("Remote Path:"), this);
    m_remotePath->setObjectName("remotePathLabel");
    m_pages = new QTabWidget(this);
    m_view = new RemoteFolderView(m_pages);
    m_log = new QTextEdit(m_pages);
    m_log->setObjectName("logTextEdit");
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QTextEdit::NoWrap);
    // The newest line is always in view, also when the log was hidden behind its tab.
    QScrollBar* logBar = m_log->verticalScrollBar();
    // Each time the document grows the scroll range, the bar jumps to its new maximum. Scrolling
    // up to read older lines therefore lasts only until the next line arrives.
    connect(logBar, &QScrollBar::rangeChanged, logBar,
            [logBar](int, int maximum) { logBar->setValue(maximum); });
    m_pages->addTab(m_view, tr("Server Directory"));
    m_pages->addTab(m_log, tr("Log"));
    // Named after their pages, for assistive tools, which see no tab around them.
    m_view->setAccessibleName(tr("Server Directory"));
    m_log->setAccessibleName(tr("Log"));
    m_status = new QLabel(tr("Status:"), this);
    m_status->setObjectName("statusLabel");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fileProgress = new QProgressBar(this);
    m_fileProgress->setObjectName("fileProgressBar");
    m_setProgress = new QProgressBar(this);
    m_setProgress->setObjectName("setProgressBar");
    // Both bars count in permille, the unit permille() returns, and hide their percentage text.
    for (QProgressBar* bar : {m_fileProgress, m_setProgress}) {
        bar->setRange(0, 1000);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    m_progressText = new QLabel(this);
    m_progressText->setObjectName("progressLabel");
    m_upload = new QPushButton(tr("Upload Files Here"), this);
    m_upload->setObjectName("uploadButton");
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName("closeButton");
    auto* bars = new QVBoxLayout;
    bars->addWidget(m_fileProgress);
    bars->addWidget(m_setProgress);
    bars->addWidget(m_progressText);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_upload);
    bottom->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_remotePath);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bars);
    layout->addLayout(bottom);
    connect(m_upload, &QPushButton::clicked, this, &TwFTP::btnUploadClick);
    connect(m_close, &QPushButton::clicked, this, &TwFTP::btnCloseClick);
    // A folder the view asks to open goes straight to the session. The new listing comes back
    // through folderListed to OnListItems.
    connect(m_view, &RemoteFolderView::openFolder, m_session, &PublishSession::openFolder);
}

void TwFTP::connectSession()
{
    connect(m_session, &PublishSession::logLine, this,
            [this](const QString& text, PublishSession::LogKind kind) { addLog(text, toneOf(kind)); });
    connect(m_session, &PublishSession::connectFinished, this, &TwFTP::connectFinished);
    connect(m_session, &PublishSession::folderListed, this, &TwFTP::OnListItems);
    connect(m_session, &PublishSession::fileStarted, this, &TwFTP::uploadFileStarted);
    connect(m_session, &PublishSession::progress, this, &TwFTP::showProgress);
    connect(m_session, &PublishSession::uploadFinished, this, &TwFTP::uploadFinished);
    // A lost connection replaces "Connected", never the message of a failure.
    connect(&m_session->component(), &FtpComponent::OnDisconnected, this, [this] {
        // Compares translated text, so this fires only while the status was last set to exactly
        // tr("Connected").
        if (m_status->text() == tr("Connected"))
            setStatus(tr("Disconnected"));
    });
}

void TwFTP::addLog(const QString& line, shades::LogTone tone)
{
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only after existing text, so the first line is not preceded by an
    // empty one.
    if (!m_log->document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(shades::LogColor(tone, m_log->palette()));
    cursor.insertText(line, format);
}

QString TwFTP::logText() const
{
    return m_log->toPlainText();
}

void TwFTP::setStatus(const QString& text)
{
    m_status->setText(text);
}

bool TwFTP::uploading() const
{
    return m_session->uploading();
}

bool TwFTP::connectToProfile(const QString& host, const QString& user, const QString& password, int port,
                             const ServerProfileData& profile)
{
    // The stored copy is what the retries in askPassword, askProxyPassword and the trust path pass
    // back in, so the overrides below must land in it before connecting.
    m_profile = profile;
    m_profile.HostName = host;
    m_profile.Username = user;
    m_profile.Password = password;
    m_profile.Port = port;
    setStatus(tr("Connecting to %1").arg(host));
    // Each connect attempt, retries included, starts a fresh log.
    m_log->clear();
    const QLocale locale;
    const QDateTime now = Clock::currentDateTime();
    // The header line puts nine spaces between the host and the local short date and long time
    // from Clock::currentDateTime.
    addLog(tr("Connecting to %1").arg(host) + QString(9, ' ') +
           locale.toString(now.date(), QLocale::ShortFormat) + ' ' +
           locale.toString(now.time(), QLocale::LongFormat));
    m_session->connectTo(m_profile);
    // Always true, because failures arrive later through connectFinished.
    return true;
}

// A server whose certificate or key is not trusted yet, or no longer the one trusted: the
// user sees its fingerprint and decides; No is the default.
bool TwFTP::askToTrust(bool changed, const QString& message)
{
    const QString question =
        message + (changed
                       ? tr("\n\nSomeone may be posing as your server. Connect only if your hosting "
                            "provider told you the key changed and gave you the new fingerprint. Trust "
                            "the new key and connect?")
                       : tr("\n\nTrust it only if this is the fingerprint your hosting provider gave you. "
                            "Trust this server and connect?"));
    const QString title = changed ? tr("Changed Server Key") : tr("Untrusted Server");
    // Any answer but Yes, including closing the question, declines; No is the default button.
    if (Dialogs::question(this, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
    // The session is told which case was accepted. Trusting alone does not connect, so the caller
    // reconnects.
    m_session->trustPeer(changed);
    return true;
}

void TwFTP::askPassword()
{
    const QString password = Dialogs::password(
        this, tr("Password for %1").arg(m_profile.ItemName),
        tr("Password of the user \"%1\" on %2:").arg(m_profile.Username, m_profile.HostName));
    // Only a null string ends the attempt. An empty but non-null answer is tried as the password.
    if (password.isNull()) {
        setStatus(tr("No password given: not connected."));
        return;
    }
    connectToProfile(m_profile.HostName, m_profile.Username, password, m_profile.Port, m_profile);
}

// Kept for this run only: without a keyring or master password it is not saved.
void TwFTP::askProxyPassword()
{
    ProxySettings& proxy = proxySettings();
    const QString password = Dialogs::password(
        this, tr("Proxy Password"),
        tr("Password of the login \"%1\" on the proxy %2:").arg(proxy.login, proxy.hostName.trimmed()));
    // Unlike askPassword, an empty answer also ends the attempt.
    if (password.isEmpty()) {
        setStatus(tr("No proxy password given: not connected."));
        return;
    }
    // Stored only in the shared proxy settings in memory; nothing here saves them.
    proxy.password = password;
    connectToProfile(m_profile.HostName, m_profile.Username, m_profile.Password, m_profile.Port, m_profile);
}

void TwFTP::connectFinished(PublishSession::Outcome outcome, const QString& message)
{
    using Outcome = PublishSession::Outcome;
    switch (outcome) {
    // The title takes the profile's ItemName only once the connection succeeds.
    case Outcome::Connected:
        setWindowTitle(tr("Remote Server - %1").arg(m_profile.ItemName));
        setStatus(tr("Connected"));
        return;
    case Outcome::PasswordNeeded:
        askPassword();
        return;
    case Outcome::ProxyPasswordNeeded:
        askProxyPassword();
        return;
    case Outcome::Untrusted:
    case Outcome::KeyChanged:
        setStatus(tr("Error Connecting"));
        // The error status is set first so it stays if the user declines. On Yes the same profile
        // is connected again.
        if (askToTrust(outcome == Outcome::KeyChanged, message))
            connectToProfile(m_profile.HostName, m_profile.Username, m_profile.Password, m_profile.Port,
                             m_profile);
        return;
    // A missing folder is the only outcome shown in all three places: the status line, the log in
    // the failure colour, and a message box.
    case Outcome::FolderMissing:
        setStatus(message);
        addLog(message, shades::LogTone::Failure);
        Dialogs::information(this, tr("Remote Server"), message);
        return;
    case Outcome::EncryptionRequired:
        setStatus(tr("Error Connecting"));
        Dialogs::information(this, tr("Remote Server"), message + tr(EncryptionHint));
        return;
    default:
        setStatus(tr("Error Connecting"));
        Dialogs::information(this, tr("Remote Server"), message);
        return;
    }
}

void TwFTP::OnListItems()
{
    const FtpComponent& ftp = m_session->component();
    // The label and the view both read the component's current path and items, so they show
    // whatever the last listing left there.
    m_remotePath->setText(tr("Remote Path: %1").arg(ftp.RemotePath()));
    m_view->showFolder(ftp.RemotePath(), ftp.Items());
}

void TwFTP::btnUploadClick()
{
    // Ignored without a ticker or while a run is under way, so a second click cannot start a
    // parallel upload.
    if (!m_ticker || m_session->uploading())
        return;
    if (!m_session->connected()) {
        // Nothing can arrive, so nothing is recorded as published.
        setStatus(tr("Not connected: nothing was uploaded."));
        return;
    }
    // The button and the folder view stay disabled until uploadFinished or stopRun re-enables
    // them, so the folder cannot change under a running upload.
    m_upload->setEnabled(false);
    m_view->setEnabled(false);
    m_session->upload();
}

void TwFTP::uploadFileStarted(int index, int count, const QString& localPath)
{
    m_fileIndex = index;
    m_fileCount = count;
    // index is zero-based and the status counts from 1, so index 0 of 6 reads "file 1 of 6".
    setStatus(tr("Uploading file %1 of %2: %3...").arg(index + 1).arg(count).arg(localPath));
}

void TwFTP::showProgress(qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal, qint64 elapsedMs)
{
    m_fileProgress->setValue(permille(fileDone, fileTotal));
    m_setProgress->setValue(permille(setDone, setTotal));
    // Average set speed in bytes per second since the run began. For example, 2,000,000 bytes
    // after 4000 ms gives 500,000 B/s; with 5,000,000 bytes in the set, the remaining 3,000,000
    // give about 6 s left.
    const qint64 speed = elapsedMs > 0 ? setDone * 1000 / elapsedMs : 0;
    QString text = tr("File %1 of %2 - %3 of %4")
                       .arg(m_fileIndex + 1)
                       .arg(m_fileCount)
                       .arg(byteText(setDone), byteText(setTotal));
    // Speed and time left appear only once bytes have moved. This also keeps the time-left
    // division from dividing by zero.
    if (speed > 0) {
        text += tr(" at %1/s").arg(byteText(speed));
        const qint64 left = (setTotal - setDone) / speed;
        text += tr(", about %1 s left").arg(left);
    }
    m_progressText->setText(text);
}

void TwFTP::uploadFinished(PublishSession::Outcome outcome, const QString& message)
{
    m_view->setEnabled(true);
    m_upload->setEnabled(true);
    if (outcome == PublishSession::Outcome::Published) {
        // The result stays in view until the user closes the window.
        setStatus(tr("Done."));
        addLog(message);
        // Close becomes the default button, so Enter ends the window once the set is live.
        m_close->setDefault(true);
        m_close->setFocus();
        Q_EMIT published(message);
        return;
    }
    setStatus(message);
    // Only upload and placing failures cap the bar and bring the Log tab forward; other outcomes
    // just show their message.
    if (outcome == PublishSession::Outcome::UploadFailed || outcome == PublishSession::Outcome::PlaceFailed) {
        // A failed set never looks complete.
        m_setProgress->setValue(std::min(m_setProgress->value(), m_setProgress->maximum() - 1));
        m_pages->setCurrentWidget(m_log);
    }
}

// Ends the run at once: the file under way is stopped, nothing of the run is put in place and
// its temporary files are removed.
void TwFTP::stopRun()
{
    m_session->cancel();
    m_upload->setEnabled(true);
    m_view->setEnabled(true);
}

void TwFTP::btnCloseClick()
{
    // close() then runs closeEvent, which stops the run again, so the run is stopped before the
    // window hides.
    stopRun();
    close();
}

void TwFTP::closeEvent(QCloseEvent* event)
{
    stopRun();
    QWidget::closeEvent(event);
}

void TwFTP::showEvent(QShowEvent* event)
{
    // Only the first show is centred; later shows keep the window wherever the user moved it.
    if (!m_placed) {
        m_placed = true;
        centreOnOwner();
    }
    QWidget::showEvent(event);
}

// Over the main window (or the screen's middle without one), not where the system would
// put a new window.
void TwFTP::centreOnOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // A hidden owner counts as none, so the window falls back to the middle of its screen.
    QRect area = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
    if (area.isEmpty() && screen())
        area = screen()->availableGeometry();
    // With neither an owner area nor a screen there is nothing to centre on, and the window stays
    // where the system placed it.
    if (area.isEmpty())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    if (const QScreen* shown = screen()) {
        // Kept on the screen where the owner reaches past its edge.
        const QRect visible = shown->availableGeometry();
        // The upper bound is never below the lower one, as std::clamp requires, even for a frame
        // wider than the screen; such a frame lands on the screen's left edge. For example, on a
        // screen spanning 0 to 1919, a 560-pixel frame can start at most at 1360.
        frame.moveLeft(std::clamp(frame.left(), visible.left(),
                                  std::max(visible.left(), visible.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), visible.top(),
                                 std::max(visible.top(), visible.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}
