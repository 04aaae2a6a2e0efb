// Every window that asks for a range of dates or numbers refuses one whose
// end comes before its start, in the words of the detailed sales book, and
// keeps the window open on the start.
#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/FacturaElectronicaConfig.h"
#include "front/config/company/UpdateParameML.h"
#include "front/specialops/ExcelCompras_Win.h"
#include "front/specialops/ExcelLibroCompras_Win.h"
#include "front/specialops/ExcelVentas_Win.h"
#include "front/specialops/Excel_Libro_Ventas_Win.h"
#include "front/specialops/PideFechadesdeHasta.h"
#include "front/specialops/SeniatTXT_Win.h"
#include "tests/front/specialops/LibrosPrueba.h"

#include <QTabWidget>
#include <functional>

namespace {

namespace Libro = admin::IndiqueFechasExcelFeq;
namespace Fechas = admin::VentanaIndiqueFechasFeq;
namespace Parametros = admin::UpdateParameMLFeq;
namespace FacElec = admin::FacturaElectronicaConfigFeq;

struct Ventana {
    const char* nombre;
    std::function<void()> abre;
    std::function<void(Script&)> tecleaRangoInvertido;
    int inicio;     // the control the user is sent back to
    int aceptar;
    int cancelar;
};

// The start one day after the end: the first range refused.
void FechasInvertidas(Script& s, int desde, int hasta) {
    s.Type(desde, "02/03/2024").Key(Qt::Key_Tab).Type(hasta, "01/03/2024").Key(Qt::Key_Tab);
}

std::vector<Ventana> Ventanas() {
    const auto libro = [](const char* nombre, void (*abre)()) {
        return Ventana{nombre, abre, [](Script& s) { FechasInvertidas(s, Libro::FechaDesde, Libro::FechaHasta); },
                       Libro::FechaDesde, Libro::Aceptar, Libro::Cancelar};
    };
    const auto fechas = [](const char* nombre, void (*abre)()) {
        return Ventana{nombre, abre, [](Script& s) { FechasInvertidas(s, Fechas::FechaDesde, Fechas::FechaHasta); },
                       Fechas::FechaDesde, Fechas::Aceptar, Fechas::Cancelar};
    };
    return {
        libro("ExcelCompras_Win", admin::ExcelCompras_Win),
        libro("ExcelLibroCompras_Win", admin::ExcelLibroCompras_Win),
        libro("ExcelVentas_Win", admin::ExcelVentas_Win),
        libro("Excel_Libro_Ventas_Win", admin::Excel_Libro_Ventas_Win),
        fechas("PideFechadesdeHasta", admin::PideFechadesdeHasta),
        fechas("SeniatTXT_Win", admin::SeniatTXT_Win),
        {"UpdateParameML", [] { admin::UpdateParameML(LeeInstalacion()); },
         [](Script& s) {
             s.Do([](WindowManager& w) {
                 auto* hoja = qobject_cast<QTabWidget*>(w.Window().Find(Parametros::Hoja)->Widget());
                 hoja->setCurrentWidget(w.Window().Find(Parametros::TabFinancieros)->Widget());
             });
             s.Press(Parametros::AplicaEstadProd);
             FechasInvertidas(s, Parametros::FecPerIni, Parametros::FecPerFin);
         },
         Parametros::FecPerIni, Parametros::Aceptar, Parametros::Cancelar},
        {"FacturaElectronicaConfig", admin::FacturaElectronicaConfig,
         [](Script& s) {
             s.Press(FacElec::Activa)
                 .Type(FacElec::Documento(1, FacElec::Desde), "501")
                 .Type(FacElec::Documento(1, FacElec::Hasta), "500");
         },
         FacElec::Documento(1, FacElec::Desde), FacElec::Aceptar, FacElec::Cancelar},
    };
}

class RangosInvertidosTest : public LibrosExcelPrueba {
protected:
    RangosInvertidosTest() {
        PARAMEML empresa;
        empresa.NUMEMPRESA = 1;
        EXPECT_EQ(Access<PARAMEML>(empresa).Fetch(PARAMEML::KEYPAR01), Level::Benign);
        empresa.NOMCAT2 = "Grupo";
        empresa.NOMCAT3 = "Línea";
        empresa.LNGOBS01 = 40;
        empresa.DESAMP01 = 70;
        EXPECT_EQ(Access<PARAMEML>(empresa).Update(), Level::Benign);
        GLO::IMPELECTRONICA = 0;
        GLOBALREQUEST = 0;
    }
};

TEST_F(RangosInvertidosTest, EveryWindowRefusesAnEndBeforeItsStartWithTheSalesBooksWords) {
    for (const Ventana& v : Ventanas()) {
        SCOPED_TRACE(v.nombre);
        messages.Clear();
        GLO::FECHADESDE = 0;
        GLO::FECHAHASTA = 0;
        Script& s = user.When(QString::fromLatin1(v.nombre));
        v.tecleaRangoInvertido(s);
        s.Press(v.aceptar)
            .Do([this, v](WindowManager& window) {
                EXPECT_FALSE(window.Ending());
                ASSERT_EQ(messages.Messages().size(), 1u);
                const ShownMessage& m = messages.Messages()[0];
                EXPECT_EQ(m.text, "las fecha indicadas son erroneas.");
                EXPECT_EQ(m.caption, "Mensaje de Advertencia");
                EXPECT_EQ(m.icon, Icon::Information);
                EXPECT_EQ(m.buttons, Button::Ok);
                EXPECT_TRUE(window.Window().HasFocus(v.inicio));
            })
            .Press(v.cancelar);
        v.abre();
    }
    EXPECT_TRUE(abridor.opened.isEmpty()) << "no book was made";
}

}  // namespace
