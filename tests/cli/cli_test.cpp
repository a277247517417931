/*
 * Drives the command line's save, code, preview and version commands in this process through
 * RunCommandLine, and in two tests starts the built tickerine-cli executable as a separate
 * process. Before each test the CommandLine fixture points the program folders at a fresh
 * temporary directory and installs the linked network. It then seeds the player, script and loader
 * files that a saved set copies. run captures the exit status and both output streams as strings.
 * Tests check the printed upload list, the files actually written, one-line error reports for
 * failures (status 1), and the usage text for usage errors (status 2).
 */
#include "cli/Commands.h"
#include "cli/net/LinkedNetwork.h"
#include "common/AppState.h"
#include "sources/LocalHttpServer.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::programDir;
using testsupport::readFile;
using testsupport::testDataDir;
using testsupport::writeFile;

namespace {

// Exit status plus everything the command wrote to standard output and standard error, as captured
// by CommandLine::run.
struct Result {
    int status;
    QString out;
    QString err;
};

class CommandLine : public ::testing::Test {
protected:
    // InitFolders must come first because every Folders() path below depends on it. The trailing
    // slash lets file names be appended by plain concatenation.
    void SetUp() override
    {
        InitFolders(program.path() + "/");
        UseLinkedNetwork(LinkedCliNetwork());
        // An ASSERT here stops the test if a seed file cannot be written, so no later check runs
        // against a half-prepared program folder.
        ASSERT_TRUE(writeFile(Folders().SwfFolder + "rovanel.swf", "SWF"));
        ASSERT_TRUE(writeFile(Folders().SwfFolder + "rovanel.js", "JS"));
        ASSERT_TRUE(writeFile(Folders().PhpFolder + "loader.php", "PHP"));
        outDir = out.path() + "/";
    }
    // Runs the command in this process with string-backed streams. Both streams are flushed before
    // the strings are read, because QTextStream buffers what it writes and the captured text could
    // otherwise be cut short.
    Result run(const QStringList& args)
    {
        QString o, e;
        QTextStream os(&o), es(&e);
        const int status = RunCommandLine(args, os, es);
        os.flush();
        es.flush();
        return {status, o, e};
    }
    // Builds an opened ticker in outDir/in: a local RSS file whose entry description holds an
    // escaped img tag naming p.jpg, that picture, and settings with one local feed, one remote
    // feed and the flash player. Returns the settings path to pass to --open.
    QString settingsWithNews()
    {
        writeFile(outDir + "in/news.txt",
                  "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n"
                  "<title>T</title>\r\n<pubDate>09 Dec 2026  </pubDate>\r\n"
                  "<description>&lt;img src=\"p.jpg\"&gt;</description>\r\n"
                  "</item>\r\n</channel>\r\n</rss>\r\n");
        writeFile(outDir + "in/p.jpg", "JPG");
        writeFile(outDir + "in/news.xml",
                  "<?xml version=\"1.0\"?>\r\n<velmoranews mainwidth=\"300\" mainheight=\"50\""
                  " newsurl1=\"news.txt\" newsurl2=\"http://f.example/rss\" player=\"flash\">"
                  "</velmoranews>");
        return outDir + "in/news.xml";
    }

    // Each temporary directory is removed when the fixture is destroyed, so every test starts with
    // empty program and output folders.
    QTemporaryDir program;
    QTemporaryDir out;
    // out.path() with a trailing slash, so tests join names by concatenation.
    QString outDir;
};

TEST_F(CommandLine, SaveWritesTheSetAndPrintsTheUploadList)
{
    // The output name is cut at its first dot and lowercased. So My.Ticker.XML gives my.xml,
    // my.html, my.js and my.php.
    const Result r = run({"save", outDir + "My.Ticker.XML"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Only these four files are printed, in this order. my.txt is written as well but not listed.
    EXPECT_EQ(r.out, outDir + "my.xml\n" + outDir + "my.html\n" + outDir + "my.js\n" + outDir + "my.php\n");
    // With nothing opened, the saved settings equal the default ticker kept in the test data.
    EXPECT_EQ(readFile(outDir + "my.xml"), readFile(testDataDir() + "/ticker/default.xml"));
    EXPECT_TRUE(QFileInfo::exists(outDir + "my.txt"));
}

// An output folder that does not exist yet is made, with its parents; --version names the
// program and ends well.
TEST_F(CommandLine, SaveMakesTheOutputFolder)
{
    const Result r = run({"save", outDir + "new/site/news.xml"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(outDir + "new/site/news.html").isFile());
    const Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("tickerine-cli (Velmora RSS Tickerine ")) << version.out.toStdString();
}

TEST_F(CommandLine, SaveOfAnOpenedTickerTakesItsNewsAndImages)
{
    // --open consumes the next argument. The output path is the remaining positional argument.
    const Result r = run({"save", "--open", settingsWithNews(), outDir + "out.xml"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // With the flash player the set carries out.swf where the default save had a .js file. The
    // copied local feed and its entry image follow. SkipEmptyParts drops the empty piece after the
    // last newline.
    EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts),
              QStringList({outDir + "out.xml", outDir + "out.html", outDir + "out.swf", outDir + "out.php",
                           outDir + "out.txt", outDir + "p.jpg"}));
    const QByteArray settings = readFile(outDir + "out.xml");
    // newsurl1 now names the copy out.txt. The feeds that were first and second follow as newsurl2
    // and newsurl3.
    EXPECT_TRUE(settings.contains(
        " newsurl1=\"out.txt\"\r\n newsurl2=\"news.txt\"\r\n newsurl3=\"http://f.example/rss\"\r\n"));
    EXPECT_TRUE(readFile(outDir + "out.txt").contains("<title>T</title>"));
    EXPECT_EQ(readFile(outDir + "p.jpg"), "JPG") << "the image it lists is copied from the opened folder";
}

// An entry image reached through a symbolic link to a place outside the ticker's folder is
// neither listed (so never uploaded) nor copied, and its name is reported; one inside stays.
TEST_F(CommandLine, EntryImagesStayInsideTheTickersFolder)
{
    // A file outside the ticker's folder. The link in/etc makes the entry's etc/secret.txt resolve
    // to it.
    writeFile(outDir + "outside/secret.txt", "SECRET");
    writeFile(
        outDir + "in/news.txt",
        "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n"
        "<title>T</title>\r\n<pubDate>09 Dec 2026  </pubDate>\r\n"
        "<description>&lt;img src=\"etc/secret.txt\"&gt;&lt;img src=\"pics/p.jpg\"&gt;</description>\r\n"
        "</item>\r\n</channel>\r\n</rss>\r\n");
    writeFile(outDir + "in/pics/p.jpg", "JPG");
    writeFile(outDir + "in/news.xml",
              "<?xml version=\"1.0\"?>\r\n<velmoranews newsurl1=\"news.txt\"></velmoranews>");
    ASSERT_TRUE(QFile::link(outDir + "outside", outDir + "in/etc"));
    // The first save writes in place: opened settings and output are the same file, so only the
    // listing and the report are checked.
    const Result inPlace = run({"save", "--open", outDir + "in/news.xml", outDir + "in/news.xml"});
    ASSERT_EQ(inPlace.status, 0) << inPlace.err.toStdString();
    EXPECT_FALSE(inPlace.out.contains("secret")) << inPlace.out.toStdString();
    EXPECT_TRUE(inPlace.out.contains(outDir + "in/pics/p.jpg")) << inPlace.out.toStdString();
    EXPECT_TRUE(inPlace.err.contains("\"etc/secret.txt\"")) << inPlace.err.toStdString();
    // copy/etc exists beforehand, so a copied image would have a folder to land in. Its absence
    // afterwards therefore shows the copy was left out, not that it failed for lack of a folder.
    ASSERT_TRUE(QDir().mkpath(outDir + "copy/etc"));
    const Result copied = run({"save", "--open", outDir + "in/news.xml", outDir + "copy/news.xml"});
    ASSERT_EQ(copied.status, 0) << copied.err.toStdString();
    EXPECT_FALSE(copied.out.contains("secret")) << copied.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(outDir + "copy/etc/secret.txt"));
}

// What the save command prints is what publish uploads: a picture from another folder that a
// settings file names must be neither copied nor listed, and the user is told once.
TEST_F(CommandLine, SaveLeavesOutPicturesFromOtherFolders)
{
    // A real PNG, so leaving it out cannot come from a failed decode.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outDir + "private.png"));
    // Three outside paths: an existing parent-relative file, an absolute path, and a
    // parent-relative path that does not exist.
    writeFile(outDir + "in/evil.xml",
              "<velmoranews entrybkimage=\"../private.png\" nextbutton=\"/etc/hostname\""
              " backbutton=\"../../x/y.png\" player=\"flash\"></velmoranews>");
    ASSERT_TRUE(QDir().mkpath(outDir + "out"));
    const Result r = run({"save", "--open", outDir + "in/evil.xml", outDir + "out/o.xml"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts),
              QStringList(
                  {outDir + "out/o.xml", outDir + "out/o.html", outDir + "out/o.swf", outDir + "out/o.php"}));
    // o.txt is written though not listed, as in the default save. No picture appears among the
    // files.
    EXPECT_EQ(QDir(outDir + "out").entryList(QDir::Files),
              QStringList({"o.html", "o.php", "o.swf", "o.txt", "o.xml"}));
    // Exactly one error line, which must name both existing outside paths. It is not required to
    // name ../../x/y.png.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("\"../private.png\"") && r.err.contains("\"/etc/hostname\""))
        << r.err.toStdString();
}

// A feed on this computer or a private network is copied only with --allow-private-feeds; without
// it the feed is named with its address and the option that would allow it.
TEST_F(CommandLine, SaveCopiesPrivateFeedsOnlyWhenAllowed)
{
    // The server answers every request with this reply and records the requests it receives.
    LocalHttpServer local;
    local.setReply({200, "<rss><channel><item><title>Local</title></item></channel></rss>"});
    const QString url = local.url("/feed.xml").toString();
    // With feeds set to snapshot, the save copies feed 1 into the set as s-feed1.xml, named after
    // the output, but only when the copy is allowed.
    writeFile(outDir + "in/s.xml", ("<?xml version=\"1.0\"?>\r\n<velmoranews newsurl1=\"" + url +
                                    "\" feeds=\"snapshot\"></velmoranews>")
                                       .toUtf8());
    Result r = run({"save", "--open", outDir + "in/s.xml", outDir + "s.xml"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(outDir + "s-feed1.xml"));
    EXPECT_TRUE(
        r.err.contains("Feed 1 (" + url + ") was not copied: its address 127.0.0.1 is on a private network"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("give --allow-private-feeds")) << r.err.toStdString();
    // No request reached the server, so the address is refused before any connection is made.
    EXPECT_TRUE(local.requests().isEmpty());

    // Same inputs with the option: the feed is fetched, copied, and nothing is reported.
    r = run({"save", "--allow-private-feeds", "--open", outDir + "in/s.xml", outDir + "s.xml"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(readFile(outDir + "s-feed1.xml").contains("<title>Local</title>"));
}

TEST_F(CommandLine, CodePrintsTheEmbedCodeAndWritesNothing)
{
    // code prints the embed markup for the opened ticker under the output's name, without writing
    // the set.
    const Result r = run({"code", "--open", settingsWithNews(), outDir + "Page.xml"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("<object classid="));
    // The width follows mainwidth 300, while the printed height is 68 for a mainheight of 50.
    EXPECT_TRUE(r.out.contains(" width=\"300\" height=\"68\" id=\"VelmoraRovanel\""));
    EXPECT_TRUE(r.out.endsWith("/go/getflashplayer\" /></object>"));
    // The player is referenced by the lowercased output name: page.swf for Page.xml.
    EXPECT_TRUE(r.out.contains("value=\"page.swf\""));
    EXPECT_FALSE(QFileInfo::exists(outDir + "page.xml"));
}

TEST_F(CommandLine, PreviewWritesIntoTemp)
{
    // preview takes no output argument. It writes temp.html into the program's temp folder and
    // prints that path.
    const Result r = run({"preview"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Folders().TempFolder + "temp.html\n");
    EXPECT_TRUE(readFile(Folders().TempFolder + "temp.html").contains("temp.js"));
    // temp.js is the script seeded in SetUp, copied unchanged.
    EXPECT_EQ(readFile(Folders().TempFolder + "temp.js"), "JS");
}

TEST_F(CommandLine, FailuresGiveTheirStatus)
{
    writeFile(outDir + "bad.xml", "<velmoranews");
    struct Case {
        QStringList args;
        int status;
    };
    // Status 2 marks a usage error: no command, an unknown command, a wrong argument count, --open
    // without a value, an unknown option, or a repeated --open. Status 1 marks a failure while
    // running: missing or malformed settings, or a file standing where the output folder must go.
    const Case cases[] = {
        {{}, 2},
        {{"publishh"}, 2},
        {{"save"}, 2},
        {{"save", "a.xml", "b.xml"}, 2},
        {{"save", "--open"}, 2},
        {{"code", "--bogus", "a.xml"}, 2},
        {{"save", "--open", outDir + "none.xml", outDir + "a.xml"}, 1},
        {{"save", "--open", outDir + "bad.xml", outDir + "a.xml"}, 1},
        {{"save", outDir + "bad.xml/folder/a.xml"}, 1}, // a file stands where the folder goes
        {{"save", "--open", "a.xml", "--open", "b.xml", "c.xml"}, 2},
    };
    // Every failure leaves standard output empty.
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // A run failure is reported in a single line, while a usage error includes the usage text.
        if (c.status == 1)
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        else
            EXPECT_TRUE(r.err.contains("tickerine-cli save [--open SETTINGS] OUTPUT"));
    }
}

// The program may be showing a preview from "temp" while the command line runs: only preview
// writes there, and it removes nothing.
TEST(CommandLineProcess, TouchesTempOnlyToWriteAPreview)
{
    QTemporaryDir out;
    const QString temp = programDir() + "/temp/";
    // The process id in the name gives each test process its own file.
    const QString shown = temp + QStringLiteral("shown-%1.html").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(writeFile(shown, "PREVIEW ON SCREEN"));
    // The built executable beside the tests is used, so the program's real temp folder is the one
    // checked, not the fixture's.
    const QString cli = programDir() + "/tickerine-cli";
    // save and code write elsewhere and preview writes temp.html. None of them may change the
    // shown file.
    for (const QStringList& args : {QStringList{"save", out.filePath("t.xml")},
                                    QStringList{"code", out.filePath("t.xml")}, QStringList{"preview"}}) {
        QProcess process;
        process.start(cli, args);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(readFile(shown), "PREVIEW ON SCREEN") << args.join(' ').toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(temp + "temp.html"));
    // Removed by hand because it sits in the real program folder, not a temporary one.
    QFile::remove(shown);
}

TEST(CommandLineProcess, RunsWithoutADisplay)
{
    QTemporaryDir out;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the platform and display variables removed there is no display to connect to, and the
    // command must still save and report.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    const QString cli = programDir() + "/tickerine-cli";
    process.start(cli, {"save", out.filePath("t.xml")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Four lines: the xml, html, js and php paths of the default set.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).count('\n'), 4);
    EXPECT_TRUE(QFileInfo::exists(out.filePath("t.html")));

    // The finished QProcess is started again. A missing --open file gives status 1 and an error
    // naming the file.
    process.start(cli, {"code", "--open", out.filePath("missing.xml"), out.filePath("t.xml")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("missing.xml"));
}

} // namespace
