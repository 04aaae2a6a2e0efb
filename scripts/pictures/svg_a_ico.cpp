// Turns one of the suite's drawings into a Windows icon file holding it at
// the sizes buttons and windows ask for, each image stored as PNG (which
// every icon reader since Windows Vista, and Qt's, accepts).
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64};

QByteArray Png(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

template <typename T>
void Put(QByteArray& out, T value) {
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray Icon(QSvgRenderer& drawing) {
    constexpr quint16 count = std::size(kSizes);
    QByteArray header, images;
    Put<quint16>(header, 0);       // reserved
    Put<quint16>(header, 1);       // an icon, not a cursor
    Put<quint16>(header, count);
    quint32 offset = 6 + 16 * count;
    for (int size : kSizes) {
        const QByteArray png = Png(drawing, size);
        header.append(static_cast<char>(size));   // width and height; 0 would mean 256
        header.append(static_cast<char>(size));
        header.append('\0');                      // no palette
        header.append('\0');
        Put<quint16>(header, 1);                  // planes
        Put<quint16>(header, 32);                 // bits per pixel
        Put<quint32>(header, static_cast<quint32>(png.size()));
        Put<quint32>(header, offset);
        offset += static_cast<quint32>(png.size());
        images += png;
    }
    return header + images;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: svg_a_ico dibujo.svg icono.ico\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "%s: no es un dibujo SVG\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(Icon(drawing)) < 0 || !out.flush()) {
        std::fprintf(stderr, "%s: no se pudo escribir\n", argv[2]);
        return 1;
    }
    return 0;
}
