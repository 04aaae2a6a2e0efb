#include "front/menu/CargaParametrosEmpresa.h"

#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/settings/IniFile.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/menu/LineaEstado.h"
#include "tests/front/startup/EntornoEstacion.h"

#include <QFileInfo>
#include <functional>

using namespace admin;

namespace {

class RefrescoDeEmpresa : public EntornoEstacion {
protected:
    void SetUp() override {
        EntornoEstacion::SetUp();
        DCT::LANGUAGE = 0;
        DCT::MASKCANT = "sin tocar";
        NombrePais = "";
        DCT::CODIGOPAIS = "";
    }
    // Record 1 as another program would have left it.
    void GuardaEmpresa(const PARAMEML& empresa) {
        PAR = empresa;
        PAR.NUMEMPRESA = 1;
        ASSERT_EQ(Access<PARAMEML>().Insert(), Level::Benign);
    }
    PARAMEML EmpresaCompleta() {
        PARAMEML e;
        e.NOMBRE = "Comercial Andes";
        e.MASKDECCANT = "@n-12.1";
        e.LOGOEMPRESA = "/logos/andes.gif";
        e.PRECIOVENTAD = 2;
        e.USAOPERACIONES = 1;
        e.OPEROBLIGA = 1;
        return e;
    }
    PARAMEML EmpresaGuardada() {
        PARAMEML e;
        e.NUMEMPRESA = 1;
        EXPECT_EQ(Access(e).TryFetch(PARAMEML::KEYPAR01), Level::Benign);
        return e;
    }
    void EscribePaises(const QByteArray& contenido) { EscribeArchivo("PrefijosPaises.ini", contenido); }
};

TEST_F(RefrescoDeEmpresa, SinRegistroUnoDetieneYAvisa) {
    const RefrescoEmpresa r = CargaParametrosEmpresa();
    EXPECT_EQ(r.detener, 1);
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0].text, "Error: leyendo archivo de Empresa 01. Error : El registro no se encuentra");
    EXPECT_EQ(Mensajes()[0].caption, "Mensaje de Advertencia");
    EXPECT_EQ(Mensajes()[0].icon, Icon::Exclamation);
    EXPECT_EQ(Mensajes()[0].buttons, Button::Ok);
    EXPECT_TRUE(r.lineaEstado.isEmpty());
    EXPECT_FALSE(QFile::exists(Ruta("Meridan.ini")));
}

TEST_F(RefrescoDeEmpresa, ValoresEnBlancoSeCompletanYSeGraban) {
    EscribeArchivo("Meridan.ini", "[Sistemas]\nReportes=/srv/reportes\n");
    PARAMEML e = EmpresaCompleta();
    e.MASKDECCANT = "";
    e.LOGOEMPRESA = "";
    e.PRECIOVENTAD = 0;
    GuardaEmpresa(e);
    const RefrescoEmpresa r = CargaParametrosEmpresa();
    EXPECT_EQ(r.detener, 0);
    const PARAMEML guardada = EmpresaGuardada();
    EXPECT_EQ(guardada.MASKDECCANT, "@n-12.2");
    EXPECT_EQ(guardada.LOGOEMPRESA, "/srv/reportes/LogoEmpre.gif");
    EXPECT_EQ(guardada.PRECIOVENTAD, 3);
    EXPECT_EQ(DCT::MASKCANT, "@n-12.2");
    EXPECT_EQ(DCT::USAOPERACIONES, 1);
    EXPECT_EQ(DCT::OPERACOBLIGA, 1);
}

TEST_F(RefrescoDeEmpresa, ElLogoSeUneConLaBarraDeLaCarpetaYSinCarpetaQuedaSoloElArchivo) {
    struct Caso {
        QByteArray ini;
        const char* logo;
    };
    const Caso casos[] = {
        {"[Sistemas]\nReportes=C:\\R\n", "C:\\R\\LogoEmpre.gif"},
        {"[Sistemas]\nReportes=\n", "LogoEmpre.gif"},
        {"[Sistemas]\nEstacion=01\n", "LogoEmpre.gif"},
    };
    for (const Caso& c : casos) {
        EscribeArchivo("Meridan.ini", c.ini);
        PARAMEML e = EmpresaCompleta();
        e.LOGOEMPRESA = "";
        GuardaEmpresa(e);
        EXPECT_EQ(CargaParametrosEmpresa().detener, 0);
        EXPECT_EQ(EmpresaGuardada().LOGOEMPRESA, c.logo) << c.ini.toStdString();
        PAR.NUMEMPRESA = 1;
        ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
        ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
    }
}

TEST_F(RefrescoDeEmpresa, UnRegistroCompletoNoSeReescribeNiTocaLaMascara) {
    GuardaEmpresa(EmpresaCompleta());
    RefrescoEmpresa r;
    ASSERT_TRUE(LeeEmpresa());
    // Another workstation changes the record after this refresh has read it.
    PARAMEML otra;
    otra.NUMEMPRESA = 1;
    Database otraEstacion(BaseDePrueba(Carpeta()));
    ASSERT_EQ(Access(otra, &otraEstacion).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    otra.NOMBRE = "Cambiada en la caja 2";
    ASSERT_EQ(Access(otra, &otraEstacion).Update(), Level::Benign);

    CompletaEmpresa(r);
    EXPECT_EQ(r.detener, 0);
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(DCT::MASKCANT, "sin tocar");
    EXPECT_EQ(EmpresaGuardada().NOMBRE, "Cambiada en la caja 2");
}

// The defaults are written field by field against the record as read: a
// change another station made meanwhile to other fields is kept, one to the
// same field refuses the write.
PARAMEML OtraEstacionCambia(const QString& carpeta, const std::function<void(PARAMEML&)>& cambio) {
    PARAMEML otra;
    otra.NUMEMPRESA = 1;
    Database otraEstacion(BaseDePrueba(carpeta));
    EXPECT_EQ(Access(otra, &otraEstacion).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    cambio(otra);
    EXPECT_EQ(Access(otra, &otraEstacion).Update(), Level::Benign);
    return otra;
}

TEST_F(RefrescoDeEmpresa, OtraEstacionCambioOtroCampoYSuCambioSeConserva) {
    PARAMEML e = EmpresaCompleta();
    e.PRECIOVENTAD = 0;
    GuardaEmpresa(e);
    RefrescoEmpresa r;
    ASSERT_TRUE(LeeEmpresa());
    OtraEstacionCambia(Carpeta(), [](PARAMEML& otra) { otra.NOMBRE = "Cambiada en la caja 2"; });

    CompletaEmpresa(r);
    EXPECT_EQ(r.detener, 0);
    EXPECT_TRUE(Mensajes().empty());
    const PARAMEML guardada = EmpresaGuardada();
    EXPECT_EQ(guardada.NOMBRE, "Cambiada en la caja 2");
    EXPECT_EQ(guardada.PRECIOVENTAD, 3);
}

TEST_F(RefrescoDeEmpresa, OtraEstacionCambioElMismoCampoYLaGrabacionSeRechaza) {
    PARAMEML e = EmpresaCompleta();
    e.PRECIOVENTAD = 0;
    GuardaEmpresa(e);
    RefrescoEmpresa r;
    ASSERT_TRUE(LeeEmpresa());
    OtraEstacionCambia(Carpeta(), [](PARAMEML& otra) { otra.PRECIOVENTAD = 2; });

    CompletaEmpresa(r);
    EXPECT_EQ(r.detener, 1);
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0].text,
              "Error: Actualizando Empresa 1. Error: El registro fue modificado desde otra terminal");
    EXPECT_EQ(Mensajes()[0].caption, "Mensaje de Advertencia");
    EXPECT_EQ(Mensajes()[0].icon, Icon::Exclamation);
    EXPECT_EQ(EmpresaGuardada().PRECIOVENTAD, 2);
}

TEST_F(RefrescoDeEmpresa, ElPaisSaleDeLaEstacionYDelArchivoDePaises) {
    GuardaEmpresa(EmpresaCompleta());
    struct Caso {
        const char* pais;        // nullptr: no key
        bool conArchivo;
        const char* codigo;
        const char* nombre;
    };
    const Caso casos[] = {
        {nullptr, true, "58", "Venezuela"},
        {"0", true, "58", "Venezuela"},
        {"57", true, "57", "Colombia"},
        {"507", true, "507", "Panamá"},
        {"57", false, "58", "Venezuela"},
        {"999", true, "58", "Venezuela"},
    };
    for (const Caso& c : casos) {
        QFile::remove(Ruta("PrefijosPaises.ini"));
        if (c.conArchivo) EscribePaises("[Prefijos]\n58=Venezuela\n57=Colombia\n507=Panamá\n");
        EscribeArchivo("Meridan.ini", c.pais ? QByteArray("[Sistemas]\npais=") + c.pais + "\n" : "");
        const RefrescoEmpresa r = CargaParametrosEmpresa();
        EXPECT_EQ(DCT::CODIGOPAIS, c.codigo) << (c.pais ? c.pais : "(sin clave)");
        EXPECT_EQ(NombrePais, c.nombre);
        EXPECT_EQ(GetIni("Sistemas", "pais", " ", Ruta("Meridan.ini")), c.codigo);
        EXPECT_TRUE(r.lineaEstado.endsWith(QString(" País: ") + QString::fromUtf8(c.nombre)))
            << r.lineaEstado.toStdString();
    }
}

TEST_F(RefrescoDeEmpresa, ElPaisDelArchivoQueSeEntrega) {
    // The file shipped with the installation.
    QFile distribuido(QStringLiteral(MERIDAN_SOURCE_DIR "/dist/PrefijosPaises.ini"));
    ASSERT_TRUE(distribuido.open(QIODevice::ReadOnly));
    EscribePaises(distribuido.readAll());
    GuardaEmpresa(EmpresaCompleta());
    const std::pair<const char*, const char*> paises[] = {
        {"58", "Venezuela"}, {"57", "Colombia"},  {"507", "Panamá"},
        {"52", "México"},    {"51", "Perú"},      {"504", "Honduras"},
        {"503", "El Salvador"}, {"809", "República Dominicana"}, {"505", "Nicaragua"},
    };
    for (const auto& [codigo, nombre] : paises) {
        EscribeArchivo("Meridan.ini", QByteArray("[Sistemas]\npais=") + codigo + "\n");
        CargaParametrosEmpresa();
        EXPECT_EQ(NombrePais, QString::fromUtf8(nombre)) << codigo;
    }
}

TEST_F(RefrescoDeEmpresa, LosCortesFiscalesSoloConImpresoraFiscal) {
    GuardaEmpresa(EmpresaCompleta());
    GLO::IMPFISCAL = 0;
    EXPECT_FALSE(CargaParametrosEmpresa().cortesFiscalesVisibles);
    GLO::IMPFISCAL = 1;
    EXPECT_TRUE(CargaParametrosEmpresa().cortesFiscalesVisibles);
}

TEST_F(RefrescoDeEmpresa, LineaDeEstadoEnAmbosIdiomas) {
    GuardaEmpresa(EmpresaCompleta());
    EscribePaises("[Prefijos]\n57=Colombia\n");
    EscribeArchivo("Meridan.ini", "[Sistemas]\npais=57\n");
    DCT::ESTACION = "03";
    DCT::SIGNOMONEDA = "COP";
    DCT::FACTORCAMBIO = 1;
    GLO::CODUSER = "LUIS";
    DCT::VERSION = "2.0";
    DCT::VERSIONBETA = "";
    EXPECT_EQ(CargaParametrosEmpresa().lineaEstado,
              " Estación: 03 Moneda: COP Factor: 1 Usuario: LUIS Ver: 2.0 País: Colombia");
    DCT::LANGUAGE = 1;
    EXPECT_EQ(CargaParametrosEmpresa().lineaEstado,
              " Station: 03 Currency: COP Factor: 1 User: LUIS Ser: 2.0 Country: Colombia");
    DCT::LANGUAGE = 0;
}

TEST_F(RefrescoDeEmpresa, ElEspejoCopiaYCortaALosAnchosDeSusGlobales) {
    PARAMEML e = EmpresaCompleta();
    e.PREFIJO_MOVIL1 = "4141";
    e.TITPRECIO1 = "Precio al detal 19c";
    e.DIASVEN = 300;
    e.MONEDA = "Bolivares";
    e.FACTORCONVERSION = Decimal::FromUnits(365000, 4);
    e.NOMDETDIR1 = "Estado:";
    e.IDIMPUESTO = "I.V.A.";
    e.MONTOMAXDCTOIVA = Decimal::FromUnits(200000, 2);
    e.LNGOBS10 = 120;
    e.MULTIPLICA_DIVIDE = "*";
    PAR = e;
    DCT::FACTORCAMBIO = Decimal::FromUnits(250, 2);
    CopiaEmpresaGrupoA();
    CopiaEmpresaGrupoB();
    EXPECT_EQ(DCT::PREFIJO_MOVIL1.Str(), "414");
    EXPECT_EQ(GLO::TITPRECIO1.Str(), "Precio al detal 19c");
    EXPECT_EQ(GLO::DIASVEN, 44);
    EXPECT_EQ(GLO::MONEDA, "Bolivares");
    EXPECT_EQ(DCT::SIGNOMONEDA, "Bolivares");
    EXPECT_EQ(Decimal(DCT::FACTORCAMBIO), Decimal(1));
    EXPECT_EQ(Decimal(DCT::FACTORCONVERSION), Decimal::FromUnits(365, 1));
    EXPECT_EQ(DCT::NOMDETDIR1, "Estado:");
    EXPECT_EQ(GLO::IDIMPUESTO, "I.V.A.");
    EXPECT_EQ(Decimal(DCT::BASEREDUCEIVA), Decimal(2000));
    EXPECT_EQ(GLO::LONOBS10, 120);
    EXPECT_EQ(DCT::MULTIPLICA_DIVIDE.Str(), "*");
}

}  // namespace
