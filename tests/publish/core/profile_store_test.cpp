#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ServerProfileStore.h"
#include "support/FakeSecretStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QString Key = QLatin1String(ProfilesKey);

struct StoreFixture : ::testing::Test {
    QTemporaryDir dir;
    UserStore store{dir.path() + "/store.json"};

    void put(const QString& sub, const QList<std::pair<QString, QString>>& values)
    {
        for (const auto& [name, value] : values)
            ASSERT_TRUE(store.writeValue(Key + '\\' + sub, name, value));
    }
    std::optional<QString> value(const QString& sub, const QString& name)
    {
        return store.readValue(Key + '\\' + sub, name);
    }
    std::unique_ptr<ServerProfileStore> loaded()
    {
        auto profiles = std::make_unique<ServerProfileStore>(store);
        profiles->loadProfiles();
        return profiles;
    }
};

} // namespace

TEST_F(StoreFixture, ReadsDefaultsNamesAndFlagsAsStored)
{
    put("a", {{"HostName", "ftp.a.example"}});
    put("b", {{"HostName", "ftp.b.example"}, {"ItemName", ""}});
    put("c", {{"ItemName", "Site C"}, {"port", "2121"}, {"Timeout", "30"}, {"Protocol", "3"}});
    put("d", {{"ItemName", "flags"},
              {"Anonymous", "true"},
              {"PassiveMode", "yes"},
              {"SavePassword", "01"},
              {"Secure", "1"},
              {"UseNoop", "1"}});
    ServerProfileStore profiles(store);
    profiles.loadProfiles();
    ASSERT_EQ(profiles.count(), 4);
    EXPECT_EQ(profiles.at(0).ItemName, "ftp.a.example"); // absent name: the host
    EXPECT_EQ(profiles.at(1).ItemName, "");              // empty name stays empty
    EXPECT_EQ(profiles.at(0).Port, 21);
    EXPECT_EQ(profiles.at(0).Timeout, 60);
    EXPECT_EQ(profiles.at(0).Protocol, 0);
    EXPECT_FALSE(profiles.at(0).PassiveMode); // absent reads as false, unlike a new profile
    EXPECT_EQ(profiles.at(2).Port, 2121);     // written "Port", asked as "port"
    EXPECT_EQ(profiles.at(2).Timeout, 30);
    EXPECT_EQ(profiles.at(2).Protocol, 3);
    const ServerProfileData& f = profiles.at(3);
    EXPECT_FALSE(f.Anonymous);
    EXPECT_FALSE(f.PassiveMode);
    EXPECT_FALSE(f.SavePassword);
    EXPECT_TRUE(f.Secure);
    EXPECT_TRUE(f.UseNoop);
}

// With the master password given (no keyring answers here), a saved password reads back; an
// unsaved one clears what the store held.
TEST_F(StoreFixture, SavesPasswordsOnlyWhenAsked)
{
    testsupport::FakeSecretStore noKeyring;
    noKeyring.answering = false;
    MasterPassword master;
    ASSERT_TRUE(master.set(store, "master"));
    ServerProfileStore profiles(store, noKeyring, master);
    auto kept = std::make_unique<ServerProfileData>();
    kept->ItemName = "Kept";
    kept->Password = "s3cret";
    kept->SavePassword = true;
    profiles.append(std::move(kept));
    auto dropped = std::make_unique<ServerProfileData>();
    dropped->ItemName = "Dropped";
    dropped->Password = "other";
    profiles.append(std::move(dropped));
    put("Dropped", {{"Password", "an old scrambled one"}});
    ASSERT_TRUE(profiles.saveProfiles());

    EXPECT_NE(value("Kept", "Password"), "s3cret");
    EXPECT_EQ(value("Dropped", "Password"), "");
    EXPECT_EQ(value("Kept", "Port"), "0");
    EXPECT_EQ(value("Kept", "PassiveMode"), "1");
    ServerProfileStore again(store, noKeyring, master);
    again.loadProfiles();
    EXPECT_EQ(again.find("Kept")->Password, "s3cret");
    EXPECT_EQ(again.find("Dropped")->Password, "");
}

TEST_F(StoreFixture, KeepsBookmarksUpToTheFirstGap)
{
    put("full", {{"ItemName", "full"}, {"Bookmark 0", "/a"}, {"Bookmark 1", "/b"}, {"Bookmark 2", "/c"}});
    put("gap", {{"ItemName", "gap"}, {"Bookmark 0", "/x"}, {"Bookmark 2", "/z"}});
    const auto loadedProfiles = loaded();
    ServerProfileStore& profiles = *loadedProfiles;
    EXPECT_EQ(profiles.find("full")->Bookmarks, QStringList({"/a", "/b", "/c"}));
    EXPECT_EQ(profiles.find("gap")->Bookmarks, QStringList({"/x"}));
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_EQ(value("full", "Bookmark 2"), "/c");
    EXPECT_EQ(value("gap", "Bookmark 0"), "/x");
    EXPECT_FALSE(value("gap", "Bookmark 1"));
    EXPECT_EQ(value("gap", "Bookmark 2"), "/z"); // beyond the gap: left alone
}

TEST_F(StoreFixture, UnnamedProfilesLiveUnderTheirOwnUntitledKey)
{
    ServerProfileStore profiles(store);
    for (const char* name : {"A", "", "B"}) {
        auto p = std::make_unique<ServerProfileData>();
        p->ItemName = name;
        p->HostName = QString("host-") + name;
        profiles.append(std::move(p));
    }
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_EQ(value("Untitled 1", "ItemName"), "");
    EXPECT_EQ(loaded()->at(2).ItemName, ""); // "Untitled 1" sorts after "B"

    profiles.eraseProfileKey(1);
    profiles.eraseProfileKey(QString());
    EXPECT_TRUE(store.keyExists(Key));
    EXPECT_EQ(store.subKeyNames(Key), QStringList({"A", "B"}));
}

TEST_F(StoreFixture, RefusesNamesThatWouldShareOrNestKeys)
{
    ServerProfileStore profiles(store);
    auto p = std::make_unique<ServerProfileData>();
    p->ItemName = "My Site";
    profiles.append(std::move(p));
    EXPECT_TRUE(profiles.profileExists("My Site"));
    EXPECT_FALSE(profiles.profileExists("my site"));
    EXPECT_EQ(profiles.nameProblem("My Site", -1), SiteExistsMessage);
    EXPECT_EQ(profiles.nameProblem("My Site", 0), SiteExistsMessage); // confirming the unchanged name
    EXPECT_EQ(profiles.nameProblem("MY SITE", -1), SiteExistsMessage);
    EXPECT_EQ(profiles.nameProblem("MY SITE", 0), ""); // its own name in other case
    EXPECT_FALSE(profiles.nameProblem("Sites\\Other", -1).isEmpty());
    EXPECT_EQ(profiles.nameProblem("Other Site", -1), "");
}

namespace {

std::unique_ptr<ServerProfileData> profile(const QString& name, const QString& password, bool save = true)
{
    auto p = std::make_unique<ServerProfileData>();
    p->ItemName = name;
    p->HostName = "ftp." + name + ".example";
    p->Password = password;
    p->SavePassword = save;
    return p;
}

} // namespace

// Where a keyring answers, the store keeps only a marker and the keyring the password, one
// entry per profile; a password the current release scrambled is read and moved there at the
// next save; renaming and deleting take the keyring entry along.
TEST_F(StoreFixture, PasswordsLiveInTheKeyringWhereOneAnswers)
{
    testsupport::FakeSecretStore keyring;
    put("Old", {{"ItemName", "Old"}, {"SavePassword", "1"}, {"Password", scramblePassword("legacy")}});
    ServerProfileStore profiles(store, keyring);
    profiles.loadProfiles();
    EXPECT_EQ(profiles.find("Old")->Password, "legacy");
    profiles.append(profile("New", "fresh"));
    profiles.append(profile("NoSave", "typed", false));
    ASSERT_TRUE(profiles.saveProfiles());

    EXPECT_TRUE(isKeyringMarker(*value("Old", "Password")));
    EXPECT_TRUE(isKeyringMarker(*value("New", "Password")));
    EXPECT_EQ(value("NoSave", "Password"), "");
    const QByteArray file = testsupport::readFile(store.filePath());
    EXPECT_FALSE(file.contains("legacy") || file.contains("fresh") || file.contains("typed"));
    EXPECT_EQ(keyring.entries.values(), (QStringList{"fresh", "legacy"}));
    EXPECT_TRUE(keyring.entries.firstKey().startsWith("site:new#"));

    ServerProfileStore again(store, keyring);
    again.loadProfiles();
    EXPECT_EQ(again.find("Old")->Password, "legacy");
    EXPECT_EQ(again.find("New")->Password, "fresh");
    const auto unchanged = keyring.entries;
    ASSERT_TRUE(again.saveProfiles());
    EXPECT_EQ(keyring.entries, unchanged) << "an unchanged password keeps its entry";

    again.find("New")->ItemName = "Renamed";
    again.find("Old")->Password = "changed";
    const int replacements = store.fileReplacements();
    ASSERT_TRUE(again.saveProfiles());
    EXPECT_EQ(store.fileReplacements() - replacements, 1) << "a rename is one change of the store";
    EXPECT_EQ(store.subKeyNames(Key), (QStringList{"NoSave", "Old", "Renamed"}));
    ASSERT_EQ(keyring.entries.size(), 2);
    EXPECT_TRUE(keyring.entries.firstKey().startsWith("site:old#"));
    EXPECT_EQ(keyring.entries.first(), "changed");
    EXPECT_TRUE(keyring.entries.lastKey().startsWith("site:renamed#"));
    EXPECT_EQ(keyring.entries.last(), "fresh");

    for (int i = 0; i < again.count(); ++i)
        if (again.at(i).ItemName == "Old")
            again.eraseProfileKey(i);
    EXPECT_EQ(store.subKeyNames(Key), (QStringList{"NoSave", "Renamed"}));
    EXPECT_EQ(keyring.entries.keys().size(), 1);
    EXPECT_EQ(loaded()->count(), 2);
}

// Where no keyring answers and no master password was given, the store keeps no password at
// all: neither the plain text nor anything that unscrambles to it. A profile whose keyring
// entry cannot be read now keeps its marker, so the password is not lost by a save.
TEST_F(StoreFixture, WithoutAKeyringNoPasswordIsKept)
{
    testsupport::FakeSecretStore keyring;
    keyring.answering = false;
    MasterPassword notGiven;
    put("Locked", {{"ItemName", "Locked"}, {"SavePassword", "1"}, {"Password", "*keyring*:abc"}});
    ServerProfileStore profiles(store, keyring, notGiven);
    profiles.loadProfiles();
    EXPECT_FALSE(profiles.keyringAvailable());
    EXPECT_EQ(profiles.find("Locked")->Password, "");
    profiles.append(profile("Kept", "s3cret"));
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_EQ(value("Locked", "Password"), "*keyring*:abc");
    EXPECT_NE(value("Kept", "Password"), "s3cret");
    EXPECT_EQ(value("Kept", "Password"), "");
    EXPECT_EQ(value("Kept", "SavePassword"), "1") << "the choice stays; the password is asked for";
    EXPECT_EQ(profiles.find("Kept")->Password, "s3cret") << "kept in memory for this run";
    EXPECT_FALSE(testsupport::readFile(store.filePath()).contains("s3cret"));
}

// A password an earlier release scrambled with the program's fixed key is read once and moved
// by the next save: into the keyring where one answers, sealed with the master password where
// that was given, else dropped. The file then holds neither the plain text nor the scrambled
// form, and nothing that unscrambles.
TEST_F(StoreFixture, ScrambledPasswordsAreMovedOnceAndRemoved)
{
    enum Where { Keyring, Master, Dropped };
    for (const Where where : {Keyring, Master, Dropped}) {
        SCOPED_TRACE(int(where));
        QTemporaryDir caseDir;
        UserStore caseStore(caseDir.path() + "/store.json");
        const QString scrambled = scramblePassword("legacy-pw");
        const QString subKey = Key + "\\Old";
        ASSERT_TRUE(caseStore.writeValue(subKey, "ItemName", "Old"));
        ASSERT_TRUE(caseStore.writeValue(subKey, "SavePassword", "1"));
        ASSERT_TRUE(caseStore.writeValue(subKey, "Password", scrambled));
        testsupport::FakeSecretStore keyring;
        keyring.answering = where == Keyring;
        MasterPassword master;
        if (where == Master) {
            ASSERT_TRUE(master.set(caseStore, "master"));
        }

        ServerProfileStore profiles(caseStore, keyring, master);
        profiles.loadProfiles();
        EXPECT_EQ(profiles.scrambledPasswords(), 1);
        EXPECT_EQ(profiles.find("Old")->Password, "legacy-pw") << "still usable in this run";
        ASSERT_TRUE(profiles.saveProfiles());

        const QByteArray file = testsupport::readFile(caseStore.filePath());
        EXPECT_FALSE(file.contains("legacy-pw"));
        EXPECT_FALSE(file.contains(scrambled.left(12).toLatin1()));
        const QString stored = caseStore.readValue(subKey, "Password").value_or("?");
        EXPECT_EQ(unscramblePassword(stored), "");
        EXPECT_EQ(isKeyringMarker(stored), where == Keyring);
        EXPECT_EQ(isSealedValue(stored), where == Master);
        EXPECT_EQ(stored.isEmpty(), where == Dropped);

        MasterPassword nextRun;
        if (where == Master) {
            ASSERT_TRUE(nextRun.unlock(caseStore, "master"));
        }
        ServerProfileStore again(caseStore, keyring, nextRun);
        again.loadProfiles();
        EXPECT_EQ(again.scrambledPasswords(), 0) << "moved once";
        EXPECT_EQ(again.find("Old")->Password, where == Dropped ? "" : "legacy-pw");
    }
}

// Sealed passwords wait for the master password: without it they read empty and a save keeps
// them as they are; once it is given they open; a wrong master password opens nothing.
TEST_F(StoreFixture, SealedPasswordsOpenOnlyWithTheMasterPassword)
{
    testsupport::FakeSecretStore noKeyring;
    noKeyring.answering = false;
    {
        MasterPassword master;
        ASSERT_TRUE(master.set(store, "right one"));
        ServerProfileStore profiles(store, noKeyring, master);
        profiles.append(profile("Site", "p4ss"));
        ASSERT_TRUE(profiles.saveProfiles());
    }
    const QString sealed = *value("Site", "Password");
    EXPECT_TRUE(isSealedValue(sealed));

    MasterPassword master;
    EXPECT_FALSE(master.unlock(store, "wrong one"));
    EXPECT_FALSE(master.unlocked());
    ServerProfileStore profiles(store, noKeyring, master);
    profiles.loadProfiles();
    EXPECT_EQ(profiles.lockedPasswords(), 1);
    EXPECT_EQ(profiles.find("Site")->Password, "");
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_EQ(value("Site", "Password"), sealed) << "a save without the master password keeps it";

    ASSERT_TRUE(master.unlock(store, "right one"));
    profiles.openSealedPasswords();
    EXPECT_EQ(profiles.lockedPasswords(), 0);
    EXPECT_EQ(profiles.find("Site")->Password, "p4ss");
    profiles.find("Site")->ItemName = "Renamed";
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_EQ(value("Renamed", "Password"), sealed) << "an unchanged password keeps its sealed value";
    profiles.find("Renamed")->Password = "n3w";
    ASSERT_TRUE(profiles.saveProfiles());
    const QString resealed = *value("Renamed", "Password");
    EXPECT_TRUE(isSealedValue(resealed));
    EXPECT_NE(resealed, sealed);
    EXPECT_FALSE(testsupport::readFile(store.filePath()).contains("n3w"));
}

// Another running copy saved a profile: the next load shows it.
TEST_F(StoreFixture, LoadingReadsWhatAnotherCopySaved)
{
    ASSERT_EQ(loaded()->count(), 0);
    UserStore other(store.filePath());
    ServerProfileStore elsewhere(other);
    elsewhere.append(profile("Elsewhere", ""));
    ASSERT_TRUE(elsewhere.saveProfiles());
    EXPECT_NE(loaded()->find("Elsewhere"), nullptr);
}

// An unnamed profile read from "Untitled 1" sits at position 0: deleting it erases the key it
// came from, so it does not come back at the next load.
TEST_F(StoreFixture, DeletingErasesTheKeyTheProfileWasReadFrom)
{
    put("Untitled 1", {{"ItemName", ""}, {"HostName", "h1"}});
    const auto profiles = loaded();
    ASSERT_EQ(profiles->count(), 1);
    profiles->eraseProfileKey(0);
    profiles->removeAt(0);
    EXPECT_TRUE(store.subKeyNames(Key).isEmpty());
    EXPECT_EQ(loaded()->count(), 0);

    // A profile never saved has no key to erase, whatever "Untitled n" its position names.
    put("Untitled 0", {{"ItemName", ""}, {"HostName", "stored"}});
    ServerProfileStore fresh(store);
    fresh.append(profile("", ""));
    fresh.eraseProfileKey(0);
    EXPECT_EQ(store.subKeyNames(Key), QStringList{"Untitled 0"});
}

TEST(ProfileFlags, OnlyOneIsTrue)
{
    EXPECT_EQ(boolToText(true), "1");
    EXPECT_EQ(boolToText(false), "0");
    for (const char* text : {"true", "yes", "01", " 1", "", "0"})
        EXPECT_FALSE(textToBool(text)) << text;
    EXPECT_TRUE(textToBool("1"));
}
