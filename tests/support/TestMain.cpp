#include "platform/NetworkBackend.h"
#include "platform/keychain/KeychainSecretStore.h"
#include "ticker/draw/Drawing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// Every test executable runs with a QApplication on the offscreen platform and with a
// private HOME and XDG folders and no session bus, so no test can touch the real user's
// settings, files or keyring.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit());
    QDir().mkpath(home.path() + "/Documents");
    // No session bus: nothing reaches the user's keyring or desktop services; the tests that
    // need a keyring start a private one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.path() + "/no-session-bus").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    // The documents decode pictures and resolve system colours as the program's do.
    drawing::Install();
    // The network libraries are linked into every test, not loaded from the program's module.
    NetworkBackend::useLinked(&LinkedNetworkBackend());
    UseLinkedKeyring(&MakeKeychainSecretStore);
    // The modules the program loads at run time lie in its folder.
    if (qEnvironmentVariableIsSet("TK_PROGRAM_DIR"))
        QCoreApplication::addLibraryPath(qEnvironmentVariable("TK_PROGRAM_DIR"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
