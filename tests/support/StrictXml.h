#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace testsupport {

// What a strict XML 1.0 parser (Qt's stream reader, which checks every character) says about
// the bytes: empty when they are well-formed, else its message with the line.
inline QString strictXmlError(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return {};
    return QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
}

} // namespace testsupport
