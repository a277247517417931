#pragma once

#include "platform/SafeWrite.h"

#include <QByteArray>
#include <QString>

#include <future>

// A file replaced atomically (AtomicFile) whose bytes are written and put on disk ahead of
// time, on a thread of its own, while the caller goes on: commit() later has only the rename
// left. One that is never committed leaves nothing behind.
class PreparedFile {
public:
    PreparedFile(const QString& path, const QByteArray& bytes);
    // Waits for the writing; removes the temporary file unless commit() succeeded.
    ~PreparedFile();
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    const QString& path() const { return m_path; }
    const QByteArray& bytes() const { return m_bytes; }
    // Waits for the writing and puts the file in place. False, with the target as it was, when
    // any step failed.
    bool commit();

private:
    QString m_path;
    QByteArray m_bytes;
    AtomicFile m_file;
    std::future<bool> m_written; // declared after m_file: waited for before m_file goes
};
