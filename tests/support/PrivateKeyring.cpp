/*
 * Builds an isolated Secret Service for tests in three steps, each needing the one before. First,
 * a dbus-daemon listens on a socket in a temporary folder and its printed address is put into this
 * process's environment. Then gnome-keyring-daemon starts on that bus, with its runtime, data,
 * config and home folders inside the same temporary folder, and reads its password on standard
 * input. Last, the code polls the bus until org.freedesktop.secrets has an owner. A failing step
 * ends start() and leaves its reason in m_error, and the destructor stops the keyring before the
 * bus it talks over.
 */
#include "support/PrivateKeyring.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QThread>

#include "support/TestPaths.h"

namespace testsupport {

namespace {

// Only what a session bus needs, without the system's service folders: nothing is started on
// demand, so the only keyring on it is the one started here.
const char* const BusConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Written to the daemon's standard input for its --unlock option.
const char* const UnlockPassword = "test-keyring-password";

} // namespace

PrivateKeyring::PrivateKeyring() = default;

PrivateKeyring::~PrivateKeyring()
{
    stop(m_keyring);
    stop(m_bus);
}

// Sends a terminate request first and kills only after 5 s without an exit; a process never
// started or already ended is left alone.
void PrivateKeyring::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString PrivateKeyring::keyringFolder() const
{
    return m_dir.path() + "/data/keyrings";
}

bool PrivateKeyring::start()
{
    if (!m_dir.isValid()) {
        m_error = "no temporary folder";
        return false;
    }
    // The && chain keeps the order: the keyring needs m_address from the bus, and the wait needs
    // both daemons.
    return startBus() && startKeyring() && waitForSecretService();
}

bool PrivateKeyring::startBus()
{
    const QString config = m_dir.path() + "/bus.conf";
    const QString socket = m_dir.path() + "/bus";
    // %1 in the configuration becomes the socket path inside the temporary folder.
    if (!writeFile(config, QString::fromLatin1(BusConfig).arg(socket).toUtf8())) {
        m_error = "cannot write the bus configuration";
        return false;
    }
    // --nofork keeps the daemon a child of this QProcess so stop() reaches it; --print-address
    // makes the bus address its first line of standard output.
    m_bus.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address"});
    if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000)) {
        m_error = "dbus-daemon did not start: " + m_bus.errorString() + m_bus.readAllStandardError();
        return false;
    }
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    // Set in this process so D-Bus clients created afterwards here connect to the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLocal8Bit());
    // QtKeychain picks its backend by the desktop's name: on a KDE session it would look for
    // KWallet, which the private bus does not have.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("DESKTOP_SESSION", "gnome");
    qunsetenv("KDE_FULL_SESSION");
    qunsetenv("KDE_SESSION_VERSION");
    return true;
}

bool PrivateKeyring::startKeyring()
{
    QDir(m_dir.path()).mkpath("run");
    QDir(m_dir.path()).mkpath("data");
    // The runtime folder is made owner-only, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_dir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
    env.insert("XDG_RUNTIME_DIR", m_dir.path() + "/run");
    env.insert("XDG_DATA_HOME", m_dir.path() + "/data");
    env.insert("XDG_CONFIG_HOME", m_dir.path() + "/config");
    env.insert("HOME", m_dir.path());
    // The display variables are removed so the daemon sees no graphical session.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    m_keyring.setProcessEnvironment(env);
    // --components=secrets starts only the Secret Service part, and --foreground keeps the daemon
    // a child that stop() can end.
    m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    if (!m_keyring.waitForStarted(10000)) {
        m_error = "gnome-keyring-daemon did not start: " + m_keyring.errorString();
        return false;
    }
    // It reads the password up to the end of its input.
    m_keyring.write(UnlockPassword);
    m_keyring.waitForBytesWritten(5000);
    // Closing standard input marks that end; without it the daemon would keep waiting for more.
    m_keyring.closeWriteChannel();
    return true;
}

// The daemon owns its name on the bus once it serves requests.
bool PrivateKeyring::waitForSecretService()
{
    // Polls every 50 ms for up to 20 s, asking the bus itself through dbus-send whether the Secret
    // Service name has an owner.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QProcess probe;
        probe.start("dbus-send", {"--bus=" + m_address, "--print-reply", "--dest=org.freedesktop.DBus",
                                  "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                  "string:org.freedesktop.secrets"});
        probe.waitForFinished(5000);
        // The printed reply contains "boolean true" once the name is owned; a failed or timed-out
        // probe prints nothing and simply leads to another try.
        if (probe.readAllStandardOutput().contains("boolean true"))
            return true;
        // A daemon that has exited will never take the name, so its stderr is reported at once
        // instead of waiting out the deadline.
        if (m_keyring.state() == QProcess::NotRunning) {
            m_error = "gnome-keyring-daemon ended: " + m_keyring.readAllStandardError();
            return false;
        }
        QThread::msleep(50);
    }
    m_error = "the keyring did not appear on the bus " + m_address + ": " + m_keyring.readAllStandardError() +
              m_keyring.readAllStandardOutput();
    return false;
}

} // namespace testsupport
