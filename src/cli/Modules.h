#pragma once

#include <QFunctionPointer>
#include <QString>

// The address of the function `entry` of the command line's module `baseName`, found beside
// the program in the build tree or where the package installs it. Raises IoError naming the
// part of the command line (`part`: "network", "drawing") and why when it cannot be loaded.
QFunctionPointer ResolveCliModule(const QString& baseName, const char* entry, const char* part);
