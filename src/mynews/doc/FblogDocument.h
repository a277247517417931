#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class StagedFileSet;

// The six texts of one news entry, carried by value into and out of the document.
// Date is "dd mmm yyyy" (09 Dec 2026, English month abbreviations whatever the locale),
// Time is "h:nn am/pm" (3:05 pm) or empty; line breaks in Description are "\r\n".
struct FblogData {
    QString Title;
    QString Author;
    QString Link;
    QString Date;
    QString Time;
    QString Description;

    bool operator==(const FblogData&) const = default;
};

// One news entry. Its texts change only through its document, which also keeps the
// entry's date value so that ordering never has to convert the text again. The six texts are
// held one after the other in one string, so that an entry costs two allocations, not seven;
// each is handed out as its own (shared-nothing) copy.
class FblogItem {
public:
    FblogData Data() const;
    QString Title() const { return text(0); }
    QString Author() const { return text(1); }
    QString Link() const { return text(2); }
    QString Date() const { return text(3); }
    QString Time() const { return text(4); }
    QString Description() const { return text(5); }
    // One text without a copy: valid until the entry's texts change.
    QStringView TitleView() const { return view(0); }
    QStringView DescriptionView() const { return view(5); }
    // The converted Date; empty when the text does not read as a date.
    std::optional<QDate> DateValue() const
    {
        return m_dateValue.isValid() ? std::optional<QDate>(m_dateValue) : std::nullopt;
    }

private:
    friend class FblogDocument;
    explicit FblogItem(FblogData data);
    void setData(FblogData data);
    QStringView view(int field) const;
    QString text(int field) const { return view(field).toString(); }

    QString m_texts;                   // Title, Author, Link, Date, Time, Description
    std::array<qsizetype, 5> m_ends{}; // where each text but the last ends in m_texts
    QDate m_dateValue;                 // invalid when the Date text does not read as a date
};

// The user's own news of one ticker, kept ascending by date (oldest first) and written as
// an RSS 2.0 file. The document owns every entry it creates; a deleted entry stays valid
// (but is no longer found) until the document is destroyed.
class FblogDocument {
public:
    FblogDocument();
    ~FblogDocument();
    FblogDocument(const FblogDocument&) = delete;
    FblogDocument& operator=(const FblogDocument&) = delete;

    // Resolves the five entities in every text but the link and inserts the entry before
    // the first entry whose date is not earlier; appends when any date cannot be read.
    FblogItem* AddEntry(const QString& title, const QString& link, const QString& time,
                        const QString& description, const QString& date, const QString& author);
    // An entry that is not in the list: nothing.
    void DeleteEntry(const FblogItem* entry);
    const QList<FblogItem*>& Entries() const { return m_entries; }
    bool Contains(const FblogItem* entry) const;

    // False (and data untouched) when the entry is not in the list.
    bool GetEntryData(const FblogItem* entry, FblogData& data) const;
    // The texts of every entry in list order. Kept until the entries change, so asking again
    // costs nothing: an undo history that holds them on every step shares one copy.
    QVector<FblogData> EntriesData() const;
    // Stores the texts exactly as given, without resolving entities or moving the entry.
    bool SetEntryData(FblogItem* entry, const FblogData& data);

    // The whole RSS text, newest entry first; with preview and no entries, the sample
    // entry three times.
    QString BuildRssText(bool preview) const;
    // Writes BuildRssText(preview) as UTF-8 without a byte-order mark to folder + name,
    // atomically: on failure the previous file stays and IoError is raised.
    void WriteRssFile(const QString& folder, const QString& name, bool preview = false) const;
    // The same text as a file of a staged set (raises IoError as the set does).
    void StageRssFile(StagedFileSet& set, const QString& name, bool preview = false) const;
    // Adds the entries of the RSS file at path (a missing file adds nothing). Entities the
    // file declares in its internal DTD subset are resolved. Raises XmlError, naming the file
    // and the line and column, when the file is not well-formed or an item's title, author
    // or date holds markup; the entries read before the fault stay.
    void ReadRssFile(const QString& path);

    // The image files the descriptions refer to, in order, duplicates kept. References that
    // could reach outside the output folder (URLs, absolute paths, "..") are left out.
    QStringList ListEntryImages() const;
    // Copies each listed image that the output folder lacks from sourceFolder, else from the
    // application's temp folder. Never overwrites; failures are passed over.
    void CopyEntryImages(const QString& sourceFolder, const QString& outputFolder) const;
    // The copies CopyEntryImages makes: the source path and the image's name in the output folder.
    QList<QPair<QString, QString>> EntryImageCopies(const QString& sourceFolder,
                                                    const QString& outputFolder) const;

    const QString& DefaultAuthor() const { return m_defaultAuthor; }
    void SetDefaultAuthor(const QString& author) { m_defaultAuthor = author; }

private:
    // A new entry with its texts resolved (the description unless descriptionResolved), owned
    // by the document but not yet in the list.
    FblogItem* makeEntry(const QString& title, const QString& link, const QString& time, QString description,
                         const QString& date, const QString& author, bool descriptionResolved = false);
    int insertPosition(const std::optional<QDate>& date);
    void noteInserted(int position, bool readable);
    // Finds the first unreadable date and whether the entries before it are in date order.
    void refreshOrder();
    // Puts entries read from a file into the list where one AddEntry after the other would.
    struct Pending {
        FblogItem* entry;
        std::optional<QDate> date; // from the date text as given
    };
    void insertAll(const std::vector<Pending>& pending);
    // Appends the RSS text to out; itemDone, when set, runs after every item.
    void appendRss(bool preview, QString& out, const std::function<void(QString&)>& itemDone) const;
    // The RSS text in UTF-8 pieces of whole items.
    void streamRss(bool preview, const std::function<void(const QByteArray&)>& sink) const;

    std::vector<std::unique_ptr<FblogItem>> m_owned;
    QList<FblogItem*> m_entries;
    // The insertion walk stops at the first entry whose date is not earlier, or at the first
    // unreadable date. While the entries before that first unreadable date (m_readableEnd)
    // are known to be in date order, the walk's answer is found by binary search; editing
    // or deleting entries can break that order, and it is then checked again.
    bool m_orderKnown = true;
    mutable std::optional<QVector<FblogData>> m_entriesData; // EntriesData() until a change
    int m_readableEnd = 0;
    std::unique_ptr<FblogItem> m_sample;
    QString m_defaultAuthor;
};

// --- texts of the RSS file and of the entry editor ------------------------------------
namespace blogtext {
// "09 Dec 2026" -> 9 December 2026; empty when the text does not read as a date.
std::optional<QDate> DateValue(const QString& dateText);
// 9 December 2026 -> "09 Dec 2026".
QString DateText(const QDate& date);
// 15:05 -> "3:05 pm", 0:07 -> "12:07 am".
QString TimeText(const QTime& time);
// "3:05 pm" -> 15:05; empty when the text does not read as a time of day.
std::optional<QTime> TimeValue(const QString& timeText);
// The News History's "Text" of a description: its line breaks as spaces, cut after
// PreviewLength characters with an ellipsis, so that a huge description costs no more to
// show than a short one.
inline constexpr qsizetype PreviewLength = 300;
QString PreviewText(const QString& description);
// True when an image reference names a file below the output folder.
bool IsSafeImageReference(const QString& reference);
// True when folder + reference is a file whose real path (symbolic links followed) lies inside
// the folder's real path.
bool ResolvesInside(const QString& folder, const QString& reference);
} // namespace blogtext
