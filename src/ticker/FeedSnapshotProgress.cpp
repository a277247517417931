/*
 * Runs feed snapshot jobs on a worker thread behind a modal progress dialog, then offers to take
 * again the feeds that were refused for private addresses. TakeInDialog shares an atomic cancel
 * flag and done count with the worker, and a timer copies the count into the dialog on the GUI
 * thread. TakeWithProgress first runs every job with private feeds refused. If the user confirms,
 * it reruns only those jobs with them allowed and merges the failures.
 */
#include "ticker/FeedSnapshotProgress.h"

#include "platform/gui/Dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace feedsnapshots {

namespace {
// The period of the timer that copies the done count into the dialog.
constexpr int CancelPollMs = 50;

TakeReport TakeInDialog(const QList<FeedSnapshotJob>& jobs, PrivateFeeds privateFeeds, QWidget* parent)
{
    std::atomic<bool> cancel = false;
    std::atomic<int> done = 0;
    TakeReport report;
    QProgressDialog dialog(
        QCoreApplication::translate("FeedSnapshotProgress", "Copying the news feeds for the web host..."),
        QCoreApplication::translate("FeedSnapshotProgress", "Cancel"), 0, int(jobs.size()), parent);
    dialog.setObjectName(QStringLiteral("feedSnapshotProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("FeedSnapshotProgress", "Feeds"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    // With both off, the dialog does not close or reset at its maximum; it goes away when the
    // function returns.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Cancel only sets the flag; the worker sees it through the pointer handed to TakeAll.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancel = true; });
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { report = TakeAll(jobs, privateFeeds, &cancel, [&](int count) { done = count; }); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] { dialog.setValue(done); });
    update.start(CancelPollMs);
    worker->start();
    dialog.show();
    // The nested loop keeps the dialog and its Cancel button responsive until the worker emits
    // finished.
    loop.exec();
    // The wait makes sure the thread has fully stopped before report is read and the QThread is
    // destroyed.
    worker->wait();
    return report;
}

// Feeds whose address is on a private network or this computer are copied only when the user
// says so: a settings file from elsewhere could name a page of the local network.
bool ConfirmPrivateFeeds(const QList<SnapshotFailure>& refused, QWidget* parent)
{
    QString list;
    for (const SnapshotFailure& failure : refused)
        list += QCoreApplication::translate("FeedSnapshotProgress", "Feed %1: %2 (%3)\n")
                    .arg(failure.job.number)
                    .arg(failure.job.address, failure.problem.detail);
    const QString text =
        QCoreApplication::translate(
            "FeedSnapshotProgress",
            "These feeds lead to an address on a private network or on this computer:\n\n%1\n"
            "Copy them into the output set anyway? Choose Yes only if you know these addresses "
            "and want what they answer published on your web site.")
            .arg(list);
    return Dialogs::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

QStringList TakeWithProgress(const QList<FeedSnapshotJob>& jobs, QWidget* parent)
{
    // No jobs means no dialog and no messages.
    if (jobs.isEmpty())
        return {};
    const TakeReport first = TakeInDialog(jobs, PrivateFeeds::Refuse, parent);
    const QList<SnapshotFailure> refused = first.refused();
    // If nothing was refused, or the user answers No, the first run's messages are returned,
    // including the refusals.
    if (refused.isEmpty() || !ConfirmPrivateFeeds(refused, parent))
        return first.messages();
    // The refused feeds are taken again, allowed; their second outcome replaces the first.
    TakeReport outcome;
    QList<FeedSnapshotJob> again;
    // Failures with other causes are kept from the first run; only the private-address jobs are
    // run again.
    for (const SnapshotFailure& failure : first.failures) {
        if (failure.problem.kind == Problem::Kind::PrivateAddress)
            again << failure.job;
        else
            outcome.failures << failure;
    }
    // Jobs that succeed on the second run simply drop out of the failures.
    outcome.failures += TakeInDialog(again, PrivateFeeds::Allow, parent).failures;
    return outcome.messages();
}

} // namespace feedsnapshots
