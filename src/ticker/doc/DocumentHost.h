#pragma once

#include "ticker/doc/FeedSnapshots.h"

#include <QString>
#include <QStringList>

// What a ticker document needs from whoever holds it, with or without windows: somewhere to
// tell the user about a problem with a file, and a way to copy the ticked web feeds.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // A problem with a file: a picture that does not stop a load, or a settings file that
    // could not be read (the document is then left fresh and ReadSettingsFile raises IoError
    // with the same message, so the command stops; the error event need not show it again).
    virtual void reportProblem(const QString& message) = 0;

    // Copies the ticked web feeds beside the settings file (a ticker with feeds="snapshot");
    // one message per feed that failed.
    virtual QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs) = 0;
};
