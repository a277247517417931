/*
 * Tests UserStore, a tree of backslash-separated keys holding named string values and saved to one
 * JSON file. Key and value names match without regard to case but keep their first spelling. Each
 * change is saved at once unless a Batch holds it until commit, and a failed save leaves both the
 * file and what reads return as they were. Every fixture test gets a fresh temporary folder, and
 * its cfg subfolder is not made beforehand, so the first write must create it.
 */
#include "platform/UserStore.h"

#include "support/Privileges.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString profiles = "Software\\Velmora Software\\Internet\\Profiles";

class UserStoreTest : public ::testing::Test {
protected:
    // QTemporaryDir deletes its folder and everything in it when the fixture is destroyed, so no
    // store file carries over from one test to the next.
    QTemporaryDir dir;
    QString file() const { return dir.path() + "/cfg/userstore.json"; }
};

TEST_F(UserStoreTest, NamesIgnoreCaseAndKeepFirstSpelling)
{
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\My Site", "Port", "21"));
    // Every segment of the path and the value name are spelled in other cases here, yet the lookup
    // still finds the value.
    EXPECT_EQ(store.readValue("software\\VELMORA SOFTWARE\\internet\\profiles\\my site", "port"), "21");
    // This write, in upper case, replaces the existing value instead of adding a second one, as
    // the listings below check.
    ASSERT_TRUE(store.writeValue(profiles + "\\MY SITE", "PORT", "2121"));
    EXPECT_EQ(store.valueNames(profiles + "\\my site"), QStringList{"Port"});
    EXPECT_EQ(store.subKeyNames(profiles), QStringList{"My Site"});
    EXPECT_EQ(store.readValue(profiles + "\\My Site", "Port"), "2121");
    // A missing value and a missing key both give an empty optional, not an empty string.
    EXPECT_FALSE(store.readValue(profiles + "\\My Site", "Missing").has_value());
    EXPECT_FALSE(store.readValue(profiles + "\\Nobody", "Port").has_value());
}

TEST_F(UserStoreTest, SubKeysListSortedWithoutCase)
{
    UserStore store(file());
    for (const char* name : {"beta", "Alpha", "gamma", "Delta"})
        ASSERT_TRUE(store.openKey(profiles + "\\" + name, true));
    // The order ignores case: plain byte order would give Alpha, Delta, beta, gamma instead.
    EXPECT_EQ(store.subKeyNames(profiles), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
}

TEST_F(UserStoreTest, ChangesReachTheFileAndSurviveReopening)
{
    {
        UserStore store(file());
        // Without create, opening a key that was never written fails; with create, it makes the
        // key.
        EXPECT_FALSE(store.openKey(profiles, false));
        EXPECT_TRUE(store.openKey(profiles, true));
        ASSERT_TRUE(store.writeValue(profiles + "\\A", "HostName", "ftp.example.com"));
        ASSERT_TRUE(store.writeValue(profiles + "\\A", "0", "bookmark"));
        // Non-ASCII letters, quotes and a backslash must come back unchanged after going through
        // the JSON file.
        ASSERT_TRUE(store.writeValue(profiles + "\\B", "HostName", QString::fromUtf8("ünï \"quoted\"\\")));
        ASSERT_TRUE(store.deleteValue(profiles + "\\A", "0"));
        // A second delete of the same value reports false, while deleteKey below reports true even
        // for a key that never existed.
        EXPECT_FALSE(store.deleteValue(profiles + "\\A", "0"));
        // The lower-case name still deletes key A.
        ASSERT_TRUE(store.deleteKey(profiles + "\\a"));
        EXPECT_TRUE(store.deleteKey(profiles + "\\never"));
    }
    UserStore again(file());
    EXPECT_TRUE(again.keyExists(profiles));
    EXPECT_EQ(again.subKeyNames(profiles), QStringList{"B"});
    EXPECT_EQ(again.readValue(profiles + "\\B", "hostname"), QString::fromUtf8("ünï \"quoted\"\\"));
    // The saved file must carry no read bit for group or others.
    EXPECT_EQ(QFile(file()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST_F(UserStoreTest, DeleteKeyTakesEverythingBelow)
{
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\A\\Deep", "x", "1"));
    // Deleting a key removes all of its subkeys and values, but its parent stays.
    ASSERT_TRUE(store.deleteKey("Software\\Velmora Software\\Internet"));
    EXPECT_FALSE(store.keyExists(profiles));
    EXPECT_TRUE(store.keyExists("Software\\Velmora Software"));
    EXPECT_FALSE(store.deleteKey("")) << "the root cannot go";
}

TEST_F(UserStoreTest, FailedSaveLeavesFileAndMemoryAsTheyWere)
{
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "21"));
    const QByteArray before = testsupport::readFile(file());

    // The atomic save writes a temporary file beside the store, so a read-only folder stops it
    // (root included, while it obeys the permission bits).
    QFile::setPermissions(dir.path() + "/cfg", QFile::ReadOwner | QFile::ExeOwner);
    // Held in an optional so it can be ended before the folder's permissions are put back.
    std::optional<testsupport::ObeyFilePermissions> obey(std::in_place);
    // AT_EACCESS checks with the effective user's rights; if writing into the folder is still
    // allowed, the test cannot make the save fail and skips.
    if (::faccessat(AT_FDCWD, QFile::encodeName(dir.path() + "/cfg").constData(), W_OK, AT_EACCESS) == 0) {
        QFile::setPermissions(dir.path() + "/cfg", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    // Each kind of change, whether a value write, a key creation or a key deletion, must report
    // failure once its save cannot happen.
    EXPECT_FALSE(store.writeValue(profiles + "\\A", "Port", "99"));
    EXPECT_FALSE(store.openKey("Software\\Velmora Software\\Internet\\Proxy", true));
    EXPECT_FALSE(store.deleteKey(profiles + "\\A"));
    obey.reset();
    QFile::setPermissions(dir.path() + "/cfg", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Memory still holds the last saved state, and the file's bytes are the ones read before the
    // failed saves.
    EXPECT_EQ(store.readValue(profiles + "\\A", "Port"), "21");
    EXPECT_FALSE(store.keyExists("Software\\Velmora Software\\Internet\\Proxy"));
    EXPECT_EQ(testsupport::readFile(file()), before);
}

TEST_F(UserStoreTest, FailedCommitKeepsMemoryAsItWas)
{
    // Works for every user, root included: a folder now stands where the file was, so the
    // final rename of the atomic save fails.
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "21"));
    ASSERT_TRUE(QFile::remove(file()));
    // A folder with a child in it now stands at the file's path, so replacing it with the new file
    // fails.
    ASSERT_TRUE(QDir().mkpath(file() + "/blocker"));
    EXPECT_FALSE(store.writeValue(profiles + "\\A", "Port", "99"));
    EXPECT_FALSE(store.writeValue(profiles + "\\B", "Port", "1"));
    EXPECT_EQ(store.readValue(profiles + "\\A", "Port"), "21");
    EXPECT_EQ(store.subKeyNames(profiles), QStringList{"A"});
    // Only regular files are listed, so the blocker folder does not count; an empty list means no
    // temporary file was left behind.
    EXPECT_EQ(QDir(dir.path() + "/cfg").entryList(QDir::Files), QStringList()) << "no temporary file left";
}

TEST_F(UserStoreTest, FolderThatCannotBeMadeFailsTheWrite)
{
    // Works for every user: a file stands where the store's folder should be.
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/cfg", "not a folder"));
    UserStore store(file());
    EXPECT_FALSE(store.writeValue(profiles, "Port", "21"));
    // The failed write must not leave the key in memory either.
    EXPECT_FALSE(store.keyExists(profiles));
}

TEST_F(UserStoreTest, CorruptStoreIsNeverOverwritten)
{
    const QByteArray junk = "{ this is not the store";
    // One content is not JSON at all; the other is valid JSON with the store's format tag but a
    // root whose keys is a number.
    for (const QByteArray& content :
         {junk, QByteArray(R"({"format":"tickerine-userstore","root":{"keys":1}})")}) {
        ASSERT_TRUE(testsupport::writeFile(file(), content));
        UserStore store(file());
        EXPECT_FALSE(store.openKey(profiles, true));
        EXPECT_FALSE(store.writeValue(profiles, "Port", "21"));
        EXPECT_TRUE(store.subKeyNames("Software").isEmpty());
        // The unreadable store is left byte for byte as it was.
        EXPECT_EQ(testsupport::readFile(file()), content);
    }
}

TEST_F(UserStoreTest, ReloadSeesAnotherWriter)
{
    UserStore first(file());
    UserStore second(file());
    ASSERT_TRUE(second.writeValue(profiles, "HostName", "h"));
    // Each UserStore keeps its own copy in memory, so the first does not see the second's save
    // until it reloads.
    EXPECT_FALSE(first.readValue(profiles, "HostName").has_value());
    ASSERT_TRUE(first.reload());
    EXPECT_EQ(first.readValue(profiles, "HostName"), "h");

    // A write reads in what another writer saved instead of throwing it away.
    ASSERT_TRUE(second.writeValue(profiles, "Port", "21"));
    // This write must keep Port, which the second store saved after the first one's reload.
    ASSERT_TRUE(first.writeValue(profiles, "Username", "u"));
    EXPECT_EQ(UserStore(file()).valueNames(profiles), (QStringList{"HostName", "Port", "Username"}));
}

// A batch reaches the file once, at its commit, with all its changes; one that ends without
// commit (or whose inner batch was abandoned) changes neither the file nor what reads see.
TEST_F(UserStoreTest, BatchIsOneReplacementOrNone)
{
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "21"));
    const QByteArray before = testsupport::readFile(file());
    {
        // Until commit, changes are made only in memory; reads see them, but the file does not
        // change.
        UserStore::Batch batch(store);
        ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "2121"));
        ASSERT_TRUE(store.deleteKey(profiles + "\\A"));
        ASSERT_TRUE(store.writeValue(profiles + "\\B", "HostName", "b"));
        EXPECT_EQ(store.subKeyNames(profiles), QStringList{"B"}) << "reads see the batch";
        EXPECT_EQ(testsupport::readFile(file()), before) << "nothing written before the commit";
        // Reload is refused while a batch is open, because it would drop the batch's changes.
        EXPECT_FALSE(store.reload()) << "a reload would lose the batch";
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(UserStore(file()).subKeyNames(profiles), QStringList{"B"});

    const QByteArray committed = testsupport::readFile(file());
    for (bool innerCommits : {false, true}) {
        {
            UserStore::Batch outer(store);
            ASSERT_TRUE(store.writeValue(profiles + "\\C", "HostName", "c"));
            {
                UserStore::Batch inner(store);
                ASSERT_TRUE(store.writeValue(profiles + "\\D", "HostName", "d"));
                if (innerCommits) {
                    // The inner commit reports true but writes nothing; only the outer commit
                    // writes.
                    EXPECT_TRUE(inner.commit()) << "only the outer commit writes";
                }
            }
            EXPECT_EQ(testsupport::readFile(file()), committed);
            // An inner batch ended without commit makes the outer commit fail, so neither C nor D
            // is kept.
            EXPECT_EQ(outer.commit(), innerCommits) << "an abandoned inner batch abandons all";
        }
        const QStringList expected = innerCommits ? QStringList{"B", "C", "D"} : QStringList{"B"};
        EXPECT_EQ(store.subKeyNames(profiles), expected);
        EXPECT_EQ(UserStore(file()).subKeyNames(profiles), expected);
    }
}

TEST_F(UserStoreTest, FailedBatchCommitKeepsMemoryAsItWas)
{
    UserStore store(file());
    ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "21"));
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_TRUE(QDir().mkpath(file() + "/blocker"));
    UserStore::Batch batch(store);
    ASSERT_TRUE(store.writeValue(profiles + "\\A", "Port", "99"));
    ASSERT_TRUE(store.writeValue(profiles + "\\B", "Port", "1"));
    // The save fails because of the blocker folder, so both changes made in the batch are undone
    // in memory.
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(store.readValue(profiles + "\\A", "Port"), "21");
    EXPECT_EQ(store.subKeyNames(profiles), QStringList{"A"});
}

TEST_F(UserStoreTest, InstanceFollowsConfigHomeUnlessRedirected)
{
    // By default the shared instance's file sits under XDG_CONFIG_HOME.
    const QString standard = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora Software/userstore.json";
    EXPECT_EQ(UserStore::instance().filePath(), standard);
    UserStore::setInstanceFile(file());
    EXPECT_EQ(UserStore::instance().filePath(), file());
    EXPECT_TRUE(UserStore::instance().writeValue(profiles, "x", "y"));
    EXPECT_TRUE(QFile::exists(file()));
    // Puts the process-wide instance back on its default file so that later tests see the standard
    // path.
    UserStore::setInstanceFile(standard);
}

} // namespace
