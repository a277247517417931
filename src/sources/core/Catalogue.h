#pragma once

#include "sources/core/FRSSsiteData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class XmlDocument;

namespace catalogue {
inline const char* const FileName = "newssources.xml";
inline const char* const CustomFileName = "my custom news sources.xml";
inline const char* const CustomGroupName = "Custom News Sources";
} // namespace catalogue

// The catalogue files the feed list shows, in its order: the user's own feeds lead, the
// shipped catalogue follows. Both lie in the program folder.
QStringList CatalogueFiles(const QString& programFolder);

// The groups and feeds of one catalogue, group header first, in document order. A missing
// file gives no rows; a file that is not well-formed raises XmlError and gives nothing.
std::vector<FRSSsiteData> ReadCatalogueFile(const QString& path);
std::vector<FRSSsiteData> ReadCatalogue(const XmlDocument& document);

// A catalogue file that is there but cannot be read as a catalogue (not well-formed, another
// kind of document, not readable) is copied beside itself as "<name>.unreadable-N<ext>", the
// first N not taken, before it is written over, so the feeds it may hold are not lost.
// Returns the copy's path, or empty when there was nothing to keep. Raises IoError when the
// copy cannot be made; the file must then not be written over.
QString KeepUnreadableCatalogue(const QString& path);

// True for a well-formed catalogue with at least one channel and only characters XML allows:
// what a download must be before it may replace the shipped catalogue.
bool IsUsableCatalogue(const QByteArray& bytes);

// The custom catalogue file's bytes: the custom feed rows in the given order; group rows and
// rows of the shipped catalogue are left out.
QByteArray CustomCatalogueBytes(const std::vector<const FRSSsiteData*>& rows);
// Writes the custom catalogue of these rows to path atomically, on any thread. A file there
// that cannot be read is kept first (KeepUnreadableCatalogue): returns the copy's path, or
// empty. Raises IoError, leaving the file as it was, when it cannot be written.
QString WriteCustomCatalogue(const QString& path, const std::vector<const FRSSsiteData*>& rows);

// Title order of the user's feeds: byte by byte over the UTF-8 text with only the letters
// a to z folded to upper case. Negative, zero or positive like strcmp.
int CompareTitles(const QString& a, const QString& b);
// The same order on keys made once per title: CompareTitleKeys(TitleKey(a), TitleKey(b))
// has the sign of CompareTitles(a, b).
QByteArray TitleKey(const QString& title);
int CompareTitleKeys(const QByteArray& a, const QByteArray& b);
