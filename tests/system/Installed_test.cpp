/*
 * Installs the built program into a temporary prefix with cmake --install once per suite, then
 * makes the prefix read-only. The tests check the installed tree, its desktop and MIME
 * integration, and that both binaries run from it as another user. run wraps QProcess with
 * timeouts and returns an Outcome. SetUpTestSuite only records the install and chmod outcomes, and
 * every test's SetUp asserts on them, so a broken install fails each test with its output. The
 * MIME test starts this same test binary again, filtered to MimeChildHalf, so a fresh process
 * reads the newly built database.
 */
#include "support/Privileges.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace {

using testsupport::runningAsRoot;

// Application id used in the installed names of the icon, desktop entry, metainfo and MIME
// package.
const QString appId = "com.velmora.Tickerine";

// exitCode stays -1 when the process did not start, did not finish in time or crashed; err then
// holds the reason.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& args,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Outcome result;
    // On either timeout the child is killed and briefly awaited so it does not outlive the call;
    // out stays empty and exitCode -1.
    if (!process.waitForStarted(10000) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.err = program + " did not run to its end: " + process.errorString();
        return result;
    }
    // After a crash QProcess's exit code means nothing, so it is reported as -1, which no test
    // expects.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// What `cmake --install` puts into a prefix, made read-only for everyone but root; shared by
// the tests of this file, since installing is their slowest step.
class InstalledProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Files under the system temp folder; QTemporaryDir replaces the X's and removes the tree
        // when s_dir is reset.
        s_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tk-installed-XXXXXX");
        // Every user must reach the prefix; its parent is made private by QTemporaryDir.
        QFile::setPermissions(s_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                 QFile::ExeGroup);
        // The outcome is kept rather than asserted here, so that SetUp can fail every test with
        // cmake's output.
        s_install =
            run(testsupport::cmakeProgram(), {"--install", testsupport::buildDir(), "--prefix", prefix()});
        // a-w also takes write from the owner, so the installing user cannot change the tree
        // either, except as root.
        s_readOnly = run("chmod", {"-R", "a-w", prefix()});
    }
    static void TearDownTestSuite()
    {
        // Write must come back before removal: deleting an entry needs write permission on its
        // folder.
        run("chmod", {"-R", "u+w", prefix()});
        s_dir.reset();
    }
    void SetUp() override
    {
        ASSERT_EQ(s_install.exitCode, 0) << qPrintable(s_install.out + s_install.err);
        ASSERT_EQ(s_readOnly.exitCode, 0) << qPrintable(s_readOnly.err);
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, while s_dir exists.
    static QString prefix() { return s_dir->path() + "/usr"; }

    // A private home for the user the program runs as, with the XDG folders below it.
    QProcessEnvironment userEnvironment()
    {
        const QString home = m_home.path();
        // The runtime folder is made owner-only, as XDG_RUNTIME_DIR must be, before ownership is
        // handed over.
        QDir(home).mkpath("runtime");
        QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Under root this chowns the home and everything already in it to UnprivilegedId. Folders
        // made later need another call.
        EXPECT_TRUE(testsupport::giveToUnprivileged(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        env.insert("XDG_RUNTIME_DIR", home + "/runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TICKERINE_NO_DIALOGS", "1");
        return env;
    }
    // Per-user data of the program, found through the XDG_DATA_HOME that userEnvironment sets.
    QString userData() const { return m_home.path() + "/.local/share/tickerine/"; }

    // One home per test, so no test sees files that another test's run left behind.
    QTemporaryDir m_home{QDir::tempPath() + "/tk-user-XXXXXX"};
    static std::unique_ptr<QTemporaryDir> s_dir;
    static Outcome s_install;
    static Outcome s_readOnly;
};

std::unique_ptr<QTemporaryDir> InstalledProgramTest::s_dir;
Outcome InstalledProgramTest::s_install;
Outcome InstalledProgramTest::s_readOnly;

TEST_F(InstalledProgramTest, TheTreeHasWhatADesktopLooksForAndPassesItsValidators)
{
    const QString share = prefix() + "/share/";
    // Each file the packaging must place, from both binaries to the compressed man pages and
    // changelog.
    for (const QString& path :
         {prefix() + "/bin/tickerine", prefix() + "/bin/tickerine-cli", share + "tickerine/newssources.xml",
          share + "tickerine/tips.txt", share + "tickerine/help.html", share + "tickerine/php/loader.php",
          share + "tickerine/swf/rovanel.js", share + "icons/hicolor/scalable/apps/" + appId + ".svg",
          share + "man/man1/tickerine.1.gz", share + "man/man1/tickerine-cli.1.gz",
          share + "doc/tickerine/copyright", share + "doc/tickerine/changelog.gz"})
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
    for (const char* folder : {"buttons", "backgrounds"})
        EXPECT_TRUE(QFileInfo(share + "tickerine/" + folder).isDir()) << folder;
    // The bitmap icon must decode and be exactly 256 by 256 to sit in the 256x256 folder.
    EXPECT_EQ(QImage(share + "icons/hicolor/256x256/apps/" + appId + ".png").size(), QSize(256, 256));

    const Outcome desktop = run("desktop-file-validate", {share + "applications/" + appId + ".desktop"});
    EXPECT_EQ(desktop.exitCode, 0) << "needs desktop-file-utils\n" << qPrintable(desktop.out + desktop.err);
    // The validator can print hints and still exit 0, so the output must be empty as well.
    EXPECT_EQ(desktop.out + desktop.err, "") << "no warnings or hints either";
    const Outcome metainfo =
        run("appstreamcli", {"validate", "--no-net", share + "metainfo/" + appId + ".metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << "needs appstream\n" << qPrintable(metainfo.out + metainfo.err);
}

// The values of a desktop entry's keys, from its [Desktop Entry] group.
QMap<QString, QString> desktopEntryKeys(const QString& path)
{
    QMap<QString, QString> keys;
    // Every line whose '=' comes after a key counts, whatever group it is in. Comment and group
    // lines are skipped, and a repeated key keeps its last value.
    for (const QByteArray& line : testsupport::readFile(path).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#') && !line.startsWith('['))
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

const QString tickerType = "application/x-tickerine+xml";

// "Open with": the desktop's MIME database, built from the installed type alone, tells a ticker
// settings file from other XML by its root element, and the desktop entry takes the file.
TEST_F(InstalledProgramTest, TheDesktopKnowsTickerFilesAndOpensThemWithTickerine)
{
    const QString share = prefix() + "/share/";
    const QMap<QString, QString> entry = desktopEntryKeys(share + "applications/" + appId + ".desktop");
    // %f makes the desktop pass a single local file path.
    EXPECT_EQ(entry.value("Exec"), "tickerine %f") << "the file manager passes one file";
    EXPECT_EQ(entry.value("MimeType"), tickerType + ";");

    // A private data folder, so the system's installed databases play no part except through the
    // copied freedesktop types.
    QTemporaryDir data(QDir::tempPath() + "/tk-xdg-XXXXXX");
    ASSERT_TRUE(QDir(data.path()).mkpath("mime/packages") && QDir(data.path()).mkpath("applications"));
    ASSERT_TRUE(QFile::copy(share + "mime/packages/" + appId + ".xml",
                            data.filePath("mime/packages/" + appId + ".xml")))
        << "the type is installed where shared-mime-info looks";
    // One database of the system's types and ours, as installing the package makes it.
    ASSERT_TRUE(QFile::copy("/usr/share/mime/packages/freedesktop.org.xml",
                            data.filePath("mime/packages/freedesktop.org.xml")))
        << "needs shared-mime-info";
    ASSERT_TRUE(QFile::copy(share + "applications/" + appId + ".desktop",
                            data.filePath("applications/" + appId + ".desktop")));
    // Compiles the package files under mime/ into the cache that Qt and GIO read.
    const Outcome mime = run("update-mime-database", {data.filePath("mime")});
    ASSERT_EQ(mime.exitCode, 0) << qPrintable(mime.out + mime.err);
    // Exit status 0 is not enough: the tool reports problems in the package file on stderr.
    EXPECT_FALSE(mime.err.contains("Error") || mime.err.contains("Warning")) << qPrintable(mime.err);
    const Outcome desktop = run("update-desktop-database", {data.filePath("applications")});
    ASSERT_EQ(desktop.exitCode, 0) << qPrintable(desktop.out + desktop.err);
    // update-desktop-database must list the desktop entry as a handler for the ticker type.
    EXPECT_TRUE(testsupport::readFile(data.filePath("applications/mimeinfo.cache"))
                    .contains((tickerType + "=" + appId + ".desktop;").toUtf8()));

    // Qt reads the database once per process: a fresh one looks at the files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TK_MIME_CHILD is what lets MimeChildHalf run instead of skipping.
    env.insert("TK_MIME_CHILD", "1");
    env.insert("XDG_DATA_DIRS", data.path());
    // Points at a folder that is never made, so only the database built above in XDG_DATA_DIRS
    // counts.
    env.insert("XDG_DATA_HOME", data.filePath("no-user-data"));
    // The child's exit code carries the result of all its assertions.
    const Outcome child =
        run(QCoreApplication::applicationFilePath(), {"--gtest_filter=*.MimeChildHalf"}, env);
    EXPECT_EQ(child.exitCode, 0) << qPrintable(child.out + child.err);

    // What a GNOME file manager sees (GIO): a ticker saved as .xml is a ticker by its content,
    // any other .xml file stays XML, and the name alone never says ticker.
    QTemporaryDir files;
    ASSERT_TRUE(QFile::copy(testsupport::testDataDir() + "/ticker/default.xml", files.filePath("news.xml")));
    QFile rss(files.filePath("feed.xml"));
    ASSERT_TRUE(rss.open(QIODevice::WriteOnly));
    rss.write("<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>\n");
    rss.close();
    const struct {
        const char* file;
        const char* byContent;
    } judged[] = {{"news.xml", "application/x-tickerine+xml"}, {"feed.xml", "application/xml"}};
    for (const auto& c : judged) {
        const Outcome info =
            run("gio",
                {"info", "-a", "standard::content-type,standard::fast-content-type", files.filePath(c.file)},
                env);
        ASSERT_EQ(info.exitCode, 0) << qPrintable(info.out + info.err);
        EXPECT_TRUE(info.out.contains(QStringLiteral("standard::content-type: %1\n").arg(c.byContent)))
            << c.file << ": " << qPrintable(info.out);
        EXPECT_TRUE(info.out.contains("standard::fast-content-type: application/xml\n"))
            << c.file << ": " << qPrintable(info.out);
    }
}

// Child half of the test above: only acts when that test started it.
TEST(InstalledMimeType, MimeChildHalf)
{
    // Run without TK_MIME_CHILD, as in a normal test run, the system database would be read, so
    // the test does nothing.
    if (!qEnvironmentVariableIsSet("TK_MIME_CHILD"))
        GTEST_SKIP() << "run by TheDesktopKnowsTickerFilesAndOpensThemWithTickerine";
    const QMimeDatabase types;
    ASSERT_TRUE(types.mimeTypeForName(tickerType).isValid());
    EXPECT_TRUE(types.mimeTypeForName(tickerType).inherits("application/xml"));
    const QByteArray ticker = testsupport::readFile(testsupport::testDataDir() + "/ticker/default.xml");
    ASSERT_FALSE(ticker.isEmpty());
    // Detection from data alone must follow the root element, since there is no file name.
    EXPECT_EQ(types.mimeTypeForData(ticker).name(), tickerType);
    EXPECT_EQ(
        types.mimeTypeForFile(testsupport::testDataDir() + "/ticker/default.xml", QMimeDatabase::MatchContent)
            .name(),
        tickerType);
    // A .settings name alone must map to the ticker type.
    EXPECT_EQ(types.mimeTypeForFile("/nowhere/news.settings", QMimeDatabase::MatchExtension).name(),
              tickerType);
    // RSS and OPML documents are XML with other roots and must not be taken for tickers.
    for (const char* other : {"<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>",
                              "<?xml version=\"1.0\"?>\n<opml version=\"1.0\"><body/></opml>"})
        EXPECT_NE(types.mimeTypeForData(QByteArray(other)).name(), tickerType) << other;
    // As a KDE file manager judges a file (QMimeDatabase's default): a ticker saved as .xml by
    // its content; any other .xml, and any .xml by its name alone, is plain XML.
    QTemporaryDir files;
    const QString otherXml = files.filePath("feed.xml");
    QFile rss(otherXml);
    ASSERT_TRUE(rss.open(QIODevice::WriteOnly));
    rss.write("<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel/></rss>\n");
    rss.close();
    // The default mode uses name and content together: content decides for the ticker, and for the
    // RSS file the name's plain XML stands.
    EXPECT_EQ(types.mimeTypeForFile(testsupport::testDataDir() + "/ticker/default.xml").name(), tickerType);
    EXPECT_EQ(types.mimeTypeForFile(otherXml).name(), "application/xml");
    EXPECT_EQ(types.mimeTypeForFile("/nowhere/news.xml", QMimeDatabase::MatchExtension).name(),
              "application/xml");
}

// Runs the command-line binary as UnprivilegedId from the read-only prefix and checks that it
// saves, publishes and renders into the user's own folders.
TEST_F(InstalledProgramTest, TheCommandLineSavesFromAReadOnlyPrefixAsAnotherUser)
{
    const QProcessEnvironment env = userEnvironment();
    const QString output = m_home.path() + "/site/news.xml";
    ASSERT_TRUE(QDir().mkpath(m_home.path() + "/site"));
    // Called again because site was made after userEnvironment handed over the home.
    ASSERT_TRUE(testsupport::giveToUnprivileged(m_home.path()));

    const auto command = testsupport::asUnprivileged(prefix() + "/bin/tickerine-cli", {"save", output});
    const Outcome save = run(command.program, command.arguments, env);
    ASSERT_EQ(save.exitCode, 0) << qPrintable(save.out + save.err);
    // save prints each path it wrote on its own line, and each one must exist as a file.
    const QStringList listed = save.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(listed.contains(output)) << qPrintable(save.out);
    for (const QString& path : listed)
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
    EXPECT_TRUE(QFileInfo(m_home.path() + "/site/news.php").isFile()) << "the shipped loader was copied";
    // Saving alone must not create the temp folder under the cache.
    EXPECT_FALSE(QFileInfo::exists(m_home.path() + "/.cache/tickerine/temp")) << "only a preview uses temp";
    EXPECT_TRUE(QFileInfo(userData() + "newssources.xml").isFile()) << "the catalogue is the user's own copy";

    // publish finds the installed network half: wrong arguments get the usage, not a load error.
    const auto publish = testsupport::asUnprivileged(prefix() + "/bin/tickerine-cli", {"publish"});
    const Outcome usage = run(publish.program, publish.arguments, env);
    // Exit code 2 with the usage text shows publish was reached and rejected its arguments.
    EXPECT_EQ(usage.exitCode, 2) << qPrintable(usage.out + usage.err);
    EXPECT_TRUE(usage.err.contains("Usage:")) << qPrintable(usage.err);
    // ... and the network module it connects with: a server that is not there is what fails.
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const QString closedPort = QString::number(gone.serverPort());
    // A port taken from the system and closed again, so connecting to it is refused.
    gone.close();
    const auto connect = testsupport::asUnprivileged(
        prefix() + "/bin/tickerine-cli",
        {"publish", "--open", output, output, "--host", "127.0.0.1", "--port", closedPort});
    const Outcome refused = run(connect.program, connect.arguments, env);
    // Exit 1 after "Connecting to" shows the network code loaded and ran, and the failure is the
    // refused connection.
    EXPECT_EQ(refused.exitCode, 1) << qPrintable(refused.out + refused.err);
    EXPECT_TRUE(refused.out.contains("Connecting to 127.0.0.1")) << qPrintable(refused.out);
    EXPECT_FALSE(refused.err.contains("Could not load")) << qPrintable(refused.err);
    EXPECT_FALSE(refused.err.isEmpty());

    // render finds the installed drawing half.
    const QString picture = m_home.path() + "/site/news.png";
    const auto render = testsupport::asUnprivileged(prefix() + "/bin/tickerine-cli", {"render", picture});
    const Outcome drawn = run(render.program, render.arguments, env);
    EXPECT_EQ(drawn.exitCode, 0) << qPrintable(drawn.out + drawn.err);
    EXPECT_FALSE(QImage(picture).isNull()) << qPrintable(drawn.out + drawn.err);
}

TEST_F(InstalledProgramTest, TheProgramStartsFromAReadOnlyPrefixAsAnotherUser)
{
    QProcessEnvironment env = userEnvironment();
    env.insert("TICKERINE_STARTUP_TIMESTAMP", "1");
    // No arguments: the graphical program starts as UnprivilegedId with the same environment.
    const auto command = testsupport::asUnprivileged(prefix() + "/bin/tickerine", {});
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(command.program, command.arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray out;
    // Up to 600 waits of 100 ms, about 60 seconds; the loop stops early when the marker arrives or
    // the process ends.
    for (int i = 0; i < 600 && process.state() == QProcess::Running && !out.contains("main-window-shown");
         ++i) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    // Read before terminate, so output printed while shutting down does not count.
    const bool shown = out.contains("main-window-shown");
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Asserted only after the child is stopped, so a failure never leaves it running.
    ASSERT_TRUE(shown) << qPrintable(QString::fromLocal8Bit(out + process.readAllStandardError()));
    for (const char* file : {"newssources.xml", "tips.txt", "help.html"})
        EXPECT_TRUE(QFileInfo(userData() + file).isFile()) << file;
    // Startup must create the user's own opml folder and temp folder under the cache.
    EXPECT_TRUE(QFileInfo(userData() + "opml").isDir());
    EXPECT_TRUE(QFileInfo(m_home.path() + "/.cache/tickerine/temp").isDir());
    // No temp folder beside the binary, where the read-only prefix would forbid it.
    EXPECT_FALSE(QFileInfo::exists(prefix() + "/bin/temp")) << "nothing is made beside the program";
}

} // namespace
