#pragma once

#include "ticker/doc/FeedSnapshots.h"

class QWidget;

namespace feedsnapshots {

// Take on a worker thread while a modal progress dialog ("feedSnapshotProgress") with a
// Cancel button shows over parent.
QStringList TakeWithProgress(const QList<FeedSnapshotJob>& jobs, QWidget* parent);

} // namespace feedsnapshots
