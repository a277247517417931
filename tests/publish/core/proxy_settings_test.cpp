/*
 * Tests how the global proxy settings are loaded from and saved to a UserStore, using a fake
 * keyring set not to answer. With a master password set, loading an empty store creates the proxy
 * key and clears every field, and a save writes the store once with the password sealed. Without a
 * master password, a scrambled password already in the store is read once and the next save blanks
 * it. A store whose path cannot be created makes both load and save fail.
 */
#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/ServerProfileStore.h"
#include "support/FakeSecretStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// No keyring answers here: with the master password given, the password round-trips sealed.
TEST(ProxySettings, FirstUseMakesTheKeyAndPasswordsRoundTripSealed)
{
    QTemporaryDir dir;
    UserStore store(dir.path() + "/store.json");
    testsupport::FakeSecretStore noKeyring;
    // With the fake keyring silent, the password can only be kept through the master password.
    noKeyring.answering = false;
    MasterPassword master;
    ASSERT_TRUE(master.set(store, "master"));
    // The stale values show that loading replaces every field rather than keeping earlier ones.
    proxySettings() = ProxySettings{"stale", "stale", "stale", "1", "Relay"};
    ASSERT_TRUE(loadProxySettings(store, noKeyring, master));
    EXPECT_TRUE(store.keyExists(ProxyKey));
    EXPECT_EQ(proxySettings().hostName, "");
    EXPECT_EQ(proxySettings().type, "");

    proxySettings() = ProxySettings{"proxy.example", "me", "pa55", "0", ""};
    // Counting whole-file rewrites proves the save changes the store in one write, not once per
    // value.
    const int replacements = store.fileReplacements();
    ASSERT_TRUE(saveProxySettings(store, noKeyring, master));
    EXPECT_EQ(store.fileReplacements() - replacements, 1) << "one change of the store";
    EXPECT_EQ(store.readValue(ProxyKey, "proxyport"), "0");
    EXPECT_EQ(store.readValue(ProxyKey, "proxytype"), "");
    EXPECT_NE(store.readValue(ProxyKey, "proxypassword"), "pa55");
    EXPECT_TRUE(isSealedValue(*store.readValue(ProxyKey, "proxypassword")));
    // Clearing first means the checked password and host can only come from the store.
    proxySettings() = {};
    ASSERT_TRUE(loadProxySettings(store, noKeyring, master));
    EXPECT_EQ(proxySettings().password, "pa55");
    EXPECT_EQ(proxySettings().hostName, "proxy.example");
}

TEST(ProxySettings, AStoreThatCannotBeWrittenFails)
{
    QTemporaryDir dir;
    // The store's file sits where a folder is needed, so no key can be made.
    QFile blocker(dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UserStore store(dir.path() + "/blocked/store.json");
    EXPECT_FALSE(loadProxySettings(store));
    EXPECT_FALSE(saveProxySettings(store));
}

// Without a keyring and a master password the proxy password is not kept; one an earlier
// release scrambled is read once and dropped by the next save, leaving no recoverable form.
TEST(ProxySettings, WithoutKeyringOrMasterPasswordNothingRecoverableIsKept)
{
    QTemporaryDir dir;
    UserStore store(dir.path() + "/store.json");
    testsupport::FakeSecretStore noKeyring;
    noKeyring.answering = false;
    MasterPassword notGiven;
    // The scrambled form goes straight into the store, as an earlier release would have left it.
    const QString scrambled = scramblePassword("old-proxy-pw");
    ASSERT_TRUE(store.writeValue(ProxyKey, "proxypassword", scrambled));
    ASSERT_TRUE(loadProxySettings(store, noKeyring, notGiven));
    EXPECT_TRUE(proxyPasswordScrambled());
    EXPECT_EQ(proxySettings().password, "old-proxy-pw");
    proxySettings().password = "typed-now";
    ASSERT_TRUE(saveProxySettings(store, noKeyring, notGiven));
    EXPECT_EQ(store.readValue(ProxyKey, "proxypassword"), "");
    // The raw file bytes are searched so no plain or scrambled password survives anywhere in the
    // file.
    const QByteArray file = testsupport::readFile(store.filePath());
    for (const QByteArray& secret :
         {QByteArray("old-proxy-pw"), QByteArray("typed-now"), scrambled.left(12).toLatin1()})
        EXPECT_FALSE(file.contains(secret)) << secret.constData();
    // After the save the scrambled flag is gone and the password is empty.
    ASSERT_TRUE(loadProxySettings(store, noKeyring, notGiven));
    EXPECT_FALSE(proxyPasswordScrambled());
    EXPECT_EQ(proxySettings().password, "");
}
