#include "front/config/company/UpdateParameML.h"

#include "front/config/notifications/Update_USU_NotiFy.h"

#include "common/data/FileManager.h"
#include "common/data/tables/IGTFCONFIG.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "common/GlobalLibrary.h"
#include "common/data/tables/INVENTML.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/SelectorCodigos.h"
#include "platform/BusinessModules.h"
#include "platform/testing/RecordingNotificationCli.h"
#include "platform/testing/RecordingProgramLauncher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <QWidget>

namespace {

namespace Feq = admin::UpdateParameMLFeq;

const QString kVentana = QStringLiteral("UpdateParameML");

Script::Step Pestana(int pestana) {
    return [pestana](WindowManager& window) {
        auto* hoja = qobject_cast<QTabWidget*>(window.Window().Find(Feq::Hoja)->Widget());
        hoja->setCurrentWidget(window.Window().Find(pestana)->Widget());
    };
}

PARAMEML Empresa() {
    PARAMEML fila;
    fila.NUMEMPRESA = 1;
    EXPECT_EQ(Access<PARAMEML>(fila).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    return fila;
}

void CambiaEmpresa(const std::function<void(PARAMEML&)>& cambio) {
    PARAMEML fila = Empresa();
    cambio(fila);
    ASSERT_EQ(Access<PARAMEML>(fila).Update(), Level::Benign);
}

std::optional<IGTFCONFIG> Igtf() {
    IGTFCONFIG fila;
    fila.NUMERO = 1;
    if (Access<IGTFCONFIG>(fila).TryFetch(IGTFCONFIG::KEY01) != Level::Benign) return std::nullopt;
    return fila;
}

template <class T>
long long Cuenta() {
    T fila;
    return Access<T>(fila).Records();
}

void AgregaDestinatario(const char* codigo, const char* nombre, Long nroRegistro = 0) {
    SECUSUNOTIFY fila;
    fila.CODUSER = codigo;
    fila.DESCRIP = nombre;
    fila.NROREGISTRO = nroRegistro;
    ASSERT_EQ(Access<SECUSUNOTIFY>(fila).Insert(), Level::Benign);
}

void AgregaSuscripcion(const char* codigo, const char* modulo, Long numero) {
    SECUSUDNOTIFY fila;
    fila.CODUSER = codigo;
    fila.TIPOMODULO = modulo;
    fila.NROSUSCRIPCION = numero;
    ASSERT_EQ(Access<SECUSUDNOTIFY>(fila).Insert(), Level::Benign);
}

bool EsDestinatario(const char* codigo) {
    SECUSUNOTIFY fila;
    fila.CODUSER = codigo;
    return Access<SECUSUNOTIFY>(fila).TryFetch(SECUSUNOTIFY::KEYSECN01) == Level::Benign;
}

long long SuscripcionesDe(const char* codigo) {
    long long n = 0;
    SECUSUDNOTIFY fila;
    fila.CODUSER = codigo;
    auto file = Access<SECUSUDNOTIFY>(fila);
    file.Set(SECUSUDNOTIFY::KEYSECD01);
    while (file.Next() == Level::Benign && fila.CODUSER.Clipped() == QLatin1String(codigo)) ++n;
    return n;
}

class UpdateParameMLTest : public WorkstationTest {
protected:
    UpdateParameMLTest() {
        AddCompany();
        CambiaEmpresa([](PARAMEML& p) {
            p.NOMCAT2 = "Grupo";
            p.NOMCAT3 = "Línea";
            p.LNGOBS01 = 40;
            p.DESAMP01 = 70;
        });
    }

    QStringList MensajesDe(const QString& caption) const {
        QStringList textos;
        for (const ShownMessage& m : messages.Messages())
            if (m.caption == caption) textos << m.text;
        return textos;
    }
};

TEST_F(UpdateParameMLTest, OpeningFillsBlankValuesIntoTheRecordAndCreatesTheReferenceCurrencyEvenWhenCancelled) {
    CambiaEmpresa([](PARAMEML& p) {
        p.LNGOBS01 = 0;
        p.LNGOBS07 = 25;
        p.DESAMP01 = 81;
    });
    ASSERT_FALSE(Igtf());
    user.When(kVentana)
        .Do([](WindowManager& window) {
            EXPECT_EQ(PAR.PREFIJO_MOVIL1.Str(), "414");
            EXPECT_EQ(PAR.NOMDETDIR1.Clipped(), "País:");
            EXPECT_EQ(PAR.NOMDETDIR3.Clipped(), "Ciudad:");
            EXPECT_EQ(PAR.LEER_CAN_PRE_EN.Clipped(), "Codigo");
            EXPECT_EQ(PAR.NOMOBSERV02.Clipped(), "Observacion 02");
            EXPECT_EQ(PAR.LNGOBS07, 60) << "all ten lengths follow the first";
            EXPECT_EQ(PAR.DESAMP05, 80);
            EXPECT_EQ(window.Window().TextOf(Feq::Prompt(Feq::NroIniFac)), "Factura:");
            EXPECT_TRUE(window.Window().Hidden(Feq::GrupoServicio));
            EXPECT_TRUE(window.Window().Hidden(Feq::NroRetImp)) << "no special taxpayer";
            EXPECT_TRUE(window.Window().Hidden(Feq::IgtfValor)) << "the station charges no IGTF";
        })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    const std::optional<IGTFCONFIG> igtf = Igtf();
    ASSERT_TRUE(igtf);
    EXPECT_EQ(igtf->DESCRIPCION.Clipped(), "Dolar");
    EXPECT_EQ(igtf->VALOR.Clipped(), "5.04");
    EXPECT_EQ(igtf->TIPOOPERACION.Clipped(), "1");
    EXPECT_EQ(igtf->CODIGO.Clipped(), "00");
    EXPECT_EQ(Empresa().LNGOBS07, 60) << "the opening values are the record's, not the user's changes";
    EXPECT_EQ(Empresa().PREFIJO_MOVIL1.Str(), "414");
    EXPECT_EQ(Empresa().NOMOBSERV02.Clipped(), "Observacion 02");
}

// Two stations open the form on a record that still lacks the values the
// form fills; each saves a field of its own, and neither save is refused.
TEST_F(UpdateParameMLTest, TwoStationsSaveDifferentFieldsOfARecordTheOpeningCompleted) {
    user.When(kVentana)
        .Do([](WindowManager& primera) {
            // The second station, with a record buffer of its own.
            const PARAMEML leida = PAR;
            admin::UpdateParameML(LeeInstalacion());
            PAR = leida;
            primera.Window().Display();
        })
        .Type(Feq::Nombre, "Comercial Los Andes 2024, C.A.")
        .Press(Feq::Aceptar);
    user.When(kVentana).Type(Feq::NumTel, "0212-5551234").Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_TRUE(MensajesDe("Mensaje de Error").isEmpty()) << MensajesDe("Mensaje de Error").join(" / ").toStdString();
    const PARAMEML guardada = Empresa();
    EXPECT_EQ(guardada.NOMBRE.Clipped(), "Comercial Los Andes 2024, C.A.");
    EXPECT_EQ(guardada.NUMTEL.Clipped(), "0212-5551234") << "the second station's save stays";
    EXPECT_EQ(guardada.PREFIJO_MOVIL1.Str(), "414");
}

TEST_F(UpdateParameMLTest, AStoredReferenceCurrencyWithoutValueGetsTheFirstValuesFromTheSaveWithoutADuplicate) {
    IGTFCONFIG vacio;
    vacio.NUMERO = 1;
    vacio.DESCRIPCION = "Euro";
    ASSERT_EQ(Access<IGTFCONFIG>(vacio).Insert(), Level::Benign);
    user.When(kVentana).Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_TRUE(MensajesDe("Mensaje de Error").isEmpty()) << MensajesDe("Mensaje de Error").join("/").toStdString();
    EXPECT_EQ(Cuenta<IGTFCONFIG>(), 1);
    EXPECT_EQ(Igtf()->VALOR.Clipped(), "5.04");
    EXPECT_EQ(Igtf()->DESCRIPCION.Clipped(), "Dolar");
}

TEST_F(UpdateParameMLTest, TheClosingDateIsStoredAtItsMonthsEndAndTheStationKeysInOrder) {
    const struct {
        const char* tecleado;
        Long esperado;
    } casos[] = {{"03/2024", DateOf(2024, 3, 31)},
                 {"12/2023", DateOf(2023, 12, 31)},
                 {"02/2024", DateOf(2024, 2, 29)},
                 {"01/2000", DateOf(2000, 1, 31)}};
    for (const auto& c : casos) {
        user.When(kVentana)
            .Do(Pestana(Feq::TabFinancieros))
            .Type(Feq::FecCierre, c.tecleado)
            .Type(Feq::Copias, "3")
            .Do(Pestana(Feq::TabImpuestos))
            .Type(Feq::PorA, "16")
            .Press(Feq::Aceptar);
        admin::UpdateParameML(LeeInstalacion());
        EXPECT_EQ(Empresa().FECCIERRE, c.esperado) << c.tecleado;
        EXPECT_EQ(GLO::FECCIERRE, c.esperado) << c.tecleado;
    }
    EXPECT_EQ(GLO::FECPRODES, DateOf(2000, 2, 1));
    EXPECT_EQ(GLO::FECPROHAS, DateOf(2000, 2, 29));
    QFile archivo(PathOf("Meridan.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(archivo.readAll());
    const QStringList claves = {
        "Impfiscal=", "Copias=3", "PuertoFiscal=", "PuertoGaveta=", "Visor=", "PuertoVisor=",   "termicafiscal=",
        "ivafiscal=", "IVAA=16",  "IVAB=",         "IVAC=",         "IGTF=",  "porcentajeIGTF="};
    qsizetype desde = 0;
    for (const QString& clave : claves) {
        const qsizetype donde = texto.indexOf(clave, desde);
        EXPECT_GE(donde, desde) << clave.toStdString() << " in\n" << texto.toStdString();
        if (donde >= 0) desde = donde;
    }
}

TEST_F(UpdateParameMLTest, AClosingYearOutsideTheRangeIsRefusedAndNothingIsWritten) {
    for (const char* fecha : {"06/1999", "01/2025"}) {
        messages.Clear();
        user.When(kVentana)
            .Do(Pestana(Feq::TabFinancieros))
            .Type(Feq::FecCierre, fecha)
            .Press(Feq::Aceptar)
            .Do([](WindowManager& window) {
                EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::FecCierre)->Widget());
            })
            .Press(Feq::Cancelar);
        admin::UpdateParameML(LeeInstalacion());
        EXPECT_EQ(MensajesDe("Mensaje de Advertencia"), QStringList{"El año indicado no es válido."}) << fecha;
        EXPECT_EQ(Empresa().FECCIERRE, DateOf(2024, 2, 29)) << fecha;
    }
}

TEST_F(UpdateParameMLTest, StatisticsAndCategoriesAreCheckedBeforeTheSave) {
    CambiaEmpresa([](PARAMEML& p) { p.NOMCAT3 = ""; });
    user.When(kVentana)
        .Do(Pestana(Feq::TabFinancieros))
        .Press(Feq::AplicaEstadProd)
        .Type(Feq::FecPerIni, "01/03/24")
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::FecPerIni)->Widget());
        })
        .Type(Feq::FecPerFin, "31/03/24")
        .Press(Feq::Aceptar)
        .Do(Pestana(Feq::TabClasificadores))
        .Type(Feq::NomCat3, "Marca")
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(MensajesDe("Mensaje de Advertencia"),
              (QStringList{"No indicó las fechas del periodo actual", "Debe indicar el nombre de la categoria 3"}));
    const PARAMEML guardada = Empresa();
    EXPECT_EQ(guardada.APLICAESTADPROD, 1);
    EXPECT_EQ(guardada.FEC_PER_INI, DateOf(2024, 3, 1));
    EXPECT_EQ(guardada.FEC_PER_FIN, DateOf(2024, 3, 31));
    EXPECT_EQ(guardada.NOMCAT3.Clipped(), "Marca");
}

TEST_F(UpdateParameMLTest, AChangedCounterIsAskedAboutOnEveryPressAndNoWritesNothing) {
    messages.AnswerText("contadores de documentos", Button::No);
    user.When(kVentana)
        .Type(Feq::NroIniFac, "1500")
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::NroIniFac)->Widget());
            EXPECT_EQ(Empresa().NROINIFAC, 0) << "nothing written after No";
        })
        .Press(Feq::Aceptar)
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    int preguntas = 0;
    for (const ShownMessage& m : messages.Messages()) {
        if (m.caption != "Mensaje de Confirmación") continue;
        ++preguntas;
        EXPECT_EQ(m.text,
                  "Fueron modificados los valores de los contadores de documentos.|Esta seguro de aplicar el cambio.");
        EXPECT_EQ(m.defaultButton, Button::No);
    }
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(Empresa().NROINIFAC, 0);
}

TEST_F(UpdateParameMLTest, AnotherStationsCounterChangeIsKeptBySaveOfOtherFields) {
    messages.AnswerText("contadores de documentos", Button::Yes);
    user.When(kVentana)
        .Type(Feq::Nombre, "Comercial Los Andes 2024, C.A.")
        .Type(Feq::NroIniRec, "77")
        .Do([](WindowManager&) {
            CambiaEmpresa([](PARAMEML& p) {
                p.NROINIFAC = 4321;
                p.NROINIPRE = 99;
            });
        })
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    const PARAMEML guardada = Empresa();
    EXPECT_EQ(guardada.NOMBRE.Clipped(), "Comercial Los Andes 2024, C.A.");
    EXPECT_EQ(guardada.NROINIREC, 77);
    EXPECT_EQ(guardada.NROINIFAC, 4321) << "another station's invoice number stays";
    EXPECT_EQ(guardada.NROINIPRE, 99);
    EXPECT_TRUE(MensajesDe("Mensaje de Confirmación").isEmpty()) << "no listed counter was edited here";
}

TEST_F(UpdateParameMLTest, AnotherStationsChangeOfTheSameFieldIsRefusedAndTheWindowStaysOpen) {
    user.When(kVentana)
        .Type(Feq::NumTel, "0212-5551234")
        .Do([](WindowManager&) { CambiaEmpresa([](PARAMEML& p) { p.NUMTEL = "0241-8000000"; }); })
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(MensajesDe("Mensaje de Error").size(), 1);
    EXPECT_TRUE(MensajesDe("Mensaje de Error").front().contains("otra terminal"))
        << MensajesDe("Mensaje de Error").front().toStdString();
    EXPECT_EQ(Empresa().NUMTEL.Clipped(), "0241-8000000");
}

// The save accepts every field again, the hidden regime label among them:
// a save another station's change refused leaves the counters' captions as
// the company's regime gives them.
TEST_F(UpdateParameMLTest, ARefusedSaveKeepsTheInvoiceCountersCaption) {
    const struct {
        Byte porRegimen;
        const char* rotulo;
    } casos[] = {{0, "Factura:"}, {1, "Contribuyentes:"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        CambiaEmpresa([&](PARAMEML& p) {
            p.FACXREGIMEN = caso.porRegimen;
            p.NOMREGIMEN1 = caso.porRegimen ? "Contribuyentes" : "";
            p.NUMTEL = "";
        });
        user.When(kVentana)
            .Type(Feq::NumTel, "0212-5551234")
            .Do([](WindowManager&) { CambiaEmpresa([](PARAMEML& p) { p.NUMTEL = "0241-8000000"; }); })
            .Press(Feq::Aceptar)
            .Do([&](WindowManager& window) {
                EXPECT_FALSE(window.Ending());
                EXPECT_EQ(window.Window().TextOf(Feq::Prompt(Feq::NroIniFac)), QString::fromUtf8(caso.rotulo));
            })
            .Press(Feq::Cancelar);
        admin::UpdateParameML(LeeInstalacion());
        EXPECT_EQ(MensajesDe("Mensaje de Error").size(), 1u);
        messages.Clear();
    }
}

TEST_F(UpdateParameMLTest, TaxesSwitchedOffAreClearedBySaveAndTheFormsFlagsAreRefreshed) {
    CambiaEmpresa([](PARAMEML& p) {
        p.ACTIMP2 = 1;
        p.IDIMPUESTO2 = "I.L.A.";
        p.IMPPOR2 = Decimal::FromText("12.5");
    });
    DCT::SIGNOMONEDA = "US$";
    user.When(kVentana)
        .Do(Pestana(Feq::TabImpuestos))
        .Press(Feq::ActImp2)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().Hidden(Feq::GrupoImp2)); })
        .Do(Pestana(Feq::TabFinancieros))
        .Press(Feq::ContriFormal)
        .Press(Feq::UsaOperaciones)
        .Press(Feq::OperObliga)
        .Press(Feq::UsaOperaciones)
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    const PARAMEML guardada = Empresa();
    EXPECT_EQ(guardada.ACTIMP2, 0);
    EXPECT_TRUE(guardada.IDIMPUESTO2.Blank());
    EXPECT_EQ(guardada.IMPPOR2.Value(), Decimal(0));
    EXPECT_EQ(guardada.USAOPERACIONES, 0);
    EXPECT_EQ(guardada.OPEROBLIGA, 0) << "unchecking the classifier clears its obligation";
    EXPECT_EQ(DCT::CONTRIFORMAL, 1);
    EXPECT_EQ(DCT::SIGNOMONEDA.Clipped(), "US$") << "the currency sign keeps its value";
}

TEST_F(UpdateParameMLTest, ALineLengthOutsideItsRuleTurnsRedAndKeepsTheFocus) {
    user.When(kVentana)
        .Do(Pestana(Feq::TabObservaciones))
        .Type(Feq::LngObs(3), "61")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            QWidget* campo = window.Window().Find(Feq::LngObs(3))->Widget();
            EXPECT_EQ(QApplication::focusWidget(), campo);
            EXPECT_EQ(campo->palette().color(QPalette::Text), QColor(Qt::red));
        })
        .Type(Feq::LngObs(3), "60")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_NE(window.Window().Find(Feq::LngObs(3))->Widget()->palette().color(QPalette::Text), QColor(Qt::red));
        })
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Empresa().LNGOBS03, 60);
}

TEST_F(UpdateParameMLTest, TheHeaderIsTypedNameAddressSecondLineTelephonesWithTheDittoUnderTheAddress) {
    std::vector<int> recorrido;
    const auto anota = [&recorrido](WindowManager& window) {
        for (int feq : {Feq::Nombre, Feq::Direcc1, Feq::Direcc2, Feq::NumTel})
            if (window.Window().HasFocus(feq)) recorrido.push_back(feq);
    };
    Script& script = user.When(kVentana).Focus(Feq::Nombre);
    for (int i = 0; i < 4; ++i) script.Do(anota).Key(Qt::Key_Tab);
    script
        .Do([&recorrido](WindowManager& window) {
            EXPECT_EQ(recorrido, (std::vector<int>{Feq::Nombre, Feq::Direcc1, Feq::Direcc2, Feq::NumTel}));
            QWidget* direccion = window.Window().Find(Feq::Prompt(Feq::Direcc1))->Widget();
            QWidget* ditto = window.Window().Find(Feq::Prompt(Feq::Direcc2))->Widget();
            EXPECT_EQ(window.Window().TextOf(Feq::Prompt(Feq::Direcc2)), "\"");
            EXPECT_EQ(ditto->mapTo(&window.Window(), QPoint()).x(), direccion->mapTo(&window.Window(), QPoint()).x());
            EXPECT_GT(ditto->mapTo(&window.Window(), QPoint()).y(), direccion->mapTo(&window.Window(), QPoint()).y());
        })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
}

TEST_F(UpdateParameMLTest, TheRatesOfTaxesTwoAndThreeNameTheirTax) {
    CambiaEmpresa([](PARAMEML& p) {
        p.ACTIMP2 = 1;
        p.IDIMPUESTO2 = "I.L.A.";
        p.ACTIMP3 = 1;
    });
    user.When(kVentana)
        .Do(Pestana(Feq::TabImpuestos))
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Prompt(Feq::ImpPor2)), "Porcentaje de");
            EXPECT_EQ(window.Window().TextOf(Feq::EcoImpPor2).trimmed(), "I.L.A.");
            EXPECT_EQ(window.Window().TextOf(Feq::EcoImpPor3).trimmed(), "");
        })
        .Type(Feq::IdImpuesto3, "I.C.L.")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::EcoImpPor3).trimmed(), "I.C.L.");
            EXPECT_FALSE(window.Window().Hidden(Feq::EcoImpPor3));
        })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
}

TEST_F(UpdateParameMLTest, PercentagesStayWithinZeroAndOneHundredAndTheStationGetsANumber) {
    SetStation("Sistemas", "IGTF", "1");
    const QString kFuera = QStringLiteral("El número indicado debe estar entre 0 y 100.");
    struct Caso {
        int campo;
        const char* tecleado;
        QString mensaje;   // empty: taken
    };
    const Caso casos[] = {
        // A refused number keeps the focus: the next keys go to it again.
        {Feq::IgtfPorcentaje, "abc", QStringLiteral("El número indicado no es válido.")},
        {Feq::IgtfPorcentaje, "101", kFuera},
        {Feq::IgtfPorcentaje, "-1", kFuera},
        {Feq::IgtfPorcentaje, "3", {}},
        {Feq::ImpPor, "100.01", kFuera},
        {Feq::ImpPor, "100", {}},
        {Feq::PorA, "150", kFuera},
        {Feq::PorA, "0", {}},
    };
    Script& script = user.When(kVentana).Do(Pestana(Feq::TabImpuestos));
    for (const Caso& c : casos) {
        script.Type(c.campo, c.tecleado).Key(Qt::Key_Tab).Do([this, c](WindowManager&) {
            SCOPED_TRACE(c.tecleado);
            if (c.mensaje.isEmpty()) return;   // what is taken shows in what is saved
            ASSERT_FALSE(messages.Messages().empty());
            EXPECT_EQ(messages.Messages().back().text, c.mensaje);
        });
    }
    script.Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(Empresa().IMPPOR.Value().ToString(2), "100.00");
    const IniFile estacion(PathOf("Meridan.ini"));
    EXPECT_EQ(estacion.Read("Sistemas", "porcentajeIGTF", " "), "3");
}

// Every rate of the taxes tab given a value of its own: after the save each
// settings key and each company field holds the value typed into its own
// entry, never a neighbour's.
TEST_F(UpdateParameMLTest, EachRateIsSavedUnderItsOwnKeyWithItsOwnValue) {
    const QString ini = PathOf("Meridan.ini");
    const auto clave = [&ini](const char* nombre) {
        return [&ini, nombre] { return Decimal::Parse(IniFile(ini).Read("Sistemas", nombre, "x")); };
    };
    const auto campo = [](Dec<5, 2> PARAMEML::*tasa) {
        return [tasa]() -> std::optional<Decimal> { return (Empresa().*tasa).Value(); };
    };
    const struct {
        const char* nombre;
        int entrada;
        const char* tecleado;
        std::function<std::optional<Decimal>()> guardado;
    } tasas[] = {
        {"IVAA", Feq::PorA, "16.25", clave("IVAA")},
        {"IVAB", Feq::PorB, "8.5", clave("IVAB")},
        {"IVAC", Feq::PorC, "4.75", clave("IVAC")},
        {"porcentajeIGTF", Feq::IgtfPorcentaje, "3", clave("porcentajeIGTF")},
        {"PAR:IMPPOR", Feq::ImpPor, "15.5", campo(&PARAMEML::IMPPOR)},
        {"PAR:IMPPOR2", Feq::ImpPor2, "12.25", campo(&PARAMEML::IMPPOR2)},
        {"PAR:IMPPOR3", Feq::ImpPor3, "7.75", campo(&PARAMEML::IMPPOR3)},
        {"PAR:PORRETIMP", Feq::PorRetImp, "75", campo(&PARAMEML::PORRETIMP)},
        {"PAR:PORRETIMPCLI", Feq::PorRetImpCli, "65.5", campo(&PARAMEML::PORRETIMPCLI)},
    };
    Script& script = user.When(kVentana)
                         .Do(Pestana(Feq::TabImpuestos))
                         .Press(Feq::ActImp2)
                         .Press(Feq::ActImp3)
                         .Press(Feq::ConEspecial)
                         .Press(Feq::Igtf);
    for (const auto& tasa : tasas) script.Type(tasa.entrada, tasa.tecleado);
    script.Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(GLOBALRESPONSE, RequestCompleted);
    for (const auto& tasa : tasas) {
        const std::optional<Decimal> guardado = tasa.guardado();
        ASSERT_TRUE(guardado) << tasa.nombre << " holds no number";
        EXPECT_EQ(guardado->ToString(2), Decimal::Parse(tasa.tecleado)->ToString(2)) << tasa.nombre;
    }
}

TEST_F(UpdateParameMLTest, EscInTheFirstAddressLineClosesWithoutSavingElsewhereItGoesBack) {
    user.When(kVentana)
        .Type(Feq::NumTel, "0212-1")
        .Focus(Feq::Direcc2)
        .Key(Qt::Key_Escape)
        .Do([](WindowManager& window) {
            EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::Direcc1)->Widget());
        })
        .Key(Qt::Key_Escape);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_TRUE(Empresa().NUMTEL.Blank());
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

// "&Correlativos" (the first tab) and "&Cancelar" share their letter: it
// goes from one to the other and cancels nothing; Space on the button then
// cancels.
TEST_F(UpdateParameMLTest, AltCGoesBetweenTheCorrelativosTabAndCancelarAndSpaceThenCancels) {
    user.When(kVentana)
        .WaitActive()
        .Type(Feq::NumTel, "0212-9")
        .Key(Qt::ALT | Qt::Key_C)
        .Key(Qt::ALT | Qt::Key_C)
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Ending()) << "the letter pressed Cancelar";
            EXPECT_TRUE(w.Window().HasFocus(Feq::Cancelar)) << "one of the two presses reached the button";
        })
        .Key(Qt::Key_Space);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_TRUE(Empresa().NUMTEL.Blank());
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(UpdateParameMLTest, AUserDroppedOnTheRecipientsBecomesOneWithItsNameAndPassword) {
    AddUser("ANA", "Clave1", "Ana Pérez");
    AddUser("BETO", "Clave2", "Beto Ruiz");
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Drag(Feq::ListaUsuarios, 1, Feq::ListaDestinatarios)
        .Drag(Feq::ListaUsuarios, 1, Feq::ListaUsuarios)
        .Do([](WindowManager& window) {
            auto* lista = qobject_cast<QAbstractItemView*>(window.Window().Find(Feq::ListaDestinatarios)->Widget());
            EXPECT_EQ(lista->model()->rowCount(), 1);
        })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    SECUSUNOTIFY fila;
    fila.CODUSER = "BETO";
    ASSERT_EQ(Access<SECUSUNOTIFY>(fila).TryFetch(SECUSUNOTIFY::KEYSECN01), Level::Benign);
    EXPECT_EQ(fila.DESCRIP.Clipped(), "Beto Ruiz");
    EXPECT_EQ(fila.CLAVE.Clipped(), "Clave2");
    EXPECT_EQ(fila.NROREGISTRO, 0);
    EXPECT_EQ(Cuenta<SECUSUNOTIFY>(), 1) << "a drop on its own list adds nothing";
}

// Dropping a recipient back on the users list, by registration and session.
TEST_F(UpdateParameMLTest, ARecipientDroppedOnTheUsersGoesAsRegistrationAndSessionAllow) {
    const QString noRegistrado =
        QString::fromUtf8("Dravik no registrado, solo se eliminará el registro de la tabla de destinatarios");
    const QString sinSesion =
        QString::fromUtf8("Dravik sin incio de sesión, no se pude proceder a eliminar el destinatario");
    const struct {
        Long idDravik;
        const char* token;
        int resultado;
        bool borrado;
        QStringList errores;   // "Mensaje de Error"
        QStringList errorServicio;   // "Mensaje de error"
        int llamadas;
    } casos[] = {
        {0, "TOKEN", 0, true, {noRegistrado}, {}, 0},
        {8, "", 0, false, {sinSesion}, {}, 0},
        {8, "0", 0, false, {sinSesion}, {}, 0},
        {8, "TOKEN", 0, true, {}, {}, 1},
        {8,
         "TOKEN",
         503,
         true,
         {},
         {QString::fromUtf8(
             "Ocurrió un error al intentar eliminar el usuario en servicio de notificaciones. Error: 503")},
         1},
    };
    AgregaDestinatario("BETO", "Zeta Ruiz");
    AgregaSuscripcion("BETO", "VENTAS", 5);
    int caso = 0;
    for (const auto& c : casos) {
        // Each case's recipient sorts first in name order.
        const QByteArray codigo = QByteArray("R") + QByteArray::number(caso);
        const QByteArray nombre = QByteArray("Destinatario ") + QByteArray::number(9 - caso++);
        AgregaDestinatario(codigo.constData(), nombre.constData(), 41);
        AgregaSuscripcion(codigo.constData(), "VENTAS", 5);
        AgregaSuscripcion(codigo.constData(), "CXC", 3);
        CambiaEmpresa([&c](PARAMEML& p) {
            p.IDDRAVIK = c.idDravik;
            p.ACTIVARDRAVIK = 1;
        });
        DCT::TOKENDRAVIK = QString::fromLatin1(c.token);
        RecordingNotificationCli servicio;
        servicio.result = c.resultado;
        messages.Clear();
        user.When(kVentana)
            .Do(Pestana(Feq::TabDravik))
            .Drag(Feq::ListaDestinatarios, 0, Feq::ListaUsuarios)
            .Press(Feq::Cancelar);
        admin::UpdateParameML(LeeInstalacion());
        EXPECT_EQ(EsDestinatario(codigo.constData()), !c.borrado) << c.idDravik << c.token;
        EXPECT_EQ(SuscripcionesDe(codigo.constData()), c.borrado ? 0 : 2) << c.idDravik << c.token;
        EXPECT_EQ(SuscripcionesDe("BETO"), 1) << "another recipient's subscriptions stay";
        EXPECT_EQ(MensajesDe("Mensaje de Error"), c.errores)
            << c.idDravik << c.token << MensajesDe("Mensaje de Error").join("/").toStdString();
        EXPECT_EQ(MensajesDe("Mensaje de error"), c.errorServicio) << c.idDravik << c.token;
        ASSERT_EQ(int(servicio.calls.size()), c.llamadas);
        if (c.llamadas) {
            EXPECT_EQ(servicio.calls[0], (QStringList{"delUser", "", "0", "***", "41"}));
        }
    }
}

TEST_F(UpdateParameMLTest, RegisteringWithoutHostOrPortIsRefusedBeforeAnyCall) {
    RecordingNotificationCli servicio;
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Type(Feq::Host, "avisos.local")
        .Type(Feq::Puerto, "0")
        .Press(Feq::Registrar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::Host)->Widget());
        })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(MensajesDe("Mensaje de error"), QStringList{QString::fromUtf8("No indicó la información del host.")});
    EXPECT_TRUE(servicio.calls.empty());
}

TEST_F(UpdateParameMLTest, RegisteringStoresTheNumberWithTheSaveAndOpensASessionOnYes) {
    CambiaEmpresa([](PARAMEML& p) {
        p.IDINSTALACION1 = "INST-A";
        p.IDINSTALACION2 = "INST-B";
        p.USUARIO_SMS_EMP = "andes";
        p.CLAVE_SMS_EMP = "S3creta";
    });
    RecordingNotificationCli servicio;
    servicio.registro = 2147483647;
    messages.AnswerCaption(QString::fromUtf8("Mensaje de confirmación"), Button::Yes);
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Type(Feq::Host, "avisos.local")
        .Type(Feq::Puerto, "7000")
        .Press(Feq::Registrar)
        .Do([](WindowManager&) { EXPECT_EQ(Empresa().IDDRAVIK, 0) << "stored only by the save"; })
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(servicio.calls.size(), 2u);
    EXPECT_EQ(servicio.calls[0], (QStringList{"registerApp", "avisos.local", "7000", "INST-A", "INST-B",
                                              "Comercial Los Andes, C.A.", "12", "andes", "***"}));
    EXPECT_EQ(servicio.calls[1], (QStringList{"initSession", "avisos.local", "7000", "2147483647"}));
    EXPECT_EQ(DCT::TOKENDRAVIK.Str(), "TOKEN-PRUEBA");
    EXPECT_EQ(Empresa().IDDRAVIK, 2147483647);
    EXPECT_EQ(Empresa().ACTIVARDRAVIK, 1);
    EXPECT_EQ(DCT::HOSTNOTIFY.Clipped(), "avisos.local");
}

TEST_F(UpdateParameMLTest, AFailedRegistrationOrSessionIsToldWithItsCode) {
    RecordingNotificationCli servicio;
    servicio.result = 401;
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Type(Feq::Host, "avisos.local")
        .Type(Feq::Puerto, "7000")
        .Press(Feq::Registrar)
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(MensajesDe("Mensaje de error"),
              QStringList{QString::fromUtf8("Ocurrió un error al intentar registrar la aplicación. Error: 401")});
    EXPECT_EQ(Empresa().IDDRAVIK, 0);
    ASSERT_EQ(servicio.calls.size(), 1u);

    // The registration goes through and the session does not: the number
    // stays, the token is empty.
    struct SesionFallida final : CorvelNotificationCli {
        int registerApp(const QString&, int, const RegistroAplicacion&, long* id) override {
            *id = 66;
            return 0;
        }
        int initSession(const QString&, int, long, QString*) override { return 12; }
        int addUser(const QString&, int, const QString&, const UsuarioNotificacion&, long*) override { return 0; }
        int changeProfileUser(const QString&, int, const QString&, long, const QString&) override { return 0; }
        int delUser(const QString&, int, const QString&, long) override { return 0; }
    } sesionFallida;
    CorvelNotificationCli::Install(&sesionFallida);
    messages.Clear();
    DCT::TOKENDRAVIK = "ANTERIOR";
    messages.AnswerCaption(QString::fromUtf8("Mensaje de confirmación"), Button::Yes);
    user.When(kVentana).Do(Pestana(Feq::TabDravik)).Press(Feq::Registrar).Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    CorvelNotificationCli::Install(&servicio);
    EXPECT_EQ(MensajesDe("Mensaje de error"), QStringList{QString::fromUtf8("Error en inicio de sesión. Error: 12")});
    EXPECT_EQ(Empresa().IDDRAVIK, 66);
    EXPECT_TRUE(DCT::TOKENDRAVIK.Blank());
}

TEST_F(UpdateParameMLTest, LimpiarClearsNumberAndTokenAndUncheckingKeepsTheNumber) {
    CambiaEmpresa([](PARAMEML& p) {
        p.ACTIVARDRAVIK = 1;
        p.IDDRAVIK = 15;
    });
    DCT::TOKENDRAVIK = "TOKEN";
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().Hidden(Feq::GrupoServicio)); })
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Empresa().IDDRAVIK, 15);
    EXPECT_EQ(Empresa().ACTIVARDRAVIK, 0);
    user.When(kVentana).Do(Pestana(Feq::TabDravik)).Press(Feq::Limpiar).Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Empresa().IDDRAVIK, 0);
    EXPECT_TRUE(DCT::TOKENDRAVIK.Blank());
}

// Showing or hiding the service's group leaves the check where the pointer
// clicked it, so that a second click takes it back.
TEST_F(UpdateParameMLTest, TheServiceCheckStaysUnderThePointerAsItsGroupComesAndGoes) {
    QList<QPoint> lugares;
    auto anota = [&lugares](WindowManager& window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* check = window.Window().Find(Feq::ActivarDravik)->Widget();
        lugares << check->mapTo(&window.Window(), QPoint(0, 0));
    };
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Do(anota)
        .Click(Feq::ActivarDravik)
        .Do(anota)
        .Click(Feq::ActivarDravik)
        .Do(anota)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().Hidden(Feq::GrupoServicio)); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(lugares.size(), 3);
    EXPECT_EQ(lugares[1], lugares[0]) << "shown";
    EXPECT_EQ(lugares[2], lugares[0]) << "hidden again";
}

TEST_F(UpdateParameMLTest, EveryTabFitsTheScreen) {
    AddUser("ANA", "Clave1", "Ana Pérez");
    AgregaDestinatario("BETO", "Beto Ruiz");
    CambiaEmpresa([](PARAMEML& p) {
        p.ACTIVARDRAVIK = 1;
        p.ACT_MSN = 1;
        p.USACAMPOSADD = 1;
        p.FACXREGIMEN = 1;
        p.NOMREGIMEN1 = "Régimen 1";
        p.NOMREGIMEN2 = "Régimen 2";
        p.CONESPECIAL = 1;
        p.IDIMPUESTO = "I.V.A.";
        p.IDFISCAL = "R.I.F.";
        p.ACTIVARIVAREDUCIDO = 1;
        p.ACTIMP2 = 1;
        p.IDIMPUESTO2 = "I.L.A.";
        p.ACTIMP3 = 1;
        p.IDIMPUESTO3 = "I.C.L.";
        p.APLICAESTADPROD = 1;
        p.NROAUTOSER = 1;
        p.RECONVERSION = 1;
        p.HOSTNOTIFY = "avisos.local";
        p.PUERTONOTIFY = 7000;
        p.TITPRECIO1 = "Detal";
        p.TITPRECIO2 = "Mayor";
        p.TITPRECIO3 = "Especial";
        p.PRECIOVENTAD = 1;
        p.PVPMENOR = 3;
    });
    SetStation("Sistemas", "IGTF", "1");
    const std::pair<int, const char*> pestanas[] = {
        {Feq::TabCorrelativos, "UpdateParameML_Correlativos"},
        {Feq::TabFinancieros, "UpdateParameML_Financieros"},
        {Feq::TabImpuestos, "UpdateParameML_Impuestos"},
        {Feq::TabClasificadores, "UpdateParameML_Clasificadores"},
        {Feq::TabOtraMoneda, "UpdateParameML_OtraMoneda"},
        {Feq::TabCamposAdicionales, "UpdateParameML_CamposAdicionales"},
        {Feq::TabObservaciones, "UpdateParameML_Observaciones"},
        {Feq::TabSms, "UpdateParameML_SMS"},
        {Feq::TabDravik, "UpdateParameML_Dravik"},
    };
    Script& script = user.When(kVentana);
    for (const auto& [pestana, nombre] : pestanas) {
        script.Do(Pestana(pestana)).Screenshot(QString::fromLatin1(nombre)).Do([](WindowManager& window) {
            const QSize tamano = window.Window().frameGeometry().size();
            EXPECT_LE(tamano.width(), 1366);
            EXPECT_LE(tamano.height(), 768 - 40);
            EXPECT_LE(window.Window().minimumSizeHint().height(), 768 - 40);
        });
    }
    script.Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
}

}   // namespace

namespace {

void AgregaProducto(const char* codigo, const char* descripcion, Byte servicio) {
    INVENTML fila;
    fila.CODPRO = codigo;
    fila.DESCRIP1 = descripcion;
    fila.TIPINV = servicio;
    ASSERT_EQ(Access<INVENTML>(fila).Insert(), Level::Benign);
}

TEST_F(UpdateParameMLTest, AnUnknownServiceCodeOpensTheServicesListToChooseFrom) {
    AgregaProducto("P001", "Harina de maíz", 0);
    AgregaProducto("S001", "Flete", 1);
    AgregaProducto("S002", "Instalación", 1);
    user.When("SERVICIOS_BRW")
        .Do([](WindowManager& window) {
            auto* lista = qobject_cast<QAbstractItemView*>(window.Window().Find(SelectorCodigosFeq::Lista)->Widget());
            EXPECT_EQ(lista->model()->rowCount(), 2) << "services only";
        })
        .PickRow(SelectorCodigosFeq::Lista, 1)
        .Press(StandIn::FEQ_ACEPTAR);
    user.When("SERVICIOS_BRW").Press(StandIn::FEQ_CERRAR);
    user.When(kVentana)
        .Do(Pestana(Feq::TabFinancieros))
        .Type(Feq::CodPro, "FLETE-X")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Feq::CodPro).trimmed(), "S002"); })
        .Type(Feq::CodPro, "NADA")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_EQ(QApplication::focusWidget(), window.Window().Find(Feq::CodPro)->Widget())
                << "no choice keeps the focus";
        })
        .Type(Feq::CodPro, "P001")
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Empresa().CODPRO.Clipped(), "P001") << "any inventory code is taken as it is";
}

TEST_F(UpdateParameMLTest, TheFinancialCalculatorStartsWithTheLaunchCodeWithoutWaiting) {
    RecordingProgramLauncher programas;
    user.When(kVentana).Key(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F)).Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(programas.starts.size(), 1u);
    EXPECT_TRUE(programas.starts[0].program.contains("QorCalcBC"));
    EXPECT_EQ(programas.starts[0].arguments, QStringList{QLatin1Char('/') + LeeInstalacion().codigoA});
    EXPECT_FALSE(programas.starts[0].waited);
}

}   // namespace

namespace {

TEST_F(UpdateParameMLTest, ACompanyRecordThatCouldNotBeReadIsToldAndNeverWritten) {
    PARAMEML empresa = Empresa();
    ASSERT_EQ(Access<PARAMEML>(empresa).Delete(), Level::Benign);
    user.When(kVentana)
        .Type(Feq::Nombre, "Otra empresa")
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(MensajesDe("Mensaje de Error").size(), 2);
    EXPECT_TRUE(MensajesDe("Mensaje de Error")[0].startsWith("Error leyendo los parámetros de la empresa"));
    PARAMEML fila;
    fila.NUMEMPRESA = 1;
    EXPECT_NE(Access<PARAMEML>(fila).TryFetch(PARAMEML::KEYPAR01), Level::Benign) << "nothing was created";
}

}   // namespace

namespace {

TEST_F(UpdateParameMLTest, TheHistoryKeyNeverPutsBackAPassword) {
    const auto ctrlH = QKeyCombination(Qt::CTRL | Qt::Key_H);
    CambiaEmpresa([](PARAMEML& p) { p.ACT_MSN = 1; });
    user.When(kVentana)
        .Do(Pestana(Feq::TabSms))
        .Type(Feq::UsuarioSms, "andes")
        .Type(Feq::ClaveSms, "Primera-Clave")
        .Press(Feq::Aceptar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(Empresa().CLAVE_SMS_EMP.Clipped(), "Primera-Clave");
    user.When(kVentana)
        .Do(Pestana(Feq::TabSms))
        .Focus(Feq::ClaveSms)
        .Key(Qt::Key_Delete)
        .Key(ctrlH)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().TextOf(Feq::ClaveSms).isEmpty()); })
        .Type(Feq::UsuarioSms, "otro")
        .Key(ctrlH)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Feq::UsuarioSms).trimmed(), "andes"); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
}

// The progress window tells what the program is doing while it waits on the service.
TEST_F(UpdateParameMLTest, TheProgressWindowNamesEachStepOfTheRegistration) {
    struct Servicio final : CorvelNotificationCli {
        QStringList lineas;
        int registerApp(const QString&, int, const RegistroAplicacion&, long* id) override {
            lineas << (WINDOW_MEN.IsOpen() ? WINDOW_MEN.Line(1) : QString());
            *id = 3;
            return 0;
        }
        int initSession(const QString&, int, long, QString* token) override {
            lineas << (WINDOW_MEN.IsOpen() ? WINDOW_MEN.Line(1) : QString());
            *token = "T";
            return 0;
        }
        int addUser(const QString&, int, const QString&, const UsuarioNotificacion&, long*) override { return 0; }
        int changeProfileUser(const QString&, int, const QString&, long, const QString&) override { return 0; }
        int delUser(const QString&, int, const QString&, long) override { return 0; }
    } servicio;
    CorvelNotificationCli::Install(&servicio);
    CambiaEmpresa([](PARAMEML& p) {
        p.ACTIVARDRAVIK = 1;
        p.HOSTNOTIFY = "avisos.local";
        p.PUERTONOTIFY = 7000;
    });
    messages.AnswerCaption(QString::fromUtf8("Mensaje de confirmación"), Button::Yes);
    user.When(kVentana).Do(Pestana(Feq::TabDravik)).Press(Feq::Registrar).Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    CorvelNotificationCli::Install(nullptr);
    EXPECT_EQ(servicio.lineas,
              (QStringList{"Un momento por favor registrando Dravik...", "Iniciando sesión de Dravik...."}));
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_EQ(DCT::TOKENDRAVIK.Str(), "T");
    EXPECT_EQ(Empresa().IDDRAVIK, 0) << "a cancel loses the number";
}

// Tab walks "Financieros - Otros" in the order of its fields: the bar-code
// group right after "Precio 3:", the automatic service between the two
// document classifier checks. An option is reached on its chosen radio
// button; the service's lookup button is no field and is passed over.
TEST_F(UpdateParameMLTest, TabWalksTheFinancialTabInTheOrderOfItsFields) {
    CambiaEmpresa([](PARAMEML& p) { p.APLICAESTADPROD = 1; });
    const std::vector<int> campos = {
        Feq::ImpCompras,      Feq::ContriFormal,     Feq::Copias,          Feq::DiasVen,
        Feq::Redondeo,        Feq::TitPrecio1,       Feq::TitPrecio2,      Feq::TitPrecio3,
        Feq::LeerCanPreEn,    Feq::PosInicialCodRef, Feq::LargoCodRef,     Feq::PosInicialMedida,
        Feq::LargoMedida,     Feq::FecCierre,        Feq::AplicaEstadProd, Feq::FecPerIni,
        Feq::FecPerFin,       Feq::PrecioVentaD,     Feq::PvpMenor,        Feq::MaskDecCant,
        Feq::UsaOperaciones,  Feq::CodPro,           Feq::CodProAle,       Feq::CodProFor,
        Feq::OperObliga,      Feq::ActividadAutomotriz,
    };
    std::vector<int> recorrido;
    const auto anota = [&campos, &recorrido](WindowManager& window) {
        const QWidget* foco = QApplication::focusWidget();
        for (const int feq : campos) {
            const QWidget* campo = window.Window().Find(feq)->Widget();
            if (campo == foco || campo->isAncestorOf(foco)) {
                recorrido.push_back(feq);
                return;
            }
        }
        EXPECT_EQ(foco, window.Window().Find(Feq::BuscaServicio)->Widget()) << "only the lookup button is no field";
    };
    Script& script = user.When(kVentana).Do(Pestana(Feq::TabFinancieros)).Focus(Feq::ImpCompras).Do(anota);
    for (size_t i = 0; i < campos.size(); ++i) script.Key(Qt::Key_Tab).Do(anota);
    script.Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    recorrido.resize(std::min(recorrido.size(), campos.size()));
    EXPECT_EQ(recorrido, campos);
}

// The service switched on, Insertar and Aceptar at once: the recipient form
// refuses the blank recipient and stays open; leaving it adds nothing.
TEST_F(UpdateParameMLTest, ABlankRecipientIsRefusedAndLeavingItAddsNothing) {
    namespace Forma = admin::Update_USU_NotiFyFeq;
    user.When("Update_USU_NotiFy")
        .Press(Forma::Aceptar)
        .Do([this](WindowManager& window) {
            EXPECT_FALSE(window.Ending());
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "No ha indicado el usuario.");
            EXPECT_TRUE(window.Window().HasFocus(Forma::Usuario));
        })
        .Key(Qt::Key_Escape);
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::ActivarDravik)
        .Press(Feq::Agregar)
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Cuenta<SECUSUNOTIFY>(), 0);
}

TEST_F(UpdateParameMLTest, TheRecipientButtonsOpenTheRecipientFormWithTheirRequest) {
    AgregaDestinatario("BETO", "Beto Ruiz");
    CambiaEmpresa([](PARAMEML& p) { p.ACTIVARDRAVIK = 1; });
    std::vector<int> pedidos;
    const auto anota = [&pedidos](WindowManager& window) { pedidos.push_back(window.Request()); };
    user.When("Update_USU_NotiFy").Do(anota).Close();
    user.When("Update_USU_NotiFy").Do(anota).Close();
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Press(Feq::Agregar)
        .PickRow(Feq::ListaDestinatarios, 0)
        .Press(Feq::Modificar)
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(pedidos, (std::vector<int>{InsertRecord, ChangeRecord}));
}

}   // namespace

namespace {

TEST_F(UpdateParameMLTest, ALetterTypedOnAListMovesToTheFirstNameStartingWithIt) {
    AddUser("U1", "x", "Ana Pérez");
    AddUser("U2", "x", "Beto Ruiz");
    AddUser("U3", "x", "Carla Díaz");
    AgregaDestinatario("D1", "Mario Gil");
    AgregaDestinatario("D2", "Zoila Paz");
    const auto resaltada = [](WindowManager& window, int lista) {
        auto* vista = qobject_cast<QAbstractItemView*>(window.Window().Find(lista)->Widget());
        return vista->model()->index(vista->currentIndex().row(), 1).data().toString().trimmed();
    };
    CambiaEmpresa([](PARAMEML& p) { p.ACTIVARDRAVIK = 1; });
    // A letter typed as it reaches a list: a key with its text.
    const auto teclea = [](int lista, const QString& letra) {
        return [lista, letra](WindowManager& window) {
            QWidget* vista = window.Window().Find(lista)->Widget();
            vista->setFocus(Qt::OtherFocusReason);
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra);
            QApplication::sendEvent(vista, &tecla);
        };
    };
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Do(teclea(Feq::ListaUsuarios, "c"))
        .Do([&](WindowManager& window) { EXPECT_EQ(resaltada(window, Feq::ListaUsuarios), "Carla Díaz"); })
        .Do(teclea(Feq::ListaDestinatarios, "Z"))
        .Do([&](WindowManager& window) { EXPECT_EQ(resaltada(window, Feq::ListaDestinatarios), "Zoila Paz"); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
}

TEST_F(UpdateParameMLTest, AUserWhoIsAlreadyARecipientIsNotAddedTwice) {
    AddUser("ANA", "Clave1", "Ana Pérez");
    CambiaEmpresa([](PARAMEML& p) { p.ACTIVARDRAVIK = 1; });
    user.When(kVentana)
        .Do(Pestana(Feq::TabDravik))
        .Drag(Feq::ListaUsuarios, 0, Feq::ListaDestinatarios)
        .Drag(Feq::ListaUsuarios, 0, Feq::ListaDestinatarios)
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    EXPECT_EQ(Cuenta<SECUSUNOTIFY>(), 1);
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace

namespace {

TEST_F(UpdateParameMLTest, AStationFileThatCannotBeWrittenIsToldAndUndoesTheCompanysWrite) {
    user.When(kVentana)
        .Type(Feq::NumTel, "0212-5551234")
        .Do([this](WindowManager&) {
            // The station's settings file turns into a folder: nothing can be written to it.
            QFile::remove(PathOf("Meridan.ini"));
            ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));
        })
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); })
        .Press(Feq::Cancelar);
    admin::UpdateParameML(LeeInstalacion());
    ASSERT_EQ(MensajesDe("Mensaje de Error").size(), 1);
    EXPECT_TRUE(MensajesDe("Mensaje de Error").front().startsWith("No se pudo grabar la configuración de la estación"));
    EXPECT_TRUE(Empresa().NUMTEL.Blank()) << "the company record's write is undone with it";
}

}  // namespace
