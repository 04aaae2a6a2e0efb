#include "common/ui/ImageLocator.h"

#include "common/globals.h"
#include "common/ui/RenderedPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QList>

#include <algorithm>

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

// The first picture of the file at `path` (empty when there is none).
QPixmap FirstImageOf(const QString& path) {
    const QList<QImage> images = path.isEmpty() ? QList<QImage>() : ReadImages(path);
    return images.isEmpty() ? QPixmap() : QPixmap::fromImage(images.first());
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
    if (path.isEmpty()) return QPixmap();
    const QByteArray key = "suavizada|" + path.toUtf8() + '|' +
                           RenderedPictures::FileStamp(path) + '|' + QByteArray::number(size.width()) + 'x' +
                           QByteArray::number(size.height());
    if (std::optional<QPixmap> kept = RenderedPictures::FindPixmap(key)) return *kept;
    const QPixmap original = FirstImageOf(path);
    if (original.isNull()) return original;
    const QPixmap scaled =
        QPixmap::fromImage(original.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    RenderedPictures::KeepPixmap(key, scaled);
    return scaled;
}

QIcon Icon(const QString& suitePath) {
    const QString path = Find(suitePath);
    QIcon icon;
    if (path.isEmpty()) return icon;
    for (const QImage& image : BestOfEachSize(ReadImages(path))) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

void AddFolder(const QString& folder) {
    if (!ExtraFolders().contains(folder)) ExtraFolders().prepend(folder);
}

void RemoveFolder(const QString& folder) { ExtraFolders().removeAll(folder); }

}  // namespace ImageLocator
