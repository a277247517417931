#pragma once

#include <QString>

class QApplication;

// Names the application; sets no display name, so window titles stay exactly as set.
void ConfigureApplication(QApplication& app, const QString& programPath);

// The preview's browser cannot run as root with its sandbox: when running as root, turns the
// sandbox off before the browser starts and returns a one-line note for standard error;
// otherwise changes nothing and returns an empty text.
QString PrepareBrowserSandbox(bool runningAsRoot);

// The program's entry: folders, the single-instance guard, the windows of the run in their
// order, the message loop. Returns the process's exit status.
int RunTickerine(int argc, char** argv);
