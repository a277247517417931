#include "app/RawIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

// The resources live in this static library: register them before the first use (at file
// scope, where the resource's registration function is declared).
static void InitAppResources()
{
    Q_INIT_RESOURCE(app);
}

QIcon RawPixelIcon(const QString& name, std::initializer_list<int> sizes)
{
    InitAppResources();
    QIcon icon;
    for (const int size : sizes) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/app/icons/%1-%2.argb").arg(name).arg(size)).uncompressedData();
        QImage picture(size, size, QImage::Format_RGBA8888_Premultiplied);
        if (pixels.size() != picture.sizeInBytes())
            continue;
        std::memcpy(picture.bits(), pixels.constData(), size_t(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    }
    return icon;
}
