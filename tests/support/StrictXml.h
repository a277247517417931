#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// What a strict XML 1.0 parser (Qt's stream reader, which checks every character) says about
// the bytes: empty when they are well-formed, else its message with the line.
QString strictXmlError(const QByteArray& bytes);

} // namespace testsupport
