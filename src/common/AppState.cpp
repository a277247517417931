#include "common/AppState.h"

#include "common/Helpers.h"
#include "common/InstalledLayout.h"

#include <QDir>
#include <QFileInfo>

namespace {

AppFolders& folders()
{
    static AppFolders instance;
    return instance;
}

} // namespace

const AppFolders& Folders()
{
    return folders();
}

namespace {

// The program's own folder holds everything, as in a build or an unpacked copy.
AppFolders ownFolders(const QString& programFolder, TempAtStart temp)
{
    AppFolders f;
    f.ProgramFolder = programFolder;
    // The order is fixed: a failure names the first folder that could not be made.
    f.TempFolder = temp == TempAtStart::Empty ? EnsureFolder(f.ProgramFolder + "temp/", true)
                                              : f.ProgramFolder + "temp/";
    f.PhpFolder = EnsureFolder(f.ProgramFolder + "php/", false);
    f.SwfFolder = EnsureFolder(f.ProgramFolder + "swf/", false);
    f.ButtonsFolder = EnsureFolder(f.ProgramFolder + "buttons/", false);
    f.BackgroundsFolder = EnsureFolder(f.ProgramFolder + "backgrounds/", false);
    f.OpmlFolder = EnsureFolder(f.ProgramFolder + "opml/", false);
    return f;
}

// A folder below the user's data or cache home, which may not exist yet either.
QString userFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(QDir::cleanPath(path)).absolutePath());
    return EnsureFolder(path, false);
}

// An installed program reads the shipped data where it lies and keeps what it changes in
// the user's own folders, so every user has their own catalogue, temp and tips choice.
AppFolders installedFolders(const QString& shared, TempAtStart temp)
{
    AppFolders f;
    f.ProgramFolder = userFolder(installed::UserDataFolder());
    const QString cache = userFolder(installed::UserCacheFolder());
    f.TempFolder = temp == TempAtStart::Empty ? EnsureFolder(cache + "temp/", true) : cache + "temp/";
    f.PhpFolder = EnsureFolder(shared + "php/", false);
    f.SwfFolder = EnsureFolder(shared + "swf/", false);
    f.ButtonsFolder = EnsureFolder(shared + "buttons/", false);
    f.BackgroundsFolder = EnsureFolder(shared + "backgrounds/", false);
    f.OpmlFolder = EnsureFolder(f.ProgramFolder + "opml/", false);
    installed::SeedUserData(shared, f.ProgramFolder);
    return f;
}

} // namespace

// For a program installed under a prefix (see InstalledLayout.h), ProgramFolder, temp and
// opml are the user's own folders and the other four are the shipped ones.
void InitFolders(const QString& programFolder, TempAtStart temp)
{
    const QString own = WithTrailingBackslash(programFolder);
    const QString shared = installed::SharedDataFolder(own);
    folders() = shared.isEmpty() ? ownFolders(own, temp) : installedFolders(shared, temp);
}
