/*
 * Looks up a module's entry point in the program's module folders, adding the configured folder
 * when TK_CLI_MODULE_DIR is defined, and turns a failed lookup into IoError naming the part and
 * the reason.
 */
#include "cli/Modules.h"

#include "platform/Errors.h"
#include "platform/RuntimeModule.h"

QFunctionPointer ResolveCliModule(const QString& baseName, const char* entry, const char* part)
{
#ifdef TK_CLI_MODULE_DIR
    const QStringList folders = ProgramModuleFolders(QStringLiteral(TK_CLI_MODULE_DIR));
#else
    const QStringList folders = ProgramModuleFolders(QString());
#endif
    QString reason;
    if (const QFunctionPointer found = ResolveModuleEntry(folders, baseName, entry, reason))
        return found;
    throw IoError(
        QStringLiteral("Could not load the %1 part of tickerine-cli: %2").arg(QLatin1String(part), reason));
}
