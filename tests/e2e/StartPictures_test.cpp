// Neither program parses an SVG drawing or decodes a JPEG picture as it
// starts, its first start included: the theme icons its first window shows,
// and the pictures it shows smoothed to a size, are drawn ahead into the
// installation's pictures (scripts/draw-pictures). The dynamic loader's
// own account of each start shows it, beside a start without those drawings,
// which must load the reader, and so shows that the account would see it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

class StartPicturesTest : public ::testing::Test {
protected:
    StartPicturesTest() : folder_(installation_.path()) {}

    void SetUp() override {
        ASSERT_TRUE(folder_.mkpath("MQor"));
        ASSERT_TRUE(Install(QStringLiteral(MERIDAN_QUILLON_PATH), "MQor/Quillon"));
        ASSERT_TRUE(Install(QStringLiteral(MERIDAN_PORTAL_PATH), "Meridan_Oru"));
        ASSERT_TRUE(CopyFolder(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes"), folder_.filePath("Imagenes")));
        QFile settings(folder_.filePath("Meridan.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Sistemas]\ndriver=SQLite\ndatabase=Meridan.db\npais=58\n\n[Instalacion]\nModoPortal=1\n");
    }

    // `from` copied whole, its folders too, into `to`, as scripts/run does.
    static bool CopyFolder(const QString& from, const QString& to) {
        if (!QDir().mkpath(to)) return false;
        for (const QString& name : QDir(from).entryList(QDir::Files))
            if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
        for (const QString& name : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!CopyFolder(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
        return true;
    }

    bool Install(const QString& from, const QString& to) {
        return QFile::copy(from, folder_.filePath(to)) &&
               QFile::setPermissions(folder_.filePath(to), QFile::permissions(from));
    }

    // What the dynamic loader mapped in one start of `program` that showed
    // the window that ends its start and ended by itself; empty when it did
    // not.
    QString Start(const QString& program, const QStringList& arguments) {
        const QString report = folder_.filePath("arranque.txt");
        QFile::remove(report);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MERIDAN_START_REPORT", report);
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
        QFile seen(report);
        const bool shown = seen.open(QIODevice::ReadOnly) && seen.readAll().contains("\nusuario=");
        return ended && shown ? mapped : QString();
    }

    QTemporaryDir installation_;
    QDir folder_;
};

// The readers of a kind of picture, as the dynamic loader names them, and
// the folder of the installation's pictures drawn ahead that spares them.
struct Readers {
    const char* kind;
    std::vector<const char*> libraries;
    const char* drawnAhead;
};

const Readers kReaders[] = {
    {"SVG", {"libQt6Svg", "libqsvgicon", "imageformats/libqsvg.so"}, "Imagenes/iconos"},
    {"JPEG", {"imageformats/libqjpeg.so", "libjpeg.so"}, "Imagenes/escaladas"},
};

TEST_F(StartPicturesTest, NeitherProgramLoadsAPictureReaderItsDrawingsAheadSpare) {
    const QString portal = Start("Meridan_Oru", {});
    ASSERT_FALSE(portal.isEmpty()) << "the portal's first start showed its login";
    const QString code =
        QSettings(folder_.filePath("Meridan.ini"), QSettings::IniFormat).value("Instalacion/CodigoA").toString();
    const QString quillon = Start("MQor/Quillon", {code, "ADMIN", "ADMIN,0,1"});
    ASSERT_FALSE(quillon.isEmpty()) << "Quillon's first start showed its frame";
    for (const Readers& readers : kReaders)
        for (const char* library : readers.libraries) {
            EXPECT_FALSE(portal.contains(library)) << "portal: " << library;
            EXPECT_FALSE(quillon.contains(library)) << "Quillon: " << library;
        }

    // Without the drawings ahead the same start reads the panel's icons from
    // breeze's drawings and smooths its tiles' picture from the JPEG file.
    for (const Readers& readers : kReaders) {
        SCOPED_TRACE(readers.kind);
        ASSERT_TRUE(QDir(folder_.filePath(readers.drawnAhead)).removeRecursively());
        const QString unspared = Start("MQor/Quillon", {code, "ADMIN", "ADMIN,0,1"});
        ASSERT_FALSE(unspared.isEmpty());
        EXPECT_TRUE(unspared.contains(readers.libraries[1])) << readers.libraries[1];
    }
}

}  // namespace
