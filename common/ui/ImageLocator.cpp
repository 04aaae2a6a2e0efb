#include "common/ui/ImageLocator.h"

#include "common/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

QStringList& ExtraFolders() {
    static QStringList folders;
    return folders;
}

QStringList CandidateFolders() {
    QStringList folders = ExtraFolders();
    if (!GLO::RUTAPROG.isEmpty()) {
        folders << QDir(GLO::RUTAPROG).filePath("../Imagenes") << QDir(GLO::RUTAPROG).filePath("Imagenes");
    }
    const QString program = QCoreApplication::applicationDirPath();
    folders << QDir(program).filePath("../Imagenes") << QDir(program).filePath("Imagenes");
    return folders;
}

// The file name at the end of a Windows- or Linux-style path.
QString FileNameOf(const QString& suitePath) {
    QString path = suitePath.trimmed();
    path.replace('\\', '/');
    return path.section('/', -1);
}

QString FindIn(const QDir& folder, const QString& name) {
    if (!folder.exists()) return QString();
    if (folder.exists(name)) return folder.absoluteFilePath(name);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.absoluteFilePath(entry);
    }
    return QString();
}

// Every image the file holds (an icon file holds one per size), read the
// way an icon made from the file reads them. The reader is the one of the
// format the file's name gives: a reader left to find the format itself
// first asks every installed image plugin whether it knows it, loading
// them all at each start. A picture whose name does not say its format is
// read again the finding way.
QList<QImage> ReadImages(const QString& path) {
    QList<QImage> images;
    const auto readAll = [&images](QImageReader& reader) {
        for (QImage image; !(image = reader.read()).isNull();) {
            images << image;
            if (!reader.jumpToNextImage()) break;
        }
    };
    QImageReader named(path, QFileInfo(path).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    readAll(named);
    if (images.isEmpty()) {
        QImageReader finding(path);
        readAll(finding);
    }
    return images;
}

// An icon file may hold several images of one size, some of them with
// fewer colours than their file once had: the icon keeps, for each size,
// the one of most colours.
int OriginalIconDepth(const QImage& image) {
    const QString depth = image.text(QStringLiteral("_q_icoOrigDepth"));
    return depth.isEmpty() ? 32 : depth.toInt();
}

QList<QImage> BestOfEachSize(const QList<QImage>& images) {
    QList<QImage> best;
    for (const QImage& image : images) {
        const auto same = std::find_if(best.begin(), best.end(),
                                       [&image](const QImage& kept) { return kept.size() == image.size(); });
        if (same == best.end()) best << image;
        else if (OriginalIconDepth(image) > OriginalIconDepth(*same)) *same = image;
    }
    return best;
}

// The installation's folder of theme icons drawn ahead (one folder per size
// in pixels), or nothing.
std::optional<QDir> DrawnIconsFolder() {
    for (const QString& folder : CandidateFolders()) {
        const QDir drawn(QDir(folder).filePath(QStringLiteral("iconos")));
        if (drawn.exists()) return drawn;
    }
    return std::nullopt;
}

// A theme icon drawn ahead at several sizes, each picture read from its file
// only when the icon is first drawn at that size: a start reads one small
// picture per icon, not every size drawn. Each size read is an icon of Qt's
// own, which scales it and draws it in every mode.
class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(size).pixmap(size, mode, state);
    }
    // `size` is in pixels, at `scale` pixels per point.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return IconFor(size).pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        IconFor(rect.size() * painter->device()->devicePixelRatio()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int pixels : files_.keys()) sizes << QSize(pixels, pixels);
        return sizes;
    }
    bool isNull() override { return files_.isEmpty(); }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    // The icon of the picture drawn at `size`, or at the next size above
    // (the largest when none is as large).
    QIcon& IconFor(const QSize& size) {
        const auto above = files_.lowerBound(std::max(size.width(), size.height()));
        const int pixels = above == files_.end() ? files_.lastKey() : above.key();
        if (!read_.contains(pixels))
            for (const QImage& image : ReadImages(files_.value(pixels))) read_[pixels].addPixmap(QPixmap::fromImage(image));
        return read_[pixels];
    }

    QMap<int, QString> files_;   // by size in pixels
    QMap<int, QIcon> read_;
};

// The first picture of the file at `path` (empty when there is none).
QPixmap FirstImageOf(const QString& path) {
    const QList<QImage> images = path.isEmpty() ? QList<QImage>() : ReadImages(path);
    return images.isEmpty() ? QPixmap() : QPixmap::fromImage(images.first());
}

// The picture at `path` as drawn ahead at `size` pixels, beside it in
// escaladas/<width>x<height>/<name>.png (by scripts/draw-pictures); empty
// when it was not drawn at that size.
QString DrawnAt(const QString& path, const QSize& size) {
    const QFileInfo picture(path);
    const QString drawn = picture.dir().filePath(
        QStringLiteral("escaladas/%1x%2/%3.png").arg(size.width()).arg(size.height()).arg(picture.completeBaseName()));
    return QFileInfo::exists(drawn) ? drawn : QString();
}

}  // namespace

namespace ImageLocator {

QString Find(const QString& suitePath) {
    const QString name = FileNameOf(suitePath);
    if (name.isEmpty()) return QString();
    for (const QString& folder : CandidateFolders()) {
        const QString found = FindIn(QDir(QDir::cleanPath(folder)), name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

QPixmap Load(const QString& suitePath) { return FirstImageOf(Find(suitePath)); }

QPixmap Scaled(const QString& suitePath, const QSize& size) {
    const QString path = Find(suitePath);
    const QPixmap drawn = path.isEmpty() ? QPixmap() : FirstImageOf(DrawnAt(path, size));
    if (drawn.size() == size) return drawn;
    const QPixmap original = FirstImageOf(path);
    if (original.isNull()) return original;
    return QPixmap::fromImage(original.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QIcon Icon(const QString& suitePath) {
    const QString path = Find(suitePath);
    QIcon icon;
    if (path.isEmpty()) return icon;
    for (const QImage& image : BestOfEachSize(ReadImages(path))) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon DrawnThemeIcon(const QString& name) {
    const std::optional<QDir> drawn = DrawnIconsFolder();
    if (!drawn) return QIcon();
    QMap<int, QString> files;
    for (const QString& pixels : drawn->entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = drawn->filePath(pixels + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (QFileInfo::exists(path)) files.insert(pixels.toInt(), path);
    }
    return files.isEmpty() ? QIcon() : QIcon(new DrawnIconEngine(std::move(files)));
}

void AddFolder(const QString& folder) {
    if (!ExtraFolders().contains(folder)) ExtraFolders().prepend(folder);
}

void RemoveFolder(const QString& folder) { ExtraFolders().removeAll(folder); }

}  // namespace ImageLocator
