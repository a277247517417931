/*
 * Tests how a ticker's settings are written to and read back from its XML settings file. Each test
 * builds an Fmovie and changes its document or entry style, then either compares
 * WriteSettingsXml's text with a fixture or substrings, or writes bytes into the fixture's
 * temporary folder and calls ReadSettingsFile to check what the ticker holds afterwards. Tests
 * built with a FakeHost also check what reading reports to the host: the view, the headline box,
 * the width, the ticked feeds and the problems list. Two helpers supply fixture files from the
 * test data folder and a minimal settings file holding chosen attribute lines.
 */
#include "mynews/doc/FblogDocument.h"
#include "support/StrictXml.h"
#include "support/TestPaths.h"
#include "ticker/FakeHost.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/draw/Drawing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::testDataDir;
using testsupport::writeFile;

namespace {

// Reads a named file from the ticker subfolder of the test data directory; the default file that
// fresh tickers are compared against comes from here.
QByteArray fixture(const QString& name)
{
    return readFile(testDataDir() + "/ticker/" + name);
}

// A settings file holding only these attribute lines.
QByteArray settingsWith(const QByteArray& attributes)
{
    // Each attribute line passed in must start with a space and end with CRLF, as the writer lays
    // them out, because the root start tag is left open for them and closed right before the end
    // tag.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<velmoranews\r\n" + attributes + "></velmoranews>";
}

// Each test gets its own temporary directory, so files never leak between tests, and news files or
// images written with write() sit beside the settings file that names them.
class SettingsFile : public ::testing::Test {
protected:
    // Writing the same name again overwrites the file, so tests that reuse the default name
    // replace earlier contents. A failed write is only a non-fatal failure, and the path is still
    // returned.
    QString write(const QByteArray& bytes, const QString& name = "t.xml")
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // Removed with everything in it when the test's fixture object is destroyed.
    QTemporaryDir dir;
};

// 63 CRLF pairs make 64 lines, and the last line is the closing tag with no line break after it.
TEST_F(SettingsFile, NewTickerWritesTheSixtyFourLineFile)
{
    Fmovie ticker;
    const QByteArray written = ticker.Document().WriteSettingsXml().toUtf8();
    EXPECT_EQ(written, fixture("default.xml"));
    EXPECT_EQ(written.count("\r\n"), 63);
    EXPECT_TRUE(written.endsWith("\r\n></velmoranews>"));
}

TEST_F(SettingsFile, FeedLinesAreNumberedWithoutGapsAndEscaped)
{
    Fmovie ticker;
    ticker.Document().AddFeedUrl("http://a.example/rss?x=1&y=<2>");
    // The second address differs only in letter case, so it is treated as a duplicate, and the
    // size check below expects two entries, not three.
    ticker.Document().AddFeedUrl("HTTP://A.EXAMPLE/RSS?X=1&Y=<2>"); // same address, other case
    ticker.Document().AddFeedUrl("http://b.example/it's");
    EXPECT_EQ(ticker.Document().FeedUrls.size(), 2);
    QString text = ticker.Document().WriteSettingsXml();
    // Feed lines sit between fd and newswidth, are numbered from 1, and have &, <, > and the
    // apostrophe written as entities.
    EXPECT_TRUE(text.contains(" fd=\"\"\r\n newsurl1=\"http://a.example/rss?x=1&amp;y=&lt;2&gt;\"\r\n"
                              " newsurl2=\"http://b.example/it&apos;s\"\r\n newswidth="));

    // With My News entries the news file comes first and is not repeated from the feeds.
    ticker.Document().NewsDocument().AddEntry("T", "", "", "D", "09 Dec 2026", "A");
    // The news file name is now in FeedUrls and the news document has an entry, yet the count
    // check below proves it is written only once, as newsurl1.
    ticker.Document().FeedUrls.prepend("mynews.txt");
    text = ticker.Document().WriteSettingsXml();
    EXPECT_TRUE(
        text.contains(" newsurl1=\"mynews.txt\"\r\n newsurl2=\"http://a.example/rss?x=1&amp;y=&lt;2&gt;\"\r\n"
                      " newsurl3=\"http://b.example/it&apos;s\"\r\n newswidth="));
    EXPECT_EQ(text.count("mynews.txt"), 1);

    // Removal also ignores letter case: the upper-case address removes the lower-case b entry and
    // keeps the order of the rest.
    ticker.Document().RemoveFeedUrl("HTTP://B.EXAMPLE/IT'S");
    EXPECT_EQ(ticker.Document().FeedUrls, QStringList({"mynews.txt", "http://a.example/rss?x=1&y=<2>"}));
}

TEST_F(SettingsFile, EveryTextValueIsEscapedSoTheFileStaysWellFormed)
{
    Fmovie ticker;
    ticker.Document().SiteName = "Tom & Jerry's";
    ticker.Document().RemoteFolder = "/www/<news>";
    // Per the check below, Font(1) is written as titlefontname, so a double quote in the family
    // must become &quot;.
    ticker.EntryStyle().Font(1).Font.setFamily("A\"B");
    ticker.EntryStyle().StringSetting("entrybkimage")->SetText("a&b.png");
    const QString text = ticker.Document().WriteSettingsXml();
    EXPECT_TRUE(text.contains(" fn=\"Tom &amp; Jerry&apos;s\"\r\n fd=\"/www/&lt;news&gt;\"\r\n"));
    EXPECT_TRUE(text.contains(" titlefontname=\"A&quot;B\"\r\n"));

    // Reading the escaped file back must give the original unescaped text for both the font family
    // and the image name.
    const QString path = write(text.toUtf8());
    Fmovie reread;
    reread.ReadSettingsFile(path);
    EXPECT_EQ(reread.EntryStyle().Font(1).Font.family(), "A\"B");
    EXPECT_EQ(reread.EntryStyle().StringSetting("entrybkimage")->GetText(), "a&b.png");
}

// The player reads the file with the browser's strict parser: characters XML forbids, read
// from a file or typed, never reach it.
TEST_F(SettingsFile, CharactersXmlForbidsAreNotWritten)
{
    // The input holds a control character as a numeric reference, a noncharacter reference, a raw
    // 0x01 byte and an escape-character reference; the strict check below proves such a file is
    // rejected, yet ReadSettingsFile accepts it and drops those characters.
    const QByteArray input =
        settingsWith(" newsurl1=\"http://a.example/&#7;x\"\r\n titlefontname=\"Ari&#xFFFF;al\x01\"\r\n"
                     " entrybkimage=\"t&#x1B;.png\"\r\n");
    ASSERT_FALSE(testsupport::strictXmlError(input).isEmpty());
    Fmovie ticker;
    ticker.ReadSettingsFile(write(input));
    EXPECT_EQ(ticker.Document().FeedUrls, QStringList{"http://a.example/x"});
    EXPECT_EQ(ticker.EntryStyle().Font(1).Font.family(), "Arial");
    ticker.Document().SiteName = "Site\x07";
    // A U+FFFE noncharacter and an unpaired high surrogate are also dropped when writing, leaving
    // "/www".
    ticker.Document().RemoteFolder = QString("/www") + QChar(0xFFFE) + QChar(0xD800);
    ticker.Document().AddFeedUrl("http://typed.example/\x0B");
    const QByteArray written = ticker.Document().WriteSettingsXml().toUtf8();
    // The strict parser must report no error for the written file; streaming the bytes shows what
    // went wrong if it does.
    EXPECT_EQ(testsupport::strictXmlError(written), "") << written.toStdString();
    EXPECT_TRUE(written.contains(" fn=\"Site\"\r\n fd=\"/www\"\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains(" entrybkimage=\"t.png\"\r\n"));
}

// Reading what a ticker wrote and writing it again must give identical text, and reading also
// restores the widget size, passes the ticked feeds and the width to the host, and leaves the
// document unmodified.
TEST_F(SettingsFile, RoundTripKeepsEverySetting)
{
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    ticker.show(); // on the canvas, as in the Designer
    ticker.resize(420, 130);
    // A colour stored as a 0x00RRGGBB integer, here red 0x33, green 0x66 and blue 0x99.
    ticker.Document().ColorSetting("bkcolor")->SetColor(0x00336699);
    ticker.Document().BoolSetting("bkgdt")->SetBool(true);
    ticker.Document().BoolSetting("newshorz")->SetBool(true);
    ticker.Document().IntSetting("scrollspeed")->SetInt(77);
    Fblog& entry = ticker.EntryStyle();
    entry.ColorSetting("entrybdrclr")->SetColor(colors::Red);
    entry.BoolSetting("entrybdrdashed")->SetBool(false);
    // Font(4) gets a family, a size, bold, italic and a colour, so every font attribute is covered
    // by the round trip.
    entry.Font(4).Font = FontSpec("Courier New", 14);
    entry.Font(4).Font.setBold(true);
    entry.Font(4).Font.setItalic(true);
    entry.Font(4).Color = 0x00123456;
    ticker.Document().AddFeedUrl("http://feeds.example/a&b");
    ticker.Document().SetPlayer(PlayerKind::Flash);
    const QString written = ticker.Document().WriteSettingsXml();
    const QString path = write(written.toUtf8());

    FakeHost host2;
    Fmovie reread(nullptr, &host2);
    reread.ReadSettingsFile(path);
    EXPECT_EQ(reread.Document().WriteSettingsXml(), written);
    EXPECT_EQ(reread.size(), QSize(420, 130));
    // Only the file name is kept, not the temporary folder path.
    EXPECT_EQ(reread.Document().SettingsFileName, "t.xml");
    EXPECT_EQ(host2.ticked, QStringList{"http://feeds.example/a&b"});
    EXPECT_EQ(host2.width->value(), 420);
    EXPECT_FALSE(reread.Document().Modified());
}

// Save, open, save again: what the file holds about the view, the headlines and the last
// upload comes back, and the second file equals the first.
TEST_F(SettingsFile, ViewHeadlinesAndLastUploadComeBack)
{
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    EXPECT_EQ(host.view, "News Feeds"); // a new ticker starts with the feeds
    // With external turned off and headlines only turned on, the reread ticker's host is expected
    // to show the My News view with the headline box checked.
    ticker.Document().SetExternal(false);
    ticker.Document().BoolSetting("entryonlyshowheadline")->SetBool(true);
    ticker.Document().SiteName = "My Site";
    ticker.Document().RemoteFolder = "/www/news";
    ticker.Document().AddFeedUrl("http://ticked.example/rss");
    const QString written = ticker.Document().WriteSettingsXml();
    const QString path = write(written.toUtf8());

    FakeHost host2;
    Fmovie reread(nullptr, &host2);
    reread.ReadSettingsFile(path);
    EXPECT_EQ(reread.Document().WriteSettingsXml(), written);
    EXPECT_FALSE(reread.Document().BoolSetting("external")->GetBool());
    EXPECT_EQ(host2.view, "My News");
    EXPECT_TRUE(host2.headlines->isChecked());
    EXPECT_EQ(reread.Document().SiteName, "My Site");
    EXPECT_EQ(reread.Document().RemoteFolder, "/www/news");
    EXPECT_FALSE(reread.Document().Modified());

    // A file without them opens as a new ticker would show it.
    FakeHost host3;
    Fmovie old(nullptr, &host3);
    // A file holding only mainwidth must leave external on, the feeds view, headlines off and
    // empty site and folder, as in a new ticker.
    old.ReadSettingsFile(write(settingsWith(" mainwidth=\"300\"\r\n")));
    EXPECT_TRUE(old.Document().BoolSetting("external")->GetBool());
    EXPECT_EQ(host3.view, "News Feeds");
    EXPECT_FALSE(old.Document().BoolSetting("entryonlyshowheadline")->GetBool());
    EXPECT_TRUE(old.Document().SiteName.isEmpty() && old.Document().RemoteFolder.isEmpty());
}

// Attributes absent from the file take fixed file defaults rather than keeping earlier values,
// except where noted, such as bkgdtclr2.
TEST_F(SettingsFile, MissingAttributesReadAsTheirFileDefaults)
{
    Fmovie ticker;
    // Only newsurl1 is read: newsurl2 is missing, so the run stops before newsurl3.
    ticker.ReadSettingsFile(write(settingsWith(" newsurl1=\"a\"\r\n newsurl3=\"c\"\r\n")));
    const auto i = [&](const char* n) { return ticker.Document().IntSetting(n)->GetInt(); };
    const auto e = [&](const char* n) { return ticker.EntryStyle().IntSetting(n)->GetInt(); };
    // The widget itself is sized from the mainwidth and mainheight defaults, 400 by 300.
    EXPECT_EQ(ticker.size(), QSize(400, 300));
    EXPECT_EQ(i("mainwidth"), 400);
    EXPECT_EQ(i("mainheight"), 300);
    EXPECT_EQ(i("scrollspeed"), 20);
    EXPECT_EQ(i("scrollpause"), 50);
    EXPECT_EQ(i("bkgdtclr1a"), 50);
    EXPECT_FALSE(ticker.Document().BoolSetting("bkdrawbk")->GetBool());
    EXPECT_TRUE(ticker.Document().BoolSetting("external")->GetBool());
    EXPECT_EQ(ticker.Document().ColorSetting("bkgdtclr2")->GetColor(), colors::Blue); // kept
    EXPECT_EQ(e("newswidth"), 350);
    EXPECT_EQ(e("newsheight"), 250);
    EXPECT_EQ(e("newsx"), 20);
    EXPECT_EQ(e("entrybkalpha"), 50);
    EXPECT_FALSE(ticker.EntryStyle().BoolSetting("entrydrawborder")->GetBool());
    EXPECT_EQ(ticker.Document().FeedUrls, QStringList{"a"});
    EXPECT_EQ(ticker.Document().Player(), PlayerKind::HTML5);
    // Fonts keep their style but take the size of a missing attribute.
    const Fblog& entry = ticker.EntryStyle();
    EXPECT_TRUE(entry.Font(1).Font.bold());
    EXPECT_TRUE(entry.Font(3).Font.italic());
    EXPECT_TRUE(entry.Font(5).Font.underline());
    // Font(2) takes point size 18 when its size attribute is missing.
    EXPECT_EQ(entry.Font(2).Font.pointSize(), 18);
    EXPECT_TRUE(entry.NextButton()->IsBuiltIn());
    // A built-in next button still yields a drawable image from the built-in source, and it has no
    // file name to write.
    EXPECT_FALSE(ButtonImage(*entry.NextButton(), &BuiltInNextButton).isNull());
    EXPECT_TRUE(entry.NextButton()->FileName.isEmpty());
}

TEST_F(SettingsFile, ValueFormsAreReadAsTheFileWritesThem)
{
    Fmovie ticker;
    // Booleans are read in any letter case, colours with a 0x prefix, font colours in #RRGGBB
    // form, and style and italic words as the writer spells them.
    ticker.ReadSettingsFile(write(settingsWith(" bkdrawbk=\"TRUE\"\r\n bkcolor=\"0x00FF00\"\r\n"
                                               " titlefontstyle=\"Bold\"\r\n titlefontcolor=\"#000080\"\r\n"
                                               " datefontstyle=\"normal\"\r\n datefontitalic=\"italic\"\r\n"
                                               " linkfontstyle=\"normal\"\r\n linkfontitalic=\"normal\"\r\n"
                                               " player=\"HTML5\"\r\n")));
    const Fblog& entry = ticker.EntryStyle();
    EXPECT_TRUE(ticker.Document().BoolSetting("bkdrawbk")->GetBool());
    EXPECT_EQ(ticker.Document().ColorSetting("bkcolor")->GetColor(), 0x0000FF00);
    EXPECT_FALSE(entry.Font(1).Font.bold());
    // "#000080" has red 0, green 0 and blue 0x80, which the test expects to equal colors::Navy.
    EXPECT_EQ(entry.Font(1).Color, colors::Navy);
    EXPECT_TRUE(entry.Font(3).Font.italic());
    EXPECT_FALSE(entry.Font(5).Font.underline());
    EXPECT_EQ(ticker.Document().Player(), PlayerKind::HTML5);

    // Only "flash" in any letter case chooses the Flash player.
    ticker.ReadSettingsFile(write(settingsWith(" player=\"FLASH\"\r\n")));
    EXPECT_EQ(ticker.Document().Player(), PlayerKind::Flash);
    ticker.ReadSettingsFile(write(settingsWith(" player=\"flash5\"\r\n")));
    // "flash5" only starts with "flash", so it falls back to HTML5.
    EXPECT_EQ(ticker.Document().Player(), PlayerKind::HTML5);
}

// A new ticker is an HTML5 ticker whose file is the default file; only Flash adds a line.
TEST_F(SettingsFile, OnlyFlashAddsThePlayerLineAfterTheLastFont)
{
    Fmovie ticker;
    EXPECT_EQ(ticker.Document().Player(), PlayerKind::HTML5);
    const QByteArray html5 = fixture("default.xml");
    EXPECT_EQ(ticker.Document().WriteSettingsXml().toUtf8(), html5);
    ticker.Document().SetPlayer(PlayerKind::Flash);
    QByteArray flash = html5;
    // The Flash line goes last, just before the 15 bytes of "></velmoranews>", so it follows the
    // last font line.
    flash.insert(flash.size() - QByteArray("></velmoranews>").size(), " player=\"flash\"\r\n");
    EXPECT_EQ(ticker.Document().WriteSettingsXml().toUtf8(), flash);
    ticker.Document().SetPlayer(PlayerKind::HTML5);
    // Switching back to HTML5 removes the line again, leaving the default file.
    EXPECT_EQ(ticker.Document().WriteSettingsXml().toUtf8(), html5);
}

TEST_F(SettingsFile, ReadsMyNewsBesideTheSettingsFile)
{
    // A one-item RSS file whose description spans two lines; newsurl1 names it by a relative name
    // that resolves beside the settings file.
    write(
        "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n<title>Hello</title>\r\n"
        "<author>Me</author>\r\n<pubDate>09 Dec 2026  3:05 pm</pubDate>\r\n<description>Line1\r\nLine2"
        "</description>\r\n</item>\r\n</channel>\r\n</rss>\r\n",
        "my.txt");
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    ticker.ReadSettingsFile(write(settingsWith(" newsurl1=\"my.txt\"\r\n")));
    // Exactly one entry must be read from the news file named in the feeds.
    ASSERT_EQ(ticker.Document().NewsDocument().Entries().size(), 1);
    // The News History's row of it: TnewsEditor_test NewsHistoryShowsTheEntriesOfAnOpenedTicker.
}

TEST_F(SettingsFile, FeedAddressesRunByNumberToTheFirstGap)
{
    // Each case gives raw attributes and the feed list expected; the case text labels a failure.
    const struct {
        const char* what;
        QByteArray attributes;
        QStringList expected;
    } cases[] = {
        {"any attribute order",
         " newsurl3=\"c\" newsurl1=\"a\" mainwidth=\"300\" newsurl2=\"b\"",
         {"a", "b", "c"}},
        {"an empty one ends the run", " newsurl1=\"a\" newsurl2=\"\" newsurl3=\"c\"", {"a"}},
        {"other spellings are not numbers",
         " newsurl1=\"a\" newsurl02=\"x\" NEWSURL2=\"y\" newsurl-2=\"z\" newsurl=\"w\" newsurl2x=\"v\""
         " newsurl4294967298=\"u\"",
         {"a"}},
        {"no first one", " newsurl2=\"b\"", {}},
    };
    for (const auto& c : cases) {
        Fmovie ticker;
        ticker.ReadSettingsFile(write(settingsWith(c.attributes)));
        EXPECT_EQ(ticker.Document().FeedUrls, c.expected) << c.what;
    }

    // Thousands of them, written from the last to the first.
    QByteArray many;
    QStringList expected;
    // Written from 3000 down to 1, so the reader has to order by number, not by attribute
    // position, to get the ascending list built below.
    for (int i = 3000; i >= 1; --i)
        many +=
            " newsurl" + QByteArray::number(i) + "=\"http://f" + QByteArray::number(i) + ".example/\"\r\n";
    for (int i = 1; i <= 3000; ++i)
        expected.append("http://f" + QString::number(i) + ".example/");
    Fmovie ticker;
    ticker.ReadSettingsFile(write(settingsWith(many)));
    EXPECT_EQ(ticker.Document().FeedUrls, expected);
}

// For each broken file, reading throws an IoError naming the path, resets the ticker to a fresh
// default (the old feed is gone), clears SettingsFileName and reports exactly one problem naming
// the file.
TEST_F(SettingsFile, BrokenFileLeavesAFreshTickerAndNamesTheFile)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Cases cover a file cut off before its root tag is closed, a colour word, a negative colour
    // and a font colour that is not hex.
    const Case cases[] = {
        {"not well-formed", "<?xml version=\"1.0\"?>\r\n<velmoranews mainwidth=\"300\"\r\n"},
        {"invalid colour", settingsWith(" mainwidth=\"300\"\r\n bkcolor=\"blue\"\r\n")},
        {"negative colour", settingsWith(" mainwidth=\"300\"\r\n newsurl1=\"x\"\r\n entrybdrclr=\"-5\"\r\n")},
        {"invalid font colour", settingsWith(" mainwidth=\"300\"\r\n textfontcolor=\"zz\"\r\n")},
    };
    const QByteArray fresh = fixture("default.xml");
    for (const Case& c : cases) {
        FakeHost host;
        Fmovie ticker(nullptr, &host);
        ticker.Document().AddFeedUrl("http://old.example/");
        const QString path = write(c.bytes, "broken.xml");
        // try and catch rather than EXPECT_THROW, so that the error message can be checked for the
        // path.
        try {
            ticker.ReadSettingsFile(path);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const IoError& error) {
            EXPECT_TRUE(error.message().contains(path)) << c.what;
        }
        EXPECT_EQ(ticker.Document().WriteSettingsXml().toUtf8(), fresh) << c.what;
        EXPECT_TRUE(ticker.Document().SettingsFileName.isEmpty()) << c.what;
        ASSERT_EQ(host.problems.size(), 1) << c.what;
        EXPECT_TRUE(host.problems.first().contains("broken.xml")) << c.what;
    }
}

// When the news file named by the settings is malformed, the single reported problem names that
// news file and its position, and not the settings file.
TEST_F(SettingsFile, BrokenNewsFileIsNamedItselfWithItsLine)
{
    write("<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n"
          "<title>Bad <b>bold</b></title>\r\n</item>\r\n</channel>\r\n</rss>\r\n",
          "news.txt");
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    // The read still throws, even though the settings file itself is well formed.
    EXPECT_THROW(ticker.ReadSettingsFile(write(settingsWith(" newsurl1=\"news.txt\"\r\n"), "settings.xml")),
                 IoError);
    ASSERT_EQ(host.problems.size(), 1);
    EXPECT_TRUE(host.problems.first().contains("news.txt")) << host.problems.first().toStdString();
    EXPECT_TRUE(host.problems.first().contains("line 5, column 1")) << host.problems.first().toStdString();
    EXPECT_FALSE(host.problems.first().contains("settings.xml")) << host.problems.first().toStdString();
}

// Images that cannot be found are reported one by one, in the order shown, while the rest of the
// file still loads and the document stays unmodified.
TEST_F(SettingsFile, MissingImageIsReportedAndTheLoadGoesOn)
{
    FakeHost host;
    Fmovie ticker(nullptr, &host);
    ticker.ReadSettingsFile(write(settingsWith(" mainwidth=\"321\"\r\n entrybkimage=\"gone.png\"\r\n"
                                               " nextbutton=\"nonext.gif\"\r\n")));
    EXPECT_EQ(ticker.Document().IntSetting("mainwidth")->GetInt(), 321);
    EXPECT_EQ(ticker.EntryStyle().StringSetting("entrybkimage")->GetText(), "gone.png");
    // The file name is kept for writing back, but no background picture is loaded.
    EXPECT_EQ(ticker.EntryStyle().Model().BackgroundPicture, nullptr);
    EXPECT_EQ(ticker.EntryStyle().NextButton()->FileName, "nonext.gif");
    ASSERT_EQ(host.problems.size(), 2);
    EXPECT_TRUE(host.problems.at(0).contains("gone.png"));
    EXPECT_TRUE(host.problems.at(1).contains("nonext.gif"));
    EXPECT_FALSE(ticker.Document().Modified());
}

// Image names in the file are resolved against the settings file's folder, and the entry style
// records that folder with a trailing slash.
TEST_F(SettingsFile, ImagesAreFoundBesideTheSettingsFile)
{
    QImage tile(50, 30, QImage::Format_RGB32);
    tile.fill(Qt::red);
    ASSERT_TRUE(tile.save(dir.filePath("tile.png")));
    ASSERT_TRUE(tile.save(dir.filePath("next.png")));
    Fmovie ticker;
    ticker.ReadSettingsFile(
        write(settingsWith(" entrybkimage=\"tile.png\"\r\n nextbutton=\"next.png\"\r\n")));
    const Fblog& entry = ticker.EntryStyle();
    EXPECT_EQ(ImageOf(entry.Model().BackgroundPicture).size(), QSize(50, 30));
    EXPECT_EQ(entry.Model().ImageFolder, dir.path() + "/");
    EXPECT_EQ(entry.NextButton()->FullPath, dir.filePath("next.png"));
    // The nextbutton line is written between entrybdrdashed and titlefontname, by its short name
    // rather than the full path.
    EXPECT_TRUE(ticker.Document().WriteSettingsXml().contains(
        " entrybdrdashed=\"false\"\r\n nextbutton=\"next.png\"\r\n"
        " titlefontname="));
}

// A path that does not exist raises nothing and leaves the ticker as new, with no file name
// recorded.
TEST_F(SettingsFile, MissingFileDoesNothing)
{
    Fmovie ticker;
    ticker.ReadSettingsFile(dir.filePath("none.xml"));
    EXPECT_TRUE(ticker.Document().SettingsFileName.isEmpty());
    EXPECT_EQ(ticker.Document().WriteSettingsXml().toUtf8(), fixture("default.xml"));
}

} // namespace
