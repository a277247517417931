#include "common/AppState.h"
#include "mynews/doc/FblogDocument.h"
#include "support/ProgramFolder.h"
#include "support/TestPaths.h"
#include "ticker/FakeHost.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/draw/Drawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using testsupport::readFile;
using testsupport::testDataDir;
using testsupport::writeFile;

namespace {

QByteArray fixture(const QString& name)
{
    return readFile(testDataDir() + "/ticker/" + name);
}

void writePicture(const QString& path)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(picture.save(path, "PNG"));
}

class OutputSet : public testsupport::ProgramFolderTest {
protected:
    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(OutputSet, NamesComeFromTheChosenFileLowerCased)
{
    Fmovie ticker;
    ticker.Document().SetOutputNames(outDir + "My.Ticker.XML");
    EXPECT_EQ(ticker.Document().OutputFolder, outDir);
    EXPECT_EQ(ticker.Document().BaseName, "my");
    EXPECT_EQ(QStringList({ticker.Document().SettingsFileName, ticker.Document().PageFileName,
                           ticker.Document().PlayerFileName, ticker.Document().LoaderFileName,
                           ticker.Document().MyNewsFileName}),
              QStringList({"my.xml", "my.html", "my.swf", "my.php", "my.txt"}));
    ticker.Document().SetOutputNames(outDir + "News TICKÉR.xml");
    EXPECT_EQ(ticker.Document().BaseName, "news tickÉr"); // only A to Z are lower-cased
    EXPECT_EQ(ticker.Document().PreviousOutputFolder, outDir);
}

// A new ticker is an HTML5 ticker with the default settings file; a Flash ticker gets the
// Flash player in its place.
TEST_F(OutputSet, SaveWritesTheWholeSetAndListsItForUpload)
{
    const struct {
        PlayerKind player;
        const char* playerFile;
        QByteArray playerBytes;
        QByteArray playerLine;
    } cases[] = {{PlayerKind::HTML5, "news ticker.js", "JS-PLAYER", ""},
                 {PlayerKind::Flash, "news ticker.swf", "SWF-PLAYER", " player=\"flash\"\r\n"}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        Fmovie ticker;
        if (c.player == PlayerKind::Flash)
            ticker.Document().SetPlayer(c.player);
        ticker.Document().SetOutputNames(folder + "News Ticker.XML");
        ticker.SaveAllFiles("", "", false);
        QStringList files = {"news ticker.html", "news ticker.php", c.playerFile, "news ticker.txt",
                             "news ticker.xml"};
        files.sort();
        EXPECT_EQ(filesIn(folder), files);
        QByteArray settings = fixture("default.xml");
        settings.insert(settings.size() - QByteArray("></velmoranews>").size(), c.playerLine);
        EXPECT_EQ(readFile(folder + "news ticker.xml"), settings);
        EXPECT_EQ(readFile(folder + c.playerFile), c.playerBytes);
        EXPECT_EQ(readFile(folder + "news ticker.php"), "PHP-LOADER");
        EXPECT_EQ(ticker.Document().PublishedFolder, folder);
        // Without entries the news file is written but not uploaded.
        EXPECT_EQ(ticker.Document().UploadFileList(),
                  QStringList({folder + "news ticker.xml", folder + "news ticker.html", folder + c.playerFile,
                               folder + "news ticker.php"}));
    }
}

TEST_F(OutputSet, PageAndEmbedCodeAreByteExact)
{
    Fmovie ticker;
    ticker.Document().SetPlayer(PlayerKind::Flash);
    ticker.show(); // on the canvas, as in the Designer: the size settings follow the panel
    ticker.resize(400, 300);
    ticker.Document().SetOutputNames(outDir + "my.xml");
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(readFile(outDir + "my.html"), fixture("flash-page.html"));
    EXPECT_EQ(ticker.Document().EmbedCode("temp.html"),
              QString::fromLatin1(fixture("flash-code.txt")).replace("my.swf", "temp.swf"));
    EXPECT_EQ(ticker.Document().EmbedCode(ticker.Document().PlayerFileName).toLatin1(),
              fixture("flash-code.txt"));

    ticker.Document().SetPlayer(PlayerKind::HTML5);
    EXPECT_EQ(ticker.Document().EmbedCode(ticker.Document().PlayerFileName),
              "<div class=\"velmora-rovanel\" style=\"width:400px;height:300px;\"></div>\r\n"
              "<script src=\"my.js\" data-settings=\"my.xml\"></script>");
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(readFile(outDir + "my.html"), fixture("html5-page.html"));
    EXPECT_EQ(readFile(outDir + "my.js"), "JS-PLAYER");
    EXPECT_TRUE(ticker.Document().UploadFileList().contains(outDir + "my.js"));
    EXPECT_FALSE(ticker.Document().UploadFileList().contains(outDir + "my.swf"));
}

// A page may be served as Latin-1 or as UTF-8: the names it gives the browser are
// percent-encoded UTF-8, which reads the same in both.
TEST_F(OutputSet, PageNamesItsFilesPercentEncoded)
{
    Fmovie ticker;
    ticker.Document().SaveHTMLFile(outDir, "Nachrichten Ü€.html");
    const QByteArray page = readFile(outDir + "nachrichten Ü€.html");
    EXPECT_TRUE(page.contains("<script src=\"Nachrichten%20%C3%9C%E2%82%AC.js\" "
                              "data-settings=\"Nachrichten%20%C3%9C%E2%82%AC.xml\"></script>"))
        << page.toStdString();
    for (const char c : page)
        EXPECT_LT(uchar(c), 0x80) << page.toStdString();
    EXPECT_TRUE(ticker.Document().EmbedCode("a&b\"c.html").contains("src=\"a%26b%22c.js\""));
}

// The HTML5 player shows the ticker's own button pictures, so they are copied and uploaded
// with it (once, when both buttons share a picture); a Flash set copies them but never
// uploaded them.
TEST_F(OutputSet, CustomButtonsAreUploadedWithTheHtml5Player)
{
    const QString in = program.path() + "/in/";
    writePicture(in + "next.png");
    writePicture(in + "back.png");
    const struct {
        QByteArray back;
        PlayerKind player;
        QStringList uploaded;
    } cases[] = {
        {"back.png", PlayerKind::HTML5, {"next.png", "back.png"}},
        {"next.png", PlayerKind::HTML5, {"next.png"}},
        {"back.png", PlayerKind::Flash, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(in + "s.xml", "<velmoranews nextbutton=\"next.png\" backbutton=\"" + c.back +
                                                "\"></velmoranews>"));
        Fmovie ticker;
        ticker.ReadSettingsFile(in + "s.xml");
        ticker.Document().SetPlayer(c.player);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        ticker.Document().SetOutputNames(folder + "t.xml");
        ticker.SaveAllFiles("", "", false);
        EXPECT_TRUE(QFileInfo::exists(folder + "next.png"));
        EXPECT_TRUE(QFileInfo::exists(folder + c.back));
        const QStringList upload = ticker.Document().UploadFileList().mid(4);
        QStringList expected;
        for (const QString& name : c.uploaded)
            expected.append(folder + name);
        EXPECT_EQ(upload, expected) << c.back.toStdString();
    }
    // The built-in buttons are drawn by the player itself: nothing to upload.
    Fmovie plain;
    plain.Document().SetOutputNames(outDir + "p.xml");
    EXPECT_EQ(plain.Document().UploadFileList().size(), 4);
}

TEST_F(OutputSet, EntryImagesAreCopiedOnceAndListedWhenSafe)
{
    Fmovie ticker;
    ticker.Document().SetPlayer(PlayerKind::Flash);
    const QString source = program.path() + "/src/";
    QDir().mkpath(source);
    ASSERT_TRUE(writeFile(source + "photo.jpg", "NEW"));
    ASSERT_TRUE(writeFile(outDir + "photo.jpg", "OLD"));
    writePicture(source + "tile.png"); // only a file that reads as a picture is copied
    ticker.Document().SetOutputNames(source + "first.xml");
    ticker.Document().SetOutputNames(outDir + "second.xml");
    ticker.Document().NewsDocument().AddEntry("T", "", "",
                                              "<img src=\"photo.jpg\"> <img src=\"../../etc/x.png\">"
                                              "<img src=\"http://evil.example/a.png\">",
                                              "09 Dec 2026", "A");
    ticker.EntryStyle().StringSetting("entrybkimage")->SetText("tile.png");
    ticker.EntryStyle().Model().ImageFolder = source;
    ASSERT_TRUE(ticker.EntryStyle().LoadBackgroundPicture(source + "tile.png"));
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(readFile(outDir + "photo.jpg"), "OLD");
    EXPECT_EQ(readFile(outDir + "tile.png"), readFile(source + "tile.png"));
    EXPECT_EQ(ticker.Document().UploadFileList(),
              QStringList({outDir + "second.xml", outDir + "second.html", outDir + "second.swf",
                           outDir + "second.php", outDir + "tile.png", outDir + "second.txt",
                           outDir + "photo.jpg"}));
    EXPECT_TRUE(ticker.Document().WriteSettingsXml().contains(" newsurl1=\"second.txt\"\r\n"));
}

// A settings file may come from anyone; what it names is copied into the set and published.
// Only a plain name beside it (or in the program's buttons and backgrounds folders) that reads
// as a picture may be used; a name with a folder part is reported once and left out.
TEST_F(OutputSet, PicturesNamedBySettingsFileComeOnlyFromItsFolder)
{
    const QString in = program.path() + "/in/";
    const QString secret = program.path() + "/secret/";
    ASSERT_TRUE(writeFile(secret + "key.txt", "PRIVATE KEY"));
    writePicture(secret + "pic.png");
    writePicture(in + "ok.png");
    writePicture(in + "a..b.png");
    writePicture(Folders().BackgroundsFolder + "bg.png");
    writePicture(Folders().ButtonsFolder + "btn.png");
    ASSERT_TRUE(writeFile(in + "notpic.png", "not a picture"));
    ASSERT_TRUE(QFile::link(secret + "pic.png", in + "link.png"));
    enum Outcome { Used, Refused, NotLoaded };
    const struct {
        QString name;
        Outcome outcome;
    } cases[] = {
        {"ok.png", Used},
        {"a..b.png", Used},
        {"bg.png", Used},
        {"btn.png", Used},
        {"../secret/key.txt", Refused},
        {"../secret/pic.png", Refused},
        {secret + "pic.png", Refused},
        {"..\\secret\\pic.png", Refused},
        {"secret/../ok.png", Refused},
        {"file:" + secret + "pic.png", Refused},
        {"http://attacker.example/pic.png", Refused},
        {"C:pic.png", Refused},
        {"..", Refused},
        {"notpic.png", NotLoaded},
        {"missing.png", NotLoaded},
        {"link.png", NotLoaded}, // a link out of the folder is not a file in it
        {"pic.png", NotLoaded},  // the settings file's folder, not the current one
    };
    const QString current = QDir::currentPath();
    QDir::setCurrent(secret);
    int index = 0;
    for (const auto& c : cases) {
        const std::string what = c.name.toStdString();
        const QString settings = in + "s.xml";
        ASSERT_TRUE(writeFile(settings, "<velmoranews entrybkimage=\"" + c.name.toUtf8() +
                                            "\" nextbutton=\"" + c.name.toUtf8() + "\" backbutton=\"" +
                                            c.name.toUtf8() + "\" player=\"flash\"></velmoranews>"));
        FakeHost host;
        Fmovie ticker(nullptr, &host);
        ticker.ReadSettingsFile(settings);
        const QString folder = outDir + QString::number(++index) + "/";
        ASSERT_TRUE(QDir().mkpath(folder));
        ticker.Document().SetOutputNames(folder + "t.xml");
        ticker.SaveAllFiles("", "", false);

        QStringList expectedFiles = {"t.html", "t.php", "t.swf", "t.txt", "t.xml"};
        QStringList expectedUpload = {folder + "t.xml", folder + "t.html", folder + "t.swf",
                                      folder + "t.php"};
        if (c.outcome == Used) {
            expectedFiles.append(c.name);
            expectedUpload.append(folder + c.name);
        }
        expectedFiles.sort();
        EXPECT_EQ(filesIn(folder), expectedFiles) << what;
        EXPECT_EQ(ticker.Document().UploadFileList(), expectedUpload) << what;
        const QString written = ticker.Document().WriteSettingsXml();
        switch (c.outcome) {
        case Used:
            EXPECT_EQ(readFile(folder + c.name), readFile(in + "ok.png")) << what; // all the same picture
            EXPECT_TRUE(host.problems.isEmpty()) << what;
            EXPECT_NE(ticker.EntryStyle().Model().BackgroundPicture, nullptr) << what;
            break;
        case Refused:
            ASSERT_EQ(host.problems.size(), 1) << what;
            EXPECT_TRUE(host.problems.first().contains("\"" + c.name + "\""))
                << host.problems.first().toStdString();
            EXPECT_FALSE(written.contains("button=")) << what;
            EXPECT_TRUE(written.contains(" entrybkimage=\"\"")) << what;
            EXPECT_TRUE(ticker.EntryStyle().NextButton()->IsBuiltIn()) << "built-in button kept";
            EXPECT_FALSE(ButtonImage(*ticker.EntryStyle().NextButton(), &BuiltInNextButton).isNull()) << what;
            break;
        case NotLoaded:
            EXPECT_EQ(host.problems.size(), 3) << what;
            EXPECT_TRUE(written.contains(" nextbutton=\"" + c.name + "\"")) << what;
            break;
        }
    }
    QDir::setCurrent(current);
}

// The player and loader copies are replaced by renaming a finished copy over them: at no
// moment does the set lack them, and a copy that cannot be made leaves the previous one.
TEST_F(OutputSet, PlayerAndLoaderAreNeverMissing)
{
    Fmovie ticker;
    ticker.Document().SetPlayer(PlayerKind::Flash);
    ticker.Document().SetOutputNames(outDir + "my.xml");
    ticker.SaveAllFiles("", "", false);
    const QByteArray big(8 * 1024 * 1024, 'P');
    ASSERT_TRUE(writeFile(Folders().SwfFolder + "rovanel.swf", big));
    std::atomic<bool> saving = true;
    std::atomic<int> missing = 0;
    std::thread watcher([&] {
        while (saving)
            if (!QFileInfo::exists(outDir + "my.swf") || !QFileInfo::exists(outDir + "my.php"))
                ++missing;
    });
    for (int i = 0; i < 8; ++i)
        ticker.SaveAllFiles("", "", false);
    saving = false;
    watcher.join();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(readFile(outDir + "my.swf"), big);

    // Shipped files that cannot be read: the previous copies stay.
    ASSERT_TRUE(QFile::remove(Folders().SwfFolder + "rovanel.swf"));
    ASSERT_TRUE(QDir().mkpath(Folders().SwfFolder + "rovanel.swf"));
    ASSERT_TRUE(QFile::remove(Folders().PhpFolder + "loader.php"));
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(readFile(outDir + "my.swf"), big);
    EXPECT_EQ(readFile(outDir + "my.php"), "PHP-LOADER");
    EXPECT_EQ(filesIn(outDir), QStringList({"my.html", "my.php", "my.swf", "my.txt", "my.xml"}));
}

// After Open the entry images lie beside the opened file: saving into another folder copies
// them from there, so every file on the upload list exists.
TEST_F(OutputSet, SavingAnOpenedTickerElsewhereCopiesItsEntryImages)
{
    const QString in = program.path() + "/in/";
    ASSERT_TRUE(writeFile(in + "news.txt",
                          "<rss><channel><item><title>T</title><pubDate>09 Dec 2026  </pubDate>"
                          "<description>&lt;img src=\"p.jpg\"&gt;</description></item>"
                          "</channel></rss>"));
    ASSERT_TRUE(writeFile(in + "p.jpg", "JPG"));
    ASSERT_TRUE(writeFile(in + "news.xml", "<velmoranews newsurl1=\"news.txt\"></velmoranews>"));
    Fmovie ticker;
    ticker.ReadSettingsFile(in + "news.xml");
    ticker.Document().SetOutputNames(outDir + "moved.xml");
    ticker.SaveAllFiles("", "", false);
    EXPECT_EQ(readFile(outDir + "p.jpg"), "JPG");
    const QStringList upload = ticker.Document().UploadFileList();
    EXPECT_TRUE(upload.contains(outDir + "p.jpg"));
    for (const QString& path : upload)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(OutputSet, PreviewUsesTheBrowserPlayerAndKeepsThePublishedFolder)
{
    Fmovie ticker;
    ticker.Document().SetPlayer(PlayerKind::Flash);
    ticker.Document().SetOutputNames(outDir + "my.xml");
    ticker.SaveAllFiles("", "", false);
    ticker.Document().SavePreviewFiles();
    // The preview set is written as such; what the ticker writes otherwise stays the published form.
    EXPECT_EQ(ticker.Document().HtmlPage("my.html"),
              ticker.Document().HtmlPage("my.html", OutputKind::Publish));
    EXPECT_EQ(ticker.Document().PublishedFolder, outDir);
    const QString temp = Folders().TempFolder;
    EXPECT_EQ(filesIn(temp),
              QStringList({"my.txt", "temp.html", "temp.js", "temp.php", "temp.swf", "temp.xml"}));
    EXPECT_TRUE(readFile(temp + "temp.html").contains("<script src=\"temp.js\" data-settings=\"temp.xml\">"));
    // Three sample entries, written while the preview flag was up.
    EXPECT_EQ(readFile(temp + "my.txt").count("<item>"), 3);
    // The page the user gets keeps the chosen (Flash) player.
    EXPECT_TRUE(readFile(outDir + "my.html").contains("<embed src=\"my.swf\""));
}

// Without entries neither the preview nor the saved settings name the news file, so the
// preview shows what visitors see; with an entry both name it.
TEST_F(OutputSet, MyNewsPreviewWithoutEntriesShowsWhatVisitorsSee)
{
    Fmovie ticker;
    ticker.Document().SetExternal(false);
    ticker.Document().SavePreviewFiles();
    EXPECT_FALSE(readFile(Folders().TempFolder + "temp.xml").contains("newsurl"));
    EXPECT_FALSE(ticker.Document().WriteSettingsXml().contains("newsurl"));
    ticker.Document().NewsDocument().AddEntry("First", QString(), QString(), QString(), "01 Jan 2026",
                                              QString());
    ticker.Document().SavePreviewFiles();
    EXPECT_TRUE(readFile(Folders().TempFolder + "temp.xml").contains(" newsurl1=\"mynews.txt\"\r\n"));
    EXPECT_TRUE(ticker.Document().WriteSettingsXml().contains(" newsurl1=\"mynews.txt\"\r\n"));
    ticker.Document().NewsDocument().DeleteEntry(ticker.Document().NewsDocument().Entries().first());

    ticker.Document().SetExternal(true);
    ticker.Document().SavePreviewFiles();
    EXPECT_FALSE(readFile(Folders().TempFolder + "temp.xml").contains("newsurl"));
}

// Nothing of the set goes live unless all of it can: a page that cannot be put in place (a
// folder stands there) leaves the previous settings file and adds no file, not even a
// temporary one.
TEST_F(OutputSet, FailedWriteRaisesAndLeavesThePreviousSet)
{
    Fmovie ticker;
    ticker.Document().SetOutputNames(outDir + "my.xml");
    ticker.Document().NewsDocument().AddEntry("T", "", "", "", "09 Dec 2026", "A");
    ASSERT_TRUE(QDir().mkpath(outDir + "my.html"));
    ASSERT_TRUE(writeFile(outDir + "my.xml", "PREVIOUS"));
    EXPECT_THROW(ticker.SaveAllFiles("", "", false), IoError);
    EXPECT_EQ(readFile(outDir + "my.xml"), "PREVIOUS");
    EXPECT_FALSE(QFileInfo::exists(outDir + "my.js"));
    EXPECT_FALSE(QFileInfo::exists(outDir + "my.txt"));
    EXPECT_TRUE(QFileInfo(outDir + "my.html").isDir());
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"my.xml"});
    EXPECT_TRUE(ticker.Document().PublishedFolder.isEmpty()) << "no set was published";
    EXPECT_THROW(ticker.Document().SaveXMLFile(outDir + "missing/", "a.xml"), IoError);
}

// A record written ahead while the files travel ends as the record RecordPublished writes
// without it: settings changed in between, or another site recorded, are in the file all the
// same. One that is dropped leaves the settings file as it was and no temporary file.
TEST_F(OutputSet, ARecordWrittenAheadIsTheRecordOfTheSettingsAtTheEnd)
{
    const struct {
        const char* what;
        bool changePlayer;
        const char* recorded;
    } cases[] = {{"as prepared", false, "My Site"},
                 {"settings changed meanwhile", true, "My Site"},
                 {"another site recorded", false, "Other Site"}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        Fmovie ticker;
        TickerDocument& document = ticker.Document();
        document.SetOutputNames(folder + "my.xml");
        ticker.SaveAllFiles("", "", false);
        const QStringList set = filesIn(folder);
        document.PrepareRecord("My Site", "/www");
        if (c.changePlayer)
            document.SetPlayer(PlayerKind::Flash);
        document.RecordPublished(c.recorded, "/www");
        const QByteArray settings = readFile(folder + "my.xml");
        EXPECT_EQ(settings, document.WriteSettingsXml().toUtf8()) << c.what;
        EXPECT_TRUE(settings.contains(QByteArray("fn=\"") + c.recorded + '"')) << c.what;
        EXPECT_EQ(settings.contains("player=\"flash\""), c.changePlayer) << c.what;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), set) << c.what;

        document.PrepareRecord("Third Site", "/elsewhere");
        document.DropPreparedRecord();
        EXPECT_EQ(readFile(folder + "my.xml"), settings) << c.what;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), set) << c.what;
    }
}

TEST_F(OutputSet, NoFolderWritesNothing)
{
    Fmovie ticker;
    ticker.SaveAllFiles("", "", false);
    ticker.Document().SaveXMLFile("", "");
    ticker.Document().SaveHTMLFile("", "");
    EXPECT_TRUE(ticker.Document().PublishedFolder.isEmpty());
}

// The host's Save asks for the name (the main window's one Save); publishing a named ticker
// saves its set again without asking.
TEST_F(OutputSet, PublishAsksANameOnlyForANewTicker)
{
    struct Host : FakeHost {
        bool saveTickerAs() override
        {
            ++asked;
            if (answer.isEmpty())
                return false;
            ticker->Document().SetOutputNames(answer);
            ticker->SaveAllFiles(QString(), QString(), false);
            return true;
        }
        void startPublishWindows() override { ++publishes; }
        Fmovie* ticker = nullptr;
        int asked = 0;
        QString answer;
        int publishes = 0;
    } host;
    Fmovie ticker(nullptr, &host);
    host.ticker = &ticker;
    ticker.StartPublish(); // cancelled
    EXPECT_EQ(host.asked, 1);
    EXPECT_EQ(host.publishes, 0);
    EXPECT_TRUE(filesIn(outDir).isEmpty());
    host.answer = outDir + "pub.xml";
    ticker.StartPublish();
    QFile::remove(outDir + "pub.html");
    ticker.StartPublish();
    EXPECT_EQ(host.asked, 2);
    EXPECT_EQ(host.publishes, 2);
    EXPECT_TRUE(QFileInfo::exists(outDir + "pub.html")) << "saved again";
}

} // namespace
