#include "platform/StagedFileSet.h"

#include "platform/Errors.h"
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const LockName = ".tickerine-save.lock";
const char* const LedgerName = ".tickerine-save";
const char* const PartMark = ".tickerine-part-";
const int RandomLength = 6;
// A save of the folder by another process is waited for this long.
const int LockWaitMs = 30000;
const qint64 CopyChunk = qint64{1} << 20;

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < RandomLength; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return text;
}

// "<name>.tickerine-part-" and six letters or digits, inside the folder: nothing else is ever
// removed, whatever a ledger says.
bool isPartName(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        relative.split(QLatin1Char('/')).contains(".."))
        return false;
    const qsizetype mark = relative.lastIndexOf(QLatin1String(PartMark));
    if (mark <= 0 || relative.size() - mark - qsizetype(strlen(PartMark)) != RandomLength)
        return false;
    const QString random = relative.mid(mark + qsizetype(strlen(PartMark)));
    return std::all_of(random.begin(), random.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool renamePath(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The renames themselves on disk, so a crash after the save never shows the old names.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

IoError writeError(const QString& path, const QString& reason)
{
    return IoError(QCoreApplication::translate("Errors", "Could not write \"%1\": %2").arg(path, reason));
}

} // namespace

void StagedFileSet::Recover(const QString& folderIn)
{
    const QString folder = QDir(folderIn).absolutePath() + QLatin1Char('/');
    QFile ledger(folder + QLatin1String(LedgerName));
    if (ledger.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = ledger.readAll().split('\n');
        ledger.close();
        const bool committed = lines.contains("C");
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 3 || fields[0] != "T")
                continue;
            const QString temp = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1]));
            const QString target = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2]));
            if (!isPartName(temp) || !temp.startsWith(target + QLatin1String(PartMark)) ||
                !QFileInfo::exists(folder + temp))
                continue;
            if (committed)
                renamePath(folder + temp, folder + target);
            else
                QFile::remove(folder + temp);
        }
        syncFolder(folder);
        ledger.remove();
    }
    // A temporary the ledger does not name (its line was never written).
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isPartName(name))
            QFile::remove(folder + name);
}

StagedFileSet::StagedFileSet(const QString& folder)
    : m_folder(QDir(folder).absolutePath() + QLatin1Char('/')), m_lock(m_folder + QLatin1String(LockName))
{
    // Only a process that has ended gives up the folder; a long save is no reason.
    if (QString reason; !m_lock.lock(LockWaitMs, reason))
        throw IoError(QCoreApplication::translate("Errors", "Could not save into \"%1\": %2")
                          .arg(QDir::toNativeSeparators(m_folder), reason));
    Recover(m_folder);
    m_ledger.setFileName(m_folder + QLatin1String(LedgerName));
    if (!m_ledger.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw writeError(m_ledger.fileName(), m_ledger.errorString());
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a waiting save finds its file gone and takes a new one.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

bool FolderLock::lock(int waitMs, QString& reason)
{
    const QByteArray path = QFile::encodeName(m_path);
    const int stepMs = 50;
    for (int waited = 0;; waited += stepMs) {
        if (m_fd < 0)
            m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            reason = errno == EACCES || errno == EROFS
                         ? QCoreApplication::translate("Errors", "the folder cannot be written")
                         : QCoreApplication::translate("Errors", "the folder cannot be locked");
            return false;
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before may have removed the file as it let go: then this lock guards
            // nothing, and the file is taken anew.
            struct stat held {
            }, named{};
            if (::fstat(m_fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
                held.st_ino == named.st_ino && held.st_dev == named.st_dev)
                return true;
            ::close(m_fd);
            m_fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason = QCoreApplication::translate("Errors", "the folder cannot be locked");
            return false;
        }
        if (waited >= waitMs) {
            reason = QCoreApplication::translate("Errors", "another save into this folder has not ended");
            return false;
        }
        ::usleep(stepMs * 1000);
    }
}

StagedFileSet::~StagedFileSet()
{
    discard();
}

void StagedFileSet::discard()
{
    for (Staged& staged : m_staged) {
        if (staged.temp) {
            staged.temp->close();
            QFile::remove(staged.temp->fileName());
        }
    }
    m_staged.clear();
    if (m_ledger.isOpen()) {
        m_ledger.close();
        m_ledger.remove();
    }
}

void StagedFileSet::note(const QByteArray& line)
{
    if (m_ledger.write(line) != line.size())
        throw writeError(m_ledger.fileName(), m_ledger.errorString());
}

void StagedFileSet::startTemporary(Staged& staged)
{
    const QString target = path(staged.fileName);
    RemoveStaleTemporaries(target); // single-file writes' leftovers of the same target
    auto temp = std::make_unique<QFile>();
    for (int attempt = 0; attempt < 20 && !temp->isOpen(); ++attempt) {
        const QString part = staged.fileName + QLatin1String(PartMark) + randomLetters();
        // Named in the ledger before it exists, so a kill at any moment leaves nothing unnamed.
        note("T\t" + part.toUtf8().toPercentEncoding("/") + '\t' +
             staged.fileName.toUtf8().toPercentEncoding("/") + '\n');
        temp->setFileName(path(part));
        if (!temp->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            !QFileInfo::exists(temp->fileName()))
            throw writeError(target, temp->errorString());
    }
    if (!temp->isOpen())
        throw writeError(target, temp->errorString());
    if (QFileInfo(target).isFile())
        temp->setPermissions(QFile::permissions(target));
    staged.temp = std::move(temp);
}

// The bytes part from the target's: the temporary takes the part that matched, read back from
// the target as it was opened.
void StagedFileSet::diverge(Staged& staged)
{
    const std::unique_ptr<QFile> current = std::move(staged.current);
    startTemporary(staged);
    if (!current->seek(0))
        throw writeError(path(staged.fileName), current->errorString());
    for (qint64 left = staged.matched; left > 0;) {
        const QByteArray chunk = current->read(std::min(left, CopyChunk));
        if (chunk.isEmpty())
            throw writeError(path(staged.fileName), current->errorString());
        if (staged.temp->write(chunk) != chunk.size())
            throw writeError(path(staged.fileName), staged.temp->errorString());
        left -= chunk.size();
    }
}

// All bytes are given: a target that matched them and has no more stays as it is.
void StagedFileSet::settle(Staged& staged)
{
    if (!staged.current)
        return;
    if (staged.current->size() == staged.matched)
        staged.current.reset();
    else
        diverge(staged);
}

void StagedFileSet::begin(const QString& fileName, qint64 size)
{
    Staged staged{fileName, nullptr, nullptr, 0};
    // Only a plain file is compared: a link stays replaced by a file, as any write replaces it.
    const QFileInfo target(path(fileName));
    if (target.isFile() && !target.isSymLink() && (size < 0 || target.size() == size)) {
        auto current = std::make_unique<QFile>(target.filePath());
        if (current->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            staged.current = std::move(current);
    }
    if (!staged.current)
        startTemporary(staged);
    m_staged.push_back(std::move(staged));
}

void StagedFileSet::append(const QByteArray& bytes)
{
    Staged& staged = m_staged.back();
    if (staged.current) {
        if (staged.current->read(bytes.size()) == bytes) {
            staged.matched += bytes.size();
            return;
        }
        diverge(staged);
    }
    if (staged.temp->write(bytes) != bytes.size())
        throw writeError(path(staged.fileName), staged.temp->errorString());
}

void StagedFileSet::write(const QString& fileName, const QByteArray& bytes)
{
    begin(fileName, bytes.size());
    append(bytes);
}

bool StagedFileSet::copy(const QString& source, const QString& fileName)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !QFileInfo(QFileInfo(path(fileName)).path()).isDir() ||
        !in.open(QIODevice::ReadOnly))
        return false;
    begin(fileName, in.size());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(CopyChunk);
        if (in.error() != QFileDevice::NoError) {
            // An unreadable source is passed over, as a missing one is.
            if (Staged& staged = m_staged.back(); staged.temp) {
                staged.temp->close();
                QFile::remove(staged.temp->fileName());
            }
            m_staged.pop_back();
            return false;
        }
        append(chunk);
    }
    return true;
}

bool StagedFileSet::contains(const QString& fileName) const
{
    return std::any_of(m_staged.begin(), m_staged.end(),
                       [&](const Staged& staged) { return staged.fileName == fileName; });
}

void StagedFileSet::commit()
{
    int temporaries = 0;
    for (Staged& staged : m_staged) {
        settle(staged);
        if (!staged.temp)
            continue;
        const QFileInfo target(path(staged.fileName));
        if (target.isDir() && !target.isSymLink())
            throw writeError(target.filePath(),
                             QCoreApplication::translate("Errors", "a folder is in the way"));
        // On disk before the renames, so a crash after them never shows an empty file.
        if (::fsync(staged.temp->handle()) != 0)
            throw writeError(target.filePath(), systemReason());
        staged.temp->close();
        ++temporaries;
    }
    if (temporaries > 1) {
        note("C\n");
        ::fsync(m_ledger.handle());
    }
    for (auto it = m_staged.begin(); it != m_staged.end(); it = m_staged.erase(it)) {
        if (it->temp && !renamePath(it->temp->fileName(), path(it->fileName))) {
            const IoError error = writeError(path(it->fileName), systemReason());
            // What is left is not put in place: the ledger goes with the temporaries.
            discard();
            throw error;
        }
    }
    if (temporaries > 0)
        syncFolder(m_folder);
    discard();
}
