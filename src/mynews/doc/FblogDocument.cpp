#include "mynews/doc/FblogDocument.h"

#include "common/AppState.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Regex.h"
#include "platform/SafeWrite.h"
#include "platform/StagedFileSet.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString CrLf = QStringLiteral("\r\n");

using Flush = std::function<void(QString&)>;

// Characters XML does not allow are left out, so the file stays well-formed.
void appendEscaped(QString& out, const QString& value, const Flush& flush = nullptr)
{
    const QString clean = WithXmlCharsOnly(value); // shares the text when it is clean
    const QStringView text = clean;
    if (!flush) {
        AppendXmlEscaped(out, text);
        return;
    }
    constexpr qsizetype Slice = qsizetype{16} * 1024;
    for (qsizetype from = 0; from < text.size(); from += Slice) {
        AppendXmlEscaped(out, text.mid(from, std::min(Slice, text.size() - from)));
        flush(out);
    }
}

// A field's line of an item, or nothing when the field is empty.
void appendElement(QString& out, QLatin1String open, QLatin1String close, const QString& value,
                   const Flush& flush = nullptr)
{
    if (value.isEmpty()) {
        return;
    }
    out += open;
    appendEscaped(out, value, flush);
    out += close;
}

void appendItem(QString& out, const FblogItem& entry, const Flush& flush)
{
    out += QLatin1String("<item>\r\n");
    appendElement(out, QLatin1String("<title>"), QLatin1String("</title>\r\n"), entry.Title());
    appendElement(out, QLatin1String("<link>"), QLatin1String("</link>\r\n"), entry.Link());
    appendElement(out, QLatin1String("<author>"), QLatin1String("</author>\r\n"), entry.Author());
    if (!entry.Date().isEmpty()) {
        // The two spaces are what the reader splits date and time on.
        out += QLatin1String("<pubDate>");
        appendEscaped(out, entry.Date());
        out += QLatin1String("  ");
        appendEscaped(out, entry.Time());
        out += QLatin1String("</pubDate>\r\n");
    }
    appendElement(out, QLatin1String("<description>"), QLatin1String("</description>\r\n"),
                  entry.Description(), flush);
    out += QLatin1String("</item>\r\n");
}

// Parsers hand line ends back as single line feeds; the editor and the list work with CR LF.
// One pass: QString::replace moves the rest of the text for every thousand matches.
QString withCrLf(const QString& text)
{
    if (!text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString out;
    out.reserve(text.size() + text.size() / 8 + 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            out += CrLf;
        } else if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n')) {
            out += CrLf;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// A description that is one plain text: the parser's UTF-8 decoded straight into its final
// text, line feeds as CR LF. Serialising it and resolving the entities again would give the
// same, at three times the memory. None when the text holds control characters, which the
// serialiser writes as character references.
std::optional<QString> plainDescription(const XmlNode& element)
{
    const std::optional<std::string_view> utf8 = element.plainTextUtf8();
    if (!utf8) {
        return std::nullopt;
    }
    qsizetype lineFeeds = 0;
    for (const char c : *utf8) {
        if (c == '\n') {
            ++lineFeeds;
        } else if (uchar(c) < 32 && c != '\t') {
            return std::nullopt;
        }
    }
    // No byte gives more than one UTF-16 unit.
    QString text(qsizetype(utf8->size()) + lineFeeds, Qt::Uninitialized);
    QChar* const begin = text.data();
    QChar* out = begin;
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::size_t from = 0;
    for (std::size_t lf = utf8->find('\n'); lf != std::string_view::npos; lf = utf8->find('\n', from)) {
        out = decoder.appendToBuffer(out, QByteArrayView(utf8->data() + from, qsizetype(lf - from)));
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
        from = lf + 1;
    }
    out = decoder.appendToBuffer(out, QByteArrayView(utf8->data() + from, qsizetype(utf8->size() - from)));
    text.truncate(out - begin);
    return text;
}

// The description's inner markup, still escaped: its own tags removed.
QString descriptionMarkup(const XmlNode& element)
{
    if (element.children().empty() && !element.plainTextUtf8()) {
        return {}; // serialised as an empty-element tag, which has nothing to strip
    }
    QString markup = element.markup();
    markup.remove(QStringLiteral("<description>"));
    markup.remove(QStringLiteral("</description>"));
    return withCrLf(markup);
}

// Qt reads numeric zones only; the common "GMT" and "UT" mean +0000.
QDateTime rfc822Stamp(QString text)
{
    static const QRegularExpression namedZone(QStringLiteral("\\s(GMT|UTC?|Z)$"));
    text.replace(namedZone, QStringLiteral(" +0000"));
    return QDateTime::fromString(text, Qt::RFC2822Date);
}

// Splits "date  time" at its first double space.
void splitPubDate(const QString& pubDate, QString& date, QString& time)
{
    const qsizetype gap = pubDate.indexOf(QLatin1String("  "));
    if (gap >= 0) {
        date = pubDate.left(gap).trimmed();
        time = pubDate.mid(gap + 2);
        return;
    }
    // Feeds from other programs carry RFC 822 dates; take them over in our own forms.
    const QDateTime stamp = rfc822Stamp(pubDate.trimmed());
    if (stamp.isValid()) {
        date = blogtext::DateText(stamp.date());
        time = blogtext::TimeText(stamp.time());
        return;
    }
    date = pubDate.trimmed();
    time.clear();
}

struct ItemTexts {
    QString title, author, pubDate, description;
    bool descriptionResolved = false; // taken as plain text, not as escaped markup
};

// The element's text; markup in it raises XmlError that says which element, and where.
QString elementText(const XmlNode& element)
{
    try {
        return element.text();
    } catch (const XmlError& error) {
        throw XmlError(
            QStringLiteral("%1 at %2 (<%3>)").arg(error.message(), element.position(), element.name()));
    }
}

ItemTexts readItem(const XmlNode& item)
{
    ItemTexts texts;
    for (const XmlNode& child : item.children()) {
        const QString name = child.name();
        if (name == QLatin1String("title")) {
            texts.title = elementText(child);
        } else if (name == QLatin1String("author")) {
            texts.author = elementText(child);
        } else if (name == QLatin1String("pubDate")) {
            texts.pubDate = elementText(child);
        } else if (name == QLatin1String("description")) {
            std::optional<QString> plain = plainDescription(child);
            texts.descriptionResolved = plain.has_value();
            texts.description = plain ? std::move(*plain) : descriptionMarkup(child);
        }
    }
    return texts;
}

std::vector<XmlNode> namedChildren(const std::vector<XmlNode>& nodes, const QString& name)
{
    std::vector<XmlNode> found;
    for (const XmlNode& node : nodes) {
        if (node.isElement() && node.name() == name) {
            found.push_back(node);
        }
    }
    return found;
}

// The image reference an image tag gives: its src value, else its first quoted text.
QString imageReference(const QString& tag)
{
    static const Regex src(QStringLiteral("src=\".*\""));
    static const Regex quoted(QStringLiteral("\".*\""));
    QString element = tag;
    if (const std::optional<RegexMatch> srcMatch = src.firstMatch(element)) {
        element = srcMatch->captured(0);
    }
    if (const std::optional<RegexMatch> quotedMatch = quoted.firstMatch(element)) {
        const QString q = quotedMatch->captured(0);
        element = q.mid(1, q.size() - 2);
    }
    return element;
}

} // namespace

// --- FblogItem ---------------------------------------------------------------------------

FblogItem::FblogItem(FblogData data)
{
    setData(std::move(data));
}

void FblogItem::setData(FblogData data)
{
    m_dateValue = blogtext::DateValue(data.Date).value_or(QDate());
    // The description comes first and is taken over, so that a large one is never copied:
    // the short texts are appended to it.
    const std::array<const QString*, 5> rest = {&data.Title, &data.Author, &data.Link, &data.Date,
                                                &data.Time};
    qsizetype size = data.Description.size();
    for (const QString* text : rest) {
        size += text->size();
    }
    QString joined = std::move(data.Description);
    joined.reserve(size);
    m_ends[0] = joined.size();
    for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
        joined += *rest[i];
        m_ends[i + 1] = joined.size();
    }
    joined += *rest.back();
    m_texts = std::move(joined);
}

QStringView FblogItem::view(int field) const
{
    // Stored as Description, Title, Author, Link, Date, Time.
    const std::size_t slot = field == 5 ? 0 : std::size_t(field) + 1;
    const qsizetype begin = slot == 0 ? 0 : m_ends[slot - 1];
    const qsizetype end = slot < m_ends.size() ? m_ends[slot] : m_texts.size();
    return QStringView(m_texts).mid(begin, end - begin);
}

FblogData FblogItem::Data() const
{
    return {Title(), Author(), Link(), Date(), Time(), Description()};
}

// --- FblogDocument -----------------------------------------------------------------------

FblogDocument::FblogDocument()
{
    FblogData sample;
    sample.Title = QStringLiteral("My Blog");
    sample.Author = QStringLiteral("My Name");
    sample.Date = blogtext::DateText(Clock::currentDate());
    sample.Description = QStringLiteral("This is my blog. I quite like it.");
    m_sample.reset(new FblogItem(std::move(sample)));
}

FblogDocument::~FblogDocument() = default;

FblogItem* FblogDocument::makeEntry(const QString& title, const QString& link, const QString& time,
                                    QString description, const QString& date, const QString& author,
                                    bool descriptionResolved)
{
    FblogData data;
    data.Title = DecodeXmlEntities(title);
    data.Author = DecodeXmlEntities(author);
    data.Link = link;
    data.Date = DecodeXmlEntities(date);
    data.Time = DecodeXmlEntities(time);
    data.Description = descriptionResolved ? std::move(description) : DecodeXmlEntities(description);
    m_owned.push_back(std::unique_ptr<FblogItem>(new FblogItem(std::move(data))));
    return m_owned.back().get();
}

FblogItem* FblogDocument::AddEntry(const QString& title, const QString& link, const QString& time,
                                   const QString& description, const QString& date, const QString& author)
{
    FblogItem* entry = makeEntry(title, link, time, description, date, author);
    // The position comes from the date as given, before resolving.
    const std::optional<QDate> value = blogtext::DateValue(date);
    const int position = insertPosition(value);
    m_entries.insert(position, entry);
    m_entriesData.reset();
    noteInserted(position, value.has_value());
    return entry;
}

int FblogDocument::insertPosition(const std::optional<QDate>& date)
{
    const int count = int(m_entries.size());
    if (!date) {
        return count;
    }
    if (!m_orderKnown) {
        refreshOrder();
    }
    if (m_orderKnown) {
        const auto begin = m_entries.cbegin();
        const auto end = begin + m_readableEnd;
        const auto found =
            std::partition_point(begin, end, [&](const FblogItem* e) { return *e->DateValue() < *date; });
        // Past the readable entries the walk meets an unreadable date, or the end: append.
        return found == end ? count : int(found - begin);
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<QDate> existing = m_entries[i]->DateValue();
        if (!existing) {
            return count; // an unreadable date on the way: append
        }
        if (!(*existing < *date)) {
            return i;
        }
    }
    return count;
}

void FblogDocument::noteInserted(int position, bool readable)
{
    if (!m_orderKnown) {
        return;
    }
    // A readable date lands inside the ordered run, or at its end when nothing follows it.
    if (readable && position <= m_readableEnd) {
        ++m_readableEnd;
    }
}

void FblogDocument::refreshOrder()
{
    const int count = int(m_entries.size());
    int end = 0;
    while (end < count && m_entries[end]->DateValue()) {
        ++end;
    }
    m_readableEnd = end;
    m_orderKnown = true;
    for (int i = 1; i < end; ++i) {
        if (*m_entries[i]->DateValue() < *m_entries[i - 1]->DateValue()) {
            m_orderKnown = false;
            return;
        }
    }
}

void FblogDocument::DeleteEntry(const FblogItem* entry)
{
    const qsizetype index = m_entries.indexOf(const_cast<FblogItem*>(entry));
    if (index < 0) {
        return;
    }
    m_entries.removeAt(index);
    m_entriesData.reset();
    if (index < m_readableEnd) {
        --m_readableEnd;
    } else if (index == m_readableEnd) {
        m_orderKnown = false; // the entries behind it now follow the ordered run
    }
}

bool FblogDocument::Contains(const FblogItem* entry) const
{
    return entry && m_entries.contains(const_cast<FblogItem*>(entry));
}

bool FblogDocument::GetEntryData(const FblogItem* entry, FblogData& data) const
{
    if (!Contains(entry)) {
        return false;
    }
    data = entry->Data();
    return true;
}

bool FblogDocument::SetEntryData(FblogItem* entry, const FblogData& data)
{
    if (!Contains(entry)) {
        return false;
    }
    const std::optional<QDate> before = entry->DateValue();
    entry->setData(data);
    m_entriesData.reset();
    if (entry->DateValue() != before) {
        m_orderKnown = false;
    }
    return true;
}

QString FblogDocument::BuildRssText(bool preview) const
{
    QString out;
    qsizetype size = 128;
    for (const FblogItem* entry : m_entries) {
        size += 100 + entry->m_texts.size() + entry->DescriptionView().size() / 10;
    }
    out.reserve(size);
    appendRss(preview, out, nullptr);
    return out;
}

void FblogDocument::appendRss(bool preview, QString& out, const std::function<void(QString&)>& itemDone) const
{
    out += QLatin1String("<?xml version=\"1.0\"?>") + CrLf + QLatin1String("<rss version=\"2.0\">") + CrLf +
           QLatin1String("<channel>") + CrLf;
    const auto item = [&](const FblogItem& entry) {
        appendItem(out, entry, itemDone);
        if (itemDone) {
            itemDone(out);
        }
    };
    if (m_entries.isEmpty() && preview) {
        for (int i = 0; i < 3; ++i) {
            item(*m_sample);
        }
    } else {
        for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
            item(**it);
        }
    }
    out += QLatin1String("</channel>") + CrLf + QLatin1String("</rss>") + CrLf;
}

void FblogDocument::WriteRssFile(const QString& folder, const QString& name, bool preview) const
{
    const QString path = folder + name;
    AtomicFile file(path);
    if (!file.open()) {
        throw IoError(QCoreApplication::translate("Errors", "Could not create \"%1\": %2")
                          .arg(path, file.errorString()));
    }
    const auto fail = [&] {
        throw IoError(QCoreApplication::translate("Errors", "Could not write \"%1\": %2")
                          .arg(path, file.errorString()));
    };
    streamRss(preview, [&](const QByteArray& bytes) {
        if (file.write(bytes) != bytes.size()) {
            fail();
        }
    });
    if (!file.commit()) {
        fail();
    }
}

void FblogDocument::StageRssFile(StagedFileSet& set, const QString& name, bool preview) const
{
    set.begin(name);
    streamRss(preview, [&](const QByteArray& bytes) { set.append(bytes); });
}

void FblogDocument::streamRss(bool preview, const std::function<void(const QByteArray&)>& sink) const
{
    // Written in pieces of whole items, so that ten thousand entries never sit in memory
    // twice over as one text and one byte array.
    const auto write = [&](QString& text) {
        sink(text.toUtf8());
        text.clear();
    };
    constexpr qsizetype Piece = qsizetype{32} * 1024;
    QString text;
    text.reserve(Piece + 4096);
    appendRss(preview, text, [&](QString& pending) {
        if (pending.size() >= Piece) {
            write(pending);
        }
    });
    write(text);
}

void FblogDocument::ReadRssFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        return;
    }
    std::vector<Pending> pending;
    try {
        XmlDocument doc = XmlDocument::loadFile(path, XmlText::Embedded);
        for (const XmlNode& rss : namedChildren(doc.topLevelNodes(), QStringLiteral("rss"))) {
            for (const XmlNode& channel : namedChildren(rss.children(), QStringLiteral("channel"))) {
                // Walked node by node: a list of the channel's nodes would come on top of the
                // whole tree, where the reading of a large file peaks.
                std::size_t count = 0;
                for (XmlNode node = channel.firstChild(); !node.isNull(); node = node.nextSibling())
                    ++count;
                // Grown once, not by doubling with the old and new arrays side by side.
                pending.reserve(pending.size() + count);
                m_owned.reserve(m_owned.size() + count);
                // The next node is taken before this one is released.
                XmlNode next;
                std::size_t index = 0;
                for (XmlNode node = channel.firstChild(); !node.isNull(); node = next, ++index) {
                    next = node.nextSibling();
                    if (!node.isElement() || node.name() != QLatin1String("item")) {
                        continue;
                    }
                    ItemTexts texts = readItem(node);
                    QString date, time;
                    splitPubDate(texts.pubDate, date, time);
                    FblogItem* entry = makeEntry(texts.title, QString(), time, std::move(texts.description),
                                                 date, texts.author, texts.descriptionResolved);
                    pending.push_back({entry, blogtext::DateValue(date)});
                    if (index == 0) {
                        m_defaultAuthor = texts.author;
                    }
                    doc.release(node); // the tree shrinks as the entries grow
                }
            }
        }
    } catch (const XmlError& error) {
        insertAll(pending); // the entries read before the fault stay
        throw XmlError(
            QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), error.message()));
    } catch (...) {
        insertAll(pending);
        throw;
    }
    insertAll(pending);
}

QVector<FblogData> FblogDocument::EntriesData() const
{
    if (!m_entriesData) {
        QVector<FblogData> data;
        data.reserve(m_entries.size());
        for (const FblogItem* entry : m_entries)
            data.append(entry->Data());
        m_entriesData = std::move(data);
    }
    return *m_entriesData;
}

void FblogDocument::insertAll(const std::vector<Pending>& pending)
{
    m_entriesData.reset();
    if (!m_orderKnown) {
        refreshOrder();
    }
    if (!m_orderKnown) {
        for (const Pending& p : pending) {
            const int position = insertPosition(p.date);
            m_entries.insert(position, p.entry);
            noteInserted(position, p.date.has_value());
        }
        return;
    }
    // One insertion after the other places a readable date before the first entry of the
    // ordered run that is not earlier; one later than the whole run is appended, which puts
    // it behind the unreadable dates once there are any. So the ordered run takes every date
    // not later than its last one, later additions of a day first, and the rest follows in
    // the order read.
    struct Placed {
        QDate date;
        std::size_t sequence;
        FblogItem* entry;
    };
    const int count = int(m_entries.size());
    // Invalid while the ordered run is empty: every date read is then later.
    QDate last = m_readableEnd > 0 ? *m_entries[m_readableEnd - 1]->DateValue() : QDate();
    bool tailStarted = m_readableEnd < count;
    std::vector<Placed> ordered;
    QList<FblogItem*> tail;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending& p = pending[i];
        if (!p.date) {
            tail.append(p.entry);
            tailStarted = true;
        } else if (last.isValid() && !(last < *p.date)) {
            ordered.push_back({*p.date, i, p.entry});
        } else if (tailStarted) {
            tail.append(p.entry);
        } else {
            ordered.push_back({*p.date, i, p.entry});
            last = *p.date;
        }
    }
    std::sort(ordered.begin(), ordered.end(), [](const Placed& a, const Placed& b) {
        return a.date < b.date || (a.date == b.date && a.sequence > b.sequence);
    });
    QList<FblogItem*> merged;
    merged.reserve(count + qsizetype(pending.size()));
    int old = 0;
    for (const Placed& p : ordered) {
        // A new entry goes in front of the entries of its own day already there.
        while (old < m_readableEnd && *m_entries[old]->DateValue() < p.date) {
            merged.append(m_entries[old++]);
        }
        merged.append(p.entry);
    }
    merged.append(m_entries.mid(old, m_readableEnd - old));
    const int readableEnd = int(merged.size());
    merged.append(m_entries.mid(m_readableEnd));
    merged.append(tail);
    m_entries = std::move(merged);
    m_readableEnd = readableEnd;
}

QStringList FblogDocument::ListEntryImages() const
{
    static const Regex imageTag(QStringLiteral("<img.*>"));
    QString joined;
    for (const FblogItem* entry : m_entries) {
        joined += entry->DescriptionView();
    }
    QStringList images;
    for (const RegexMatch& match : imageTag.allMatches(joined)) {
        const QString reference = imageReference(match.captured(0));
        if (blogtext::IsSafeImageReference(reference)) {
            images.append(reference);
        }
    }
    return images;
}

QList<QPair<QString, QString>> FblogDocument::EntryImageCopies(const QString& sourceFolder,
                                                               const QString& outputFolder) const
{
    const QString tempFolder = Folders().TempFolder;
    QList<QPair<QString, QString>> copies;
    for (const QString& image : ListEntryImages()) {
        if (QFileInfo::exists(outputFolder + image)) {
            continue;
        }
        // A symbolic link must not carry a file from elsewhere into the output set.
        if (blogtext::ResolvesInside(sourceFolder, image) && QFileInfo::exists(sourceFolder + image)) {
            copies.append({sourceFolder + image, image});
        } else if (!tempFolder.isEmpty() && blogtext::ResolvesInside(tempFolder, image) &&
                   QFileInfo::exists(tempFolder + image)) {
            copies.append({tempFolder + image, image});
        }
    }
    return copies;
}

void FblogDocument::CopyEntryImages(const QString& sourceFolder, const QString& outputFolder) const
{
    for (const auto& [source, image] : EntryImageCopies(sourceFolder, outputFolder)) {
        QFile::copy(source, outputFolder + image);
    }
}

// --- texts -------------------------------------------------------------------------------

namespace blogtext {

namespace {

const std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A run of one to four decimal digits, else -1.
int smallNumber(const QString& part)
{
    if (part.isEmpty() || part.size() > 4) {
        return -1;
    }
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return -1;
        }
    }
    return part.toInt();
}

// The date of a text in the exact form the editor writes ("09 Dec 2026"), read without the
// replacements below, which would give the same. canonical is false for any other form.
std::optional<QDate> canonicalDateValue(const QString& text, bool& canonical)
{
    canonical = false;
    if (text.size() != 11 || text[2] != QLatin1Char(' ') || text[6] != QLatin1Char(' ')) {
        return std::nullopt;
    }
    const int day = smallNumber(text.left(2));
    const int year = smallNumber(text.mid(7));
    const QStringView name = QStringView(text).mid(3, 3);
    const auto month = std::find_if(MonthNames.begin(), MonthNames.end(),
                                    [&](const char* m) { return name == QLatin1String(m); });
    if (day < 0 || year < 0 || month == MonthNames.end()) {
        return std::nullopt;
    }
    canonical = true;
    const QDate date(year, int(month - MonthNames.begin()) + 1, day);
    if (!date.isValid() || year < 1) {
        return std::nullopt;
    }
    return date;
}

} // namespace

std::optional<QDate> DateValue(const QString& dateText)
{
    bool canonical = false;
    const std::optional<QDate> quick = canonicalDateValue(dateText, canonical);
    if (canonical) {
        return quick;
    }
    // Month names become numbers and spaces separators: "09 Dec 2026" -> "09/12/2026",
    // read in day, month, year order. Pinned to English names and "/" whatever the locale.
    QString numeric = dateText;
    for (std::size_t m = 0; m < MonthNames.size(); ++m) {
        numeric.replace(QLatin1String(MonthNames[m]), QString::number(m + 1));
    }
    numeric.replace(QLatin1Char(' '), QLatin1Char('/'));
    const QStringList parts = numeric.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const int day = smallNumber(parts[0]);
    const int month = smallNumber(parts[1]);
    int year = parts.size() == 3 ? smallNumber(parts[2]) : Clock::currentDate().year();
    if (day < 0 || month < 0 || year < 0) {
        return std::nullopt;
    }
    if (parts.size() == 3 && parts[2].size() <= 2) {
        year += Clock::currentDate().year() / 100 * 100;
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1) {
        return std::nullopt;
    }
    return date;
}

QString DateText(const QDate& date)
{
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(MonthNames[std::size_t(date.month() - 1)]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeText(const QTime& time)
{
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1String("am") : QLatin1String("pm"));
}

std::optional<QTime> TimeValue(const QString& timeText)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*(am|pm)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(timeText);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour < 1 || hour > 12 || minute > 59) {
        return std::nullopt;
    }
    const bool pm = match.captured(3).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    return QTime(hour % 12 + (pm ? 12 : 0), minute);
}

QString PreviewText(const QString& description)
{
    // Only as much of the description as the preview can show is looked at.
    QString text;
    text.reserve(PreviewLength + 2);
    const qsizetype size = description.size();
    qsizetype i = 0;
    while (i < size && text.size() <= PreviewLength) {
        if (description[i] == QLatin1Char('\r') && i + 1 < size && description[i + 1] == QLatin1Char('\n')) {
            text += QLatin1Char(' ');
            i += 2;
        } else {
            text += description[i++];
        }
    }
    if (i == size) {
        return text;
    }
    qsizetype keep = PreviewLength;
    if (text[keep - 1].isHighSurrogate()) {
        --keep; // keep characters whole
    }
    text.truncate(keep);
    return text + QChar(0x2026);
}

bool IsSafeImageReference(const QString& reference)
{
    // Descriptions are the user's (or an imported file's) text: a reference must never make
    // the program read or write outside the output folder. A colon covers URL schemes and
    // drive letters alike. ".." is refused as a path part only: "a..b.jpg" is a plain name.
    if (reference.isEmpty() || reference.startsWith(QLatin1Char('/')) ||
        reference.startsWith(QLatin1Char('\\'))) {
        return false;
    }
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    if (reference.split(separators).contains(QLatin1String(".."))) {
        return false;
    }
    return !reference.contains(QLatin1Char(':')) && !reference.contains(QChar(u'\0'));
}

bool ResolvesInside(const QString& folder, const QString& reference)
{
    if (folder.isEmpty() || !IsSafeImageReference(reference)) {
        return false;
    }
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(reference));
    const QString realFile = file.canonicalFilePath();
    return !realFolder.isEmpty() && !realFile.isEmpty() && QFileInfo(realFile).isFile() &&
           realFile.startsWith(realFolder + QLatin1Char('/'));
}

} // namespace blogtext
