#include "common/settings/IniFile.h"

#include "common/testing/FailingFlush.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    void PutBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray BytesOf(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    const IniFile absent(PathOf("Meridan.ini"));
    EXPECT_EQ(absent.Read("Sistemas", "Copias"), " ");
    EXPECT_EQ(absent.Read("Factura Electronica", "Activa", "0"), "0");
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));   // reading creates nothing

    PutBytes("Meridan.ini", "[Sistemas]\nCopias=2\nVacia=\n");
    const IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "2");
    EXPECT_EQ(file.Read("Sistemas", "Visor", "x"), "x");
    EXPECT_EQ(file.Read("Otra", "Copias", "x"), "x");
    EXPECT_EQ(file.Read("Sistemas", "Vacia", "x"), "");  // present but empty is not missing
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndBlanksAroundEqualsAreTrimmed) {
    PutBytes("Meridan.ini",
             "; a comment\n"
             "  [ Factura Electronica ]  \n"
             "email  =  ventas@ejemplo.com  \n"
             "Ruta=C:\\datos = viejos\n");
    const IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("FACTURA ELECTRONICA", "Email"), "ventas@ejemplo.com");
    EXPECT_EQ(file.Read("factura electronica", "EMAIL"), "ventas@ejemplo.com");
    EXPECT_EQ(file.Read("Factura Electronica", "ruta"), "C:\\datos = viejos");
}

TEST_F(IniFileTest, FirstSectionAndFirstKeyOfANameWin) {
    PutBytes("Meridan.ini", "[Sistemas]\nCopias=1\nCopias=9\n[sistemas]\nCopias=7\n");
    IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "1");
    ASSERT_TRUE(file.Write("SISTEMAS", "copias", "3"));
    EXPECT_EQ(BytesOf("Meridan.ini"), "[Sistemas]\nCopias=3\nCopias=9\n[sistemas]\nCopias=7\n");
}

TEST_F(IniFileTest, RoundTripCreatesFileAndSections) {
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "PuertoFiscal", "COM1"));
    ASSERT_TRUE(file.Write("Sistemas", "Copias", qint64(2)));
    ASSERT_TRUE(file.Write("Factura Electronica", "Activa", qint64(1)));
    ASSERT_TRUE(file.Write("Sistemas", "NumItems", Dec<3, 1>(Decimal::FromText("8.2"))));
    ASSERT_TRUE(file.Write("Sistemas", "Nota", "  "));   // a blank value is still written
    EXPECT_EQ(file.ErrorText(), "");

    EXPECT_EQ(BytesOf("Meridan.ini"),
              "[Sistemas]\nPuertoFiscal=COM1\nCopias=2\nNumItems=8.2\nNota=\n"
              "\n[Factura Electronica]\nActiva=1\n");
    const IniFile other(PathOf("Meridan.ini"));
    EXPECT_EQ(other.Read("Sistemas", "PuertoFiscal"), "COM1");
    EXPECT_EQ(other.Read("Factura Electronica", "Activa"), "1");
    EXPECT_EQ(other.Read("Sistemas", "Nota", "x"), "");
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
    const QByteArray before =
        "; estación de caja\r\n"
        "[Sistemas]\r\n"
        "Copias = 1\r\n"
        "# nota del técnico\r\n"
        "Visor=0\r\n"
        "\r\n"
        "[Factura Electronica demo]\r\n"
        "Copias=5\r\n"
        "\r\n"
        "[Otra]\r\n"
        "linea sin igual\r\n";
    PutBytes("Meridan.ini", before);
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "Copias", qint64(4)));
    ASSERT_TRUE(file.Write("Sistemas", "Gaveta", qint64(1)));      // new key: after the section's last line
    ASSERT_TRUE(file.Write("Otra", "Clave", "valor"));

    QByteArray expected = before;
    expected.replace("Copias = 1", "Copias=4");
    expected.replace("Visor=0\r\n", "Visor=0\r\nGaveta=1\r\n");
    expected.append("Clave=valor\r\n");
    EXPECT_EQ(BytesOf("Meridan.ini"), expected);
    EXPECT_EQ(file.Read("Factura Electronica demo", "Copias"), "5");
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddLines) {
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "Nombre", "Caja 1\n[Sistemas]\r\nImpfiscal=1"));
    EXPECT_EQ(file.Read("Sistemas", "Nombre"), "Caja 1 [Sistemas] Impfiscal=1");
    EXPECT_EQ(file.Read("Sistemas", "Impfiscal", "x"), "x");
}

TEST_F(IniFileTest, FileFromAWindowsWorkstationIsReadAsWindows1252) {
    PutBytes("Meridan.ini", "[Sistemas]\r\nNombre=Caj\xe9ro Pe\xf1""a \x80 \x93ok\x94\r\n");
    IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("Sistemas", "Nombre"), QString::fromUtf8("Cajéro Peña € “ok”"));

    ASSERT_TRUE(file.Write("Sistemas", "Copias", qint64(1)));   // the line nobody changed keeps its bytes
    EXPECT_EQ(BytesOf("Meridan.ini"), "[Sistemas]\r\nNombre=Caj\xe9ro Pe\xf1""a \x80 \x93ok\x94\r\nCopias=1\r\n");
    EXPECT_EQ(file.Read("Sistemas", "Nombre"), QString::fromUtf8("Cajéro Peña € “ok”"));
}

// One line written on a Windows workstation among lines written in UTF-8:
// each line reads in its own encoding, and a write rewrites only the line
// whose value it changes (in UTF-8), never one whose value stays.
TEST_F(IniFileTest, EachLineReadsInItsOwnEncodingAndOnlyAChangedLineIsRewritten) {
    const QByteArray before =
        "[Sistemas]\r\n"
        "Nombre=Caj\xc3\xa9ro Pe\xc3\xb1""a\r\n"
        "Direccion=Av. Bol\xedvar\r\n"
        "Ciudad=M\xc3\xa9rida\r\n"
        "Copias=1";
    PutBytes("Meridan.ini", before);
    IniFile file(PathOf("Meridan.ini"));
    const auto readsEveryValue = [&](const char* direccion) {
        EXPECT_EQ(file.Read("Sistemas", "Nombre"), QString::fromUtf8("Cajéro Peña"));
        EXPECT_EQ(file.Read("Sistemas", "Direccion"), QString::fromUtf8(direccion));
        EXPECT_EQ(file.Read("Sistemas", "Ciudad"), QString::fromUtf8("Mérida"));
    };
    readsEveryValue("Av. Bolívar");

    struct Case {
        const char* key;
        const char* value;
        QByteArray expected;
    };
    QByteArray expected = before;
    for (const Case& c : {Case{"Ciudad", "Mérida", expected},                               // the same value
                          Case{"Direccion", "Av. Bolívar", expected},
                          Case{"Copias", "2", QByteArray(expected).replace("Copias=1", "Copias=2")},
                          Case{"Direccion", "Av. Bolívar 2",
                               QByteArray(expected).replace("Copias=1", "Copias=2")
                                   .replace("Av. Bol\xedvar", "Av. Bol\xc3\xadvar 2")}}) {
        ASSERT_TRUE(file.Write("Sistemas", c.key, QString::fromUtf8(c.value))) << c.key;
        EXPECT_EQ(BytesOf("Meridan.ini"), c.expected) << c.key << "=" << c.value;
    }
    readsEveryValue("Av. Bolívar 2");
}

TEST_F(IniFileTest, Utf8FileWithByteOrderMarkIsReadAsUtf8) {
    PutBytes("Meridan.ini", "\xef\xbb\xbf[Sistemas]\nNombre=Espa\xc3\xb1ol\n");
    EXPECT_EQ(IniFile(PathOf("Meridan.ini")).Read("Sistemas", "Nombre"), QString::fromUtf8("Español"));
}

TEST_F(IniFileTest, FailedWriteIsReportedAndChangesNothing) {
    PutBytes("archivo", "not a folder");
    IniFile file(PathOf("archivo/Meridan.ini"));
    EXPECT_FALSE(file.Write("Sistemas", "Copias", qint64(1)));
    EXPECT_TRUE(file.ErrorText().contains("Meridan.ini")) << file.ErrorText().toStdString();
    EXPECT_EQ(file.Read("Sistemas", "Copias", "x"), "x");

    QString error;
    EXPECT_FALSE(PutIni("Sistemas", "Copias", "1", PathOf("archivo/Meridan.ini"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A disk that takes the whole file and then fails to store it (a failing
// device, a share whose server went away): the write is reported with the
// system's reason, and the file and what reads it keep every earlier value.
TEST_F(IniFileTest, AWriteWhoseFlushToTheDiskFailsIsReportedAndKeepsTheEarlierFile) {
    const QByteArray earlier = "[Sistemas]\r\ndriver=MariaDB\r\nserver=10.0.0.5\r\n";
    PutBytes("Meridan.ini", earlier);
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_EQ(file.Read("Sistemas", "server"), "10.0.0.5");
    IniFile::Batch batch;
    batch.Set("Sistemas", "server", QStringLiteral("10.0.0.9"));
    batch.Set("Sistemas", "database", QStringLiteral("meridan"));
    bool written = true;
    int failedFlushes = 0;
    {
        const FailingFlush disk;
        written = file.Write(batch);
        failedFlushes = disk.Failed();
    }
    EXPECT_GE(failedFlushes, 1);
    EXPECT_FALSE(written);
    EXPECT_TRUE(file.ErrorText().endsWith(": Error de lectura o escritura en el disco")) << file.ErrorText().toStdString();
    EXPECT_EQ(BytesOf("Meridan.ini"), earlier);
    EXPECT_EQ(file.Read("Sistemas", "server"), "10.0.0.5");
    EXPECT_EQ(file.Read("Sistemas", "database", "ninguna"), "ninguna");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".Meridan.ini.lock", "Meridan.ini"}));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Meridan.ini"));   // a folder where the file should be
    IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("Sistemas", "Copias", "x"), "x");
    EXPECT_FALSE(file.Write("Sistemas", "Copias", qint64(1)));
    EXPECT_FALSE(file.ErrorText().isEmpty());
    EXPECT_TRUE(QFileInfo(PathOf("Meridan.ini")).isDir());
}

TEST_F(IniFileTest, PasswordFilesAreForTheirOwnerOnly) {
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                               QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;

    IniFile created(PathOf("Claves.ini"));
    created.SetOwnerOnly(true);
    ASSERT_TRUE(created.Write("Correo", "Clave", "secreta"));
    EXPECT_EQ(QFileInfo(PathOf("Claves.ini")).permissions() & (ownerOnly | groupOrOthers), ownerOnly);

    // A later write by code that did not ask keeps the file private.
    ASSERT_TRUE(IniFile(PathOf("Claves.ini")).Write("Correo", "Usuario", "caja"));
    EXPECT_EQ(QFileInfo(PathOf("Claves.ini")).permissions() & groupOrOthers, 0);

    // An existing readable file becomes private when rewritten with the flag.
    PutBytes("Abierto.ini", "[Correo]\n");
    ASSERT_TRUE(QFile::setPermissions(PathOf("Abierto.ini"), ownerOnly | QFileDevice::ReadGroup |
                                                                 QFileDevice::ReadOther));
    IniFile rewritten(PathOf("Abierto.ini"));
    rewritten.SetOwnerOnly(true);
    ASSERT_TRUE(rewritten.Write("Correo", "Clave", "secreta"));
    EXPECT_EQ(QFileInfo(PathOf("Abierto.ini")).permissions() & groupOrOthers, 0);
}

TEST_F(IniFileTest, ChangesMadeByAnotherProgramAreSeen) {
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "Copias", qint64(1)));
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "1");
    // Same size, rewritten in place (an editor need not rename) a moment later.
    PutBytes("Meridan.ini", "[Sistemas]\nCopias=2\n");
    QFile edited(PathOf("Meridan.ini"));
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
    ASSERT_TRUE(edited.setFileTime(QFileInfo(edited).lastModified().addSecs(1),
                                   QFileDevice::FileModificationTime));
    edited.close();
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "2");
    // Replaced by a new file, as a rename does.
    PutBytes("nuevo.ini", "[Sistemas]\nCopias=3\n");
    ASSERT_TRUE(QFile::remove(PathOf("Meridan.ini")));
    ASSERT_TRUE(QFile::rename(PathOf("nuevo.ini"), PathOf("Meridan.ini")));
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "3");
    ASSERT_TRUE(QFile::remove(PathOf("Meridan.ini")));
    EXPECT_EQ(file.Read("Sistemas", "Copias"), " ");
}

TEST_F(IniFileTest, AValueInDoubleQuotesIsReadWithoutThem) {
    PutBytes("Meridan.ini",
             "[Empresa]\r\n"
             "Nombre=\"Mi Empresa\"\r\n"
             "Espacios = \"  dentro  \"  \r\n"
             "Vacio=\"\"\r\n"
             "Suelta=\"\r\n"
             "Abierta=\"Mi Empresa\r\n"
             "Medio=Casa \"La Bonita\" C.A.\r\n");
    const IniFile file(PathOf("Meridan.ini"));
    struct Case {
        const char* key;
        QString value;
    };
    const std::vector<Case> cases = {
        {"Nombre", "Mi Empresa"},          {"Espacios", "  dentro  "},
        {"Vacio", ""},                     {"Suelta", "\""},
        {"Abierta", "\"Mi Empresa"},       {"Medio", "Casa \"La Bonita\" C.A."},
    };
    for (const Case& c : cases) EXPECT_EQ(file.Read("Empresa", c.key, "x"), c.value) << c.key;
}

TEST_F(IniFileTest, AValueThatItselfIsQuotedIsReadBackAsWritten) {
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "password", "\"clave\""));
    ASSERT_TRUE(file.Write("Sistemas", "Nombre", "Mi Empresa"));
    EXPECT_EQ(IniFile(PathOf("Meridan.ini")).Read("Sistemas", "password"), "\"clave\"");
    EXPECT_EQ(BytesOf("Meridan.ini"), "[Sistemas]\npassword=\"\"clave\"\"\nNombre=Mi Empresa\n");
}

TEST_F(IniFileTest, LinesEndingInABareCarriageReturnAreLines) {
    PutBytes("Meridan.ini", "[Sistemas]\rdriver=SQLite\rdatabase=Meridan.db\r\r[Instalacion]\rModoPortal=1\r");
    IniFile file(PathOf("Meridan.ini"));
    EXPECT_EQ(file.Read("Sistemas", "driver"), "SQLite");
    EXPECT_EQ(file.Read("Sistemas", "database"), "Meridan.db");
    EXPECT_EQ(file.Read("Instalacion", "ModoPortal"), "1");

    ASSERT_TRUE(file.Write("Sistemas", "port", qint64(3306)));   // the file keeps its own line ends
    EXPECT_EQ(BytesOf("Meridan.ini"),
              "[Sistemas]\rdriver=SQLite\rdatabase=Meridan.db\rport=3306\r\r[Instalacion]\rModoPortal=1\r");

    PutBytes("Mezcla.ini", "[A]\r\nuno=1\rdos=2\ntres=3");
    const IniFile mixed(PathOf("Mezcla.ini"));
    EXPECT_EQ(mixed.Read("A", "uno"), "1");
    EXPECT_EQ(mixed.Read("A", "dos"), "2");
    EXPECT_EQ(mixed.Read("A", "tres"), "3");
}

TEST_F(IniFileTest, AWriteLeavesUntouchedLinesWithBlanksAroundEqualsByteForByte) {
    const QByteArray before =
        "[Sistemas]\r\n"
        "driver   =   MySQL   \r\n"
        "\tserver\t=\t192.168.0.10\r\n"
        "Nombre = \"Mi Empresa\"\r\n"
        "port=3306\r\n";
    PutBytes("Meridan.ini", before);
    IniFile file(PathOf("Meridan.ini"));
    ASSERT_TRUE(file.Write("Sistemas", "port", qint64(3307)));
    QByteArray expected = before;
    expected.replace("port=3306", "port=3307");
    EXPECT_EQ(BytesOf("Meridan.ini"), expected);

    IniFile::Batch batch;
    batch.Set("Sistemas", "user", "caja");
    batch.Set("Otra", "Clave", qint64(1));
    ASSERT_TRUE(file.Write(batch));
    expected.append("user=caja\r\n\r\n[Otra]\r\nClave=1\r\n");
    EXPECT_EQ(BytesOf("Meridan.ini"), expected);
}

TEST_F(IniFileTest, ABatchWritesEveryKeyInOneRewriteAndTheLastValueOfAKeyWins) {
    PutBytes("Meridan.ini", "[Sistemas]\nCopias=1\n");
    IniFile file(PathOf("Meridan.ini"));
    const QFileInfo before(PathOf("Meridan.ini"));
    IniFile::Batch batch;
    batch.Set("Sistemas", "Copias", qint64(2));
    batch.Set("Sistemas", "Visor", Dec<3, 1>(Decimal::FromText("8.2")));
    batch.Set("sistemas", "COPIAS", qint64(3));
    batch.Set("Sistemas", "Nombre", CString<21>("Caja 1"));
    ASSERT_TRUE(file.Write(batch)) << file.ErrorText().toStdString();
    EXPECT_EQ(BytesOf("Meridan.ini"), "[Sistemas]\nCopias=3\nVisor=8.2\nNombre=Caja 1\n");

    // A batch that cannot be written writes no key.
    PutBytes("archivo", "not a folder");
    IniFile unwritable(PathOf("archivo/Meridan.ini"));
    EXPECT_FALSE(unwritable.Write(batch));
    EXPECT_FALSE(unwritable.ErrorText().isEmpty());
}

// The file a write replaces: a rewrite puts a new file in its place.
ino_t FileNumber(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(IniFileTest, AWriteOfWhatTheFileAlreadySaysLeavesTheFileAsItWas) {
    const QByteArray original = "[Sistemas]\r\nMODFECCD=1\r\nCopias = 2\r\n\r\n[Instalacion]\r\nCodigoA=X7\r\n";
    PutBytes("Meridan.ini", original);
    const ino_t before = FileNumber(PathOf("Meridan.ini"));
    ASSERT_NE(before, ino_t(0));
    IniFile file(PathOf("Meridan.ini"));

    ASSERT_TRUE(file.Write("Sistemas", "MODFECCD", qint64(1))) << file.ErrorText().toStdString();
    ASSERT_TRUE(file.Write("sistemas", "COPIAS", "2"));
    IniFile::Batch same;
    same.Set("Instalacion", "CodigoA", "X7");
    same.Set("Sistemas", "Copias", qint64(2));
    ASSERT_TRUE(file.Write(same));
    EXPECT_EQ(FileNumber(PathOf("Meridan.ini")), before);
    EXPECT_EQ(BytesOf("Meridan.ini"), original);

    // One value that differs, even last in its batch, writes the file.
    same.Set("Instalacion", "CodigoA", "X8");
    ASSERT_TRUE(file.Write(same));
    EXPECT_NE(FileNumber(PathOf("Meridan.ini")), before);
    EXPECT_EQ(file.Read("Instalacion", "CodigoA"), "X8");
    EXPECT_EQ(file.Read("Sistemas", "Copias"), "2");
    EXPECT_EQ(file.Read("Sistemas", "MODFECCD"), "1");
}

// Writes into a pipe and waits on one: the two ends of a child process.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() { Close(fds_[0]); }
    void CloseWrite() { Close(fds_[1]); }
    bool Send() { return ::write(fds_[1], "x", 1) == 1; }
    bool Receive() {
        char c;
        return ::read(fds_[0], &c, 1) == 1;
    }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int fds_[2] = {-1, -1};
};

IniFile::Batch StationKeys(int keys, const QString& value) {
    IniFile::Batch batch;
    for (int k = 0; k < keys; ++k) batch.Set("Sistemas", QStringLiteral("Clave%1").arg(k), value);
    return batch;
}

TEST_F(IniFileTest, AProgramKilledWhileSavingABatchLeavesAllOldOrAllNewValues) {
    constexpr int kKeys = 300;
    const QString path = PathOf("Meridan.ini");
    ASSERT_TRUE(IniFile(path).Write(StationKeys(kKeys, "0")));
    for (int round = 1; round <= 12; ++round) {
        Pipe saved;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves all keys over and over, each save a new value, telling each one done.
            saved.CloseRead();
            IniFile file(path);
            for (int n = 1;; ++n)
                if (!file.Write(StationKeys(kKeys, QString::number(n))) || !saved.Send()) ::_exit(1);
        }
        saved.CloseWrite();
        // Killed after a different number of finished saves each round, while it is saving the next.
        for (int done = 0; done < round; ++done) ASSERT_TRUE(saved.Receive());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const IniFile file(path);
        const QString first = file.Read("Sistemas", "Clave0");
        EXPECT_GE(first.toInt(), round);
        for (int k = 1; k < kKeys; ++k)
            ASSERT_EQ(file.Read("Sistemas", QStringLiteral("Clave%1").arg(k)), first) << "round " << round;
    }
}

TEST_F(IniFileTest, TwoProgramsWritingTheSameFileAtOnceKeepEachOthersKeys) {
    constexpr int kKeys = 150;
    const QString path = PathOf("Meridan.ini");
    const auto writeKeys = [&](const QString& program) {
        IniFile file(path);
        bool written = true;
        for (int k = 0; k < kKeys; ++k) written = file.Write(program, QStringLiteral("Clave%1").arg(k), qint64(k)) && written;
        return written;
    };
    Pipe start;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        start.CloseWrite();
        ::_exit(start.Receive() && writeKeys("Portal") ? 0 : 1);
    }
    start.CloseRead();
    ASSERT_TRUE(start.Send());   // both start together
    EXPECT_TRUE(writeKeys("Quillon"));
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const IniFile file(path);
    int kept = 0;
    for (const char* program : {"Portal", "Quillon"})
        for (int k = 0; k < kKeys; ++k)
            if (file.Read(program, QStringLiteral("Clave%1").arg(k), "x") == QString::number(k)) ++kept;
    EXPECT_EQ(kept, 2 * kKeys);
}

TEST(SettingsNumber, TextBecomesTheNumberItSpells) {
    struct Case { const char* text; qint64 expected; };
    const Case cases[] = {
        {"", 0}, {" ", 0}, {"abc", 0}, {"-", 0}, {"+", 0}, {"x12", 0},
        {"12", 12}, {"  12  ", 12}, {"+7", 7}, {"-3", -3},
        {"12abc", 12},          // the leading digits count
        {"12.7", 12},           // a whole number variable takes no decimals
        {"1,234", 1},
        {"- 5", 0},             // the sign must touch the digits
        {"99999999999999999999999", std::numeric_limits<qint64>::max()},
        {"-99999999999999999999999", std::numeric_limits<qint64>::min()},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(IniFileTest, TypedReadsConvertTheWayTheVariableTakesText) {
    PutBytes("Meridan.ini",
             "[Sistemas]\n"
             "Copias=3\nGrande=300\nNegativo=-1\nLetras=12abc\nCorto=70000\n"
             "Fecha=81234\nNumItems=8.25\nMalo=8.2x\nPuerto=COM1 muy largo para el campo\n");
    const IniFile file(PathOf("Meridan.ini"));

    Byte byte = 99;
    file.Read("Sistemas", "Copias", byte);
    EXPECT_EQ(byte, 3);
    file.Read("Sistemas", "Falta", byte);           // default " " is 0
    EXPECT_EQ(byte, 0);
    file.Read("Sistemas", "Grande", byte);          // low-order bits, as an assignment keeps
    EXPECT_EQ(byte, 44);
    file.Read("Sistemas", "Negativo", byte);
    EXPECT_EQ(byte, 255);
    file.Read("Sistemas", "Letras", byte);
    EXPECT_EQ(byte, 12);

    Short shortNumber = 0;
    file.Read("Sistemas", "Corto", shortNumber);
    EXPECT_EQ(shortNumber, Short(70000 - 65536));
    Long date = 0;
    file.Read("Sistemas", "Fecha", date);
    EXPECT_EQ(date, 81234);

    Dec<3, 1> items;
    file.Read("Sistemas", "NumItems", items);       // rounded to the variable's places
    EXPECT_EQ(items.ToString(), "8.3");
    file.Read("Sistemas", "Malo", items);
    EXPECT_EQ(items.ToString(), "0.0");

    String<20> port;
    file.Read("Sistemas", "Puerto", port);
    EXPECT_EQ(port.Str(), "COM1 muy largo para ");
    file.Read("Sistemas", "Falta", port);
    EXPECT_TRUE(port.Blank());
    CString<6> shortText;
    file.Read("Sistemas", "Puerto", shortText);
    EXPECT_EQ(shortText.Str(), "COM1 ");
}

TEST_F(IniFileTest, OneCallFormsReadAndWrite) {
    const QString path = PathOf("Meridan.ini");
    EXPECT_EQ(GetIni("Sistemas", "MODFECCD", "0", path), "0");
    QString error = "previous";
    EXPECT_TRUE(PutIni("Sistemas", "MODFECCD", "1", path, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(GetIni("sistemas", "modfeccd", "0", path), "1");
}

}  // namespace
