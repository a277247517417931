#include "platform/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

QString ProgramFolder()
{
    // A module may make the application object itself (the command line's drawing module
    // does): before there is one, the program's file is the one the system started.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The module's own file in one folder, opened as it is: the build and the package name it
// "<baseName>.so", so there is no other name to try. Null when it is not there or will not load.
QFunctionPointer OpenExactFile(const QString& folder, const QString& baseName, const char* entry)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(baseName + QStringLiteral(".so")));
    void* module = ::dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        return nullptr;
    if (void* found = ::dlsym(module, entry))
        return reinterpret_cast<QFunctionPointer>(found); // stays loaded, as QLibrary leaves it
    ::dlclose(module);
    return nullptr;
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
    for (const QString& folder : folders)
        if (const QFunctionPointer found = OpenExactFile(folder, baseName, entry))
            return found;
    // Not found as it is named: QLibrary tries the other names a library may have and gives the
    // reason why none would load.
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(baseName));
        if (const QFunctionPointer found = module.resolve(entry))
            return found; // QLibrary does not unload on destruction
        reason = module.errorString();
    }
    return nullptr;
}
