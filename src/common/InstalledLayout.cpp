#include "common/InstalledLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace installed {
namespace {

QString withSeparator(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QString xdgFolder(const char* variable, const char* fallbackBelowHome)
{
    // Relative values are ignored, as the XDG base directory rules ask.
    const QString value = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(value) ? value : QDir::homePath() + '/' + fallbackBelowHome;
    return withSeparator(QDir::cleanPath(base)) + QStringLiteral("tickerine/");
}

// A copy the user owns and may change, whatever the shipped file's mode.
void copyIfMissing(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) || !QFileInfo(from).isFile())
        return;
    if (QFile::copy(from, to))
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// A link that follows the shipped file; one left pointing elsewhere (a moved prefix) is
// renewed, anything else of the user's is kept.
void linkToShipped(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return;
    const QFileInfo current(to);
    if (current.isSymLink()) {
        if (current.symLinkTarget() == QFileInfo(from).absoluteFilePath())
            return;
        QFile::remove(to);
    } else if (current.exists()) {
        return;
    }
    QFile::link(from, to);
}

} // namespace

QString SharedDataFolder(const QString& programFolder)
{
    const QString own = withSeparator(programFolder);
    if (QFileInfo(own + "swf").isDir())
        return {};
    const QString shared = withSeparator(QDir::cleanPath(own + "../share/tickerine"));
    return QFileInfo(shared + "swf").isDir() ? shared : QString();
}

QString UserDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString UserCacheFolder()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

void SeedUserData(const QString& sharedFolder, const QString& userFolder)
{
    for (const char* name : {"newssources.xml", "my custom news sources.xml"})
        copyIfMissing(sharedFolder + name, userFolder + name);
    // The tips switch renames the file, so either name means the user has chosen.
    if (!QFileInfo::exists(userFolder + "tips.txt") && !QFileInfo::exists(userFolder + "tips2.txt"))
        for (const char* name : {"tips.txt", "tips2.txt"})
            copyIfMissing(sharedFolder + name, userFolder + name);
    for (const char* name : {"help.html", "help"})
        linkToShipped(sharedFolder + name, userFolder + name);
}

} // namespace installed
