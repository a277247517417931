#pragma once

#include "ticker/doc/FeedSnapshots.h"

class QWidget;

namespace feedsnapshots {

// Take on a worker thread while a modal progress dialog ("feedSnapshotProgress") with a
// Cancel button shows over parent. Feeds whose address is on a private network or this
// computer are then copied only when the user confirms through Dialogs::question (No is the
// default).
QStringList TakeWithProgress(const QList<FeedSnapshotJob>& jobs, QWidget* parent);

} // namespace feedsnapshots
