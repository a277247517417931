// The entry point of the module "tickerine-keychain", which the network parts load on the first
// question to the desktop's keyring.
#include "platform/keychain/KeychainSecretStore.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT KeyringMaker tickerine_keyring()
{
    return &MakeKeychainSecretStore;
}
