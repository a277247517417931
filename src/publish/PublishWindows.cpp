#include "publish/PublishWindows.h"

#include "publish/TForm2.h"
#include "publish/TserversWindow.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>

namespace {

// What the last publish did stays in view on the main window's status line after the upload
// window has closed: "Published 6 files to My Site at 10:32".
void showPublishResult(QWidget* parent, const QString& summary)
{
    auto* main = qobject_cast<QMainWindow*>(parent ? parent->window() : nullptr);
    if (!main)
        return;
    QStatusBar* bar = main->statusBar();
    auto* label = bar->findChild<QLabel*>("publishResultLabel");
    if (!label) {
        label = new QLabel(bar);
        label->setObjectName("publishResultLabel");
        bar->addPermanentWidget(label);
    }
    label->setText(summary);
}

} // namespace

void StartPublishWindows(TickerDocument& ticker, QWidget* parent)
{
    // The FTP window of an earlier publish is not used again; one still at work stays.
    static QPointer<TwFTP> previous;
    if (previous && !previous->isVisible())
        previous->deleteLater();
    auto* ftp = new TwFTP(&ticker, parent);
    previous = ftp;
    QObject::connect(ftp, &TwFTP::published, ftp,
                     [parent](const QString& summary) { showPublishResult(parent, summary); });
    TwindowProxy proxy(parent);
    TserversWindow sites(ftp, &proxy, parent);
    sites.exec();
}

bool PublishUploadRunning(const QWidget* owner)
{
    const QList<TwFTP*> windows = owner ? owner->findChildren<TwFTP*>() : QList<TwFTP*>();
    return std::any_of(windows.begin(), windows.end(), [](const TwFTP* ftp) { return ftp->uploading(); });
}

void StopPublishUpload(QWidget* owner)
{
    if (!owner)
        return;
    for (TwFTP* ftp : owner->findChildren<TwFTP*>())
        if (ftp->uploading())
            ftp->btnCloseClick();
}

void ShowFilesWindow(TickerDocument& ticker, QWidget* parent, const std::function<void()>& publish)
{
    TForm2 files(&ticker, publish, parent);
    files.showFilesToUpload();
}
