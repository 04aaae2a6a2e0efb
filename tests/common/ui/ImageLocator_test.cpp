#include "common/ui/ImageLocator.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ImageLocator, FindsThePictureBesideTheWorkingFolderWhateverTheCaseOfItsName) {
    QTemporaryDir install;
    QDir root(install.path());
    ASSERT_TRUE(root.mkpath("MQor"));
    ASSERT_TRUE(root.mkpath("Imagenes"));
    Touch(root.filePath("Imagenes/procesos.jpg"));
    Touch(root.filePath("Imagenes/FlechaLeft.png"));
    const QString saved = GLO::RUTAPROG;
    GLO::RUTAPROG = root.filePath("MQor");
    EXPECT_EQ(ImageLocator::Find("..\\Imagenes\\Procesos.JPG"), root.filePath("Imagenes/procesos.jpg"));
    EXPECT_EQ(ImageLocator::Find("..\\Imagenes\\FlechaLeft.png"), root.filePath("Imagenes/FlechaLeft.png"));
    EXPECT_EQ(ImageLocator::Find("..\\Imagenes\\NoExiste.png"), "");
    EXPECT_EQ(ImageLocator::Find(""), "");
    GLO::RUTAPROG = saved;
}

// The button pictures the windows name, drawn for the suite: each is an
// icon file with a small and a large image, and neither is blank.
class SuitePictures : public WindowTest {};   // pictures from the source tree

TEST_F(SuitePictures, TheButtonPicturesTheWindowsNameAreThere) {
    for (const char* name : {"incluir.ico", "modif.ico", "borrar.ico", "buscar1.ico", "buscar.ico", "previmp.ico",
                             "WAOK.ICO", "WACANCEL.ICO", "WAHELP.ICO", "aceptar.ico", "cancel.ico"}) {
        const QString path = ImageLocator::Find(QStringLiteral("..\\Imagenes\\") + name);
        ASSERT_FALSE(path.isEmpty()) << name;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "ico") << name;
        QSet<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage image = reader.read();
            sizes << image.width();
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) opaque += image.pixelColor(x, y).alpha() > 200;
            EXPECT_GT(opaque, image.width() * image.height() / 10) << name << " " << image.width();
        }
        EXPECT_TRUE(sizes.contains(16) && sizes.contains(32)) << name;
    }
}

QList<QSize> SortedSizes(QList<QSize> sizes) {
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height()); });
    return sizes;
}

// Each picture reads through the reader its name names, and gives what Qt's
// own reading of the file gives, found by trying every reader: the same
// picture, and as an icon the same sizes with the same pixels (an icon file
// keeps of each size its image of most colours).
TEST_F(SuitePictures, EveryPictureReadsAsQtFindsItByTryingEveryReader) {
    const QDir folder(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes"));
    const QStringList names = folder.entryList(QDir::Files);
    ASSERT_GT(names.size(), 30);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        const QString suitePath = QStringLiteral("..\\Imagenes\\") + name;
        const QImage picture = ImageLocator::Load(suitePath).toImage();
        EXPECT_FALSE(picture.isNull()) << qPrintable(name);
        EXPECT_TRUE(picture == QPixmap(path).toImage()) << qPrintable(name);
        const QIcon ours = ImageLocator::Icon(suitePath);
        const QIcon qts(path);
        EXPECT_EQ(SortedSizes(ours.availableSizes()), SortedSizes(qts.availableSizes())) << qPrintable(name);
        for (const QSize& size : qts.availableSizes())
            EXPECT_TRUE(ours.pixmap(size).toImage() == qts.pixmap(size).toImage())
                << qPrintable(name) << " " << size.width();
    }
}

// An icon file with two 16x16 images: first one of two colours (white),
// then one of true colours (solid red), as old icon files hold them.
QByteArray IconFileOfTwoDepths() {
    constexpr int kSide = 16;
    constexpr int kMaskBytes = kSide * 4;   // one bit a pixel, rows padded to four bytes
    const auto header = [](QDataStream& out, int bits) {
        out << quint32(40) << qint32(kSide) << qint32(2 * kSide) << quint16(1) << quint16(bits) << quint32(0)
            << quint32(0) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    };
    QByteArray twoColours;
    {
        QDataStream out(&twoColours, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        header(out, 1);
        out << quint32(0x000000) << quint32(0xFFFFFF);
        for (int row = 0; row < kSide; ++row) out << quint32(0xFFFFFFFF);
        for (int i = 0; i < kMaskBytes; ++i) out << quint8(0);
    }
    QByteArray trueColours;
    {
        QDataStream out(&trueColours, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        header(out, 32);
        for (int i = 0; i < kSide * kSide; ++i) out << quint32(0xFFFF0000);
        for (int i = 0; i < kMaskBytes; ++i) out << quint8(0);
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(2);
    const quint32 first = 6 + 2 * 16;
    out << quint8(kSide) << quint8(kSide) << quint8(2) << quint8(0) << quint16(1) << quint16(1)
        << quint32(twoColours.size()) << first;
    out << quint8(kSide) << quint8(kSide) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << quint32(trueColours.size()) << quint32(first + twoColours.size());
    out.writeRawData(twoColours.constData(), int(twoColours.size()));
    out.writeRawData(trueColours.constData(), int(trueColours.size()));
    return file;
}

// Of two images of one size an icon keeps the one of more colours, as
// Qt's own icon made from the file does.
TEST_F(SuitePictures, AnIconKeepsOfEachSizeItsImageOfMostColours) {
    QTemporaryDir other;
    const QString path = QDir(other.path()).filePath(QStringLiteral("Dos.ico"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IconFileOfTwoDepths());
    file.close();
    ImageLocator::AddFolder(other.path());
    const QIcon ours = ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Dos.ico"));
    ImageLocator::RemoveFolder(other.path());
    EXPECT_EQ(ours.availableSizes(), (QList<QSize>{QSize(16, 16)}));
    EXPECT_EQ(ours.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(ours.pixmap(16).toImage() == QIcon(path).pixmap(16).toImage());
}

// A picture whose name gives another format than its content, and a picture
// that is missing.
TEST_F(SuitePictures, APictureWhoseNameLiesIsReadAllTheSameAndAMissingOneIsEmpty) {
    QTemporaryDir other;
    const QString lying = QDir(other.path()).filePath(QStringLiteral("Disfrazada.jpg"));
    const QImage png = QImage(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes/Meridan.png"));
    ASSERT_TRUE(png.save(lying, "PNG"));
    ImageLocator::AddFolder(other.path());
    const QString suitePath = QStringLiteral("..\\Imagenes\\Disfrazada.jpg");
    EXPECT_TRUE(ImageLocator::Load(suitePath).toImage() == QPixmap(lying).toImage());
    EXPECT_EQ(ImageLocator::Icon(suitePath).availableSizes(), QList<QSize>{png.size()});
    ImageLocator::RemoveFolder(other.path());
    EXPECT_TRUE(ImageLocator::Load(QStringLiteral("..\\Imagenes\\NoExiste.png")).isNull());
    EXPECT_TRUE(ImageLocator::Icon(QStringLiteral("..\\Imagenes\\NoExiste.png")).isNull());
}

// A picture smoothed to a size is its file's picture scaled smoothly to it,
// read anew each time; a missing picture gives an empty one.
TEST_F(SuitePictures, AScaledPictureIsItsFileSmoothedToTheSize) {
    QTemporaryDir other;
    ImageLocator::AddFolder(other.path());
    const QString file = QDir(other.path()).filePath(QStringLiteral("fondo.png"));
    const QString named = QStringLiteral("..\\Imagenes\\fondo.png");
    for (const char* colour : {"#c00000", "#0000c0"}) {
        SCOPED_TRACE(colour);
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(QColor(colour));
        picture.setPixelColor(0, 0, Qt::white);   // a corner the smoothing blends
        ASSERT_TRUE(picture.save(file));
        EXPECT_EQ(ImageLocator::Scaled(named, QSize(29, 17)).toImage(),
                  picture.scaled(QSize(29, 17), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    EXPECT_TRUE(ImageLocator::Scaled(QStringLiteral("..\\Imagenes\\no-existe.png"), QSize(29, 17)).isNull());
    ImageLocator::RemoveFolder(other.path());
}

// A picture drawn ahead at the size asked is read as it was drawn; at any
// other size, or where the drawing is not of the size its folder names, the
// picture itself is smoothed.
TEST_F(SuitePictures, APictureDrawnAheadAtTheSizeAskedIsReadAsDrawn) {
    QTemporaryDir other;
    ImageLocator::AddFolder(other.path());
    const QDir folder(other.path());
    const QString named = QStringLiteral("..\\Imagenes\\fondo.png");
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor("#c00000"));
    picture.setPixelColor(0, 0, Qt::white);   // a corner the smoothing blends
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("fondo.png"))));
    const auto drawAhead = [&folder](const QString& size, QSize pixels) {
        QImage drawn(pixels, QImage::Format_RGB32);
        drawn.fill(QColor("#00a000"));
        EXPECT_TRUE(folder.mkpath(QStringLiteral("escaladas/") + size));
        EXPECT_TRUE(drawn.save(folder.filePath(QStringLiteral("escaladas/%1/fondo.png").arg(size))));
        return drawn;
    };
    const QImage drawn = drawAhead(QStringLiteral("29x17"), QSize(29, 17));
    drawAhead(QStringLiteral("31x19"), QSize(30, 19));   // not the size its folder names
    const auto smoothed = [&picture](QSize size) {
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };

    EXPECT_EQ(ImageLocator::Scaled(named, QSize(29, 17)).toImage(), drawn);
    for (const QSize size : {QSize(30, 17), QSize(29, 18), QSize(31, 19)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        EXPECT_EQ(ImageLocator::Scaled(named, size).toImage(), smoothed(size));
    }
    ImageLocator::RemoveFolder(other.path());
}

// The tiles' picture drawn ahead into the suite's pictures is the picture
// as a program smooths it to the tile, at one and two pixels per point: a
// drawing left behind by a changed picture shows here.
TEST_F(SuitePictures, TheTilePictureDrawnAheadIsThePictureSmoothedToTheTile) {
    const QString named = QStringLiteral("..\\Imagenes\\HYBRID_MENU_AZULWORD_1.jpg");
    QImageReader reader(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes/HYBRID_MENU_AZULWORD_1.jpg"));
    const QImage picture = QPixmap::fromImage(reader.read()).toImage();
    ASSERT_FALSE(picture.isNull());
    for (const QSize size : {QSize(232, 135), QSize(464, 270)}) {
        SCOPED_TRACE(size.width());
        const QString drawnPath = QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes/escaladas/%1x%2/HYBRID_MENU_AZULWORD_1.png")
                                      .arg(size.width())
                                      .arg(size.height());
        ASSERT_TRUE(QFile::exists(drawnPath));
        const QImage drawn = ImageLocator::Scaled(named, size).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage smoothed = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), size);
        int apart = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = smoothed.pixelColor(x, y);
                apart = std::max({apart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        EXPECT_LE(apart, 2) << "the drawing differs from the picture smoothed to the tile";
    }
}

}  // namespace
