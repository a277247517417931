#include "platform/SafeWrite.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool age(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                            QFileDevice::FileModificationTime);
}

} // namespace

// Temporary files that killed writers left beside a target go at the next write of that target,
// once older than a running writer's could be; everything else in the folder stays.
TEST(SafeWrite, RemovesStaleTemporariesOfItsTargetOnly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("userstore.json");
    struct Case {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {"userstore.json.tmp-Ab12Cd", 3600, true}, // a killed writer's
        {"userstore.json.QwErTy", 3600, true},     // an earlier release's
        {"userstore.json.tmp-Zz99Yy", 0, false},   // a writer at work now
        {"userstore.json.backup", 3600, false},    // the user's own file
        {"userstore.json.tmp-short", 3600, false}, {"userstore.jsonQwErTy", 3600, false},
        {"other.json.tmp-Ab12Cd", 3600, false}, // another target's
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(dir.filePath(c.name), "left"));
        ASSERT_TRUE(age(dir.filePath(c.name), c.ageSeconds));
    }
    QString reason;
    ASSERT_TRUE(SaveFileAtomically(target, "new", &reason)) << reason.toStdString();
    EXPECT_EQ(testsupport::readFile(target), "new");
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name;
}

// The streamed writer leaves the target untouched and no temporary file when it is not
// committed, and keeps the permissions of the file it replaces.
TEST(SafeWrite, UncommittedWriteLeavesNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("news.txt");
    ASSERT_TRUE(testsupport::writeFile(target, "old"));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.write("half"), 4);
    }
    EXPECT_EQ(testsupport::readFile(target), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"news.txt"});

    AtomicFile file(target);
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write("whole"), 5);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(testsupport::readFile(target), "whole");
    EXPECT_EQ(QFile::permissions(target) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"news.txt"});
}
