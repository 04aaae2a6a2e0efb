#include "common/settings/CompletaConfiguracion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CompletaConfiguracionTest : public ::testing::Test {
protected:
    QString Archivo() const { return QDir(folder_.path()).filePath("Meridan.ini"); }
    void Escribe(const QByteArray& texto) {
        QFile file(Archivo());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(texto);
    }
    QByteArray Lee() const {
        QFile file(Archivo());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder_;
};

const QList<IniFile::Entry> kValores = {
    {"Instalacion", "ModoPortal", "1"},
    {"Sistemas", "LibreriaFiscal", "libVasqAddsSimulador.so"},
    {"Sistemas", "Reportes", "/opt/meridan/Reportes"},
};

TEST_F(CompletaConfiguracionTest, OnlyMissingOrBlankKeysAreWrittenAndEveryOtherLineStays) {
    Escribe("; estación de caja\r\n[SISTEMAS]\r\nlibreriafiscal=libOtra.so\r\nReportes=\r\n\r\n[Instalacion]\r\n"
            "modoportal=0\r\n");
    QList<IniFile::Entry> quedan;
    ASSERT_EQ(CompletaConfiguracion(Archivo(), kValores, &quedan), QString());
    const IniFile file(Archivo());
    EXPECT_EQ(file.Read("Instalacion", "ModoPortal"), "0") << "a value already set is the installation's";
    ASSERT_EQ(quedan.size(), kValores.size());
    for (const IniFile::Entry& e : quedan)
        EXPECT_EQ(e.value, file.Read(e.section, e.key)) << "the caller is given what the file holds: " << e.key.toStdString();
    EXPECT_EQ(file.Read("Sistemas", "LibreriaFiscal"), "libOtra.so");
    EXPECT_EQ(file.Read("Sistemas", "Reportes"), "/opt/meridan/Reportes") << "a blank key counts as missing";
    EXPECT_TRUE(Lee().startsWith("; estación de caja\r\n[SISTEMAS]\r\nlibreriafiscal=libOtra.so\r\n"))
        << Lee().toStdString();

    const QByteArray antes = Lee();
    ASSERT_EQ(CompletaConfiguracion(Archivo(), kValores), QString());
    EXPECT_EQ(Lee(), antes) << "a complete file is not rewritten";
}

TEST_F(CompletaConfiguracionTest, ANewFileIsOwnerOnlyAndAFileThatCannotBeWrittenSaysWhy) {
    ASSERT_EQ(CompletaConfiguracion(Archivo(), kValores), QString());
    EXPECT_EQ(IniFile(Archivo()).Read("Sistemas", "LibreriaFiscal"), "libVasqAddsSimulador.so");
    EXPECT_EQ(QFile::permissions(Archivo()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    QFile::remove(Archivo());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("Meridan.ini"));
    const QString motivo = CompletaConfiguracion(Archivo(), kValores);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_TRUE(motivo.contains("Meridan.ini")) << motivo.toStdString();
}

}  // namespace
