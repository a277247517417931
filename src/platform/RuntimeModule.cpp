#include "platform/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QString ProgramFolder()
{
    // A module may make the application object itself (the command line's drawing module
    // does): before there is one, the program's file is the one the system started.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QStringList ProgramModuleFolders(const QString& installedFolder)
{
    const QString programFolder = ProgramFolder();
    QStringList folders = {programFolder};
    if (!installedFolder.isEmpty())
        folders.append(QDir(programFolder).filePath(installedFolder));
    return folders;
}

QFunctionPointer ResolveModuleEntry(const QStringList& folders, const QString& baseName, const char* entry,
                                    QString& reason)
{
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(baseName));
        if (const QFunctionPointer found = module.resolve(entry))
            return found; // QLibrary does not unload on destruction
        reason = module.errorString();
    }
    return nullptr;
}
