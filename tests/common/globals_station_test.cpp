#include "common/GlobalLibrary.h"
#include "common/globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CodigoPaisEstacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        anterior_ = QDir::currentPath();
        QDir::setCurrent(carpeta_.path());
        FijaCarpetaTrabajo();
    }
    void TearDown() override { QDir::setCurrent(anterior_); }
    void Estacion(const QByteArray& contenido) {
        QFile f(QDir(carpeta_.path()).filePath("Meridan.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

private:
    QTemporaryDir carpeta_;
    QString anterior_;
};

TEST_F(CodigoPaisEstacion, SaleDeLaClavePaisTalComoEsta) {
    struct Caso {
        QByteArray ini;
        QString pais;
    };
    const Caso casos[] = {
        {"[Sistemas]\npais=57\n", "57"},
        {"[SISTEMAS]\nPAIS=507\n", "507"},
        {"[Sistemas]\npais=0\n", "0"},
        {"[Sistemas]\npais=123456\n", "1234"},
        {"[Sistemas]\nEstacion=01\n", ""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        Estacion(c.ini);
        DCT::CODIGOPAIS = "99";
        LeeCodigoPaisEstacion();
        EXPECT_EQ(DCT::CODIGOPAIS.Clipped(), c.pais) << c.ini.toStdString();
    }
}

}  // namespace
