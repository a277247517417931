#include "platform/SafeWrite.h"
#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ServerProfileStore.h"
#include "support/FakeSecretStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// The save number a field carries ("h12.example", "u12", "/d12"), or -1.
int saveIn(const QString& text)
{
    static const QRegularExpression number("\\d+");
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured().toInt() : -1;
}

// A profile is mixed when its fields do not all come from the save the list comes from.
int mixedProfiles(const ServerProfileStore& profiles, int& save)
{
    if (profiles.count() != 3)
        return 3;
    save = saveIn(profiles.at(0).Username);
    int mixed = 0;
    for (int i = 0; i < 3; ++i) {
        const ServerProfileData& p = profiles.at(i);
        const QString expectedName = i == 2 && save % 2 ? "Site 3 renamed" : "Site " + QString::number(i + 1);
        const bool same = p.ItemName == expectedName && saveIn(p.HostName) == save &&
                          saveIn(p.Username) == save && p.Password == "p" + QString::number(save) &&
                          saveIn(p.Comment) == save && saveIn(p.HostDirName) == save &&
                          p.Port == 1 + save % 60000 &&
                          p.Bookmarks == QStringList{"/b" + QString::number(save)};
        mixed += same ? 0 : 1;
    }
    return mixed;
}

bool ageFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                                               QFileDevice::FileModificationTime);
}

} // namespace

// A writer that saves alternating profile lists is killed at random moments, a few hundred
// times: every time the store holds one whole save, never fields of two saves. The temporary
// files the killed writes left are removed by the next write once they are stale.
TEST(StoreStress, AKilledWriterLeavesOneWholeSave)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("userstore.json");
    const QString writer = QCoreApplication::applicationDirPath() + "/tk_store_writer";
    QRandomGenerator random(20261212);
    testsupport::FakeSecretStore noKeyring;
    noKeyring.answering = false;
    MasterPassword master;
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    int mixed = 0;
    int lastSave = 0;
    while (runs < 300 && clock.elapsed() < 30000) {
        QProcess child;
        child.start(writer, {file});
        ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(15000));
        child.kill();
        child.waitForFinished(10000);
        ++runs;
        UserStore store(file);
        // The passwords are sealed with the writer's master password.
        if (!master.unlocked()) {
            ASSERT_TRUE(master.unlock(store, "stress"));
        }
        ServerProfileStore profiles(store, noKeyring, master);
        profiles.loadProfiles();
        int save = -1;
        mixed += mixedProfiles(profiles, save);
        EXPECT_GE(save, lastSave) << "run " << runs;
        lastSave = save;
    }
    std::printf("%d runs, %d saves, %d mixed profiles\n", runs, lastSave, mixed);
    EXPECT_EQ(mixed, 0) << "in " << runs << " runs";
    EXPECT_GE(runs, 30);
    EXPECT_GE(lastSave, runs) << "every run saved at least once";

    const QStringList leftovers = QDir(dir.path()).entryList({"userstore.json.*"}, QDir::Files);
    for (const QString& name : leftovers)
        ASSERT_TRUE(ageFile(dir.filePath(name)));
    ASSERT_TRUE(UserStore(file).writeValue("Software", "after", "1"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"userstore.json"})
        << leftovers.size() << " temporary files were left";
}
