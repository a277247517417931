#pragma once

#include "platform/gui/PaletteShades.h"
#include "publish/core/PublishSession.h"
#include "publish/core/ServerProfileStore.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class FtpComponent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class PublishTarget;
class TickerDocument;
class RemoteFolderView;

// "Remote Server": a view of one publish session. Connects to one server profile, shows the
// remote folder and the log of the conversation, and uploads the ticker's files into the
// folder shown.
class TwFTP : public QWidget {
    Q_OBJECT
public:
    explicit TwFTP(TickerDocument* ticker, QWidget* parent = nullptr);
    ~TwFTP() override;

    // Starts connecting; the outcome arrives through the component's events. True when the
    // connect was asked for.
    bool connectToProfile(const QString& host, const QString& user, const QString& password, int port,
                          const ServerProfileData& profile);
    void btnUploadClick();
    void btnCloseClick();

    FtpComponent& Component() const;
    PublishSession& Session() const { return *m_session; }
    bool uploading() const;
    QString logText() const;

Q_SIGNALS:
    // A set went live: "Published 6 files to My Site at 10:32".
    void published(const QString& summary);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectSession();
    void addLog(const QString& line, shades::LogTone tone = shades::LogTone::Plain);
    void setStatus(const QString& text);
    void connectFinished(PublishSession::Outcome outcome, const QString& message);
    void OnListItems();
    bool askToTrust(bool changed, const QString& message);
    void askPassword();
    void askProxyPassword();
    void uploadFileStarted(int index, int count, const QString& localPath);
    void uploadFinished(PublishSession::Outcome outcome, const QString& message);
    void showProgress(qint64 fileDone, qint64 fileTotal, qint64 setDone, qint64 setTotal, qint64 elapsedMs);
    void stopRun();
    void centreOnOwner();

    QPointer<TickerDocument> m_ticker;
    std::unique_ptr<PublishTarget> m_target;
    PublishSession* m_session = nullptr;
    ServerProfileData m_profile;
    int m_fileIndex = 0;
    int m_fileCount = 0;
    bool m_placed = false;

    QLabel* m_remotePath = nullptr;
    QTabWidget* m_pages = nullptr;
    RemoteFolderView* m_view = nullptr;
    QTextEdit* m_log = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_fileProgress = nullptr;
    QProgressBar* m_setProgress = nullptr;
    QLabel* m_progressText = nullptr; // bytes, speed, file N of M, time left
    QPushButton* m_upload = nullptr;
    QPushButton* m_close = nullptr;
};
