#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// Files dragged onto the program from the desktop's file manager.
namespace dropped {

// The first local file among the dragged ones whose name ends in one of the suffixes
// ("xml", "opml"; compared without regard to case); empty when none does.
QString FirstFile(const QMimeData* data, const QStringList& suffixes);

// Copies the file into the folder under a name no other file there has ("sky.png", else
// "sky-2.png", ...: no blank, as the name goes into web pages) and gives the copy's path.
// A file that already lies in the folder is used where it is. Empty when the copy failed.
QString CopyIntoFolder(const QString& path, const QString& folder);

} // namespace dropped
