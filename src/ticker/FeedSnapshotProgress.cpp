#include "ticker/FeedSnapshotProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace feedsnapshots {

namespace {
constexpr int CancelPollMs = 50;
} // namespace

QStringList TakeWithProgress(const QList<FeedSnapshotJob>& jobs, QWidget* parent)
{
    if (jobs.isEmpty())
        return {};
    std::atomic<bool> cancel = false;
    std::atomic<int> done = 0;
    QStringList failures;
    QProgressDialog dialog(
        QCoreApplication::translate("FeedSnapshotProgress", "Copying the news feeds for the web host..."),
        QCoreApplication::translate("FeedSnapshotProgress", "Cancel"), 0, int(jobs.size()), parent);
    dialog.setObjectName(QStringLiteral("feedSnapshotProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("FeedSnapshotProgress", "Feeds"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancel = true; });
    std::unique_ptr<QThread> worker(
        QThread::create([&] { failures = Take(jobs, &cancel, [&](int count) { done = count; }); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] { dialog.setValue(done); });
    update.start(CancelPollMs);
    worker->start();
    dialog.show();
    loop.exec();
    worker->wait();
    return failures;
}

} // namespace feedsnapshots
