#include "platform/gui/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <sys/stat.h>

namespace {

QString uniqueName()
{
    return "TickerineTest" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

TEST(SingleInstance, DefaultTitleFromProgramFile)
{
    const struct {
        const char* file;
        const char* title;
    } cases[] = {{"/opt/x/tickerine", "Tickerine"},
                 {"/opt/x/TICKERINE.bin.old", "Tickerine"},
                 {"/a.b/tickerine-cli", "Tickerine-cli"},
                 {"/x/.hidden", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SingleInstance::defaultTitle(c.file), QString(c.title)) << c.file;
}

TEST(SingleInstance, SecondGuardIsRefusedAndFirstWindowComesBack)
{
    const QString name = uniqueName();
    QWidget window;
    window.show();
    window.showMinimized();
    SingleInstance first(name);
    first.setMainWindow(&window);
    ASSERT_TRUE(first.tryToRun());
    EXPECT_TRUE(first.tryToRun()) << "asking again changes nothing";

    QSignalSpy started(&first, &SingleInstance::anotherInstanceStarted);
    {
        SingleInstance second(name);
        EXPECT_FALSE(second.tryToRun());
        EXPECT_FALSE(second.isFirstInstance());
    }
    EXPECT_TRUE(started.wait(3000));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, GuardIsFreedWhenTheFirstInstanceEnds)
{
    const QString name = uniqueName();
    const QString socketPath =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" + name + ".socket";
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.tryToRun());
        // Other users of the machine cannot reach it, wherever the runtime folder is.
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(socketPath).constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(QFileInfo::exists(socketPath)) << "the socket file goes with the instance";
    SingleInstance next(name);
    EXPECT_TRUE(next.tryToRun());
}

TEST(SingleInstance, StaleLockOfACrashedRunDoesNotBlock)
{
    const QString name = uniqueName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A process that has ended: its id is free, just as after a crash.
    QProcess gone;
    gone.start("/bin/true");
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(folder + "/" + name + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(folder + "/" + name + ".socket");
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly)); // a left-over socket file as well
    socket.close();

    SingleInstance guard(name);
    EXPECT_TRUE(guard.tryToRun());
}

// A later start names the file it was asked to open; the running instance comes forward and
// hears of the file exactly as named, whatever bytes its name holds.
TEST(SingleInstance, ALaterStartHandsItsFileToTheRunningInstance)
{
    const QString name = uniqueName();
    QWidget window;
    window.show();
    window.showMinimized();
    SingleInstance first(name);
    first.setMainWindow(&window);
    ASSERT_TRUE(first.tryToRun());
    QSignalSpy started(&first, &SingleInstance::anotherInstanceStarted);
    QSignalSpy opened(&first, &SingleInstance::openRequested);

    const QString path = QDir::tempPath() + QString::fromUtf8("/Nachrichten für\nmich %41 & \"du\".xml");
    {
        SingleInstance second(name);
        EXPECT_FALSE(second.tryToRun(path));
    }
    ASSERT_TRUE(opened.wait(3000));
    EXPECT_EQ(opened.at(0).at(0).toString(), path);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(window.isMinimized()) << "the window comes forward before the file opens";

    // Without a file, nothing is opened.
    {
        SingleInstance third(name);
        EXPECT_FALSE(third.tryToRun());
    }
    ASSERT_TRUE(started.wait(3000));
    EXPECT_EQ(opened.count(), 1);
}

// What reaches the socket is checked: anything but the two messages of a later start changes
// nothing, and a relative path (whose folder the running instance cannot know) opens nothing.
TEST(SingleInstance, TheRunningInstanceIgnoresMessagesItDidNotSend)
{
    const QString name = uniqueName();
    SingleInstance first(name);
    ASSERT_TRUE(first.tryToRun());
    QSignalSpy started(&first, &SingleInstance::anotherInstanceStarted);
    QSignalSpy opened(&first, &SingleInstance::openRequested);
    const QString socketPath =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" + name + ".socket";

    const struct {
        QByteArray message;
        bool comesForward;
    } cases[] = {
        {"hello\n", false},
        {"activate", false},                    // no line end yet
        {"open /a.xml", false},                 // no line end yet
        {QByteArray(20000, 'x') + '\n', false}, // longer than any message of ours
        {"open news.xml\n", true},              // relative: no file
        {"open \n", true},                      // empty: no file
        {"activate\n", true},
    };
    for (const auto& each : cases) {
        const qsizetype before = started.count();
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        ASSERT_TRUE(socket.waitForConnected(3000));
        socket.write(each.message);
        ASSERT_TRUE(socket.waitForBytesWritten(3000));
        // The server hangs up after a whole line or an overlong one; a part line it keeps.
        QTest::qWait(200);
        socket.abort();
        QTest::qWait(50);
        EXPECT_EQ(started.count() - before, each.comesForward ? 1 : 0) << each.message.left(40).constData();
    }
    EXPECT_EQ(opened.count(), 0);
}

// Child half of the two-process test: only acts when the parent started it.
TEST(SingleInstance, ChildProcessHalf)
{
    const QString name = qEnvironmentVariable("TK_SINGLE_INSTANCE_CHILD");
    if (name.isEmpty())
        GTEST_SKIP() << "run by TwoProcesses";
    SingleInstance guard(name);
    ::_exit(guard.tryToRun(qEnvironmentVariable("TK_SINGLE_INSTANCE_FILE")) ? 10 : 20);
}

TEST(SingleInstance, TwoProcesses)
{
    const QString name = uniqueName();
    SingleInstance parent(name);
    ASSERT_TRUE(parent.tryToRun());
    QSignalSpy started(&parent, &SingleInstance::anotherInstanceStarted);
    QSignalSpy opened(&parent, &SingleInstance::openRequested);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TK_SINGLE_INSTANCE_CHILD", name);
    env.insert("TK_SINGLE_INSTANCE_FILE", "/home/u/Sites/news.xml");
    second.setProcessEnvironment(env);
    second.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstance.ChildProcessHalf"});
    ASSERT_TRUE(second.waitForStarted());
    EXPECT_TRUE(started.wait(10000)) << "the running instance hears of the second start";
    // The child may have ended while the spy's event loop ran; waiting then returns false.
    if (second.state() != QProcess::NotRunning) {
        ASSERT_TRUE(second.waitForFinished(10000));
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 20) << "the second start must end";
    // Sent together with the start's news, so it is here by now.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "/home/u/Sites/news.xml");
}

} // namespace
