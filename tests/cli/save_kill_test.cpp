#include "platform/StagedFileSet.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

using testsupport::programDir;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The files a save replaces every time (the player and loader are the same in both versions).
const QStringList Replaced = {"t.xml", "t.html", "t.txt"};

// A ticker whose news file is large enough that a save takes a while: version A and version B
// differ in every file of the set.
QString writeTicker(const QString& folder, char version, int width)
{
    QByteArray news = "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n";
    for (int i = 0; i < 3000; ++i)
        news += "<item>\r\n<title>" + QByteArray(1, version) + QByteArray::number(i) +
                "</title>\r\n<pubDate>09 Dec 2026  </pubDate>\r\n<description>" + QByteArray(600, version) +
                "</description>\r\n</item>\r\n";
    news += "</channel>\r\n</rss>\r\n";
    writeFile(folder + "/news.txt", news);
    writeFile(folder + "/news.xml", "<?xml version=\"1.0\"?>\r\n<velmoranews mainwidth=\"" +
                                        QByteArray::number(width) +
                                        "\" newsurl1=\"news.txt\"></velmoranews>");
    return folder + "/news.xml";
}

struct Cli {
    int status;
    QString err;
};

Cli save(const QString& settings, const QString& output, const QString& shellPrefix = QString())
{
    QProcess process;
    const QString cli = programDir() + "/tickerine-cli";
    if (shellPrefix.isEmpty())
        process.start(cli, {"save", "--open", settings, output});
    else
        process.start("/bin/sh",
                      {"-c", shellPrefix + " exec \"$0\" save --open \"$1\" \"$2\"", cli, settings, output});
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// Which version the replaced files of folder are: 'A', 'B', or '?' for a mix or a missing file.
char versionIn(const QString& folder, const QString& refA, const QString& refB)
{
    int a = 0, b = 0;
    for (const QString& name : Replaced) {
        const QByteArray bytes = readFile(folder + name);
        a += bytes == readFile(refA + name) ? 1 : 0;
        b += bytes == readFile(refB + name) ? 1 : 0;
    }
    return a == Replaced.size() ? 'A' : b == Replaced.size() ? 'B' : '?';
}

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class SaveKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        settingsA = writeTicker(in.filePath("a"), 'A', 300);
        settingsB = writeTicker(in.filePath("b"), 'B', 400);
        refA = in.filePath("refA") + "/";
        refB = in.filePath("refB") + "/";
        outDir = out.path() + "/";
        for (const auto& [settings, ref] : {std::pair{settingsA, refA}, std::pair{settingsB, refB}}) {
            const Cli r = save(settings, ref + "t.xml");
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
        }
        ASSERT_NE(readFile(refA + "t.html"), readFile(refB + "t.html"));
        ASSERT_NE(readFile(refA + "t.txt"), readFile(refB + "t.txt"));
    }

    QTemporaryDir in;
    QTemporaryDir out;
    QString settingsA, settingsB, refA, refB, outDir;
};

// A save killed at a random moment, again and again, alternating two versions of a ticker:
// after every kill the folder holds one version whole. A kill inside the final renames
// leaves a ledger that the next save completes first; that step is run here as the next save
// would run it. The next save leaves no temporary file behind.
TEST_F(SaveKill, AKilledSaveLeavesOneWholeSet)
{
    ASSERT_EQ(save(settingsA, outDir + "t.xml").status, 0);
    QElapsedTimer timing;
    timing.start();
    ASSERT_EQ(save(settingsB, outDir + "t.xml").status, 0);
    const int saveMs = int(qMax<qint64>(timing.elapsed(), 20));
    ASSERT_EQ(versionIn(outDir, refA, refB), 'B');

    QRandomGenerator random(20261213);
    QElapsedTimer clock;
    clock.start();
    int runs = 0, killed = 0, completed = 0, mixed = 0, leftovers = 0;
    while (runs < 60 && clock.elapsed() < 20000) {
        const bool toA = runs % 2 == 0;
        QProcess child;
        child.start(programDir() + "/tickerine-cli",
                    {"save", "--open", toA ? settingsA : settingsB, outDir + "t.xml"});
        ASSERT_TRUE(child.waitForStarted(10000));
        QThread::usleep(random.bounded(saveMs * 1200));
        child.kill();
        child.waitForFinished(10000);
        ++runs;
        killed += child.exitStatus() == QProcess::CrashExit ? 1 : 0;
        leftovers += int(everything(outDir).filter(".tickerine-part-").size());
        if (readFile(outDir + ".tickerine-save").contains("\nC\n") ||
            readFile(outDir + ".tickerine-save").startsWith("C\n")) {
            StagedFileSet::Recover(outDir);
            ++completed;
        }
        mixed += versionIn(outDir, refA, refB) == '?' ? 1 : 0;
        EXPECT_NE(versionIn(outDir, refA, refB), '?') << "run " << runs;
    }
    std::printf("%d runs, %d killed, %d completed after a kill in the renames, %d temporaries left by "
                "kills\n",
                runs, killed, completed, leftovers);
    EXPECT_EQ(mixed, 0);
    EXPECT_GE(runs, 20);
    EXPECT_GE(killed, runs / 3) << "the kills should mostly land inside a save";

    const Cli last = save(settingsA, outDir + "t.xml");
    ASSERT_EQ(last.status, 0) << last.err.toStdString();
    EXPECT_EQ(versionIn(outDir, refA, refB), 'A');
    EXPECT_EQ(everything(outDir), QStringList({"t.html", "t.js", "t.php", "t.txt", "t.xml"}));
}

// A file that cannot be written (the news file over the process's file size limit) stops the
// save with one line naming it; the previous set stays whole and no temporary stays.
TEST_F(SaveKill, AFileThatCannotBeWrittenLeavesThePreviousSet)
{
    ASSERT_EQ(save(settingsA, outDir + "t.xml").status, 0);
    const QStringList before = everything(outDir);
    // Without the signal the limit would kill the process; ignored, the write fails instead.
    const Cli r = save(settingsB, outDir + "t.xml", "trap '' XFSZ; ulimit -f 512;");
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(outDir + "t.txt")) << r.err.toStdString();
    EXPECT_EQ(versionIn(outDir, refA, refB), 'A');
    EXPECT_EQ(everything(outDir), before);
}

} // namespace
