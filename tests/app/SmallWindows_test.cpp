/*
 * Tests the tips window, the code window and the preview helpers. The tips tests write a tips file
 * into a temporary folder and build a TwTips on that folder; they check the window's navigation,
 * its first tip taken from the clock, its show-tips box and its keyboard handling. The preview
 * tests call the free functions of the preview namespace directly: mapping request paths to files
 * of one folder, reading numbered feed addresses from a settings file, and fetching or refusing
 * feeds. Fetches run on a worker thread while this thread serves a local HTTP server. The last
 * test checks where the browser module is found.
 */
#include "app/PreviewBrowser.h"
#include "app/PreviewScheme.h"
#include "app/ThtmlWindow.h"
#include "app/TwTips.h"
#include "platform/Clock.h"

#include "sources/LocalHttpServer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Writes text as tips.txt and returns the folder with a trailing slash, the form TwTips is given
// here. The file name is fixed, so a second call in the same directory overwrites the first file.
QString writeTips(const QTemporaryDir& dir, const QByteArray& text)
{
    testsupport::writeFile(dir.filePath("tips.txt"), text);
    return dir.path() + "/";
}

// findChild gives null when no push button has that object name, so these tests depend on the
// names nextButton, previousButton and closeButton.
void click(QWidget* window, const char* name)
{
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
}

// No show() is called: the window is expected to be visible as soon as it is built. With a single
// line, Next and Previous both leave it in place.
TEST(TipsWindow, OneLineStaysOnThatLine)
{
    QTemporaryDir dir;
    TwTips tips(writeTips(dir, "Only tip\n"));
    EXPECT_TRUE(tips.isVisible());
    EXPECT_EQ(tips.tipText(), "Only tip");
    click(&tips, "nextButton");
    EXPECT_EQ(tips.tipText(), "Only tip");
    click(&tips, "previousButton");
    EXPECT_EQ(tips.tipText(), "Only tip");
}

// The file uses CRLF endings, and the comparisons with "one" and "three" show that the tip text is
// expected without a trailing carriage return.
TEST(TipsWindow, NextNeverReachesTheLastLineButPreviousFromTheFirstDoes)
{
    QTemporaryDir dir;
    TwTips tips(writeTips(dir, "one\r\ntwo\r\nthree\r\n"));
    EXPECT_NE(tips.tipText(), "three");
    for (int i = 0; i < 4; ++i) {
        click(&tips, "nextButton");
        EXPECT_NE(tips.tipText(), "three");
    }
    // This loop ends only because Next comes back round to the first line, so the single Previous
    // that follows starts from "one".
    while (tips.tipText() != "one")
        click(&tips, "nextButton");
    click(&tips, "previousButton");
    EXPECT_EQ(tips.tipText(), "three");
}

// The first tip is drawn by the program's clock: a fixed clock fixes it, and other times pick
// other tips.
TEST(TipsWindow, TheFirstTipIsDrawnByTheClock)
{
    // Each of the eight minutes installs a fixed clock. Two windows built at the same time must
    // agree on the first tip, and across the eight times at least two different tips must come
    // first.
    QTemporaryDir dir;
    const QString folder = writeTips(dir, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    QSet<QString> firsts;
    for (int minute = 0; minute < 8; ++minute) {
        Clock::setInstance(std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(9, minute))));
        const QString first = TwTips(folder).tipText();
        EXPECT_EQ(TwTips(folder).tipText(), first) << "at minute " << minute;
        firsts << first;
    }
    Clock::setInstance(nullptr);
    EXPECT_GT(firsts.size(), 1);
}

TEST(TipsWindow, MissingOrEmptyFileShowsNoWindow)
{
    QTemporaryDir dir;
    // A folder with no tips.txt and a folder with an empty tips.txt both leave the window hidden.
    EXPECT_FALSE(TwTips(dir.path() + "/").isVisible());
    EXPECT_FALSE(TwTips(writeTips(dir, "")).isVisible());
}

TEST(TipsWindow, ClosingWithTheBoxClearRenamesTheFileAndReportsTheMark)
{
    QTemporaryDir dir;
    const QString folder = writeTips(dir, "a\nb\n");
    {
        TwTips tips(folder);
        auto* box = tips.findChild<QCheckBox*>("showTipsCheckBox");
        QList<bool> marks;
        QObject::connect(&tips, &TwTips::showTipsChanged, [&](bool on) { marks << on; });
        // The click lands near the box's left edge at half its height, not at the centre that
        // mouseClick would use by default.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        EXPECT_EQ(marks, (QList<bool>{false, true}));
        click(&tips, "closeButton");
    }
    EXPECT_TRUE(QFile::exists(folder + "tips.txt"));

    // One click clears the box, and closing then renames tips.txt to tips2.txt.
    TwTips tips(folder);
    auto* box = tips.findChild<QCheckBox*>("showTipsCheckBox");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    click(&tips, "closeButton");
    EXPECT_FALSE(QFile::exists(folder + "tips.txt"));
    EXPECT_TRUE(QFile::exists(folder + "tips2.txt"));
}

// The window takes the keyboard at once: Close has the focus and Escape closes it too.
TEST(TipsWindow, CloseHasTheFocusAndEscapeCloses)
{
    // Right after construction, the Close button is expected to hold the focus with no click, and
    // Escape hides the window.
    QTemporaryDir dir;
    TwTips tips(writeTips(dir, "a\nb\n"));
    ASSERT_TRUE(tips.isVisible());
    EXPECT_EQ(tips.focusWidget(), tips.findChild<QPushButton*>("closeButton"));
    QTest::keyClick(&tips, Qt::Key_Escape);
    EXPECT_FALSE(tips.isVisible());
}

TEST(HtmlWindow, ShowsTheCodeAndTheFlashNoteOnlyForFlash)
{
    ThtmlWindow window;
    // The second argument of setCode decides whether the flash note shows. It is shown for the
    // embed code and hidden again when the next call passes false.
    window.setCode("<embed src=\"my.swf\">", true);
    EXPECT_EQ(window.code(), "<embed src=\"my.swf\">");
    EXPECT_TRUE(window.flashNoteShown());
    window.setCode("<div></div>", false);
    EXPECT_FALSE(window.flashNoteShown());
    // The code keeps its lines as they are pasted: no break inside "</script>".
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("codeMemo")->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(PreviewScheme, ServesOnlyFilesDirectlyInTheFolder)
{
    QTemporaryDir dir;
    // ResolveFile returns a full path only for an existing file that lies directly in the folder.
    testsupport::writeFile(dir.filePath("temp.html"), "<html/>");
    testsupport::writeFile(dir.filePath("sub/inner.txt"), "x");
    // This writes outside.txt into the parent of the temporary folder, so "/../outside.txt" names
    // a file that exists. Its empty answer therefore comes from the path rule, not from a missing
    // file.
    testsupport::writeFile(dir.filePath("../outside.txt"), "x");
    EXPECT_EQ(preview::ResolveFile(dir.path(), "/temp.html"), dir.filePath("temp.html"));
    for (const char* path :
         {"/sub/inner.txt", "/../outside.txt", "/sub", "/", "/missing.xml", "/..\\outside.txt"})
        EXPECT_TRUE(preview::ResolveFile(dir.path(), path).isEmpty()) << path;
}

TEST(PreviewScheme, FindsTheNumberedFeedOfTheSettingsFile)
{
    QTemporaryDir dir;
    // FeedAddress reads the attribute newsurl<N> of the settings file's root element and decodes
    // "&amp;". Asking for an index with no attribute, or reading a file that does not exist, gives
    // an empty string.
    testsupport::writeFile(dir.filePath("temp.xml"),
                           "<?xml version=\"1.0\"?>\n<velmoranews newsurl1=\"temp.txt\" "
                           "newsurl2=\"https://example.org/a?x=1&amp;y=2\"></velmoranews>");
    EXPECT_EQ(preview::FeedAddress(dir.filePath("temp.xml"), 2), "https://example.org/a?x=1&y=2");
    EXPECT_EQ(preview::FeedAddress(dir.filePath("temp.xml"), 1), "temp.txt");
    EXPECT_TRUE(preview::FeedAddress(dir.filePath("temp.xml"), 3).isEmpty());
    EXPECT_TRUE(preview::FeedAddress(dir.filePath("missing.xml"), 1).isEmpty());
}

// What the page's requests are answered with: files of the folder with their types, and a feed
// only through the loader's "?feed=N" when the settings give it an http(s) address.
TEST(PreviewScheme, AnswersFilesOfTheFolderAndOnlyWebFeedsThroughTheLoader)
{
    // The settings give feed 1 as a relative name, feed 2 as an https address and feed 3 as a
    // file: URL. Only feed 2 may go through the loader.
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath("temp.html"), "<html/>");
    testsupport::writeFile(dir.filePath("temp.xml"),
                           "<?xml version=\"1.0\"?>\n<velmoranews newsurl1=\"temp.txt\" "
                           "newsurl2=\"https://example.org/feed.xml\" newsurl3=\"file:///etc/passwd\">"
                           "</velmoranews>");
    // Each case gives the file to be served, its MIME type and the feed to be fetched; empty
    // fields mean no answer of that kind. "temp.php?feed=N" has no file on disk, and the answer
    // comes from the query alone.
    const struct {
        const char* path;
        QString file;
        QByteArray type;
        QUrl feed;
    } cases[] = {
        {"/temp.html", dir.filePath("temp.html"), "text/html", {}},
        {"/temp.xml", dir.filePath("temp.xml"), "text/xml", {}},
        {"/temp.php?feed=2", {}, "text/xml", QUrl("https://example.org/feed.xml")},
        {"/temp.php?feed=1", {}, {}, {}},
        {"/temp.php?feed=3", {}, {}, {}},
        {"/temp.php?feed=9", {}, {}, {}},
        {"/../temp.html", {}, {}, {}},
        {"/missing.js", {}, {}, {}},
    };
    for (const auto& each : cases) {
        // The path is appended to the preview scheme's URL, just as the page's own requests would
        // arrive.
        const preview::Answer answer =
            preview::AnswerRequest(dir.path(), QUrl("tickerine://preview" + QString(each.path)));
        EXPECT_EQ(answer.file, each.file) << each.path;
        EXPECT_EQ(answer.mimeType, each.type) << each.path;
        EXPECT_EQ(answer.feed, each.feed) << each.path;
    }
}

// Fetches on a thread while this one serves the test's server.
QByteArray fetchServingEvents(const QUrl& address)
{
    // FetchFeed blocks, so it runs on a worker thread. This thread spins its own event loop until
    // the worker finishes, which lets the servers that live on this thread answer. wait() makes
    // sure the worker has ended before body is read.
    QByteArray body;
    std::unique_ptr<QThread> worker(QThread::create([&] { body = preview::FetchFeed(address); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return body;
}

// The preview fetches feeds under the loader's address rule: an address on this computer or a
// private network, directly or through a redirect, is not asked at all and the player is given
// one entry that names it; the tests' switch opens 127.0.0.1 alone.
TEST(PreviewScheme, FeedsOnPrivateAddressesAreNotFetched)
{
    const QByteArray rss = "<rss version=\"2.0\"><channel><item><title>Hello</title></item></channel></rss>";
    LocalHttpServer server;
    server.setReply({200, rss});
    LocalHttpServer redirect;
    // The redirect server answers 302 with a Location header that points to a second loopback
    // address on the feed server's port. The refusal must therefore come after following the
    // redirect.
    redirect.setReply(
        {302, "", LocalHttpServer::Mode::Complete, 0, "text/html",
         "Location: http://127.0.0.2:" + QByteArray::number(server.url().port()) + "/feed.xml\r\n"});
    // The IPv6 form that maps the IPv4 loopback address must be refused even with the tests'
    // switch on.
    const QString mapped = QStringLiteral("http://[::ffff:127.0.0.1]:%1/feed.xml").arg(server.url().port());
    const struct {
        const char* name;
        QUrl address;
        bool testSwitch;
        const char* refused; // the address named, or null when the feed comes through
    } cases[] = {
        {"loopback", server.url("/feed.xml"), false, "127.0.0.1"},
        {"loopback with the tests' switch", server.url("/feed.xml"), true, nullptr},
        {"IPv4-mapped loopback, even with the switch", QUrl(mapped), true, "::ffff:127.0.0.1"},
        {"a redirect to 127.0.0.2", redirect.url("/moved.xml"), true, "127.0.0.2"},
    };
    for (const auto& c : cases) {
        // The switch is set or cleared before every case, so one case's setting never carries into
        // the next.
        if (c.testSwitch)
            qputenv("TK_LOADER_TEST_ALLOW_LOOPBACK", "1");
        else
            qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
        // The request count taken before the fetch lets the check below prove that a refused feed
        // sent nothing to the server.
        const qsizetype asked = server.requests().size();
        const QByteArray body = fetchServingEvents(c.address);
        if (!c.refused) {
            EXPECT_EQ(body, rss) << c.name;
            continue;
        }
        // A refused feed is not empty: it equals RefusedFeed for the address, an entry that names
        // the address.
        EXPECT_EQ(body, preview::RefusedFeed(c.refused)) << c.name << ": " << body.toStdString();
        EXPECT_TRUE(body.contains(QByteArray("its address ") + c.refused + " is on a private network"))
            << c.name;
        EXPECT_EQ(server.requests().size(), asked) << c.name << ": the feed's server was asked";
    }
    // A feed that is not there gives the player nothing, as before.
    server.setReply({404, "missing"});
    EXPECT_TRUE(fetchServingEvents(server.url("/feed.xml")).isEmpty());
    // Clears the switch that earlier cases set, before the next test runs.
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
}

// The browser's module lies beside the program in a build, below lib/ in an installed layout.
TEST(PreviewBrowser, FindsItsModuleBesideTheProgramOrInTheInstalledLibraryFolder)
{
    // TK_PREVIEW_MODULE_FOLDER is a string literal joined at compile time to a path below usr/bin.
    // cleanPath resolves its ".." parts, and the assertion checks that the result lands under
    // usr/lib.
    QTemporaryDir dir;
    // The installed folder, as the install rules give it relative to bin/.
    const QString installed =
        QDir::cleanPath(dir.filePath("usr/bin/" TK_PREVIEW_MODULE_FOLDER "/tickerine-preview.so"));
    ASSERT_TRUE(installed.startsWith(dir.filePath("usr/lib/"))) << qPrintable(installed);
    testsupport::writeFile(dir.filePath("build/program/tickerine-preview.so"), "");
    testsupport::writeFile(installed, "");
    QDir(dir.path()).mkpath("usr/bin");
    QDir(dir.path()).mkpath("elsewhere");
    // The three lookups are: a module beside the program folder, the installed module reached from
    // usr/bin, and a folder with neither, which gives the bare module name with no folder or
    // suffix.
    EXPECT_EQ(preview::BrowserModuleFile(dir.filePath("build/program")),
              dir.filePath("build/program/tickerine-preview.so"));
    EXPECT_EQ(preview::BrowserModuleFile(dir.filePath("usr/bin")), installed);
    EXPECT_EQ(preview::BrowserModuleFile(dir.filePath("elsewhere")), "tickerine-preview");
}

} // namespace
