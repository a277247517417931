#include "platform/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList ProgramModuleFolders(const QString& installedFolder)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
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
