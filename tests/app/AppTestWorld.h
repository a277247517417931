#pragma once

#include "app/TwMain.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "ticker/Fmovie.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QToolButton>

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

// The window's current ticker.
inline Fmovie* Ticker(const QWidget& main)
{
    return main.findChild<Fmovie*>("movie");
}

// A control of the Designer's panel, which the window makes when the Designer is first wanted
// (its tab shown, or just after the window's first paint in the program).
template <class T> T* DesignerControl(TwMain& main, const char* name)
{
    main.designerPanel();
    return main.findChild<T*>(name);
}

// Waits, as a person would, until the window has done what it does in the background (a
// ticker file read, an OPML file imported): the main window says so in its "loading" property.
[[nodiscard]] inline ::testing::AssertionResult WaitForLoads(QWidget& window)
{
    if (!QTest::qWaitFor([&window] { return !window.property("loading").toBool(); }, 20000))
        return ::testing::AssertionFailure() << "the window is still loading";
    return ::testing::AssertionSuccess();
}

// Runs a menu command or a key's command as the user does, through the action of that name,
// which must exist and be enabled: a command wired to the wrong action then shows. What the
// command does in the background is waited for.
[[nodiscard]] inline ::testing::AssertionResult TriggerAction(QWidget& window, const char* name)
{
    auto* action = window.findChild<QAction*>(name);
    if (!action)
        return ::testing::AssertionFailure() << "no action " << name;
    if (!action->isEnabled())
        return ::testing::AssertionFailure() << "action " << name << " is disabled";
    action->trigger();
    return WaitForLoads(window);
}

// Clicks the tool button of that name as the user does; it must exist, be enabled and be
// visible (on the tab that shows).
[[nodiscard]] inline ::testing::AssertionResult ClickToolButton(QWidget& window, const char* name)
{
    auto* button = window.findChild<QToolButton*>(name);
    if (!button)
        return ::testing::AssertionFailure() << "no tool button " << name;
    if (!button->isEnabled())
        return ::testing::AssertionFailure() << "tool button " << name << " is disabled";
    if (!button->isVisible())
        return ::testing::AssertionFailure() << "tool button " << name << " is not visible";
    QTest::mouseClick(button, Qt::LeftButton);
    return ::testing::AssertionSuccess();
}

// File > New: succeeds when a fresh ticker took the old one's place.
[[nodiscard]] inline ::testing::AssertionResult NewTicker(QWidget& main)
{
    const QPointer<Fmovie> old = Ticker(main);
    if (auto triggered = TriggerAction(main, "newAction"); !triggered)
        return triggered;
    if (!old.isNull())
        return ::testing::AssertionFailure() << "the ticker was kept";
    if (!Ticker(main))
        return ::testing::AssertionFailure() << "no ticker after New";
    return ::testing::AssertionSuccess();
}

// Closes the test's main window without the unsaved-changes question and stops expecting
// queued answers.
inline void CloseMainWindow(std::unique_ptr<TwMain>& main)
{
    if (main)
        if (Fmovie* ticker = Ticker(*main))
            ticker->Document().SetModified(false);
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
