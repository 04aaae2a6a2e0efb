#include "common/ui/ImageLocator.h"

#include "common/globals.h"

#include <QDir>
#include <QFile>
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

}  // namespace
