#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// The store keeps the key's parameters and a check text, never the password; the next run
// unlocks with the right password only, and a second master password is refused, since what
// the first one sealed would no longer open.
TEST(MasterPasswordTest, RoundTripsAndRefusesAWrongPassword)
{
    QTemporaryDir dir;
    UserStore store(dir.path() + "/store.json");
    EXPECT_FALSE(MasterPassword::isSet(store));
    MasterPassword first;
    EXPECT_FALSE(first.unlock(store, "anything")) << "none is set";
    EXPECT_FALSE(first.set(store, ""));
    ASSERT_TRUE(first.set(store, QString::fromUtf8("Müde Katze 7")));
    EXPECT_TRUE(first.unlocked());
    EXPECT_TRUE(MasterPassword::isSet(store));
    const QString key = QLatin1String(MasterPasswordKey);
    EXPECT_EQ(store.readValue(key, "algorithm"), "argon2id13");
    EXPECT_EQ(QByteArray::fromBase64(store.readValue(key, "salt")->toLatin1()).size(), 16);
    EXPECT_GT(store.readValue(key, "opslimit")->toULongLong(), 0u);
    EXPECT_GT(store.readValue(key, "memlimit")->toULongLong(), 0u);
    EXPECT_FALSE(testsupport::readFile(store.filePath()).contains("Katze"));
    const QString sealed = first.key()->seal("site password");
    EXPECT_FALSE(sealed.contains("site password"));
    EXPECT_FALSE(first.set(store, "another"));

    UserStore nextRun(store.filePath());
    for (const char* wrong : {"müde katze 7", "Müde Katze", ""}) {
        MasterPassword master;
        EXPECT_FALSE(master.unlock(nextRun, QString::fromUtf8(wrong))) << wrong;
        EXPECT_EQ(master.key(), nullptr);
    }
    MasterPassword master;
    ASSERT_TRUE(master.unlock(nextRun, QString::fromUtf8("Müde Katze 7")));
    EXPECT_EQ(master.key()->open(sealed), "site password");
    QString tampered = sealed;
    tampered[30] = tampered[30] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(master.key()->open(tampered).has_value());
    EXPECT_FALSE(master.key()->open("not base64 !!").has_value());
}
