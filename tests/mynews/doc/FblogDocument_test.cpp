/*
 * Checks FblogDocument and the blogtext helpers: the exact RSS text an entry list produces,
 * writing and reading news files, where new entries land in the list, date and time texts, preview
 * lines, and how image references are listed and copied. Each FblogDocumentTest test gets its own
 * temporary folder and document, and SetUp pins Clock to 9 Dec 2026, 3:05 pm, so texts built from
 * the current day are predictable. EntryOrderTest holds a small Model that repeats the insertion
 * walk on plain lists, and compares the document's order against it after many pseudo-random adds,
 * reads, deletes and edits.
 */
#include "mynews/doc/FblogDocument.h"

#include "common/AppState.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "support/StrictXml.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>

// Readable QString values in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Every written RSS text starts with Head and ends with Tail, with CR LF line ends. A document
// with no entries writes exactly Head + Tail and nothing between.
const QByteArray Head = "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n";
const QByteArray Tail = "</channel>\r\n</rss>\r\n";

// The fixture's doc is constructed before SetUp runs, so it exists before the fixed clock is
// installed.
class FblogDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed day is what a freshly built document's sample entry carries.
        Clock::setInstance(std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 9), QTime(15, 5))));
    }
    // Clearing the instance keeps the fixed clock from leaking into tests that do not use this
    // fixture.
    void TearDown() override { Clock::setInstance(nullptr); }

    // The helper's parameter order differs from AddEntry's, which is title, link, time,
    // description, date, author. The link is always left empty.
    FblogItem* add(const QString& title, const QString& date, const QString& time = QString(),
                   const QString& description = QString(), const QString& author = QString())
    {
        return doc.AddEntry(title, QString(), time, description, date, author);
    }
    // Titles come in the document's list order, which holds older dates first.
    QStringList titles() const
    {
        QStringList out;
        for (const FblogItem* e : doc.Entries()) {
            out << e->Title();
        }
        return out;
    }

    // Members are destroyed in reverse order, so doc goes before the temporary folder is removed.
    QTemporaryDir dir;
    FblogDocument doc;
};

// --- the RSS text --------------------------------------------------------------------------

TEST_F(FblogDocumentTest, EmptyDocumentWritesOnlyTheFrame)
{
    // Without entries and outside preview mode, no item element is written.
    EXPECT_EQ(doc.BuildRssText(false).toUtf8(), Head + Tail);
}

TEST_F(FblogDocumentTest, PreviewOfEmptyDocumentRepeatsTheSampleThreeTimes)
{
    // A document made in the fixture would predate SetUp and would carry the real day rather than
    // the fixed one.
    FblogDocument fresh; // made under the fixed clock: the sample carries that day
    const QByteArray item = "<item>\r\n<title>My Blog</title>\r\n<author>My Name</author>\r\n"
                            "<pubDate>09 Dec 2026  </pubDate>\r\n"
                            "<description>This is my blog. I quite like it.</description>\r\n</item>\r\n";
    // In the sample's pubDate, the date is followed by two spaces and then an empty time.
    EXPECT_EQ(fresh.BuildRssText(true).toUtf8(), Head + item + item + item + Tail);

    // Once a real entry exists, the preview shows only that entry, and its empty fields produce no
    // lines at all.
    fresh.AddEntry("Real", QString(), QString(), QString(), QString(), QString());
    EXPECT_EQ(fresh.BuildRssText(true).toUtf8(),
              Head + "<item>\r\n<title>Real</title>\r\n</item>\r\n" + Tail);
}

TEST_F(FblogDocumentTest, ItemLinesAppearOnlyForNonEmptyFieldsAndAreEscaped)
{
    // An entry with only a date writes just a pubDate line, which keeps the two spaces before the
    // empty time.
    add(QString(), "01 Jan 2026");
    // The title is passed already escaped. It is stored unescaped (see the last check) and escaped
    // again on writing, while the raw & in the link becomes &amp;. Item lines always come as
    // title, link, author, pubDate, description.
    doc.AddEntry("Tom &amp; Jerry&apos;s &lt;show&gt;", "http://x.example/?a=1&b=2", "3:05 pm",
                 "line \"one\"\r\nline two", "02 Jan 2026", "Ann");
    const QByteArray expected = Head +
                                "<item>\r\n"
                                "<title>Tom &amp; Jerry&apos;s &lt;show&gt;</title>\r\n"
                                "<link>http://x.example/?a=1&amp;b=2</link>\r\n"
                                "<author>Ann</author>\r\n"
                                "<pubDate>02 Jan 2026  3:05 pm</pubDate>\r\n"
                                "<description>line &quot;one&quot;\r\nline two</description>\r\n"
                                "</item>\r\n"
                                "<item>\r\n<pubDate>01 Jan 2026  </pubDate>\r\n</item>\r\n" +
                                Tail;
    // The 02 Jan entry is written before the 01 Jan one, so the file runs newest first.
    EXPECT_EQ(doc.BuildRssText(false).toUtf8(), expected);
    EXPECT_EQ(doc.Entries().last()->Title(), "Tom & Jerry's <show>");
}

TEST_F(FblogDocumentTest, WriteRssFileWritesThePreviewFormWhenAskedAndUtf8WithoutBom)
{
    // é becomes the two UTF-8 bytes C3 A9 in the file. The file beginning directly with "<?xml"
    // shows that no byte order mark is written.
    add(QString::fromUtf8("Caf\u00e9"), "01 Jan 2026");
    // The folder is passed with a trailing slash, and the file name is passed separately.
    doc.WriteRssFile(dir.path() + "/", "news.txt");
    const QByteArray bytes = readFile(dir.filePath("news.txt"));
    EXPECT_TRUE(bytes.startsWith("<?xml"));
    EXPECT_TRUE(bytes.contains("<title>Caf\xc3\xa9</title>\r\n"));

    FblogDocument empty;
    empty.WriteRssFile(dir.path() + "/", "published.txt");
    EXPECT_EQ(readFile(dir.filePath("published.txt")).count("<item>"), 0);
    // The third argument selects the preview form, which gives an empty document its three sample
    // items.
    empty.WriteRssFile(dir.path() + "/", "preview.txt", true);
    EXPECT_EQ(readFile(dir.filePath("preview.txt")).count("<item>"), 3);
}

// Long descriptions are written in pieces; the file is still exactly the RSS text, and reads
// back as the same entries.
TEST_F(FblogDocumentTest, LongDescriptionsWriteAndReadWhole)
{
    // This character takes two UTF-16 units, so any piecewise writing must not separate them.
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    add("plain", "02 Jan 2026", "",
        QString("x").repeated(100000) + "&amp;" + QString("\r\ny").repeated(30000));
    add("dense", "01 Jan 2026", "", QString("<b>\"&'" + smiley + "</b>\r\n").repeated(20000) + "&amp;amp;");
    doc.WriteRssFile(dir.path() + "/", "news.txt");
    // However the text is split while writing, the file's bytes must equal the UTF-8 of the full
    // RSS text.
    EXPECT_EQ(readFile(dir.filePath("news.txt")), doc.BuildRssText(false).toUtf8());

    FblogDocument back;
    back.ReadRssFile(dir.filePath("news.txt"));
    ASSERT_EQ(back.Entries().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(back.Entries()[i]->Description(), doc.Entries()[i]->Description()) << i;
    }
}

TEST_F(FblogDocumentTest, FailedWriteKeepsThePreviousFileAndRaises)
{
    ASSERT_TRUE(writeFile(dir.filePath("news.txt"), "previous"));
    add("Long", "01 Jan 2026", QString(), QString(4000, QLatin1Char('x')));

    // A file size limit below the new text makes the write itself fail half-way.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ was ignored just above, so passing the limit makes the write fail with an error
    // rather than end the process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 1024 bytes is well below the text, which carries a 4000-character description.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(doc.WriteRssFile(dir.path() + "/", "news.txt"), IoError);
    // The old limit and handler are restored before any further file is read or written.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // After the failed write, the earlier file's content is unchanged.
    EXPECT_EQ(readFile(dir.filePath("news.txt")), "previous");
    // A folder that does not exist also raises IoError.
    EXPECT_THROW(doc.WriteRssFile(dir.path() + "/missing/", "news.txt"), IoError);
}

// --- entries -------------------------------------------------------------------------------

TEST_F(FblogDocumentTest, AddEntryInsertsByDateAndKeepsAddingOrderWithinADay)
{
    // Each entry goes before the first existing entry whose date is not earlier than its own.
    // Trace: a lands before b1; c and z are appended; b2 meets b1, whose date is equal and so not
    // earlier, and lands before it.
    add("b1", "05 Mar 2026");
    add("a", "01 Mar 2026");
    // A one-digit day such as "9 Apr" is read as a date.
    add("c", "9 Apr 2026");
    add("b2", "05 Mar 2026");
    add("z", "01 Jan 2027");
    EXPECT_EQ(titles(), QStringList({"a", "b2", "b1", "c", "z"}));

    // Newest first in the file; within a day the entry added first comes first.
    const QString rss = doc.BuildRssText(false);
    // The file reverses the list, so b1, added first but placed after b2 in the list, is written
    // before b2.
    EXPECT_LT(rss.indexOf("<title>b1<"), rss.indexOf("<title>b2<"));
    EXPECT_LT(rss.indexOf("<title>z<"), rss.indexOf("<title>c<"));
}

// "March" spelled in full cannot be read as a date.
TEST_F(FblogDocumentTest, UnreadableDatesAppend)
{
    add("x", "10 Mar 2026");
    add("bad", "10 March 2026");
    add("y", "01 Jan 2026");    // goes before x without reaching the bad entry
    add("late", "01 Jan 2030"); // walks into the bad entry: appended after it
    // An entry whose own date cannot be read is always appended.
    add("bad2", "");
    EXPECT_EQ(titles(), QStringList({"y", "x", "bad", "late", "bad2"}));
}

TEST_F(FblogDocumentTest, OrderingDoesNotDependOnTheUsersLocale)
{
    // The default locale is saved here so it can be restored before the assertions.
    const QLocale saved;
    // German month names differ from the English abbreviations that date texts use.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    add("later", "01 Dec 2026");
    add("earlier", "01 Mar 2026");
    QLocale::setDefault(saved);
    EXPECT_EQ(titles(), QStringList({"earlier", "later"}));
    // DateText writes English month abbreviations no matter which locale is the default.
    EXPECT_EQ(blogtext::DateText(QDate(2026, 3, 1)), "01 Mar 2026");
}

TEST_F(FblogDocumentTest, SetEntryDataStoresAsTypedAndDoesNotReorder)
{
    // AddEntry unescapes the description it is given.
    FblogItem* first = add("first", "01 Jan 2026", QString(), "&lt;b&gt;bold&lt;/b&gt;");
    FblogItem* second = add("second", "02 Jan 2026");
    EXPECT_EQ(first->Description(), "<b>bold</b>");

    FblogData data;
    // GetEntryData fills data from the entry and returns true because the entry is present.
    ASSERT_TRUE(doc.GetEntryData(first, data));
    data.Date = "01 Jan 2030";
    data.Description = "&lt;b&gt;";
    // SetEntryData stores the text as given, without unescaping, and leaves the entry where it is
    // even though its date is now the latest.
    ASSERT_TRUE(doc.SetEntryData(first, data));
    EXPECT_EQ(first->Description(), "&lt;b&gt;");
    EXPECT_EQ(doc.Entries(), QList<FblogItem*>({first, second}));

    // The edited date counts for the next insertion's walk.
    add("third", "03 Jan 2026");
    // The walk for 03 Jan meets "first", now dated 2030 and so not earlier, and inserts before it.
    EXPECT_EQ(titles(), QStringList({"third", "first", "second"}));
}

TEST_F(FblogDocumentTest, DeletedEntryStaysValidButIsNoLongerFound)
{
    FblogItem* entry = add("gone", "01 Jan 2026");
    doc.DeleteEntry(entry);
    // Deleting an entry that is already gone does nothing.
    doc.DeleteEntry(entry);
    EXPECT_TRUE(doc.Entries().isEmpty());
    // The deleted object can still be read.
    EXPECT_EQ(entry->Title(), "gone");

    FblogData data;
    data.Title = "untouched";
    // Both calls return false for an entry that is no longer in the list, and change neither data
    // nor the entry.
    EXPECT_FALSE(doc.GetEntryData(entry, data));
    EXPECT_EQ(data.Title, "untouched");
    EXPECT_FALSE(doc.SetEntryData(entry, data));
    EXPECT_EQ(entry->Title(), "gone");
}

// The texts kept for the undo history must follow every kind of change, or a step taken back
// would bring back entries that were never there.
TEST_F(FblogDocumentTest, EntriesDataFollowsEveryChange)
{
    // Builds the expected list from each entry's current Data, in list order.
    const auto fresh = [this] {
        QVector<FblogData> data;
        for (const FblogItem* entry : doc.Entries())
            data.append(entry->Data());
        return data;
    };
    const QString news = dir.filePath("news.txt");
    // The file holds one item whose dated entry comes after the entries added earlier.
    ASSERT_TRUE(testsupport::writeFile(news, Head +
                                                 "<item><title>read</title><pubDate>05 Jan 2026</pubDate>"
                                                 "</item>\r\n" +
                                                 Tail));
    FblogItem* first = nullptr;
    // The changes run in order and depend on one another: "set" and "delete" act on the entry made
    // by "add".
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add", [&] { first = add("first", "01 Jan 2026"); }},
        {"add before", [&] { add("earlier", "01 Jan 2020"); }},
        {"set",
         [&] {
             FblogData data = first->Data();
             data.Title = "renamed";
             doc.SetEntryData(first, data);
         }},
        {"read", [&] { doc.ReadRssFile(news); }},
        {"delete", [&] { doc.DeleteEntry(first); }},
    };
    // EntriesData starts empty, like the entry list.
    EXPECT_TRUE(doc.EntriesData().isEmpty());
    // After each change, EntriesData must match a rebuild from the entries and must also differ
    // from its value before the change.
    for (const auto& [name, change] : changes) {
        const QVector<FblogData> before = doc.EntriesData();
        change();
        EXPECT_EQ(doc.EntriesData(), fresh()) << name;
        EXPECT_NE(doc.EntriesData(), before) << name;
    }
}

// --- date and time texts -------------------------------------------------------------------

TEST(BlogText, DateConversion)
{
    // Each case pairs a text with the date expected from it.
    const struct {
        const char* text;
        QDate expected; // invalid: the conversion fails
    } cases[] = {
        {"09 Dec 2026", QDate(2026, 12, 9)},
        {"9 Jan 2027", QDate(2027, 1, 9)},
        {"29 Feb 2028", QDate(2028, 2, 29)},
        {"29 Feb 2027", QDate()},
        {"09 December 2026", QDate()},
        {"09 dec 2026", QDate()},
        {"", QDate()},
        {"09 Dec 2026 x", QDate()},
        {"32 Dec 2026", QDate()},
        {"09  Dec 2026", QDate()},
        {"00 Jan 2026", QDate()},
        {"09 Dec 0026", QDate(26, 12, 9)},
        {"09 Dec 0000", QDate()},
        {"9a Dec 2026", QDate()},
        {"09 DEC 2026", QDate()},
        {"09 Dec 26", QDate(2026, 12, 9)},
        {"09/Dec/2026", QDate(2026, 12, 9)},
    };
    // value_or maps a failed conversion to an invalid QDate, so a failure compares equal to the
    // invalid expected value.
    for (const auto& c : cases) {
        const std::optional<QDate> value = blogtext::DateValue(c.text);
        EXPECT_EQ(value.value_or(QDate()), c.expected) << c.text;
    }
}

TEST(BlogText, PreviewTextIsOneBoundedLine)
{
    // n is the longest preview kept without cutting.
    const qsizetype n = blogtext::PreviewLength;
    const QString ellipsis(QChar(0x2026));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        QString description;
        QString preview;
    } cases[] = {
        {"Extra!\r\nHuns invade France!", "Extra! Huns invade France!"},
        {"a\nb\rc", "a\nb\rc"}, // only CR LF pairs become spaces
        {"", ""},
        {QString(n, 'x'), QString(n, 'x')},
        {QString(n + 1, 'x'), QString(n + 1, 'x')}, // one over: a CR LF there would still fit
        {QString(n + 2, 'x'), QString(n, 'x') + ellipsis},
        {QString(n - 1, 'x') + "\r\n" + QString(5, 'y'), QString(n - 1, 'x') + " " + ellipsis},
        {QString(n - 1, 'x') + smiley + "tail", QString(n - 1, 'x') + ellipsis}, // no half character
        {QString("<b>bold</b>\r\n").repeated(500000),
         QString("<b>bold</b> ").repeated(30).left(n) + ellipsis},
    };
    // Worked cases: n+2 x's keep n and add the ellipsis. n-1 x's followed by CR LF give a space as
    // character n, then the ellipsis. When the surrogate pair would straddle the limit, it is
    // dropped whole. Half a million repeats still give one short line.
    for (const auto& c : cases) {
        EXPECT_EQ(blogtext::PreviewText(c.description), c.preview) << c.description.left(40).toStdString();
    }
}

TEST_F(FblogDocumentTest, DescriptionLineEndsReadAsCrLf)
{
    // The parser gives "\n" for CR LF and a lone CR alike; the description holds CR LF.
    const QString path = dir.filePath("lines.txt");
    // The description holds CR LF, a lone LF, a lone CR, and a CR followed by CR LF.
    writeFile(path, Head + "<item><description>a\r\nb\nc\rd\r\r\ne</description></item>\r\n" + Tail);
    doc.ReadRssFile(path);
    ASSERT_EQ(doc.Entries().size(), 1);
    // "\r\r\n" reads as a lone CR plus a CR LF, so it becomes two CR LF pairs.
    EXPECT_EQ(doc.Entries()[0]->Description(), "a\r\nb\r\nc\r\nd\r\n\r\ne");
}

TEST(BlogText, TimeTextsRoundTrip)
{
    const struct {
        QTime time;
        const char* text;
    } cases[] = {{QTime(15, 5), "3:05 pm"},
                 {QTime(0, 7), "12:07 am"},
                 {QTime(12, 0), "12:00 pm"},
                 {QTime(9, 59), "9:59 am"}};
    for (const auto& c : cases) {
        EXPECT_EQ(blogtext::TimeText(c.time), c.text);
        EXPECT_EQ(blogtext::TimeValue(c.text).value_or(QTime()), c.time) << c.text;
    }
    // Hours outside 1 to 12, minute 60, and 24-hour text without am or pm are all refused.
    for (const char* bad : {"", "13:00 pm", "3:60 am", "15:05", "0:10 am"}) {
        EXPECT_FALSE(blogtext::TimeValue(bad)) << bad;
    }
}

// --- reading -------------------------------------------------------------------------------

TEST_F(FblogDocumentTest, WriteThenReadGivesTheSameEntries)
{
    // Two entries share 05 Jan, and one has an empty time.
    add("Old", "01 Jan 2026", "9:00 am", "two\r\nlines <b>bold</b> & more", "Ann");
    add("Same day first", "05 Jan 2026", "", "x", "Bob");
    // The walk places "Same day second" before "Same day first". Written newest first, "Same day
    // first", whose author is Bob, therefore becomes the channel's first item.
    add("Same day second", "05 Jan 2026", "11:30 pm", "", "Cy");
    doc.WriteRssFile(dir.path() + "/", "news.txt");

    FblogDocument back;
    back.ReadRssFile(dir.filePath("news.txt"));
    ASSERT_EQ(back.Entries().size(), doc.Entries().size());
    for (int i = 0; i < doc.Entries().size(); ++i) {
        EXPECT_EQ(back.Entries()[i]->Data(), doc.Entries()[i]->Data()) << i;
    }
    // Reading takes the default author from the channel's first item when that child is an item.
    EXPECT_EQ(back.DefaultAuthor(), "Bob"); // the newest entry is the channel's first item
}

TEST_F(FblogDocumentTest, ReadingAddsToTheEntriesAndTakesOtherProgramsFeeds)
{
    // Reading adds to the entries already present instead of replacing them.
    add("Mine", "10 Dec 2026");
    doc.SetDefaultAuthor("Me");
    doc.ReadRssFile(testsupport::testDataDir() + "/mynews/other-program.txt");
    ASSERT_EQ(titles(), QStringList({"Second", "First", "Mine"}));

    // Index 1 is "First". Its pubDate is split into Date and Time, and a field missing from the
    // file reads as empty.
    const FblogData& first = doc.Entries()[1]->Data();
    EXPECT_EQ(first.Author, "Later Author");
    EXPECT_EQ(first.Date, "09 Dec 2026");
    EXPECT_EQ(first.Time, "3:05 pm");
    EXPECT_EQ(first.Link, "");
    EXPECT_EQ(first.Description, "line one\r\nline two <b>bold</b> &amp;");
    EXPECT_EQ(doc.Entries()[0]->Time(), "");
    EXPECT_EQ(doc.Entries()[0]->Description(), "");
    // The channel's first child is not an item, so the default author stays.
    EXPECT_EQ(doc.DefaultAuthor(), "Me");
}

TEST_F(FblogDocumentTest, ReadFailures)
{
    // A file that does not exist is not an error: nothing is added and nothing is thrown.
    doc.ReadRssFile(dir.filePath("none.txt"));
    EXPECT_TRUE(doc.Entries().isEmpty());

    // A badly formed file raises XmlError and adds no entries.
    EXPECT_THROW(doc.ReadRssFile(testsupport::testDataDir() + "/mynews/not-well-formed.txt"), XmlError);
    EXPECT_TRUE(doc.Entries().isEmpty());

    try {
        doc.ReadRssFile(testsupport::testDataDir() + "/mynews/markup-in-title.txt");
        ADD_FAILURE() << "markup in a title must stop the reading";
    } catch (const XmlError& e) {
        // The message gives the reason, the file name, and the line, column and element of the
        // failing title.
        EXPECT_TRUE(e.message().contains("Element does not contain a single text node")) << e.what();
        EXPECT_TRUE(e.message().contains("markup-in-title.txt")) << e.what();
        EXPECT_TRUE(e.message().contains("line 9, column 1 (<title>)")) << e.what();
    }
    // Items read before the failing one stay in the document.
    EXPECT_EQ(titles(), QStringList({"Good"}));
}

// Entities from the file's internal subset, and titles of text with CDATA or a comment, read
// as their text and are written back as characters, never as "&amp;aacute;".
TEST_F(FblogDocumentTest, ReadsDeclaredEntitiesAndMixedTextTitles)
{
    // Entities declared in the file's internal subset read as their text in titles, authors and
    // descriptions.
    doc.ReadRssFile(testsupport::testDataDir() + "/mynews/entities.txt");
    EXPECT_EQ(titles(), QStringList({QString::fromUtf8("Olá from Café News"), "Text and <CDATA> & more",
                                     "With a  comment"}));
    EXPECT_EQ(doc.Entries()[0]->Author(), QString::fromUtf8("João"));
    EXPECT_TRUE(doc.Entries()[0]->Description().contains(QString::fromUtf8("Café News")))
        << doc.Entries()[0]->Description().toStdString();

    // Written back, entity text appears as plain UTF-8 characters, and CDATA content is escaped
    // like any other text.
    doc.WriteRssFile(dir.path() + "/", "news.txt");
    const QByteArray written = readFile(dir.filePath("news.txt"));
    EXPECT_TRUE(written.contains("<title>Ol\xC3\xA1 from Caf\xC3\xA9 News</title>")) << written.constData();
    EXPECT_TRUE(written.contains("<title>Text and &lt;CDATA&gt; &amp; more</title>"));
    EXPECT_FALSE(written.contains("aacute"));
    EXPECT_FALSE(written.contains("&site;"));
}

TEST_F(FblogDocumentTest, AFileItCannotReadIsNamedWithLineAndColumn)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* position;
    } cases[] = {
        {"not well-formed", Head + "<item>\r\n<title>x</titel>\r\n</item>\r\n" + Tail, "line 5"},
        {"entity bomb",
         "<!DOCTYPE rss [<!ENTITY a '&a;'>]>\n<rss><channel><item><title>&a;</title></item></channel></rss>",
         "line 2, column 28"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath("news.txt");
        writeFile(path, c.bytes);
        try {
            doc.ReadRssFile(path);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const XmlError& e) {
            // The message uses the platform's native separators for the path.
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << c.what << ": " << e.what();
            EXPECT_TRUE(e.message().contains(c.position)) << c.what << ": " << e.what();
        }
    }
}

// Other programs' feeds carry raw markup and stray control characters: the news file written
// from them must still be XML that strict parsers (expat, the browser's) accept.
TEST_F(FblogDocumentTest, ReadingKeepsSelfClosingMarkupAndTheWrittenFileStaysWellFormed)
{
    // The feed holds control characters as character references and as a raw byte, so a strict
    // parser refuses it.
    const QByteArray feed =
        Head +
        "<item><title>A&#7;B&#xFFFF;</title><author>Ann\x01</author>"
        "<pubDate>09 Dec 2026  3:05 pm</pubDate>"
        "<description>One<br/>two<img src=\"p.png\" alt=\"\"/>&#x1B;</description></item>" +
        Tail;
    ASSERT_FALSE(testsupport::strictXmlError(feed).isEmpty()) << "the strict parser refuses the input";
    ASSERT_TRUE(writeFile(dir.filePath("in.txt"), feed));
    doc.ReadRssFile(dir.filePath("in.txt"));
    ASSERT_EQ(doc.Entries().size(), 1);
    const FblogData& entry = doc.Entries()[0]->Data();
    // Characters not allowed in XML are dropped on reading.
    EXPECT_EQ(entry.Title, "AB");
    EXPECT_EQ(entry.Author, "Ann");
    // Self-closing markup inside the description is kept as description text.
    EXPECT_EQ(entry.Description, "One<br/>two<img src=\"p.png\" alt=\"\"/>");

    // Text typed or pasted by the user is filtered when written.
    add(QString("Typed\x07") + QChar(0xFFFE), "10 Dec 2026", "", QString("x\x0Cy") + QChar(0xDC00), "B\x02");
    doc.WriteRssFile(dir.path() + "/", "out.txt");
    const QByteArray written = readFile(dir.filePath("out.txt"));
    // An empty error string means the strict parser accepts the written file.
    EXPECT_EQ(testsupport::strictXmlError(written), "") << written.toStdString();
    // Markup read from the feed is written escaped, as text.
    EXPECT_TRUE(
        written.contains("<description>One&lt;br/&gt;two&lt;img src=&quot;p.png&quot; alt=&quot;&quot;/&gt;"
                         "</description>"));
    EXPECT_TRUE(written.contains("<title>Typed</title>"));
    EXPECT_TRUE(written.contains("<description>xy</description>"));
}

// The order of many entries, added one by one or read from a file, is the order of the
// plain insertion walk: before the first entry whose date is not earlier, appended when the
// walk meets an unreadable date. Dates repeat often and some cannot be read.
class EntryOrderTest : public FblogDocumentTest {
protected:
    // Mirrors the insertion walk on parallel lists. An unset date stands for text that cannot be
    // read.
    struct Model {
        QStringList titles;
        std::vector<std::optional<QDate>> dates;

        void add(const QString& title, const QString& date)
        {
            // When the new date cannot be read, the loop does not run and the entry is appended.
            const std::optional<QDate> value = blogtext::DateValue(date);
            qsizetype at = titles.size();
            for (qsizetype i = 0; value && i < titles.size(); ++i) {
                // Meeting an unreadable existing date stops the walk with at still at the end, so
                // the entry is appended rather than placed before it.
                if (!dates[size_t(i)]) {
                    break;
                }
                if (!(*dates[size_t(i)] < *value)) {
                    at = i;
                    break;
                }
            }
            titles.insert(at, title);
            dates.insert(dates.begin() + at, value);
        }
        // Removes the title and its date at the same index, keeping the two lists aligned.
        void remove(qsizetype i)
        {
            titles.removeAt(i);
            dates.erase(dates.begin() + i);
        }
    };

    // Entries numbered from first on, with dates from a handful of days, a late one and
    // unreadable texts, in a fixed pseudo-random sequence.
    static std::vector<std::pair<QString, QString>> entries(int first, int count, unsigned seed)
    {
        // Repeated texts make some days more frequent. Two texts cannot be read as dates.
        static const QStringList dates = {"03 Jan 2026", "01 Jan 2026", "02 Jan 2026", "02 Jan 2026",
                                          "01 Feb 2026", "31 Dec 2025", "not a date",  "",
                                          "03 Jan 2026", "01 Jan 2031"};
        std::vector<std::pair<QString, QString>> out;
        for (int i = 0; i < count; ++i) {
            // An unsigned linear congruential step that wraps around. The same seed always yields
            // the same sequence, so failures can be repeated.
            seed = seed * 1103515245u + 12345u;
            out.emplace_back("e" + QString::number(first + i),
                             dates[int((seed >> 16) % unsigned(dates.size()))]);
        }
        return out;
    }

    // Inside the class, this helper hides testsupport::writeFile. Each call overwrites order.txt.
    QString writeFile(const std::vector<std::pair<QString, QString>>& items)
    {
        QByteArray rss = Head;
        for (const auto& [title, date] : items) {
            // Items are written in list order, each with a fixed time, so the file's first item is
            // the first one read.
            rss += "<item><title>" + title.toUtf8() + "</title><pubDate>" + date.toUtf8() +
                   "  1:00 pm</pubDate></item>\r\n";
        }
        rss += Tail;
        const QString path = dir.filePath("order.txt");
        testsupport::writeFile(path, rss);
        return path;
    }
};

TEST_F(EntryOrderTest, AddingAndReadingFollowTheInsertionWalk)
{
    Model model;
    for (const auto& [title, date] : entries(0, 300, 7)) {
        add(title, date);
        model.add(title, date);
    }
    ASSERT_EQ(titles(), model.titles);

    // Read into a document that already holds entries, unreadable ones among them.
    const auto more = entries(300, 300, 11);
    for (const auto& [title, date] : more) {
        model.add(title, date);
    }
    // Reading the file must place its items as the model does when it adds them in file order,
    // including around the unreadable entries already present.
    doc.ReadRssFile(writeFile(more));
    EXPECT_EQ(titles(), model.titles);

    // Read into an empty document.
    FblogDocument fresh;
    Model freshModel;
    for (const auto& [title, date] : more) {
        freshModel.add(title, date);
    }
    fresh.ReadRssFile(writeFile(more));
    QStringList freshTitles;
    for (const FblogItem* e : fresh.Entries()) {
        freshTitles << e->Title();
    }
    EXPECT_EQ(freshTitles, freshModel.titles);
}

TEST_F(EntryOrderTest, DeletedAndEditedEntriesStillGuideTheWalk)
{
    Model model;
    for (const auto& [title, date] : entries(0, 60, 3)) {
        add(title, date);
        model.add(title, date);
    }
    // Deleting the first unreadable entry joins the entries behind it to the readable ones.
    const qsizetype unreadable =
        std::find(model.dates.begin(), model.dates.end(), std::nullopt) - model.dates.begin();
    // The entry after it must exist and carry a readable date, so that deleting exposes readable
    // dates beyond that point to the walk.
    ASSERT_LT(unreadable + 1, doc.Entries().size());
    ASSERT_TRUE(model.dates[size_t(unreadable + 1)].has_value());
    doc.DeleteEntry(doc.Entries()[unreadable]);
    model.remove(unreadable);
    for (const auto& [title, date] : entries(60, 40, 9)) {
        add(title, date);
        model.add(title, date);
    }
    ASSERT_EQ(titles(), model.titles);

    // An edited date leaves its entry in place, out of order.
    FblogData data;
    // Index 2 gets a late date but stays in place, and the model's date at index 2 is updated to
    // match.
    ASSERT_TRUE(doc.GetEntryData(doc.Entries()[2], data));
    data.Date = "01 Jan 2040";
    ASSERT_TRUE(doc.SetEntryData(doc.Entries()[2], data));
    model.dates[2] = blogtext::DateValue(data.Date);
    const auto more = entries(100, 40, 5);
    for (const auto& [title, date] : more) {
        model.add(title, date);
    }
    doc.ReadRssFile(writeFile(more));
    EXPECT_EQ(titles(), model.titles);
}

// --- images --------------------------------------------------------------------------------

TEST_F(FblogDocumentTest, ListEntryImagesFindsEachTagsFile)
{
    // Tags match regardless of case and across line breaks. A tag without src yields its alt
    // value. An unquoted src yields the whole tag text. Duplicates are kept.
    add("1", "01 Jan 2026", "", "<IMG SRC=\"a.jpg\" alt=\"A\"> and <img\r\n src=\"b.png\">");
    add("2", "02 Jan 2026", "", "<img alt=\"only.gif\"><img src=x.jpg><img src=\"a.jpg\">");
    EXPECT_EQ(doc.ListEntryImages(), QStringList({"a.jpg", "b.png", "only.gif", "<img src=x.jpg>", "a.jpg"}));
}

TEST_F(FblogDocumentTest, ImagesOutsideTheOutputFolderAreNeitherListedNorCopied)
{
    // The file lies outside the source folder, so it must never be copied.
    const QString outside = dir.filePath("secret.jpg");
    ASSERT_TRUE(writeFile(outside, "secret"));
    QDir().mkpath(dir.filePath("src/pics"));
    QDir().mkpath(dir.filePath("out/pics"));
    ASSERT_TRUE(writeFile(dir.filePath("src/pics/ok.jpg"), "ok"));
    // URLs, absolute paths, ".." steps, drive paths and data URIs are skipped. Only pics/ok.jpg is
    // a relative reference.
    add("x", "01 Jan 2026", "",
        "<img src=\"http://example.org/a.jpg\"><img src=\"" + outside +
            "\"><img src=\"../secret.jpg\"><img src=\"pics/../../secret.jpg\">"
            "<img src=\"C:\\pics\\a.jpg\"><img src=\"data:image/png;base64,AAAA\"><img src=\"pics/ok.jpg\">");
    EXPECT_EQ(doc.ListEntryImages(), QStringList({"pics/ok.jpg"}));

    doc.CopyEntryImages(dir.filePath("src") + "/", dir.filePath("out") + "/");
    // No file reaches the output folder's root, so none of the outside references was copied
    // there.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(readFile(dir.filePath("out/pics/ok.jpg")), "ok");
}

// ".." is refused as a path part, not inside a name: "a..b.jpg" is an ordinary file.
TEST(BlogText, SafeImageReferences)
{
    const struct {
        const char* reference;
        bool safe;
    } cases[] = {
        {"photo.jpg", true},
        {"a..b.jpg", true},
        {"pics/a..b.jpg", true},
        {"pics\\ok.png", true},
        {"..hidden.png", true},
        {"x..", true},
        {"", false},
        {"..", false},
        {"../x.png", false},
        {"pics/../../x.png", false},
        {"pics/..", false},
        {"pics\\..\\x.png", false},
        {"/etc/x.png", false},
        {"\\\\host\\x.png", false},
        {"C:\\x.png", false},
        {"http://e.example/x.png", false},
        {"data:image/png;base64,AA", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blogtext::IsSafeImageReference(c.reference), c.safe) << c.reference;
}

TEST_F(FblogDocumentTest, CopyEntryImagesFillsOnlyMissingFilesFromSourceThenTemp)
{
    QDir().mkpath(dir.filePath("program"));
    // InitFolders points Folders() at folders under this program folder, including TempFolder.
    InitFolders(dir.filePath("program") + "/");
    const QString src = dir.filePath("src") + "/";
    const QString out = dir.filePath("out") + "/";
    QDir().mkpath(src);
    QDir().mkpath(out);
    ASSERT_TRUE(writeFile(src + "new.jpg", "source"));
    ASSERT_TRUE(writeFile(src + "kept.jpg", "newer source"));
    ASSERT_TRUE(writeFile(out + "kept.jpg", "already there"));
    ASSERT_TRUE(writeFile(Folders().TempFolder + "fromtemp.jpg", "temp"));
    ASSERT_TRUE(writeFile(Folders().TempFolder + "new.jpg", "temp copy"));
    ASSERT_TRUE(writeFile(src + "a..b.jpg", "two dots"));
    add("x", "01 Jan 2026", "",
        "<img src=\"new.jpg\"><img src=\"kept.jpg\"><img src=\"fromtemp.jpg\"><img src=\"nowhere.jpg\">"
        "<img src=\"a..b.jpg\">");

    doc.CopyEntryImages(src, out);
    // When a file exists in both the source and the temporary folder, the source copy wins.
    EXPECT_EQ(readFile(out + "new.jpg"), "source");
    // A file already in the output folder is not overwritten.
    EXPECT_EQ(readFile(out + "kept.jpg"), "already there");
    // The temporary folder is used when the source folder lacks the file.
    EXPECT_EQ(readFile(out + "fromtemp.jpg"), "temp");
    // A file found in neither folder is skipped without an error.
    EXPECT_FALSE(QFile::exists(out + "nowhere.jpg"));
    EXPECT_EQ(readFile(out + "a..b.jpg"), "two dots");
}

} // namespace
