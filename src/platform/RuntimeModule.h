#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

// A part of the program kept in a module of its own and loaded on first use.

// Where such a module may lie: beside the program (the build tree), then in `installedFolder`,
// a folder relative to the program's (where the package installs it; none when empty).
QStringList ProgramModuleFolders(const QString& installedFolder);

// The module `baseName` from the first of `folders` that has it, and the address of its function
// `entry`; nullptr when none does, with the loader's reason for the last folder tried. The
// module stays loaded.
QFunctionPointer ResolveModuleEntry(const QStringList& folders, const QString& baseName, const char* entry,
                                    QString& reason);
