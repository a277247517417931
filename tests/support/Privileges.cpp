/*
 * Lowers and raises root's permission-overriding capabilities on the calling thread, and builds
 * commands and file ownership for running programs as UnprivilegedId. ObeyFilePermissions lowers
 * in its constructor and raises in its destructor, and only when it lowered. asUnprivileged and
 * giveToUnprivileged change nothing unless the effective user is root.
 */
#include "support/Privileges.h"

#include <QDirIterator>
#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {

// Applied only to data[0], the word that holds capabilities 0 to 31.
constexpr quint32 overridingCapabilities = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's capability sets; capget and capset act on one thread only.
bool setEffective(bool raised)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    if (raised)
        data[0].effective |= data[0].permitted & overridingCapabilities;
    else
        data[0].effective &= ~overridingCapabilities;
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool changeOwner(const QString& path)
{
    return ::lchown(QFile::encodeName(path).constData(), UnprivilegedId, UnprivilegedId) == 0;
}

} // namespace

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

ObeyFilePermissions::ObeyFilePermissions()
{
    if (runningAsRoot())
        m_lowered = setEffective(false);
}

ObeyFilePermissions::~ObeyFilePermissions()
{
    if (m_lowered)
        setEffective(true);
}

Command asUnprivileged(const QString& program, const QStringList& arguments)
{
    if (!runningAsRoot())
        return {program, arguments};
    const QString id = QString::number(UnprivilegedId);
    return {QStringLiteral("setpriv"),
            QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", program} + arguments};
}

bool giveToUnprivileged(const QString& path)
{
    if (!runningAsRoot())
        return true;
    bool ok = changeOwner(path);
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = changeOwner(it.next()) && ok;
    return ok;
}

} // namespace testsupport
