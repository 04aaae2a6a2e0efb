// A start of Quillon that finds the pictures an earlier start kept drawn
// (the theme's icons of its panel, the tiles' picture at their size) loads
// neither the SVG library nor any image reader: the dynamic loader's own
// account of the second start, beside the first start's, which does load
// them and shows that the account would see them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KeptPicturesTest : public ::testing::Test {
protected:
    KeptPicturesTest() : folder_(installation_.path()) {}

    void SetUp() override {
        ASSERT_TRUE(folder_.mkpath("MQor"));
        ASSERT_TRUE(Install(QStringLiteral(MERIDAN_QUILLON_PATH), "MQor/Quillon"));
        ASSERT_TRUE(Install(QStringLiteral(MERIDAN_PORTAL_PATH), "Meridan_Oru"));
        const QDir pictures(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes"));
        ASSERT_TRUE(folder_.mkpath("Imagenes"));
        for (const QString& name : pictures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(pictures.filePath(name), folder_.filePath("Imagenes/" + name)));
        QFile settings(folder_.filePath("Meridan.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Sistemas]\ndriver=SQLite\ndatabase=Meridan.db\npais=58\n\n[Instalacion]\nModoPortal=1\n");
    }

    bool Install(const QString& from, const QString& to) {
        return QFile::copy(from, folder_.filePath(to)) &&
               QFile::setPermissions(folder_.filePath(to), QFile::permissions(from));
    }

    // What the dynamic loader mapped in one start of `program` that showed
    // the window that ends its start and ended by itself; empty when it did
    // not.
    QString Start(const QString& program, const QStringList& arguments) {
        const QString witness = folder_.filePath("testigo.txt");
        QFile::remove(witness);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MERIDAN_TESTIGO_ARRANQUE", witness);
        environment.insert("XDG_CACHE_HOME", folder_.filePath("cache"));
        environment.insert("LD_DEBUG", "files");
        environment.insert("LD_DEBUG_OUTPUT", folder_.filePath("cargador"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_.path());
        process.start(folder_.filePath(program), arguments);
        const bool ended = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0;
        QString mapped;
        for (const QString& name : folder_.entryList({"cargador.*"}, QDir::Files)) {
            QFile log(folder_.filePath(name));
            if (log.open(QIODevice::ReadOnly)) mapped += QString::fromLocal8Bit(log.readAll());
            log.remove();
        }
        QFile seen(witness);
        const bool shown = seen.open(QIODevice::ReadOnly) && seen.readAll().contains("\nusuario=");
        return ended && shown ? mapped : QString();
    }

    QTemporaryDir installation_;
    QDir folder_;
};

TEST_F(KeptPicturesTest, ASecondStartOfQuillonLoadsNoPictureReader) {
    ASSERT_FALSE(Start("Meridan_Oru", {}).isEmpty()) << "the portal's first start seeds the installation";
    const QString code =
        QSettings(folder_.filePath("Meridan.ini"), QSettings::IniFormat).value("Instalacion/CodigoA").toString();
    const QStringList arguments{code, "ADMIN", "ADMIN,0,1"};

    const QString first = Start("MQor/Quillon", arguments);
    ASSERT_FALSE(first.isEmpty()) << "Quillon's first start showed its frame";
    EXPECT_TRUE(first.contains("libqsvgicon")) << "the first start draws the theme's SVG icons";
    EXPECT_TRUE(first.contains("libqjpeg")) << "the first start decodes the tiles' picture";
    EXPECT_FALSE(QDir(folder_.filePath("cache")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));

    const QString second = Start("MQor/Quillon", arguments);
    ASSERT_FALSE(second.isEmpty()) << "Quillon's second start showed its frame";
    for (const char* reader : {"libQt6Svg", "libqsvgicon", "imageformats/libqsvg.so", "libqjpeg", "libjpeg",
                               "libqgif", "libqico"})
        EXPECT_FALSE(second.contains(reader)) << reader;
}

}  // namespace
