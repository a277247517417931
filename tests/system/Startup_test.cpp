/*
 * Starts the built program as a child process with a private home and runtime folder. The tests
 * check that a second start exits, which libraries are mapped, how temp is cleaned, how a folder
 * that cannot be made stops the start, and the window size at 150 % scaling. start builds the
 * environment and keeps each QProcess in m_processes, where TearDown kills any still running.
 * waitForMainWindow watches stdout for the main-window-shown marker. Tests that put files beside
 * the program work on copyProgram's copy, so the built folder stays unchanged.
 */
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Starts the real program offscreen, with a home and runtime folder of the test's own.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        QDir(m_home.path()).mkpath("runtime");
        // Owner-only, as XDG_RUNTIME_DIR must be.
        QFile::setPermissions(m_home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_home.path()).mkpath("Documents");
    }
    void TearDown() override
    {
        // Kills any child still running, even after a failed assertion, so no program outlives its
        // test.
        for (auto& process : m_processes)
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
    }
    // A program folder of its own: a copy of the program file and nothing else.
    QString copyProgram(const QString& folderName)
    {
        const QString folder = m_home.filePath(folderName);
        QDir().mkpath(folder);
        // Only the program file is copied; the folders the program makes beside itself appear in
        // this copy.
        EXPECT_TRUE(QFile::copy(testsupport::programDir() + "/tickerine", folder + "/tickerine"));
        return folder + "/tickerine";
    }
    QProcess* start(const QString& program, const QStringList& extraEnvironment = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath(".config"));
        env.insert("XDG_DATA_HOME", m_home.filePath(".local/share"));
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        env.insert("TICKERINE_STARTUP_TIMESTAMP", "1");
        env.insert("TICKERINE_NO_DIALOGS", "1");
        for (const QString& pair : extraEnvironment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process->setProcessEnvironment(env);
        process->start(program, {});
        EXPECT_TRUE(process->waitForStarted(10000));
        m_processes.push_back(std::move(process));
        // The pointer stays valid until the fixture goes, since m_processes owns the process.
        return m_processes.back().get();
    }
    static bool waitForMainWindow(QProcess* process)
    {
        QByteArray out;
        // Up to 300 waits of 100 ms, about 30 seconds. The loop returns false early once the
        // process stops running.
        for (int i = 0; i < 300 && process->state() == QProcess::Running; ++i) {
            process->waitForReadyRead(100);
            out += process->readAllStandardOutput();
            if (out.contains("main-window-shown"))
                return true;
        }
        return false;
    }

    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(StartupTest, ASecondStartEndsWithoutAWindowWhileTheFirstRuns)
{
    const QString program = testsupport::programDir() + "/tickerine";
    QProcess* first = start(program);
    ASSERT_TRUE(waitForMainWindow(first));

    QProcess* second = start(program);
    // The second start must end by itself with status 0 and show no window, while the first keeps
    // running.
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(second->readAllStandardOutput().contains("main-window-shown"));
    EXPECT_EQ(first->state(), QProcess::Running);
}

// The network, TLS and cryptography libraries come with the network module the first time a
// command needs them; the start and the first paint are spared loading them, Qt's network
// library (and the Kerberos and proxy libraries it brings) included.
TEST_F(StartupTest, TheWindowShowsWithoutTheNetworkLibrariesLoaded)
{
    QProcess* process = start(testsupport::programDir() + "/tickerine");
    ASSERT_TRUE(waitForMainWindow(process));
    // /proc/<pid>/maps lists the files mapped into the running process, read here after the window
    // was shown.
    QFile maps(QString("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Makes sure the map names libraries at all, so that the absences checked below mean
    // something.
    ASSERT_TRUE(mapped.contains("libQt6Widgets")) << "the map names the libraries";
    for (const char* library :
         {"libcurl", "libsodium", "libqt6keychain", "libssl", "libQt6Network", "tickerine-net"})
        EXPECT_FALSE(mapped.contains(library)) << library;
}

TEST_F(StartupTest, TempLosesItsFilesAndKeepsItsSubFolders)
{
    const QString program = copyProgram("program");
    const QString temp = QFileInfo(program).absolutePath() + "/temp/";
    ASSERT_TRUE(testsupport::writeFile(temp + "old.html", "x"));
    // A file without an extension must go too, not only ones with a dot.
    ASSERT_TRUE(testsupport::writeFile(temp + "no-dot", "x"));
    ASSERT_TRUE(testsupport::writeFile(temp + "keep/inner.txt", "x"));
    // A file in another folder beside the program, which the clean-up of temp must leave alone.
    ASSERT_TRUE(testsupport::writeFile(QFileInfo(program).absolutePath() + "/swf/rovanel.swf", "player"));

    QProcess* process = start(program);
    ASSERT_TRUE(waitForMainWindow(process));
    EXPECT_FALSE(QFile::exists(temp + "old.html"));
    EXPECT_FALSE(QFile::exists(temp + "no-dot"));
    EXPECT_TRUE(QFile::exists(temp + "keep/inner.txt"));
    EXPECT_TRUE(QFile::exists(QFileInfo(program).absolutePath() + "/swf/rovanel.swf"));
    // Startup creates these folders beside the program.
    for (const char* folder : {"php", "buttons", "backgrounds", "opml"})
        EXPECT_TRUE(QFileInfo(QFileInfo(program).absolutePath() + "/" + folder).isDir()) << folder;
}

TEST_F(StartupTest, AFolderThatCannotBeMadeEndsTheStartWithItsNameAndReason)
{
    const QString program = copyProgram("blocked");
    // A file where the folder should be: mkdir fails for every user, root included.
    ASSERT_TRUE(testsupport::writeFile(QFileInfo(program).absolutePath() + "/php", "not a folder"));

    QProcess* process = start(program);
    ASSERT_TRUE(process->waitForFinished(20000));
    EXPECT_NE(process->exitCode(), 0);
    const QString message = QString::fromLocal8Bit(process->readAllStandardError());
    // The error must name the full folder path as well as the reason.
    EXPECT_TRUE(message.contains(QFileInfo(program).absolutePath() + "/php")) << qPrintable(message);
    EXPECT_TRUE(message.contains("File exists")) << qPrintable(message);
    EXPECT_FALSE(process->readAllStandardOutput().contains("main-window-shown"));
}

// The offscreen screen is 800 x 800 pixels; at 150 % it offers 533 x 533, less than the
// window's usual 831 x 666. The program's pictures of its tabs show the window as it is.
TEST_F(StartupTest, AtOneHundredAndFiftyPercentTheWindowFitsTheScreen)
{
    // 800 / 1.5 gives the 533 x 533 logical pixels the comment above names.
    const QString program = copyProgram("scaled");
    const QString shots = m_home.filePath("shots");
    QDir().mkpath(shots);
    QProcess* process = start(program, {"QT_SCALE_FACTOR=1.5", "TICKERINE_SCREENSHOTS=" + shots});
    // In this mode the program must end by itself within 60 seconds after writing its pictures.
    ASSERT_TRUE(process->waitForFinished(60000));
    for (const char* name : {"tab-create-and-upload.png", "tab-designer.png"}) {
        const QImage picture(shots + "/" + name);
        ASSERT_FALSE(picture.isNull()) << name;
        // The limit is the screen's 800 physical pixels, since the pictures show the window as
        // drawn.
        EXPECT_LE(picture.width(), 800) << name;
        EXPECT_LE(picture.height(), 800) << name;
    }
}

} // namespace
