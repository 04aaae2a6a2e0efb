#include "common/GlobalLibrary.h"
#include "common/MarcaSiembra.h"
#include "common/data/Database.h"
#include "common/settings/IniFile.h"
#include "common/testing/OtherProgram.h"
#include "common/testing/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

namespace {

// A working folder of its own, with no company database current.
class GlobalLibraryTest : public ::testing::Test {
protected:
    GlobalLibraryTest() : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        FijaCarpetaTrabajo();
    }
    ~GlobalLibraryTest() override { QDir::setCurrent(previous_); }
    QString PathOf(const QString& file) const { return QDir(folder_.path()).filePath(file); }
    void Write(const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(IniFile(PathOf("Meridan.ini")).Write(section, key, value));
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

const QRegularExpression kFormaDeCodigo(QStringLiteral("^[A-Z0-9]{8}$"));

TEST_F(GlobalLibraryTest, AnInstallationWithoutCodesGetsRandomOnesInAnOwnerOnlyFile) {
    Write("Sistemas", "driver", "SQLite");
    Installation completada = LeeInstalacion();
    ASSERT_EQ(CompletaCodigosLanzamiento(completada), QString());
    const Installation instalacion = LeeInstalacion();
    EXPECT_EQ(completada.codigoA, instalacion.codigoA) << "the start goes on with the codes it wrote";
    EXPECT_EQ(completada.codigoB, instalacion.codigoB);
    EXPECT_TRUE(kFormaDeCodigo.match(instalacion.codigoA).hasMatch()) << instalacion.codigoA.toStdString();
    EXPECT_TRUE(kFormaDeCodigo.match(instalacion.codigoB).hasMatch()) << instalacion.codigoB.toStdString();
    EXPECT_NE(instalacion.codigoA, instalacion.codigoB);
    EXPECT_EQ(QFile::permissions(PathOf("Meridan.ini")) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                          QFile::WriteOther),
              QFile::Permissions()) << "Meridan.ini holds the launch codes and the server password";
    EXPECT_EQ(IniFile(PathOf("Meridan.ini")).Read("Sistemas", "driver"), "SQLite") << "other keys stay";
}

TEST_F(GlobalLibraryTest, CodesAlreadyWrittenStayAndTwoInstallationsDrawDifferentCodes) {
    Write("Instalacion", "CodigoA", "PROPIO01");
    Installation primera = LeeInstalacion();
    ASSERT_EQ(CompletaCodigosLanzamiento(primera), QString());
    const Installation instalacion = LeeInstalacion();
    EXPECT_EQ(instalacion.codigoA, "PROPIO01");
    EXPECT_TRUE(kFormaDeCodigo.match(instalacion.codigoB).hasMatch());
    Installation segunda = LeeInstalacion();
    ASSERT_EQ(CompletaCodigosLanzamiento(segunda), QString());
    EXPECT_EQ(LeeInstalacion().codigoB, instalacion.codigoB) << "a second run keeps the first run's codes";
    EXPECT_EQ(segunda.codigoB, instalacion.codigoB);
    EXPECT_NE(CodigoLanzamientoAlAzar(), CodigoLanzamientoAlAzar());
}

// Two portals starting at once in one folder both find the codes missing.
// Whichever writes first, each goes on with the codes the file keeps, so the
// programs it starts accept them.
TEST_F(GlobalLibraryTest, PortalsStartingAtOnceGoOnWithTheCodesTheFileKeeps) {
    const auto completaYCompara = [] {
        Installation propia = LeeInstalacion();
        if (!CompletaCodigosLanzamiento(propia).isEmpty()) return false;
        const Installation archivo = LeeInstalacion();
        return !IsBlank(propia.codigoA) && propia.codigoA == archivo.codigoA && propia.codigoB == archivo.codigoB;
    };

    // The other portal writes its codes between this one's read and its write.
    Installation leida = LeeInstalacion();
    OtherProgram otro(completaYCompara);
    ASSERT_TRUE(otro.Run());
    const Installation escritaPorOtro = LeeInstalacion();
    ASSERT_EQ(CompletaCodigosLanzamiento(leida), QString());
    // Compared without printing: the codes are the installation's secrets.
    EXPECT_TRUE(leida.codigoA == escritaPorOtro.codigoA) << "the codes the other portal wrote stay and are used";
    EXPECT_TRUE(leida.codigoB == escritaPorOtro.codigoB);
    EXPECT_TRUE(LeeInstalacion().codigoA == escritaPorOtro.codigoA);

    // Several start together on a folder with no codes yet.
    QFile::remove(PathOf("Meridan.ini"));
    std::vector<std::unique_ptr<OtherProgram>> portales;
    for (int i = 0; i < 6; ++i) portales.push_back(std::make_unique<OtherProgram>(completaYCompara));
    for (auto& portal : portales) ASSERT_TRUE(portal->Start());
    for (size_t i = 0; i < portales.size(); ++i) EXPECT_TRUE(portales[i]->Wait()) << "portal " << i;
    EXPECT_TRUE(completaYCompara());
}

TEST_F(GlobalLibraryTest, AnInstallationThatNeverWroteItsCodesHasNone) {
    Write("Instalacion", "ModoPortal", "1");
    const Installation instalacion = LeeInstalacion();
    EXPECT_EQ(instalacion.codigoA, QString()) << "no code of the source stands in for the installation's";
    EXPECT_EQ(instalacion.codigoB, QString());
}

TEST_F(GlobalLibraryTest, CodesThatCannotBeWrittenAreToldWithTheReason) {
    // A folder where the file should be: no rewrite can replace it.
    ASSERT_TRUE(QDir(PathOf(".")).mkdir("Meridan.ini"));
    Installation instalacion = LeeInstalacion();
    const QString motivo = CompletaCodigosLanzamiento(instalacion);
    EXPECT_TRUE(motivo.startsWith("Error: grabando los códigos de arranque en Meridan.ini.|")) << motivo.toStdString();
    EXPECT_GT(motivo.size(), QString("Error: grabando los códigos de arranque en Meridan.ini.|").size());
    EXPECT_EQ(LeeInstalacion().codigoA, QString());
}

// Files an older installation left readable by everyone: the settings
// that hold a secret become the owner's when a program opens the company
// database; settings without one keep their rights.
TEST_F(GlobalLibraryTest, SettingsHoldingASecretBecomeTheOwnersOnlyWhenTheDatabaseOpens) {
    struct Case {
        const char* section;
        const char* key;
        mode_t expected;
    };
    for (const Case& c : {Case{"Sistemas", "password", 0600}, Case{"Instalacion", "CodigoA", 0600},
                          Case{"Instalacion", "CodigoB", 0600}, Case{"Instalacion", "ClaveInicial", 0600},
                          Case{"Sistemas", "user", 0644}}) {
        QFile::remove(PathOf("Meridan.ini"));
        Write("Sistemas", "driver", "SQLite");
        Write(c.section, c.key, "secreto");
        ASSERT_EQ(::chmod(QFile::encodeName(PathOf("Meridan.ini")).constData(), 0644), 0);
        QString motivo;
        const std::unique_ptr<Database> base = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo);
        ASSERT_NE(base, nullptr) << motivo.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(PathOf("Meridan.ini")).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.expected) << c.section << "/" << c.key;
    }
}

TEST_F(GlobalLibraryTest, AMissingEmbeddedDatabaseIsNamedAndNotCreatedUnlessAsked) {
    Write("Sistemas", "database", "Empresa.db");
    const ConexionEmpresa conexion = LeeConexion();
    const QString archivo = PathOf("Empresa.db");
    EXPECT_EQ(RutaBaseEmbebida(conexion), QDir::current().absoluteFilePath("Empresa.db"));
    QString motivo;
    EXPECT_EQ(AbreBaseEmpresa(conexion, BaseFaltante::Rehusarla, &motivo), nullptr);
    EXPECT_TRUE(motivo.contains(QDir::toNativeSeparators(QDir::current().absoluteFilePath("Empresa.db"))))
        << motivo.toStdString();
    EXPECT_FALSE(QFile::exists(archivo)) << "nothing is created";
    EXPECT_EQ(Database::Current(), nullptr);

    std::unique_ptr<Database> base = AbreBaseEmpresa(conexion, BaseFaltante::Crearla, &motivo);
    ASSERT_NE(base, nullptr) << motivo.toStdString();
    EXPECT_EQ(Database::Current(), base.get());
    EXPECT_TRUE(QFile::exists(archivo));
    EXPECT_TRUE(MarcaSiembra(DateOf(2024, 3, 15))) << "as the portal marks the database it seeded";
    base.reset();
    EXPECT_EQ(Database::Current(), nullptr) << "the program's database ends with its owner";
    EXPECT_NE(AbreBaseEmpresa(conexion, BaseFaltante::Rehusarla, &motivo), nullptr) << "a seeded one opens";
}

// Quillon opens only a database the portal has seeded: whatever else the
// file holds is named and left exactly as it was, no table created in it.
TEST_F(GlobalLibraryTest, AFileThatIsNoSeededDatabaseIsNamedAndLeftAsItIs) {
    struct Caso {
        const char* nombre;
        QByteArray contenido;   // empty: an empty file
        const char* motivo;
    };
    const QString sinPreparar = QStringLiteral(" no ha sido preparada.|Inicie primero el portal Meridan_Oru");
    const Caso casos[] = {
        {"vacia", QByteArray(), "La base de datos de la empresa "},
        {"texto", QByteArray(4096, 'x'), "El archivo "},
        {"cabecera", QByteArray("SQLite format 3") + QByteArray(4081, '\xff'), "El archivo "},
    };
    for (const Caso& caso : casos) {
        const QString archivo = PathOf(QStringLiteral("%1.db").arg(caso.nombre));
        QFile file(archivo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(caso.contenido);
        file.close();
        Write("Sistemas", "database", QFileInfo(archivo).fileName());
        QString motivo;
        EXPECT_EQ(AbreBaseEmpresa(LeeConexion(), BaseFaltante::Rehusarla, &motivo), nullptr) << caso.nombre;
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(caso.motivo) + QDir::toNativeSeparators(archivo)))
            << motivo.toStdString();
        if (caso.contenido.isEmpty()) {
            EXPECT_TRUE(motivo.contains(sinPreparar)) << motivo.toStdString();
        } else {
            // Not even the portal, which creates a missing database, takes
            // over a file that is something else.
            EXPECT_EQ(AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo), nullptr) << caso.nombre;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), caso.contenido) << caso.nombre << ": the file is not rewritten";
        file.close();
        EXPECT_EQ(Database::Current(), nullptr);
    }
}

TEST_F(GlobalLibraryTest, ADatabaseThePortalNeverSeededGetsNoTableFromQuillon) {
    ConnectionSettings settings;
    settings.folder = PathOf(".");
    settings.database = QStringLiteral("Meridan.db");
    {
        Database otroPrograma(settings);   // a database of another program, with no table of ours
        ASSERT_TRUE(otroPrograma.Open({}));
    }
    QString motivo;
    EXPECT_EQ(AbreBaseEmpresa(LeeConexion(), BaseFaltante::Rehusarla, &motivo), nullptr);
    EXPECT_TRUE(motivo.startsWith("La base de datos de la empresa " +
                                  QDir::toNativeSeparators(PathOf("Meridan.db")) + " no ha sido preparada."))
        << motivo.toStdString();
    Database despues(settings);
    EXPECT_EQ(despues.HoldsTable("SECUSUML"), false) << "nothing was created in it";
}

// A company database another program keeps to itself, with a lock that
// lets nobody else even read it: both starts tell that it is in use, once
// they have waited for it as any statement waits for another program's
// lock, instead of naming the file as no database.
TEST_F(GlobalLibraryTest, ADatabaseAnotherProgramKeepsToItselfIsToldAsInUse) {
    {
        QString motivo;
        const std::unique_ptr<Database> base = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo);
        ASSERT_NE(base, nullptr) << motivo.toStdString();
        ASSERT_TRUE(MarcaSiembra(DateOf(2024, 3, 15)));
    }
    const QString archivo = PathOf("Meridan.db");
    const QString esperado = QStringLiteral("La base de datos de la empresa %1 está ocupada por otro programa.|"
                                            "Espere a que termine y vuelva a intentarlo.|Error: El archivo aun esta "
                                            "LOCKeado")
                                 .arg(QDir::toNativeSeparators(archivo));
    const auto diceQueEstaOcupada = [&esperado](BaseFaltante siFalta) {
        return [&esperado, siFalta] {
            QString motivo;
            const bool abierta = AbreBaseEmpresa(LeeConexion(), siFalta, &motivo) != nullptr;
            const bool dicho = !abierta && motivo.startsWith(esperado);
            if (!dicho) std::fprintf(stderr, "told: %s\n", qPrintable(motivo));
            return dicho;
        };
    };
    OtherProgram quillon(diceQueEstaOcupada(BaseFaltante::Rehusarla));
    OtherProgram portal(diceQueEstaOcupada(BaseFaltante::Crearla));

    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(archivo).constData(), &otro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> cierra(otro, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(otro, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(otro);
    ASSERT_TRUE(quillon.Start());
    ASSERT_TRUE(portal.Start());
    EXPECT_TRUE(quillon.Wait());
    EXPECT_TRUE(portal.Wait());
    EXPECT_EQ(Database::Current(), nullptr);
}

TEST_F(GlobalLibraryTest, TheConnectionIsReadAsTypedAndPublishedOnce) {
    Write("Sistemas", "driver", "MariaDB");
    Write("Sistemas", "server", "servidor.local");
    Write("Sistemas", "database", "empresa");
    Write("Sistemas", "user", "caja");
    Write("Sistemas", "password", "s3creta");
    Write("Sistemas", "port", "3307");
    Write("Instalacion", "ModoPortal", "1");
    const ConexionEmpresa conexion = LeeConexion();
    EXPECT_EQ(conexion.server, "servidor.local");
    EXPECT_EQ(conexion.port, "3307");
    EXPECT_TRUE(RutaBaseEmbebida(conexion).isEmpty()) << "a server has no file";
    PublicaInstalacion(LeeInstalacion(), conexion);
    EXPECT_EQ(DCT::MODOPORTAL, 1);
    EXPECT_EQ(DCT::DRIVER_MYSQL.Clipped(), "MariaDB");
    EXPECT_EQ(DCT::PASSWORD_MYSQL.Clipped(), "s3creta");
    EXPECT_EQ(DCT::PORT_MYSQL.Clipped(), "3307");
    EXPECT_EQ(ConexionPublicada().database, "empresa");
    PublicaInstalacion(Installation(), ConexionEmpresa());
}

TEST_F(GlobalLibraryTest, AMistypedDriverIsRefusedByNameAndNothingIsCreatedEvenOnTheFirstRun) {
    Write("Sistemas", "driver", "MSQL");
    QString motivo;
    EXPECT_EQ(AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo), nullptr);
    EXPECT_TRUE(motivo.startsWith("Error: abriendo la base de datos de la empresa. Error: FileDriver: Error|"))
        << motivo.toStdString();
    for (const char* named : {"\"MSQL\"", "SQLite", "MySQL", "MariaDB"})
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(named))) << motivo.toStdString();
    EXPECT_EQ(QDir(PathOf(".")).entryList({"*.db*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Database::Current(), nullptr);
}

// A company database on a disk with no room left: its log cannot even be
// made. The start tells that the disk is full, not that the file is no
// database, and the file opens whole, as seeded, once there is room again.
TEST_F(GlobalLibraryTest, AFullDiskAtTheStartIsToldAsAFullDiskAndTheFileOpensOnceThereIsRoom) {
    const QString disco = PathOf("disco");
    ASSERT_TRUE(QDir().mkpath(disco));
    const ChildOutcome outcome = InSmallFileSystem(disco, 16 * 1024 * 1024, [&] {
        QDir::setCurrent(disco);
        FijaCarpetaTrabajo();
        const QString archivo = QDir(disco).absoluteFilePath("Meridan.db");
        QString motivo;
        {
            const std::unique_ptr<Database> base = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo);
            if (!base || !MarcaSiembra(DateOf(2024, 3, 15))) return false;
        }
        // A database without its log, as one copied in from elsewhere.
        for (const char* lado : {"-wal", "-shm"}) QFile::remove(archivo + QLatin1String(lado));
        QFile relleno(QDir(disco).filePath("relleno"));
        if (!relleno.open(QIODevice::WriteOnly)) return false;
        const QByteArray bloque(64 * 1024, 'x');
        while (relleno.write(bloque) == bloque.size() && relleno.flush()) {
        }
        relleno.close();
        const bool abierta = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Rehusarla, &motivo) != nullptr;
        const QString esperado = QStringLiteral("Error: abriendo la base de datos de la empresa. Error: FileDriver: "
                                                "Error|No queda espacio en el disco donde está la base de datos de la "
                                                "empresa (%1): libere espacio y vuelva a intentarlo.")
                                     .arg(QDir::toNativeSeparators(archivo));
        const bool dicho = !abierta && motivo == esperado;
        if (!dicho) std::fprintf(stderr, "told: %s\n", qPrintable(motivo));
        relleno.remove();
        const bool reabierta = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Rehusarla, &motivo) != nullptr;
        if (!reabierta) std::fprintf(stderr, "once there is room: %s\n", qPrintable(motivo));
        return dicho && reabierta;
    });
    if (outcome == ChildOutcome::Unavailable) GTEST_SKIP() << "this system lets no process mount a file system of its own";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
}

// The portal's first start finds the disk full: it tells so, and leaves
// no empty file of its own making behind. Once there is room, the next
// start creates the database, as the message promised, instead of taking
// that file for a company that lost its contents.
TEST_F(GlobalLibraryTest, AFirstStartOnAFullDiskLeavesNoFileAndTheNextStartCreatesTheDatabase) {
    const QString disco = PathOf("disco");
    ASSERT_TRUE(QDir().mkpath(disco));
    const ChildOutcome outcome = InSmallFileSystem(disco, 1024 * 1024, [&] {
        QDir::setCurrent(disco);
        FijaCarpetaTrabajo();
        QFile relleno(QDir(disco).filePath("relleno"));
        if (!relleno.open(QIODevice::WriteOnly)) return false;
        const QByteArray bloque(4 * 1024, 'x');
        while (relleno.write(bloque) == bloque.size() && relleno.flush()) {
        }
        relleno.close();
        QString motivo;
        const bool abierta = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo) != nullptr;
        const bool dicho = motivo.contains(QStringLiteral("No queda espacio en el disco"));
        const QStringList quedan = QDir(disco).entryList(QDir::Files | QDir::Hidden);
        if (!dicho) std::fprintf(stderr, "told: %s\n", qPrintable(motivo));
        if (quedan != QStringList{"relleno"}) std::fprintf(stderr, "left: %s\n", qPrintable(quedan.join(", ")));
        relleno.remove();
        const bool creada = AbreBaseEmpresa(LeeConexion(), BaseFaltante::Crearla, &motivo) != nullptr;
        if (!creada) std::fprintf(stderr, "once there is room: %s\n", qPrintable(motivo));
        return !abierta && dicho && quedan == QStringList{"relleno"} && creada;
    });
    if (outcome == ChildOutcome::Unavailable) GTEST_SKIP() << "this system lets no process mount a file system of its own";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
}

}  // namespace
