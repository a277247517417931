/*
 * Holds the program's folder paths in one function-local instance: InitFolders fills it with
 * folders under the program folder, and Folders() hands it out read-only.
 */
#include "app/helpers/AppState.h"

#include "app/helpers/Helpers.h"

bool Updating = false;
bool PreviewFlag = false;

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

void InitFolders(const QString& programFolder, TempAtStart temp)
{
    AppFolders f;
    f.ProgramFolder = WithTrailingBackslash(programFolder);
    // The order is fixed: a failure names the first folder that could not be made.
    f.TempFolder = temp == TempAtStart::Empty ? EnsureFolder(f.ProgramFolder + "temp/", true)
                                              : f.ProgramFolder + "temp/";
    f.PhpFolder = EnsureFolder(f.ProgramFolder + "php/", false);
    f.SwfFolder = EnsureFolder(f.ProgramFolder + "swf/", false);
    f.ButtonsFolder = EnsureFolder(f.ProgramFolder + "buttons/", false);
    f.BackgroundsFolder = EnsureFolder(f.ProgramFolder + "backgrounds/", false);
    f.OpmlFolder = EnsureFolder(f.ProgramFolder + "opml/", false);
    // The set is built in a local copy and assigned last, so if an EnsureFolder call raises, this
    // line is never reached and the earlier folders stay.
    folders() = f;
}
