/*
 * The bytes are written and synced on a separate thread from construction onward; commit waits for
 * that result before AtomicFile commits.
 */
#include "platform/PreparedFile.h"

PreparedFile::PreparedFile(const QString& path, const QByteArray& bytes)
    : m_path(path), m_bytes(bytes), m_file(path)
{
    m_written = std::async(std::launch::async, [this] {
        return m_file.open() && m_file.write(m_bytes) == m_bytes.size() && m_file.sync();
    });
}

PreparedFile::~PreparedFile()
{
    if (m_written.valid())
        m_written.wait();
}

bool PreparedFile::commit()
{
    // A future yields its result once, so a second commit finds it invalid and returns false.
    return m_written.valid() && m_written.get() && m_file.commit();
}
