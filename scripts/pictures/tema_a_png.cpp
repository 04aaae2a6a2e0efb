// Draws icons of the breeze theme ahead: each icon at each size in pixels
// the windows ask for, as the PNG picture Qt draws from breeze's own drawing
// at that size, into <folder>/<pixels>/<name>.png. A program that finds an
// icon drawn there reads those pictures instead of breeze's index and SVG
// drawing (common/ui/ImageLocator.h).
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

namespace {

// The sizes of the buttons' and the panel's icons (16, 24 and 48 points),
// at one and at two pixels per point.
constexpr int kPixels[] = {16, 24, 32, 48, 96};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: tema_a_png carpeta icono...\n");
        return 2;
    }
    // Headless, Qt looks for themes in its resources alone.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("breeze"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QIcon icon = QIcon::fromTheme(name);
        if (icon.isNull()) {
            std::fprintf(stderr, "%s: breeze no tiene ese icono\n", argv[i]);
            return 1;
        }
        for (int pixels : kPixels) {
            const QString size = QString::number(pixels);
            const QString path = folder.filePath(size + QLatin1Char('/') + name + QStringLiteral(".png"));
            if (!folder.mkpath(size) || !icon.pixmap(pixels).toImage().save(path, "PNG")) {
                std::fprintf(stderr, "%s: no se pudo escribir\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
