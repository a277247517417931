#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

// Files that hold user data are replaced whole: the bytes go to a temporary file beside the
// target ("<name>.tmp-XXXXXX"), which is renamed over it only when everything was written. A
// crash, a full disk or a size limit leaves the previous file as it was.
//
// A process killed while writing leaves its temporary file behind; the next write of the same
// target removes such leftovers once they are older than a writer needs (also those that
// earlier releases left, named "<name>.XXXXXX" with mixed-case letters), so a folder never
// fills with them.
//
// The temporary file is written unbuffered, so that a short write shows in write()'s count.
class AtomicFile {
public:
    // permissions: those of the file it replaces, or the usual ones for a new file, unless given.
    explicit AtomicFile(const QString& path, QFileDevice::Permissions permissions = {});
    // Removes the temporary file unless commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    // The count written: less than the size on failure.
    qint64 write(const QByteArray& bytes);
    // Puts what is written so far on disk now, so that commit() has only the rename left when
    // nothing is written after it.
    bool sync();
    // Puts the written file in the target's place.
    bool commit();
    QString errorString() const { return m_error; }

private:
    void discard();

    QString m_path;
    QFileDevice::Permissions m_permissions;
    QFile m_temp;
    QString m_error;
    bool m_synced = false;
};

// Leftover temporary files of earlier writes to path, older than a running writer's would be.
void RemoveStaleTemporaries(const QString& path);

// False on failure, with the system's reason in *reason when given.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                        QFileDevice::Permissions permissions = {});

// Raises IoError ("Could not write "<path>": <reason>") on failure.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
