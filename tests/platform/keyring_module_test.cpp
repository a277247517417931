#include "platform/SecretStore.h"
#include "platform/keychain/KeychainSecretStore.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

bool mapped(const char* name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The keyring's libraries load with its module on the first question to the keyring, found
// where the program's modules lie; a store nobody asks loads nothing. (This test runs without
// a session bus, so the keyring itself does not answer.)
TEST(KeyringModule, LoadsOnTheFirstQuestionFromTheProgramsFolder)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("TK_PROGRAM_DIR"));
    UseLinkedKeyring(nullptr);
    const std::unique_ptr<SecretStore> keyring = KeyringOnFirstUse("Tickerine test");
    EXPECT_FALSE(mapped("tickerine-keychain")) << "made, not asked";
    EXPECT_FALSE(keyring->available());
    EXPECT_TRUE(mapped("tickerine-keychain")) << "asked once";
    EXPECT_EQ(keyring->read("anything"), std::nullopt);
    UseLinkedKeyring(&MakeKeychainSecretStore);
}

} // namespace
