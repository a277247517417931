#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;
class TwMain;

// The program's icon: the icon theme's, or else the one the program carries.
QIcon ProgramIcon();

// Names the application; sets no display name, so window titles stay exactly as set.
void ConfigureApplication(QApplication& app, const QString& programPath);

// Gives every window, those made before as well, the program's icon.
void SetProgramIcon(QApplication& app);

// The preview's browser cannot run as root with its sandbox: when running as root, turns the
// sandbox off before the browser starts and returns a one-line note for standard error;
// otherwise changes nothing and returns an empty text.
QString PrepareBrowserSandbox(bool runningAsRoot);

// The ticker settings file the program was started with (`tickerine FILE`, as a file manager's
// "Open with" runs it), as an absolute path: the first argument that is no option, a relative
// path taken from workingFolder, a file: URL as its local path. Empty when there is none.
// arguments are the application's, Qt's own options already taken out.
QString FileToOpen(const QStringList& arguments, const QString& workingFolder);

// Opens a file that a later start handed over, unless a dialog of this run is open: then the
// user is told to close it first and open the file again.
void OpenHandedOverFile(TwMain& main, const QString& path);

// The program's entry: folders, the single-instance guard, the windows of the run in their
// order, the message loop. Returns the process's exit status.
int RunTickerine(int argc, char** argv);
