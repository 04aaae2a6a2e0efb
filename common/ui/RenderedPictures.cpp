#include "common/ui/RenderedPictures.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// The first bytes of a kept pixmap: a file of another form (or a later
// version of this one) is not read as pixels.
constexpr quint32 kPixmapMark = 0x4D525031;  // "MRP1"
// No picture the programs keep is near this size; a larger header is a
// damaged file.
constexpr qint32 kLargestSide = 8192;

// Every picture depends on the Qt that drew it: a kept picture is read back
// only by the version that kept it.
QString FileFor(const QByteArray& key) {
    const QByteArray versioned = "Qt " + QByteArray(qVersion()) + '|' + key;
    return QDir(RenderedPictures::Folder())
        .filePath(QString::fromLatin1(QCryptographicHash::hash(versioned, QCryptographicHash::Sha1).toHex()));
}

// Formats whose pixels are the whole picture: one with a colour table
// would need the table kept too.
bool FormatKeptWhole(int format) {
    return format > QImage::Format_Indexed8 && format < QImage::NImageFormats;
}

}  // namespace

namespace RenderedPictures {

QString Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Meridan/dibujos");
}

QByteArray FileStamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec)) +
           ' ' + QByteArray::number(qint64(info.st_size));
}

std::optional<QByteArray> Find(const QByteArray& key) {
    QFile file(FileFor(key));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void Keep(const QByteArray& key, const QByteArray& contents) {
    if (!QDir().mkpath(Folder())) return;
    QSaveFile file(FileFor(key));
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()) file.commit();
}

std::optional<QPixmap> FindPixmap(const QByteArray& key) {
    const std::optional<QByteArray> kept = Find(key);
    if (!kept) return std::nullopt;
    QDataStream in(*kept);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    qint32 width = 0, height = 0, format = 0;
    double ratio = 0;
    in >> mark >> width >> height >> format >> ratio;
    if (in.status() != QDataStream::Ok || mark != kPixmapMark || width < 0 || height < 0 ||
        width > kLargestSide || height > kLargestSide || !(ratio > 0))
        return std::nullopt;
    if (width == 0 || height == 0) return QPixmap();
    if (!FormatKeptWhole(format)) return std::nullopt;
    QImage image(width, height, QImage::Format(format));
    const qsizetype expected = image.sizeInBytes();
    if (image.isNull() || kept->size() - in.device()->pos() != expected ||
        in.readRawData(reinterpret_cast<char*>(image.bits()), expected) != expected)
        return std::nullopt;
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

void KeepPixmap(const QByteArray& key, const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    if (!image.isNull() && !FormatKeptWhole(image.format())) return;
    QByteArray contents;
    QDataStream out(&contents, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kPixmapMark << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << double(image.isNull() ? 1.0 : image.devicePixelRatio());
    if (!image.isNull()) out.writeRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    Keep(key, contents);
}

}  // namespace RenderedPictures
