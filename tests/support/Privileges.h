#pragma once

#include <QString>
#include <QStringList>

// Tests that need a user who obeys file permissions: root may write into read-only folders
// and an installed program must be tried by someone who owns nothing of it.
namespace testsupport {

bool runningAsRoot();

// While alive, the calling thread obeys file permission bits even when run by root: it
// lowers the capabilities that override them and raises them again when it goes. Nothing
// changes for other users, who obey them anyway.
class ObeyFilePermissions {
public:
    ObeyFilePermissions();
    ~ObeyFilePermissions();
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    bool m_lowered = false;
};

// The user "nobody": what a child process started through asUnprivileged runs as.
constexpr unsigned UnprivilegedId = 65534;

// Program and arguments that run a command as an unprivileged user: under root through
// setpriv as nobody with no supplementary groups, otherwise as the current user.
struct Command {
    QString program;
    QStringList arguments;
};
Command asUnprivileged(const QString& program, const QStringList& arguments);

// Hands a folder and everything in it to the user asUnprivileged runs as (a no-op unless
// root); false when that fails.
bool giveToUnprivileged(const QString& path);

} // namespace testsupport
