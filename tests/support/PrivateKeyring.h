#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A session bus of its own (dbus-daemon) with a GNOME keyring on it, unlocked with a test
// password, in a private runtime and data folder: the real user's keyring is never reached.
// start() points this process's DBUS_SESSION_BUS_ADDRESS at the private bus (and names a GNOME
// desktop, so QtKeychain asks the Secret Service); the destructor stops both daemons.
class PrivateKeyring {
public:
    PrivateKeyring();
    ~PrivateKeyring();

    bool start();
    QString error() const { return m_error; }
    QString busAddress() const { return m_address; }
    // The folder gnome-keyring keeps its keyring files in.
    QString keyringFolder() const;

private:
    bool startBus();
    bool startKeyring();
    bool waitForSecretService();
    static void stop(QProcess& process);

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_error;
};

} // namespace testsupport
