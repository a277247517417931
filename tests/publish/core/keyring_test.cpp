/*
 * Runs KeychainSecretStore against a real keyring on a private session bus. It checks that
 * ServerProfileStore and the proxy settings move passwords into that keyring and leave only a
 * marker in the user store. The fixture starts the keyring once for the suite, and each test gets
 * a fresh temporary store. entryOf rebuilds the name of the keyring entry that a profile's marker
 * points to.
 */
#include "platform/UserStore.h"
#include "platform/keychain/KeychainSecretStore.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/ServerProfileStore.h"
#include "support/PrivateKeyring.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// GNOME's keyring on a private session bus, for the whole executable: the libraries behind
// QtKeychain keep their bus connection for the life of the process, so the keyring comes
// first and goes last.
class Keyring : public ::testing::Test {
protected:
    // A failed start is recorded rather than asserted here, so every test reports it through SetUp
    // along with the keyring's error text.
    static void SetUpTestSuite()
    {
        keyring = std::make_unique<testsupport::PrivateKeyring>();
        started = keyring->start();
    }
    static void TearDownTestSuite() { keyring.reset(); }
    void SetUp() override { ASSERT_TRUE(started) << keyring->error().toStdString(); }

    static inline std::unique_ptr<testsupport::PrivateKeyring> keyring;
    static inline bool started = false;
    KeychainSecretStore secrets{"Tickerine test", 20000};
    QTemporaryDir dir;
    UserStore store{dir.path() + "/store.json"};
};

// The entry name is "site:", the case-folded profile key, '#', then the marker's text after its
// first ':'. The marker is read back from the store, so the test need not know how that suffix is
// made.
QString entryOf(UserStore& store, const QString& subKey)
{
    const QString value =
        store.readValue(QLatin1String(ProfilesKey) + '\\' + subKey, "Password").value_or("");
    return "site:" + subKey.toCaseFolded() + '#' + value.section(':', 1);
}

} // namespace

TEST_F(Keyring, KeepsReadsAndRemovesSecrets)
{
    EXPECT_TRUE(secrets.available());
    EXPECT_FALSE(secrets.read("absent").has_value());
    ASSERT_TRUE(secrets.write("site:a#1", QString::fromUtf8("pä55 wörd")));
    EXPECT_EQ(secrets.read("site:a#1"), QString::fromUtf8("pä55 wörd"));
    // Writing to an existing name replaces its secret rather than adding a second entry.
    ASSERT_TRUE(secrets.write("site:a#1", "second"));
    EXPECT_EQ(secrets.read("site:a#1"), "second");
    EXPECT_TRUE(secrets.remove("site:a#1"));
    EXPECT_FALSE(secrets.read("site:a#1").has_value());
    // Removing an entry that is already gone still reports success.
    EXPECT_TRUE(secrets.remove("site:a#1"));
    // The file in the private keyring's folder shows that the secrets went to the test's keyring,
    // not to the user's own.
    EXPECT_TRUE(QFile::exists(keyring->keyringFolder() + "/login.keyring")) << "the private keyring took it";
}

// A store of the current release (scrambled password) keeps working; the next save moves the
// password into the keyring and leaves only a marker in the file; rename and delete take the
// keyring entry along.
TEST_F(Keyring, ProfilePasswordsMoveIntoTheKeyring)
{
    const QString key = QLatin1String(ProfilesKey) + "\\Old";
    ASSERT_TRUE(store.writeValue(key, "ItemName", "Old"));
    ASSERT_TRUE(store.writeValue(key, "SavePassword", "1"));
    ASSERT_TRUE(store.writeValue(key, "Password", scramblePassword("legacy")));
    ServerProfileStore profiles(store, secrets);
    profiles.loadProfiles();
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_EQ(profiles.at(0).Password, "legacy");
    ASSERT_TRUE(profiles.saveProfiles());
    EXPECT_TRUE(isKeyringMarker(*store.readValue(key, "Password")));
    // The scrambled form's first eight characters must no longer appear anywhere in the file, not
    // just under the Password value.
    EXPECT_FALSE(
        testsupport::readFile(store.filePath()).contains(scramblePassword("legacy").left(8).toUtf8()));
    const QString oldEntry = entryOf(store, "Old");
    EXPECT_EQ(secrets.read(oldEntry), "legacy");

    ServerProfileStore again(store, secrets);
    again.loadProfiles();
    EXPECT_EQ(again.at(0).Password, "legacy");
    // Renaming and saving moves the entry: the old name's entry is gone, and the new name's entry
    // holds the same password.
    again.at(0).ItemName = "New";
    ASSERT_TRUE(again.saveProfiles());
    EXPECT_EQ(store.subKeyNames(ProfilesKey), QStringList{"New"});
    EXPECT_FALSE(secrets.read(oldEntry).has_value());
    const QString newEntry = entryOf(store, "New");
    EXPECT_EQ(secrets.read(newEntry), "legacy");

    // eraseProfileKey runs before removeAt, while index 0 still names the profile, so the
    // profile's keyring entry is removed together with its key.
    again.eraseProfileKey(0);
    again.removeAt(0);
    EXPECT_FALSE(secrets.read(newEntry).has_value());
}

TEST_F(Keyring, TheProxyPasswordGoesThereToo)
{
    proxySettings() = ProxySettings{"proxy.example", "me", "pr0xy", "8080", "Socks5"};
    ASSERT_TRUE(saveProxySettings(store, secrets));
    const QString stored = store.readValue(ProxyKey, "proxypassword").value_or("");
    EXPECT_TRUE(isKeyringMarker(stored));
    // The proxy's entry is named "proxy#" followed by the marker's text after its first ':', in
    // the same pattern as site entries.
    EXPECT_EQ(secrets.read("proxy#" + stored.section(':', 1)), "pr0xy");
    proxySettings() = {};
    ASSERT_TRUE(loadProxySettings(store, secrets));
    EXPECT_EQ(proxySettings().password, "pr0xy");
}
