#pragma once

#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"

#include <QDir>
#include <QString>

namespace testsupport {

// A program folder ("program") and a per-user store of the test's own below `folder`, with
// every dialog answered from the queue, so a forgotten answer fails instead of waiting.
inline void UseOwnProgramFolder(const QString& folder)
{
    QDir(folder).mkpath("program");
    InitFolders(folder + "/program/");
    UserStore::setInstanceFile(folder + "/store.json");
    Dialogs::clearQueue();
    Dialogs::expectQueued(true);
}

} // namespace testsupport
