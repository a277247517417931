/*
 * Reads the bytes through QXmlStreamReader and returns its first error with the line, or an empty
 * string.
 */
#include "support/StrictXml.h"

#include <QXmlStreamReader>

namespace testsupport {

QString strictXmlError(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return {};
    return QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
}

} // namespace testsupport
