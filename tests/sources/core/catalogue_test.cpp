/*
 * Tests the catalogue functions on fixture files and on rows built in the test. Reading turns a
 * newssources document into one flat list in which each group row comes before its feeds. Writing
 * emits only the custom feeds, as fixed CRLF-ended XML with escaped attributes. Bytes that are
 * written are read back through the same reader, so the writer and the reader are checked as a
 * pair. Further cases cover keeping a copy of an unreadable file under a free numbered name,
 * atomic writes that must leave the old file when they fail, the strict usability check, and the
 * title order that folds only ASCII letters.
 */
#include "platform/Errors.h"
#include "platform/SafeWrite.h"
#include "sources/core/Catalogue.h"
#include "support/StrictXml.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Joins the name onto the shared test data folder as it is, so names with spaces and names of
// files that do not exist reach the reader unchanged.
QString Fixture(const QString& name)
{
    return testsupport::testDataDir() + "/sources/" + name;
}

// Makes a row marked custom with only a title and an address; the other fields keep their
// defaults, which the writer prints as empty attributes.
FRSSsiteData Custom(const QString& title, const QString& url)
{
    FRSSsiteData row;
    row.title = title;
    row.xmlUrl = url;
    row.custom = true;
    return row;
}

} // namespace

TEST(CatalogueReader, ReadsGroupsAndFeedsInDocumentOrder)
{
    // The fixture gives six rows in document order, and every index used below depends on that
    // order.
    const std::vector<FRSSsiteData> rows = ReadCatalogueFile(Fixture("catalogue_groups.xml"));
    // ASSERT rather than EXPECT, so the checks below never index past the end of a short list.
    ASSERT_EQ(rows.size(), 6u);

    EXPECT_TRUE(rows[0].isGroup);
    EXPECT_EQ(rows[0].title, "World");

    // Each attribute of a full outline lands in the field of the same name; the description shows
    // that an escaped quote arrives as a plain quote.
    const FRSSsiteData& alpha = rows[1];
    EXPECT_FALSE(alpha.isGroup);
    EXPECT_FALSE(alpha.custom);
    EXPECT_EQ(alpha.text, "Alpha text");
    EXPECT_EQ(alpha.title, "Alpha");
    EXPECT_EQ(alpha.type, "rss");
    EXPECT_EQ(alpha.version, "RSS2");
    EXPECT_EQ(alpha.xmlUrl, "http://alpha.example/rss");
    EXPECT_EQ(alpha.htmlUrl, "http://alpha.example/");
    EXPECT_EQ(alpha.description, "First \"feed\"");

    // Missing attributes give empty fields; an element named "Outline" is not a feed.
    EXPECT_EQ(rows[2].title, "Only a title");
    EXPECT_TRUE(rows[2].xmlUrl.isEmpty());
    EXPECT_EQ(rows[3].title, "Query");

    // Any value of "custom" marks the user's own feed, "false" too.
    EXPECT_TRUE(rows[3].custom);
    // The parser gives "&amp;" and the extra resolving the bare ampersand.
    EXPECT_EQ(rows[3].xmlUrl, "http://q.example/rss?a=1&b=2");

    // A channel without a name is a group with an empty name; other elements are skipped.
    EXPECT_TRUE(rows[4].isGroup);
    EXPECT_TRUE(rows[4].title.isEmpty());
    // The expected title is built from UTF-8 bytes, so the reader must decode the file as UTF-8 to
    // match it.
    EXPECT_EQ(rows[5].title, QString::fromUtf8("Caf\xc3\xa9 Z\xc3\xbcrich"));
    EXPECT_TRUE(rows[5].custom);
}

TEST(CatalogueReader, MissingFileGivesNothingAndBrokenFileRaises)
{
    // A missing file is not an error and reads as an empty list, while a file that exists but is
    // not well-formed throws XmlError.
    EXPECT_TRUE(ReadCatalogueFile(Fixture("no such catalogue.xml")).empty());
    EXPECT_THROW(ReadCatalogueFile(Fixture("broken_catalogue.xml")), XmlError);
}

TEST(CustomCatalogue, WithoutCustomFeedsHoldsHeaderEmptyLineAndFooter)
{
    FRSSsiteData group;
    group.title = "Custom News Sources";
    group.isGroup = true;
    group.custom = true;
    FRSSsiteData shipped;
    shipped.title = "Shipped";
    // The group row and the shipped row are both left out, and the output still holds the
    // declaration, the root, the channel line, one empty line and the footer, each ended by CRLF.
    EXPECT_EQ(CustomCatalogueBytes({&group, &shipped}),
              QByteArray("<?xml version=\"1.0\"?>\r\n"
                         "<newssources>\r\n"
                         "<channel name=\"Custom News Sources\">\r\n"
                         "\r\n"
                         "</channel>\r\n"
                         "</newssources>\r\n"));
}

TEST(CustomCatalogue, WritesEveryAttributeEscapedInRowOrder)
{
    // The title and the address hold every character that must be escaped inside an attribute (&,
    // ", < and >); the text adds the apostrophe.
    FRSSsiteData full = Custom("Tom & \"Jerry\"", "http://t.example/?a=1&b=<2>");
    full.text = "it's";
    full.type = "rss";
    full.version = "2.0";
    full.htmlUrl = "http://t.example/";
    full.description = "d";
    const FRSSsiteData bare = Custom("B", "http://b.example/");
    // Rows are written in the order given, each with all eight attributes in a fixed order even
    // when they are empty, and with custom written as "true".
    const QByteArray bytes = CustomCatalogueBytes({&full, &bare});
    const QByteArray expected =
        "<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"Custom News Sources\">\r\n\r\n"
        "<outline text=\"it&apos;s\" title=\"Tom &amp; &quot;Jerry&quot;\" type=\"rss\" version=\"2.0\""
        " xmlUrl=\"http://t.example/?a=1&amp;b=&lt;2&gt;\" htmlUrl=\"http://t.example/\" description=\"d\""
        " custom=\"true\"/>\r\n"
        "<outline text=\"\" title=\"B\" type=\"\" version=\"\" xmlUrl=\"http://b.example/\" htmlUrl=\"\""
        " description=\"\" custom=\"true\"/>\r\n"
        "</channel>\r\n</newssources>\r\n";
    EXPECT_EQ(bytes, expected);
}

TEST(CustomCatalogue, WrittenFileReadsBackAsTheSameFeeds)
{
    QTemporaryDir dir;
    // The space in the file name checks that the writer and the reader both take such paths.
    const QString path = dir.filePath("my custom news sources.xml");
    // Mixes non-ASCII characters with characters that need escaping, so the round trip covers
    // encoding and escaping together.
    FRSSsiteData accented =
        Custom(QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac <News>"), "http://c.example/?x='1'");
    accented.description = "Line \"one\"";
    WriteFileAtomically(path, CustomCatalogueBytes({&accented}));

    const std::vector<FRSSsiteData> rows = ReadCatalogueFile(path);
    // Two rows come back: the custom group that the writer always opens with, and the one feed.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "Custom News Sources");
    EXPECT_EQ(rows[1].title, accented.title);
    EXPECT_EQ(rows[1].xmlUrl, accented.xmlUrl);
    EXPECT_EQ(rows[1].description, accented.description);
    EXPECT_TRUE(rows[1].custom);
}

TEST(CustomCatalogue, CharactersXmlForbidsAreNotWritten)
{
    // 0x07 and 0x01 are control characters and U+FFFF is a noncharacter, none of them allowed in
    // XML 1.0. They must be dropped, because a numeric reference to them is rejected by a strict
    // parser as well.
    const FRSSsiteData row = Custom(QString("Bell\x07 ") + QChar(0xFFFF), "http://b.example/?a=\x01");
    const QByteArray bytes = CustomCatalogueBytes({&row});
    // An empty string from the strict checker means the bytes parse; the streamed bytes show what
    // was written when the check fails.
    EXPECT_EQ(testsupport::strictXmlError(bytes), "") << bytes.toStdString();
    // After the drop the title is "Bell " with its space kept, and the address ends right after
    // "a=".
    EXPECT_TRUE(bytes.contains("title=\"Bell \" type=\"\" version=\"\" xmlUrl=\"http://b.example/?a=\""));
}

// A custom catalogue the program could not read holds the user's feeds all the same: it is
// kept beside itself, under a name not taken, before anything is written over it.
TEST(CustomCatalogue, UnreadableFileIsKeptBeforeItIsWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("my custom news sources.xml");
    const QByteArray broken = "<newssources><channel name=\"Mine\"><outline title=\"Only copy\"";
    ASSERT_TRUE(testsupport::writeFile(path, broken));
    // The first numbered name is already taken, so the copy must go to -2 and not overwrite an
    // unrelated file.
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("my custom news sources.unreadable-1.xml"), "taken"));

    // Returns the path of the copy it made, or an empty string when nothing needed keeping.
    const QString kept = KeepUnreadableCatalogue(path);
    EXPECT_EQ(kept, dir.filePath("my custom news sources.unreadable-2.xml"));
    EXPECT_EQ(testsupport::readFile(kept), broken);
    EXPECT_EQ(testsupport::readFile(path), broken) << "the original is left for the writer to replace";

    // Nothing to keep: a missing file, a readable catalogue; another kind of document is kept.
    EXPECT_EQ(KeepUnreadableCatalogue(dir.filePath("none.xml")), "");
    // Even an empty row list gives a full catalogue with a channel, which counts as readable, so
    // nothing is kept.
    ASSERT_TRUE(testsupport::writeFile(path, CustomCatalogueBytes({})));
    EXPECT_EQ(KeepUnreadableCatalogue(path), "");
    ASSERT_TRUE(testsupport::writeFile(path, "<rss><channel/></rss>"));
    // Well-formed XML that is not a newssources catalogue is kept too, and numbering goes on at -3
    // because -1 and -2 now exist.
    EXPECT_EQ(KeepUnreadableCatalogue(path), dir.filePath("my custom news sources.unreadable-3.xml"));
}

// Writes fail past a file-size limit, as on a full disk; the limit applies to root too.
class FileSizeLimit {
public:
    // Lowers the soft file-size limit while in scope and ignores SIGXFSZ, so a write past the
    // limit fails with an error instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves both the soft and the hard values so the destructor can put them back as they
        // were.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; the hard limit stays, so raising the soft limit again later
        // needs no privilege.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the signal handler, so a low limit is never in force while
    // SIGXFSZ has its default, process-ending action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int);
};

TEST(CustomCatalogue, FailedWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("my custom news sources.xml");
    ASSERT_TRUE(testsupport::writeFile(path, "previous feeds"));
    {
        // 64 bytes is far below the 4096 written, so the temporary file cannot be completed and
        // the writer must throw IoError; the limit ends before the file is read back.
        FileSizeLimit limit(64);
        EXPECT_THROW(WriteFileAtomically(path, QByteArray(4096, 'x')), IoError);
    }
    EXPECT_EQ(testsupport::readFile(path), "previous feeds");
    // Only the original file is left: the failed write must not leave its temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"my custom news sources.xml"});

    // A folder in the file's place cannot be replaced either.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // A directory at the target path must make the write throw instead of being replaced.
    EXPECT_THROW(WriteFileAtomically(dir.filePath("taken"), "x"), IoError);
}

TEST(CatalogueCheck, AcceptsOnlyWellFormedCataloguesWithAChannel)
{
    struct Case {
        const char* body;
        bool usable;
    };
    // Each case pairs a body with whether it should count as usable: well-formed under a strict
    // parser, with a newssources root and at least one channel, with or without a declaration.
    const Case cases[] = {
        {"<newssources><channel name=\"A\"/></newssources>", true},
        {"<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"A\">\r\n<outline "
         "title=\"x\"/></channel>"
         "</newssources>",
         true},
        {"<newssources></newssources>", false},
        {"<newssources><group/></newssources>", false},
        {"<rss><channel/></rss>", false},
        {"<html><body>Not found</body></html>", false},
        {"<newssources><channel name=\"A\">", false},
        {"", false},
        // Stored byte for byte, so it must pass a strict parser as it is.
        {"<newssources><channel name=\"A&#7;\"/></newssources>", false},
        {"<newssources><channel name=\"A\x01\"/></newssources>", false},
    };
    // The body is streamed with any failure so the case that failed can be seen.
    for (const Case& c : cases)
        EXPECT_EQ(IsUsableCatalogue(c.body), c.usable) << c.body;
}

TEST(TitleOrder, ComparesBytesWithOnlyAToZFolded)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The signs show letters folded to upper case before bytes are compared: "_" (0x5F) and "["
    // (0x5B) then sort after "Z", "1" (0x31) sorts before "A", and a prefix sorts before the
    // longer title.
    const Case cases[] = {
        {"alpha", "ALPHA", 0},
        {"alpha", "Beta", -1},
        {"Zulu", "delta", 1},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"Delta", "charlie", 1},
        // "_" (0x5F) lies after the upper-case letters, so it sorts after every letter.
        {"_news", "zebra", 1},
        {"[x]", "Z", 1},
        {"1 News", "A", -1},
        // Bytes beyond ASCII are not folded: "\xc3\xa9" is greater than any letter.
        {"\xc3\xa9t\xc3\xa9", "zz", 1},
        {"\xc3\xa9", "\xc3\x89", 1},
    };
    for (const Case& c : cases) {
        const int result = CompareTitles(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // Only the sign of the result is checked, so results of any size pass.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}
