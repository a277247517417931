#include "ticker/doc/FeedSnapshots.h"

#include <QXmlStreamReader>

namespace feedsnapshots {

QString FileName(const QString& base, int number)
{
    return base + QStringLiteral("-feed%1.xml").arg(number);
}

bool IsUsableFeed(const QByteArray& body)
{
    QXmlStreamReader reader(body);
    int entries = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == QLatin1String("item") || reader.name() == QLatin1String("entry")))
            ++entries;
    }
    return !reader.hasError() && entries > 0;
}

} // namespace feedsnapshots
