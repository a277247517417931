// Draws one SVG picture at the given size, as Qt's SVG icon engine draws it, and writes its
// pixels as they lie in a QImage of Format_RGBA8888_Premultiplied: R, G, B, A bytes, row after row, no
// header.
//   render IN.svg OUT.argb SIZE   (run by tools/render-tool-icons.sh)
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render IN.svg OUT.argb SIZE\n");
        return 2;
    }
    const QApplication app(argc, argv);
    const int size = std::atoi(argv[3]);
    const QImage picture = QIcon(QString::fromLocal8Bit(argv[1]))
                               .pixmap(size, size)
                               .toImage()
                               .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (picture.size() != QSize(size, size) || !out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < size; ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(size) * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
