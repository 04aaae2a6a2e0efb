#include "common/ui/ImageLocator.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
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

}  // namespace
