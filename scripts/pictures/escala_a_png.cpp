// Draws a picture ahead at the sizes a window shows it: each size as the PNG
// picture of the picture smoothed to it, the same way a program smooths it
// (common/ui/ImageLocator.h), into escaladas/<width>x<height>/<name>.png
// beside the picture. A program that finds the picture drawn there at the
// size it asks for reads it as it is.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: escala_a_png imagen anchoxalto...\n");
        return 2;
    }
    const QFileInfo picture(QString::fromLocal8Bit(argv[1]));
    const QImage original = QImageReader(picture.filePath()).read();
    if (original.isNull()) {
        std::fprintf(stderr, "%s: no se pudo leer\n", argv[1]);
        return 1;
    }
    const QPixmap read = QPixmap::fromImage(original);
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (int i = 2; i < argc; ++i) {
        const QRegularExpressionMatch size = kSize.match(QString::fromLatin1(argv[i]));
        if (!size.hasMatch()) {
            std::fprintf(stderr, "%s: no es anchoxalto\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("escaladas/") + argv[i];
        const QString path = picture.dir().filePath(folder + QLatin1Char('/') + picture.completeBaseName() + ".png");
        const QImage smoothed = read.toImage().scaled(size.captured(1).toInt(), size.captured(2).toInt(),
                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!picture.dir().mkpath(folder) || !smoothed.save(path, "PNG")) {
            std::fprintf(stderr, "%s: no se pudo escribir\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
