/*
 * Reads catalogue XML into flat rows and writes the custom catalogue back. ReadCatalogue walks
 * newssources, then channel, then outline, giving a group row for each channel followed by its
 * feed rows. CustomCatalogueBytes goes the other way: it builds the file text by hand, with one
 * outline line per custom feed under a single fixed channel. Before any write,
 * KeepUnreadableCatalogue copies aside a file that does not read as a catalogue. Titles are
 * ordered by raw UTF-8 bytes with only ASCII letters folded, so the order does not depend on
 * locale.
 */
#include "sources/core/Catalogue.h"
#include "platform/SafeWrite.h"

#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

FRSSsiteData GroupRow(const XmlNode& channel)
{
    FRSSsiteData row;
    row.title = channel.attribute("name");
    row.isGroup = true;
    return row;
}

FRSSsiteData FeedRow(const XmlNode& outline)
{
    // The reader resolves entities once more after the parser, so "&amp;amp;" in a file reads
    // as a bare ampersand.
    auto field = [&](const char* name) { return DecodeXmlEntities(outline.attribute(name)); };
    FRSSsiteData row;
    row.text = field("text");
    row.title = field("title");
    row.type = field("type");
    row.version = field("version");
    row.xmlUrl = field("xmlUrl");
    row.htmlUrl = field("htmlUrl");
    row.description = field("description");
    row.custom = outline.hasAttribute("custom");
    return row;
}

// Appends ` name="value"` with the value escaped as XML text and encoded as UTF-8; empty fields
// are written too, as name="".
void AppendAttribute(QByteArray& line, const char* name, const QString& value)
{
    line += ' ';
    line += name;
    line += "=\"";
    line += EscapeXmlText(value).toUtf8();
    line += '"';
}

// custom="true" is written unconditionally, since FeedRow reads that attribute by its presence
// alone; each element closes itself and ends with CRLF.
QByteArray OutlineLine(const FRSSsiteData& row)
{
    QByteArray line = "<outline";
    AppendAttribute(line, "text", row.text);
    AppendAttribute(line, "title", row.title);
    AppendAttribute(line, "type", row.type);
    AppendAttribute(line, "version", row.version);
    AppendAttribute(line, "xmlUrl", row.xmlUrl);
    AppendAttribute(line, "htmlUrl", row.htmlUrl);
    AppendAttribute(line, "description", row.description);
    line += " custom=\"true\"/>\r\n";
    return line;
}

// Only ASCII a to z are folded; every other byte passes unchanged, including those of multi-byte
// UTF-8 characters, so é and É stay distinct.
uchar FoldLetter(uchar c)
{
    return (c >= 'a' && c <= 'z') ? uchar(c - ('a' - 'A')) : c;
}

} // namespace

QStringList CatalogueFiles(const QString& programFolder)
{
    return {programFolder + QLatin1String(catalogue::CustomFileName),
            programFolder + QLatin1String(catalogue::FileName)};
}

std::vector<FRSSsiteData> ReadCatalogueFile(const QString& path)
{
    // A missing path, or one naming a folder, gives no rows without parsing; a parse error from
    // loadFile propagates to the caller.
    if (!QFileInfo(path).isFile())
        return {};
    return ReadCatalogue(XmlDocument::loadFile(path));
}

std::vector<FRSSsiteData> ReadCatalogue(const XmlDocument& document)
{
    std::vector<FRSSsiteData> rows;
    // Only top-level newssources elements and their direct channel children are read; outlines
    // nested inside an outline are not.
    for (const XmlNode& top : document.topLevelNodes()) {
        if (top.name() != QLatin1String("newssources"))
            continue;
        for (const XmlNode& channel : top.children()) {
            if (channel.name() != QLatin1String("channel"))
                continue;
            rows.push_back(GroupRow(channel));
            for (const XmlNode& outline : channel.children()) {
                if (outline.name() == QLatin1String("outline"))
                    rows.push_back(FeedRow(outline));
            }
        }
    }
    return rows;
}

namespace {

bool IsReadableCatalogueFile(const QString& path)
{
    try {
        return XmlDocument::loadFile(path).documentElement().name() == QLatin1String("newssources");
    } catch (const TickerineError&) {
        return false;
    }
}

} // namespace

QString KeepUnreadableCatalogue(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || IsReadableCatalogueFile(path))
        return {};
    // For "dir/my feeds.xml" the stem is "dir/my feeds.unreadable-" and the extension ".xml",
    // giving "my feeds.unreadable-1.xml", then -2 and so on.
    const QString stem =
        file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".unreadable-");
    const QString extension = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString copy;
    for (int n = 1; copy.isEmpty() || QFileInfo::exists(copy); ++n)
        copy = stem + QString::number(n) + extension;
    QFile source(path);
    // A failed copy throws, so WriteCustomCatalogue never reaches its write and the unreadable
    // original survives.
    if (!source.copy(copy))
        throw IoError(QCoreApplication::translate(
                          "Errors",
                          "Could not keep a copy of \"%1\", which could not be read, as \"%2\": %3. "
                          "It was not written over.")
                          .arg(path, copy, source.errorString()));
    return copy;
}

bool IsUsableCatalogue(const QByteArray& bytes)
{
    try {
        const XmlDocument document = XmlDocument::loadData(bytes);
        const XmlNode root = document.documentElement();
        // The download is stored byte for byte: it must pass a strict parser as it is.
        return root.name() == QLatin1String("newssources") && !root.child("channel").isNull() &&
               !document.hasIllegalCharacters();
    } catch (const TickerineError&) {
        return false;
    }
}

QByteArray CustomCatalogueBytes(const std::vector<const FRSSsiteData*>& rows)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"";
    bytes += catalogue::CustomGroupName;
    bytes += "\">\r\n\r\n";
    for (const FRSSsiteData* row : rows) {
        if (row->custom && !row->isGroup)
            bytes += OutlineLine(*row);
    }
    bytes += "</channel>\r\n</newssources>\r\n";
    return bytes;
}

QString WriteCustomCatalogue(const QString& path, const std::vector<const FRSSsiteData*>& rows)
{
    // The copy must come before the write, because the atomic replace would discard the unreadable
    // contents.
    QString kept = KeepUnreadableCatalogue(path);
    WriteFileAtomically(path, CustomCatalogueBytes(rows));
    return kept;
}

QByteArray TitleKey(const QString& title)
{
    QByteArray key = title.toUtf8();
    for (char& c : key)
        c = char(FoldLetter(uchar(c)));
    return key;
}

int CompareTitleKeys(const QByteArray& a, const QByteArray& b)
{
    // Bytes compare as unsigned, so bytes from 0x80 up sort after ASCII; when one key is a prefix
    // of the other, the shorter sorts first: "NEWS" comes before "NEWS 24".
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int diff = int(uchar(a[i])) - int(uchar(b[i]));
        if (diff != 0)
            return diff;
    }
    return int(a.size() > b.size()) - int(a.size() < b.size());
}

int CompareTitles(const QString& a, const QString& b)
{
    return CompareTitleKeys(TitleKey(a), TitleKey(b));
}
