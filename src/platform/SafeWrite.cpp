/*
 * Replaces files through a uniquely named temporary beside the target. open clears stale leftovers
 * and creates the temporary exclusively, write appends unbuffered, and commit forces the data to
 * disk before renaming it over the target. discard, also run by the destructor, removes an
 * uncommitted temporary, so a failed write leaves the target untouched. SaveFileAtomically and
 * WriteFileAtomically run that sequence for one byte array, reporting failure by result or by
 * IoError.
 */
#include "platform/SafeWrite.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char* const TemporaryMark = ".tmp-";
const int RandomLength = 6;
// A writer replaces a file in well under this; a temporary file older than it is a leftover.
const int StaleAfterSeconds = 10;

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    // sizeof counts the terminating NUL, so the bound covers only the 62 letters and digits.
    for (int i = 0; i < RandomLength; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return text;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Ours: ".tmp-" and six letters or digits. Earlier releases': six letters of both cases, so a
// user's "news.txt.backup" is never taken for one.
bool isTemporarySuffix(const QString& suffix)
{
    if (suffix.startsWith(QLatin1String(TemporaryMark))) {
        const QString random = suffix.mid(qsizetype(strlen(TemporaryMark)));
        return random.size() == RandomLength &&
               std::all_of(random.begin(), random.end(), isAsciiLetterOrDigit);
    }
    // The older form is a dot and six ASCII letters with both cases present: ".aBcDeF" counts,
    // while ".abcdef" and ".ABCDEF" do not.
    if (suffix.size() != RandomLength + 1 || suffix.front() != '.')
        return false;
    const QString random = suffix.mid(1);
    const auto letter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    return std::all_of(random.begin(), random.end(), letter) &&
           std::any_of(random.begin(), random.end(), [](QChar c) { return c.isUpper(); }) &&
           std::any_of(random.begin(), random.end(), [](QChar c) { return c.isLower(); });
}

} // namespace

void RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName();
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-StaleAfterSeconds);
    QDirIterator it(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = entry.fileName();
        // For target "a.txt", "a.txt.tmp-Ab12Cd" qualifies, but "a.txt2.tmp-Ab12Cd" does not,
        // because its remainder "2.tmp-Ab12Cd" fits neither form. The age check spares a temporary
        // another writer is still filling.
        if (name.startsWith(prefix) && isTemporarySuffix(name.mid(prefix.size())) &&
            entry.lastModified().toUTC() < staleBefore)
            QFile::remove(entry.filePath());
    }
}

AtomicFile::AtomicFile(const QString& path, QFileDevice::Permissions permissions)
    : m_path(path), m_permissions(permissions)
{}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    // An empty name means no temporary is held, as after a successful commit or a failed open, so
    // a repeated call does nothing.
    if (m_temp.fileName().isEmpty())
        return;
    m_temp.close();
    QFile::remove(m_temp.fileName());
    m_temp.setFileName(QString());
}

bool AtomicFile::open()
{
    RemoveStaleTemporaries(m_path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        m_temp.setFileName(m_path + QLatin1String(TemporaryMark) + randomLetters());
        // NewOnly refuses an existing name, so two writers never share a temporary. A failure
        // where the name now exists is a collision, and another name is tried, up to 20 times. Any
        // other failure ends open at once with the reason kept.
        if (m_temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        const bool taken = QFileInfo::exists(m_temp.fileName());
        m_error = m_temp.errorString();
        m_temp.setFileName(QString());
        if (!taken)
            return false;
    }
    if (!m_temp.isOpen())
        return false;
    // Given permissions come first, then the existing target's, so a replaced file keeps its mode.
    // For a new target none are set, and the system's defaults apply.
    const QFileDevice::Permissions permissions = m_permissions               ? m_permissions
                                                 : QFileInfo::exists(m_path) ? QFile::permissions(m_path)
                                                                             : QFileDevice::Permissions();
    if (permissions)
        m_temp.setPermissions(permissions);
    return true;
}

qint64 AtomicFile::write(const QByteArray& bytes)
{
    // New bytes are not yet on disk, so commit must fsync again even after an earlier sync().
    m_synced = false;
    const qint64 written = m_temp.write(bytes);
    if (written != bytes.size())
        m_error = m_temp.errorString();
    return written;
}

bool AtomicFile::sync()
{
    m_synced = m_temp.isOpen() && ::fsync(m_temp.handle()) == 0;
    if (!m_synced && m_temp.isOpen())
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    return m_synced;
}

bool AtomicFile::commit()
{
    if (!m_temp.isOpen())
        return false;
    // On disk before the rename, so a crash after it never shows an empty file.
    const bool synced = m_synced || ::fsync(m_temp.handle()) == 0;
    m_temp.close();
    if (!synced || std::rename(QFile::encodeName(m_temp.fileName()).constData(),
                               QFile::encodeName(m_path).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        discard();
        return false;
    }
    // Clearing the name keeps the destructor's discard from deleting the file now at the target's
    // path.
    m_temp.setFileName(QString());
    return true;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                        QFileDevice::Permissions permissions)
{
    AtomicFile file(path, permissions);
    // Each step runs only if the one before succeeded. On any failure the AtomicFile's destructor
    // removes the temporary, and errorString holds the failing step's reason.
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!SaveFileAtomically(path, bytes, &reason))
        throw IoError(QCoreApplication::translate("Errors", "Could not write \"%1\": %2").arg(path, reason));
}
