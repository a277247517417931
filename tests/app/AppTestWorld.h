#pragma once

#include "app/TwMain.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "ticker/Fmovie.h"

#include <QDir>
#include <QString>

#include <memory>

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

// Closes the test's main window without the unsaved-changes question and stops expecting
// queued answers.
inline void CloseMainWindow(std::unique_ptr<TwMain>& main)
{
    if (main && main->movie())
        main->movie()->Modified = false;
    main.reset();
    Dialogs::expectQueued(false);
}

// How many questions (Yes/No boxes) the dialogs seam has shown.
inline int QuestionsAsked()
{
    int count = 0;
    for (const auto& shown : Dialogs::shown())
        count += shown.kind == "question";
    return count;
}

} // namespace testsupport
