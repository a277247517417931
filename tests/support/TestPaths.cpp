/*
 * Reads the source, build and program folders from the TK_ environment variables of the test run,
 * and reads and writes whole files. An unset variable gives an empty string, and only cmakeProgram
 * falls back, to plain cmake.
 */
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("TK_SOURCE_DIR"));
}

QString testDataDir()
{
    return sourceDir() + "/tests/data";
}

QString programDir()
{
    return QString::fromLocal8Bit(qgetenv("TK_PROGRAM_DIR"));
}

QString buildDir()
{
    return QString::fromLocal8Bit(qgetenv("TK_BUILD_DIR"));
}

QString cmakeProgram()
{
    const QString cmake = QString::fromLocal8Bit(qgetenv("TK_CMAKE"));
    return cmake.isEmpty() ? QStringLiteral("cmake") : cmake;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder is made first so fixtures can be written at any depth; a write shorter than the
    // bytes counts as failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace testsupport
