#include "publish/TwFTP.h"

#include "platform/Clock.h"
#include "platform/FtpComponent.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/RemoteFolderView.h"
#include "publish/core/FtpSession.h"
#include "publish/core/TrustStore.h"
#include "ticker/Fmovie.h"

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

const char* const EncryptionHint =
    "\n\nChoose one of the \"FTP + SSL\" connection types for this site in \"My Sites\" and connect again.";

int permille(qint64 done, qint64 total)
{
    return total <= 0 ? 0 : int(done * 1000 / total);
}

} // namespace

TwFTP::TwFTP(Fmovie* ticker, QWidget* parent) : QWidget(parent, Qt::Window), m_ticker(ticker)
{
    setObjectName("ftpWindow");
    setWindowTitle("Remote Server");
    setMinimumSize(400, 300);
    resize(560, 420);
    m_ftp = new FtpComponent(this);
    m_run = new UploadRun(*m_ftp, this);
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName("closeTimer");
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(DoneShownMs);
    connect(m_closeTimer, &QTimer::timeout, this, &TwFTP::btnCloseClick);
    buildControls();
    connectComponent();
    // Created hidden: the Sites window shows it when the user connects.
    hide();
}

TwFTP::~TwFTP() = default;

void TwFTP::buildControls()
{
    m_remotePath = new QLabel("Remote Path:", this);
    m_remotePath->setObjectName("remotePathLabel");
    m_pages = new QTabWidget(this);
    m_view = new RemoteFolderView(m_pages);
    m_log = new QTextEdit(m_pages);
    m_log->setObjectName("logTextEdit");
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QTextEdit::NoWrap);
    // The newest line is always in view, also when the log was hidden behind its tab.
    QScrollBar* logBar = m_log->verticalScrollBar();
    connect(logBar, &QScrollBar::rangeChanged, logBar,
            [logBar](int, int maximum) { logBar->setValue(maximum); });
    m_pages->addTab(m_view, "Server Directory");
    m_pages->addTab(m_log, "Log");
    m_status = new QLabel("Status:", this);
    m_status->setObjectName("statusLabel");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fileProgress = new QProgressBar(this);
    m_fileProgress->setObjectName("fileProgressBar");
    m_setProgress = new QProgressBar(this);
    m_setProgress->setObjectName("setProgressBar");
    for (QProgressBar* bar : {m_fileProgress, m_setProgress}) {
        bar->setRange(0, 1000);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    m_upload = new QPushButton("Upload Files Here", this);
    m_upload->setObjectName("uploadButton");
    m_close = new QPushButton("Close", this);
    m_close->setObjectName("closeButton");
    auto* bars = new QVBoxLayout;
    bars->addWidget(m_fileProgress);
    bars->addWidget(m_setProgress);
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
    connect(m_view, &RemoteFolderView::openFolder, m_ftp, &FtpComponent::ListDir);
}

void TwFTP::connectComponent()
{
    connect(m_ftp, &FtpComponent::OnConnected, this, &TwFTP::OnConnected);
    connect(m_ftp, &FtpComponent::OnDisconnected, this, [this] { setStatus("Disconnected"); });
    connect(m_ftp, &FtpComponent::OnListItems, this, &TwFTP::OnListItems);
    connect(m_ftp, &FtpComponent::OnDone, this, [this] { addLog(QString()); });
    connect(m_ftp, &FtpComponent::OnFTPReply, this,
            [this](const QString&, quint16 code, const QString& text) { OnFTPReply(code, text); });
    connect(m_ftp, &FtpComponent::OnPreTranslateCommand, this,
            [this](const QString& command) { addLog(commandLogText(command), shades::LogTone::Command); });
    connect(m_run, &UploadRun::fileStarted, this, &TwFTP::uploadFileStarted);
    connect(m_run, &UploadRun::fileFinished, this, &TwFTP::uploadFileFinished);
    connect(m_run, &UploadRun::finished, this, &TwFTP::uploadRunFinished);
    connect(m_run, &UploadRun::progress, this, &TwFTP::showProgress);
}

void TwFTP::addLog(const QString& line, shades::LogTone tone)
{
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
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
    return m_run->running();
}

bool TwFTP::connectToProfile(const QString& host, const QString& user, const QString& password, int port,
                             const ServerProfileData& profile)
{
    m_profile = profile;
    m_host = host;
    m_user = user;
    m_password = password;
    m_port = port;
    initialRemoteFolder = profile.HostDirName;
    if (m_ftp->State() != FtpComponent::Disconnected)
        m_ftp->Disconnect();
    setStatus("Connecting to " + host);
    connectedProfileName = profile.ItemName;
    m_log->clear();
    const QLocale locale;
    const QDateTime now = Clock::currentDateTime();
    addLog("Connecting to " + host + QString(9, ' ') + locale.toString(now.date(), QLocale::ShortFormat) +
           ' ' + locale.toString(now.time(), QLocale::LongFormat));
    applyProfile(*m_ftp, host, user, password, port, profile);
    m_ftp->setTrustedFingerprints(trustedFingerprints(UserStore::instance(), m_ftp->Hostname(), port));
    m_ftp->Connect();
    return true;
}

// A server whose certificate or key is not trusted yet: the user sees its fingerprint and
// decides; a trusted one is remembered for this host and port.
bool TwFTP::askToTrust()
{
    const QString fingerprint = m_ftp->PeerFingerprint();
    if (fingerprint.isEmpty())
        return false;
    const QString question =
        "The server " + m_ftp->Hostname() +
        " identified itself with a certificate or key that is not trusted yet:\n\n" + fingerprint +
        "\n\nTrust it only if this is the fingerprint your hosting provider gave you. Trust "
        "this server and connect?";
    if (Dialogs::question(this, "Untrusted Server", question, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
        return false;
    trustFingerprint(UserStore::instance(), m_ftp->Hostname(), m_port, fingerprint);
    return true;
}

void TwFTP::OnConnected(int code, const QString& text)
{
    Q_UNUSED(text);
    if (code == FtpComponent::NoError) {
        setWindowTitle("Remote Server - " + m_profile.ItemName);
        setStatus("Connected");
        addLog("Connected.");
        // The folder view always shows where the connection is.
        m_ftp->ListDir(initialRemoteFolder.isEmpty() ? m_ftp->RemotePath() : initialRemoteFolder);
        return;
    }
    m_ftp->Disconnect();
    setStatus("Error Connecting");
    const QString error = m_ftp->GetErrorText(m_ftp->LastError());
    addLog(error);
    if (code == FtpComponent::UntrustedPeerError) {
        addLog("Server fingerprint: " + m_ftp->PeerFingerprint());
        if (askToTrust())
            connectToProfile(m_host, m_user, m_password, m_port, m_profile);
        return;
    }
    if (error == QLatin1String("Host not found."))
        Dialogs::information(this, "Remote Server", SiteNotFoundMessage);
}

void TwFTP::OnListItems()
{
    m_remotePath->setText("Remote Path: " + m_ftp->RemotePath());
    m_view->showFolder(m_ftp->RemotePath(), m_ftp->Items());
}

void TwFTP::OnFTPReply(quint16 code, const QString& text)
{
    addLog(text);
    if (m_ftp->State() != FtpComponent::Connecting)
        return; // refusals after the login are the upload's business
    if (demandsEncryption(code, text))
        Dialogs::information(this, "Remote Server",
                             QLatin1String(EncryptionRequiredMessage) + EncryptionHint);
    else if (code == 530)
        Dialogs::information(this, "Remote Server", LoginErrorMessage);
}

void TwFTP::btnUploadClick()
{
    if (!m_ticker || m_run->running())
        return;
    if (m_ftp->State() != FtpComponent::Connected) {
        // Nothing can arrive, so nothing is recorded as published.
        setStatus("Not connected: nothing was uploaded.");
        return;
    }
    const QStringList files = m_ticker->Document().UploadFileList();
    m_fileCount = int(files.size());
    m_upload->setEnabled(false);
    m_view->setEnabled(false);
    m_run->start(files);
}

void TwFTP::uploadFileStarted(const QString& localPath)
{
    setStatus("Uploading " + localPath + "...");
    addLog("UPLOADING: " + localPath, shades::LogTone::Progress);
}

void TwFTP::uploadFileFinished(const QString& localPath, int code, const QString& text)
{
    if (code != 0)
        addLog("FAILED: " + localPath + ": " + text, shades::LogTone::Failure);
}

void TwFTP::showProgress(qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal)
{
    m_fileProgress->setValue(permille(fileDone, fileTotal));
    m_setProgress->setValue(permille(setDone, setTotal));
}

void TwFTP::showFailures()
{
    const QStringList report = uploadFailureReport(m_run->failures(), m_fileCount);
    setStatus(report.join('\n'));
    addLog(report.first(), shades::LogTone::Failure);
    // A failed set never looks complete.
    m_setProgress->setValue(std::min(m_setProgress->value(), m_setProgress->maximum() - 1));
    m_pages->setCurrentWidget(m_log);
}

void TwFTP::uploadRunFinished(int failures)
{
    m_view->setEnabled(true);
    m_ftp->Refresh();
    if (failures > 0) {
        // The previous versions stay on the server; the settings file keeps its old target.
        m_upload->setEnabled(true);
        showFailures();
        return;
    }
    if (m_ticker) {
        m_ticker->Document().RemoteFolder = m_ftp->RemotePath();
        m_ticker->Document().SiteName = connectedProfileName;
        try {
            m_ticker->Document().SaveXMLFile(QString(), QString());
        } catch (const TickerineError& error) {
            addLog(error.message(), shades::LogTone::Failure);
            setStatus(error.message());
            m_upload->setEnabled(true);
            return;
        }
    }
    setStatus("Done.");
    m_closeTimer->start();
}

// Ends the run at once: the file under way is stopped (the component removes its partial
// file) and no further file is started.
void TwFTP::stopRun()
{
    m_closeTimer->stop();
    m_run->cancel();
    m_upload->setEnabled(true);
    m_view->setEnabled(true);
    m_ftp->Disconnect();
}

void TwFTP::btnCloseClick()
{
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
    QRect area = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
    if (area.isEmpty() && screen())
        area = screen()->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    if (const QScreen* shown = screen()) {
        // Kept on the screen where the owner reaches past its edge.
        const QRect visible = shown->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), visible.left(),
                                  std::max(visible.left(), visible.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), visible.top(),
                                 std::max(visible.top(), visible.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}
