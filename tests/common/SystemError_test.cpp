#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be read says why, in Spanish; a folder is no file to
// read, although the system opens one.
TEST(ReadWholeFileTest, AFileThatCannotBeReadSaysWhyInSpanish) {
    QTemporaryDir folder;
    const QByteArray content = QByteArray(200000, 'x') + "fin";
    {
        QFile file(folder.filePath("ARCHIVO"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("CARPETA"));
    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"FALTA", "No existe el archivo o la carpeta"},
        {"ARCHIVO/DENTRO", "Una parte de la ruta no es una carpeta"},
        {"CARPETA", "Es una carpeta"},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_FALSE(ReadWholeFile(folder.filePath(c.name), &reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    QString reason;
    EXPECT_EQ(ReadWholeFile(folder.filePath("ARCHIVO"), &reason), content) << reason.toStdString();
}

// A reason the suite has no words for still reads in Spanish, with its
// number for whoever looks into it.
TEST(SystemErrorTextTest, AReasonWithoutItsOwnWordsGivesItsNumber) {
    EXPECT_EQ(SystemErrorText(EACCES), "Permiso denegado");
    EXPECT_EQ(SystemErrorText(ENOSPC), "No queda espacio en el disco");
    EXPECT_EQ(SystemErrorText(EROFS), "El disco es de solo lectura");
    EXPECT_EQ(SystemErrorText(EPROTO), QStringLiteral("Error del sistema número %1").arg(EPROTO));
}

}  // namespace
