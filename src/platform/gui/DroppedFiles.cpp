/*
 * Picks a dropped local file by suffix, and copies a file into a folder without overwriting
 * anything already there. Both functions return an empty string when no file fits or the copy
 * fails.
 */
#include "platform/gui/DroppedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace dropped {

QString FirstFile(const QMimeData* data, const QStringList& suffixes)
{
    if (!data || !data->hasUrls())
        return QString();
    // URLs are checked in drag order, and folders or non-local URLs are skipped.
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (info.isFile() && suffixes.contains(info.suffix(), Qt::CaseInsensitive))
            return info.absoluteFilePath();
    }
    return QString();
}

QString CopyIntoFolder(const QString& path, const QString& folder)
{
    const QFileInfo source(path);
    const QDir target(folder);
    // Parent folders are compared by canonical path, so a link or another spelling of the same
    // folder still counts as the same and no copy is made.
    if (QFileInfo(source.absolutePath()).canonicalFilePath() ==
        QFileInfo(target.absolutePath()).canonicalFilePath())
        return source.absoluteFilePath();
    QString copy = target.filePath(source.fileName());
    // For sky.png this tries sky.png, then sky-2.png, sky-3.png and so on until the name is free.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = target.filePath(
            QStringLiteral("%1-%2.%3").arg(source.completeBaseName()).arg(n).arg(source.suffix()));
    return QFile::copy(path, copy) ? copy : QString();
}

} // namespace dropped
