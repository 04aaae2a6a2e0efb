/*
 * Tests the loading of the workstation settings from Meridan.ini into the globals, together with
 * the fiscal record that is read from the database. Most tests insert a fiscal record, write a
 * file and load it, then compare the globals. The round trip saves a distinct value for each key,
 * clears the globals and loads them again. Other tests cover defaults, a missing fiscal record,
 * cut or malformed values, and the choice of the file by the working folder.
 */
#include "front/startup/LeeConfiguracionEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/settings/IniFile.h"
#include "front/startup/GrabaConfiguracionEstacion.h"
#include "tests/front/startup/EntornoEstacion.h"

#include <type_traits>

using namespace admin;

namespace {

// A value of its own for every key, as wide as its global holds.
void DaValorDePrueba(const ClaveEstacion& c, int i) {
    // The type of the global behind the key decides the kind of value. The same key and index give
    // the same value again, which the round trip relies on to rebuild what it expects.
    std::visit(
        [i](auto* global) {
            using T = std::remove_pointer_t<decltype(global)>;
            // Gives 2 to 201, which fits a byte and avoids both 0, the cleared value, and 1, the
            // value of Activa that switches the fiscal printer off.
            if constexpr (std::is_same_v<T, Byte>)
                *global = static_cast<Byte>(i % 200 + 2);
            else if constexpr (std::is_same_v<T, Long>)
                *global = 100000 + i;
            else if constexpr (std::is_same_v<T, Dec<7, 2>>)
                *global = Decimal(i);
            else
                *global = QStringLiteral("v%1").arg(i).leftJustified(T::Capacity, QLatin1Char('x'));
        },
        c.global);
}

QString ComoTexto(const ClaveEstacion& c) {
    // Brings numbers, decimals and texts to one form, so that keys of different types can be
    // compared in a single loop.
    return std::visit(
        [](auto* global) -> QString {
            using T = std::remove_pointer_t<decltype(global)>;
            if constexpr (std::is_integral_v<T>)
                return QString::number(*global);
            else if constexpr (std::is_same_v<T, Dec<7, 2>>)
                return global->ToString();
            else
                return global->Str();
        },
        c.global);
}

class ConfiguracionEstacion : public EntornoEstacion {
protected:
    // Inserts the record with code 1 and a different value in most fields, so that a value copied
    // to the wrong global shows up.
    void GuardaRegistroFiscal(Long columnas, Byte modelo) {
        CONFIGFISCAL& r = CFI;
        r = CONFIGFISCAL{};
        r.CODIGO = "1";
        r.NROCOLUMNAS = columnas;
        r.ESSERIAL = 1;
        r.PUERTOSERIAL = 2;
        r.BAUDIOS = 6;
        r.PARIDAD = 1;
        r.BITSPARADA = 2;
        r.BITSDATOS = 3;
        r.BITSGAVETA = 4;
        r.MODELOIMPFISCAL = modelo;
        ASSERT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
    }
};

TEST_F(ConfiguracionEstacion, CadaClaveVuelveTalComoSeGrabo) {
    // Without this record the load would show an error, and the test expects no message.
    GuardaRegistroFiscal(40, 7);
    const QList<ClaveEstacion>& claves = ClavesEnOrdenDeLectura();
    for (int i = 0; i < claves.size(); ++i) DaValorDePrueba(claves[i], i);
    ASSERT_TRUE(GrabaConfiguracionEstacion());

    // Clears what was just saved; otherwise a key that the loader skipped would still hold the
    // right value.
    LimpiaGlobalesEstacion();
    LeeConfiguracionEstacion();
    QStringList leidos;
    // The loaded values are kept as texts first, because the loop below writes the expected ones
    // into the same globals.
    for (const ClaveEstacion& c : claves) leidos << ComoTexto(c);

    for (int i = 0; i < claves.size(); ++i) {
        const ClaveEstacion& c = claves[i];
        if (c.grupo == GrupoClave::Carpetas) {
            // The saver does not write the folder keys, so they come back with their defaults.
            EXPECT_TRUE(IsBlank(leidos[i]) || leidos[i] == "0") << c.clave.toStdString();
            continue;
        }
        // Puts the original value back into the global, so that both sides pass through the same
        // cutting and formatting.
        DaValorDePrueba(c, i);
        EXPECT_EQ(leidos[i], ComoTexto(c)) << c.clave.toStdString();
    }
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(ConfiguracionEstacion, ElRegistroFiscalLlenaSusNueveCopias) {
    GuardaRegistroFiscal(48, 9);
    LeeConfiguracionEstacion();
    EXPECT_EQ(DCT::NROCOLUMNAS, 48);
    EXPECT_EQ(DCT::ESSERIAL, 1);
    EXPECT_EQ(DCT::PUERTOSERIAL, 2);
    EXPECT_EQ(DCT::BAUDIOS, 6);
    EXPECT_EQ(DCT::PARIDAD, 1);
    EXPECT_EQ(DCT::BITSPARADA, 2);
    EXPECT_EQ(DCT::BITSDATOS, 3);
    EXPECT_EQ(DCT::BITSGAVETA, 4);
    EXPECT_EQ(DCT::MODELOIMPFISCAL, 9);
}

TEST_F(ConfiguracionEstacion, SinArchivoQuedanLosValoresPorOmision) {
    GuardaRegistroFiscal(40, 1);
    // Leftover values that the load must replace with the defaults, although there is no file to
    // read.
    DCT::ESTACION = "09";
    GLO::COPIAS = 3;
    GLO::IMPELECTRONICA = 1;
    DCT::FACTURA = "/r/f.frm";
    LeeConfiguracionEstacion();
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura()) {
        const QString valor = ComoTexto(c);
        EXPECT_TRUE(IsBlank(valor) || valor == "0") << c.clave.toStdString() << " = " << valor.toStdString();
    }
    EXPECT_TRUE(Mensajes().empty());
    // Loading must not create the file.
    EXPECT_FALSE(QFile::exists(Ruta("Meridan.ini")));
}

TEST_F(ConfiguracionEstacion, SinRegistroFiscalAvisaYSigueLeyendo) {
    EscribeArchivo("Meridan.ini", "[Sistemas]\nEstacion=04\nfactura=/r/fac.frm\nAF12=P12\n");
    // With no record to copy, these two must keep the values they had before the load.
    DCT::MODELOIMPFISCAL = 5;
    DCT::NROCOLUMNAS = 33;
    LeeConfiguracionEstacion();
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0].text, "Error leyendo configuración fiscal..Error: El registro no se encuentra");
    EXPECT_EQ(Mensajes()[0].caption, "Mensaje de Error");
    EXPECT_EQ(Mensajes()[0].icon, Icon::Stop);
    EXPECT_EQ(Mensajes()[0].buttons, Button::Ok);
    EXPECT_EQ(DCT::MODELOIMPFISCAL, 5);
    EXPECT_EQ(DCT::NROCOLUMNAS, 33);
    // Keys from the start, the middle and the end of the table show that the reading went on after
    // the message.
    EXPECT_EQ(DCT::ESTACION, "04");
    EXPECT_EQ(DCT::FACTURA, "/r/fac.frm");
    EXPECT_EQ(DCT::AF12, "P12");
}

TEST_F(ConfiguracionEstacion, FacturaElectronicaActivaApagaLaImpresoraFiscal) {
    GuardaRegistroFiscal(40, 1);
    struct Caso {
        const char* activa;   // nullptr: no key
        const char* impfiscal;
        Byte impfiscalLeido;
        const char* impfiscalGrabado;
    };
    // Only an Activa of exactly 1 switches the fiscal printer off: Impfiscal=1 is then loaded as 0
    // and saved as 0. With 2, 0, no key or a text without digits, which counts as 0, the 1 is
    // kept.
    const Caso casos[] = {
        {"1", "1", 0, "0"},
        {"2", "1", 1, "1"},
        {"0", "1", 1, "1"},
        {nullptr, "1", 1, "1"},
        {"1", "0", 0, "0"},
        {"abc", "1", 1, "1"},
    };
    for (const Caso& c : casos) {
        QByteArray ini = QByteArray("[Sistemas]\nImpfiscal=") + c.impfiscal + "\n";
        if (c.activa) ini += QByteArray("[Factura Electronica]\nActiva=") + c.activa + "\n";
        EscribeArchivo("Meridan.ini", ini);
        LeeConfiguracionEstacion();
        EXPECT_EQ(GLO::IMPFISCAL, c.impfiscalLeido) << (c.activa ? c.activa : "(sin clave)");
        // Saving writes the loaded value, so the switched-off printer also reaches the file and
        // stays off after Activa is removed.
        ASSERT_TRUE(GrabaConfiguracionEstacion());
        EXPECT_EQ(GetIni("Sistemas", "Impfiscal", " ", Ruta("Meridan.ini")), c.impfiscalGrabado);
    }
}

TEST_F(ConfiguracionEstacion, TextosSeCortanYNumerosSinCifrasSonCero) {
    GuardaRegistroFiscal(40, 1);
    EscribeArchivo("Meridan.ini",
                   "[Sistemas]\n"
                   "Estacion=12345678\n"
                   "Sucursal=ABCDE\n"
                   "ivafiscal=1234567\n"
                   "PuertoFiscal=COM1\n"
                   "Copias=xyz\n"
                   "Gaveta=\n"
                   "Visor=  1\n"
                   "VisorComaPunto=-\n"
                   "FechaAutoriza=81234\n"
                   "AF1=ABCDEFGHIJKLMNOPQRS\n");
    LeeConfiguracionEstacion();
    // Texts are cut to the width of their global: 12345678 becomes 123456 in a field of six.
    EXPECT_EQ(DCT::ESTACION.Str(), "123456");
    EXPECT_EQ(DCT::SUCURSAL.Str(), "ABC");
    EXPECT_EQ(GLO::IVAFISCAL.Str(), "12345");
    // A shorter text is filled with blanks up to the 20 characters of this global.
    EXPECT_EQ(GLO::PUERTOFISCAL.Str(), QString("COM1").leftJustified(20));
    // A value without digits, an empty one or a lone minus sign counts as 0, while blanks before a
    // number are ignored.
    EXPECT_EQ(GLO::COPIAS, 0);
    EXPECT_EQ(GLO::GAVETA, 0);
    EXPECT_EQ(GLO::VISOR, 1);
    EXPECT_EQ(DCT::VISORCOMAPUNTO, 0);
    EXPECT_EQ(DCT::FECHAAUTORIZA, 81234);
    EXPECT_EQ(DCT::AF1.Str(), "ABCDEFGHIJKLMNO");
}

// Both section names and key names are written here in another case than the loader's table has
// them.
TEST_F(ConfiguracionEstacion, NombresDeSeccionYClaveSinDistinguirMayusculas) {
    GuardaRegistroFiscal(40, 1);
    EscribeArchivo("Meridan.ini", "[SISTEMAS]\nIMPFISCAL=1\nestacion=07\n[factura electronica]\nACTIVA=1\n");
    LeeConfiguracionEstacion();
    EXPECT_EQ(DCT::ESTACION, "07");
    EXPECT_EQ(GLO::IMPELECTRONICA, 1);
    EXPECT_EQ(GLO::IMPFISCAL, 0);
}

TEST_F(ConfiguracionEstacion, LaCarpetaDeTrabajoDecideElArchivo) {
    GuardaRegistroFiscal(40, 1);
    EscribeArchivo("Meridan.ini", "[Sistemas]\nEstacion=01\n");
    // A second folder with its own file; the different station numbers tell which of the two was
    // read.
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    QFile f(QDir(otra.path()).filePath("Meridan.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Sistemas]\nEstacion=02\n");
    f.close();

    LeeConfiguracionEstacion();
    EXPECT_EQ(DCT::ESTACION, "01");
    EXPECT_TRUE(QDir::isAbsolutePath(GLO::RUTAPROG));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(GLO::RUTAPROG).canonicalPath(), QDir(Carpeta()).canonicalPath());

    const QString aqui = QDir::currentPath();
    QDir::setCurrent(otra.path());
    // Changing the folder is followed by this call, which sets GLO::RUTAPROG to the new one before
    // the second load.
    FijaCarpetaTrabajo();
    LeeConfiguracionEstacion();
    EXPECT_EQ(DCT::ESTACION, "02");
    EXPECT_EQ(QDir(GLO::RUTAPROG).canonicalPath(), QDir(otra.path()).canonicalPath());
    // Returns before otra is destroyed, so that the process is not left standing in a folder being
    // removed.
    QDir::setCurrent(aqui);
}

}  // namespace
