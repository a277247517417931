/*
 * Checks the shared helper functions against fixed inputs: path and file-name arithmetic, making
 * and clearing folders inside a temporary folder, the shell-open hook, colour conversions between
 * stored values, text, hex and QColor, and reading XML attributes as text or integers. Table tests
 * pass each case's input as the failure message, so a broken case names itself. The palette test
 * changes the application palette and puts the saved one back at its end, so later tests see the
 * usual colours.
 */
#include "common/Helpers.h"
#include "platform/Shell.h"
#include "platform/XmlDocument.h"
#include "ticker/draw/Drawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

namespace {

// Opening for writing is enough to create the empty file; QFile closes it on leaving scope. ASSERT
// here ends only this helper, not the calling test.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(FileNames, WithTrailingBackslash)
{
    // A separator is added only when the text does not already end in one of either kind, so
    // "C:\x\" keeps its backslash; empty text gets none and stays empty rather than turning into a
    // root.
    const TextCase cases[] = {
        {"", ""}, {"C:", "C:/"}, {"C:/x/", "C:/x/"}, {"C:\\x\\", "C:\\x\\"}, {"/a/b", "/a/b/"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithTrailingBackslash(c.input), QString(c.expected)) << c.input;
}

TEST(FileNames, FileBaseName)
{
    // Everything from the first dot of the last name is dropped, so "News.Ticker.XML" gives "News"
    // and ".hidden.xml" gives nothing; dots in folder names do not count, and a drive colon also
    // ends the folder part, as in "C:noname".
    const TextCase cases[] = {
        {"C:\\a.b\\News.Ticker.XML", "News"},
        {"C:\\Sites\\.hidden.xml", ""},
        {"/home/u/a.b/ticker.xml", "ticker"},
        {"C:noname", "noname"},
        {"plain", "plain"},
        {"dir/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileBaseName(c.input), QString(c.expected)) << c.input;
}

TEST(FileNames, UniqueFileNameSkipsExistingNumbers)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    EXPECT_EQ(UniqueFileName(folder, "feeds", ".opml"), folder + "feeds.opml");
    touch(folder + "feeds.opml");
    touch(folder + "feeds(2).opml");
    // With "feeds.opml" and "feeds(2).opml" present the search tries (2), finds it taken and
    // returns (3); numbering starts at 2, there is no "(1)".
    EXPECT_EQ(UniqueFileName(folder, "feeds", ".opml"), folder + "feeds(3).opml");
}

TEST(FileNames, FindFileIgnoringCase)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // A differently cased file is found when no exact match exists, a folder with a matching name
    // is passed over, and an exact match is preferred to a case-insensitive one.
    EXPECT_EQ(FindFileIgnoringCase(folder, "tips.txt"), "");
    touch(folder + "TIPS.TXT");
    ASSERT_TRUE(QDir(folder).mkdir("tips2.txt"));
    EXPECT_EQ(FindFileIgnoringCase(folder, "tips.txt"), folder + "TIPS.TXT");
    EXPECT_EQ(FindFileIgnoringCase(folder, "Tips.Txt"), folder + "TIPS.TXT");
    EXPECT_EQ(FindFileIgnoringCase(folder, "tips2.txt"), "") << "a folder is not a file";
    touch(folder + "tips.txt");
    EXPECT_EQ(FindFileIgnoringCase(folder, "tips.txt"), folder + "tips.txt") << "the exact name wins";
}

TEST(Folders, EnsureFolderCreatesClearsAndReportsFailure)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/made/";
    EXPECT_EQ(EnsureFolder(folder, false), folder);
    ASSERT_TRUE(QDir(folder).exists());
    touch(folder + "a.txt");
    touch(folder + "noext");
    touch(folder + ".hidden");
    ASSERT_TRUE(QDir().mkdir(folder + "keep"));
    touch(folder + "keep/inner.txt");

    // Clearing removes every plain file, hidden ones and ones without an extension included, but
    // never enters or removes sub-folders.
    EnsureFolder(folder, true);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(QFile::exists(folder + "keep/inner.txt")) << "sub-folders are never entered";

    // One level only: the parent must exist.
    EXPECT_THROW(EnsureFolder(dir.path() + "/no/such/", false), IoError);
    // The call is repeated only to look at the message, which must name the folder that could not
    // be made.
    try {
        EnsureFolder(dir.path() + "/no/such/", false);
    } catch (const IoError& e) {
        EXPECT_TRUE(e.message().contains("such")) << e.message().toStdString();
    }
}

TEST(Folders, DeleteFilesInHonoursPattern)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    touch(folder + "a.jpg");
    touch(folder + "b.JPG");
    touch(folder + "c.png");
    // The pattern matches without regard to case, so "b.JPG" goes as well as "a.jpg".
    DeleteFilesIn(folder, "*.jpg");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"c.png"});
    DeleteFilesIn(dir.path() + "/missing/", "*.*"); // no folder: nothing happens
}

TEST(Folders, ExeAndDocumentsFoldersEndInSeparator)
{
    // MyDocumentsFolder may be empty where the platform has no such folder; otherwise it ends in a
    // separator like ExeFolder.
    EXPECT_TRUE(ExeFolder().endsWith('/'));
    EXPECT_TRUE(QDir(ExeFolder()).exists());
    const QString docs = MyDocumentsFolder();
    EXPECT_TRUE(docs.isEmpty() || docs.endsWith('/'));
}

TEST(Shell, OpenWithShellGoesThroughTheHandler)
{
    QStringList opened;
    // The handler receives what would go to the desktop; the empty target never reaches it.
    // Clearing the handler afterwards keeps later calls from writing into this test's list once it
    // is gone.
    Shell::setOpenHandler([&](const QString& t) { opened << t; });
    OpenWithShell("https://example.invalid/x");
    OpenWithShell("");
    Shell::setOpenHandler({});
    EXPECT_EQ(opened, QStringList{"https://example.invalid/x"});
}

// --- colours ----------------------------------------------------------------------------

TEST(Colors, ColorToTextSwapsToRgbOrder)
{
    // Stored colours keep red in the low byte, so text swaps to RGB order: 0x00123456 reads as
    // 0x563412.
    EXPECT_EQ(ColorToText(colors::White), "0xFFFFFF");
    EXPECT_EQ(ColorToText(colors::Red), "0xFF0000");
    EXPECT_EQ(ColorToText(0x00123456), "0x563412");
    EXPECT_EQ(ColorToHex(0x00800000), "000080");
    EXPECT_EQ(ColorToText(0x12ABCDEF), "0xEFCDAB") << "the fourth byte is not a colour";
}

TEST(Colors, SystemColorsResolveThroughPalette)
{
    // Button and Base get known values so system colours can be checked through the palette.
    QPalette palette = QGuiApplication::palette();
    const QPalette saved = palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(ColorToText(colors::BtnFace), "0x0A141E");
    // A system colour resolves to the palette entry in stored byte order: Base (1, 2, 3) comes
    // back as 0x030201.
    EXPECT_EQ(ResolveColor(TColor(0x80000005)), 0x030201);
    EXPECT_EQ(ToQColor(colors::BtnFace), QColor(10, 20, 30));
    // A system index the palette lacks still resolves to a non-negative colour rather than
    // failing.
    EXPECT_GE(ResolveColor(TColor(0x800000FF)), 0) << "unknown index";
    QGuiApplication::setPalette(saved);
}

TEST(Colors, TextToColorReadsNumbers)
{
    struct Case {
        const char* text;
        TColor expected;
    } cases[] = {
        {"0x0000FF", colors::Blue}, {"16711680", colors::Red}, {"0xFF0000", colors::Red},
        {"$FF0000", colors::Red},   {"x00FF00", 0x00FF00},     {"X0000ff", colors::Blue},
        {"  +255", 0xFF0000},       {"0X010203", 0x030201},    {"0x7A010203", 0x030201},
        {"clWhite", colors::White}, {"clRed", colors::Red},    {"clnavy", colors::Navy},
    };
    // Numbers are read in RGB order and swapped: decimal 16711680 is 0xFF0000 and becomes red,
    // "+255" becomes 0xFF0000 stored. Hex may start 0x, 0X, $ or a bare x, leading blanks and a
    // plus sign are allowed, a fourth byte is dropped, and "cl" names match without regard to
    // case.
    for (const auto& c : cases)
        EXPECT_EQ(TextToColor(c.text), c.expected) << c.text;
}

TEST(Colors, TextToColorErrors)
{
    // Text that is not one whole number, with trailing blanks, units, fractions or too many
    // digits, is a ConvertError; a number that reads but is negative or too large is a RangeError.
    for (const char* text : {"", " ", "0x", "$", "12px", "12 ", "0xGG", "red", "99999999999", "1.5"})
        EXPECT_THROW(TextToColor(text), ConvertError) << text;
    for (const char* text : {"-1", "0xFFFFFFFF", "-0x10"})
        EXPECT_THROW(TextToColor(text), RangeError) << text;
}

TEST(Colors, HexToColorStripsHashes)
{
    const TColor orange = 0x0080FF;
    // Every '#' is removed wherever it stands before the digits are read, so "##FF#8000" is
    // FF8000, stored as 0x0080FF; nothing left after removal is a ConvertError.
    EXPECT_EQ(HexToColor("#FF8000"), orange);
    EXPECT_EQ(HexToColor("FF8000"), orange);
    EXPECT_EQ(HexToColor("##FF#8000"), orange);
    EXPECT_THROW(HexToColor(""), ConvertError);
    EXPECT_THROW(HexToColor("#"), ConvertError);
}

TEST(Colors, QColorRoundTrip)
{
    // FromQColor and ToQColor undo each other across the byte-order swap.
    EXPECT_EQ(FromQColor(QColor(255, 128, 0)), 0x0080FF);
    EXPECT_EQ(ToQColor(0x0080FF), QColor(255, 128, 0));
}

// --- XML attributes ---------------------------------------------------------------------

TEST(XmlAttributes, ReadAttrIntFallsBackOnBadText)
{
    const XmlDocument doc = XmlDocument::loadData(
        R"(<e a="12px" b="12 " c=" 12" d="$10" e="" f="-7" g="0x7FFFFFFF" h="2147483648" i="-2147483648")"
        R"( j="$FFFFFFFF" k="&#x31;3"/>)");
    const XmlNode e = doc.documentElement();
    struct Case {
        const char* name;
        int expected;
    } cases[] = {{"a", -99},        {"b", -99}, {"c", 12},
                 {"d", 16},         {"e", -99}, {"f", -7},
                 {"g", 2147483647}, {"h", -99}, {"i", int(-2147483648LL)},
                 {"j", -1},         {"k", 13},  {"missing", -99}};
    // Any text that is not a whole number gives the default -99: "12px", "12 ", "" and 2147483648,
    // one past the int range. A leading blank is allowed, '$' reads hex so "$10" is 16 and
    // "$FFFFFFFF" wraps to -1, and the character reference is resolved before reading, so
    // "&#x31;3" is 13.
    for (const auto& c : cases)
        EXPECT_EQ(ReadAttrInt(e, c.name, -99), c.expected) << c.name;
    // A null node gives the default without reading anything.
    EXPECT_EQ(ReadAttrInt(XmlNode(), "a", 5), 5);
}

TEST(XmlAttributes, ReadAttrTextMissingAndEmptyAreEqual)
{
    const XmlDocument doc = XmlDocument::loadData(R"(<e a="" b="x &amp; y"/>)");
    const XmlNode e = doc.documentElement();
    // A missing attribute and an empty one give the same empty text; entities come back resolved.
    EXPECT_EQ(ReadAttrText(e, "a"), "");
    EXPECT_EQ(ReadAttrText(e, "missing"), "");
    EXPECT_EQ(ReadAttrText(e, "b"), "x & y");
    EXPECT_EQ(ReadAttrText(XmlNode(), "b"), "");
}

// --- text -------------------------------------------------------------------------------

TEST(Text, RemoveChar)
{
    // Every occurrence is removed, not just the first.
    EXPECT_EQ(RemoveChar("a#b##c", '#'), "abc");
}

} // namespace
