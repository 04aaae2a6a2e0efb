// Every window that asks for a range of dates or numbers refuses one whose
// end comes before its start and keeps the window open on the start: a range
// of dates in the words of the detailed sales book, a range of numbers in
// words of its own.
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

const char* const kFechasErroneas = "las fecha indicadas son erroneas.";
const char* const kNumerosErroneos = "El número inicial indicado es mayor que el número final.";

// One window under test. The entries are filled by position, so the order of the fields matters;
// rechazo comes last because only the range of numbers replaces its default.
struct Ventana {
    const char* nombre;
    std::function<void()> abre;
    std::function<void(Script&)> tecleaRangoInvertido;
    int inicio;     // the control the user is sent back to
    int aceptar;
    int cancelar;
    const char* rechazo = kFechasErroneas;
};

// The start one day after the end: the first range refused.
void FechasInvertidas(Script& s, int desde, int hasta) {
    // The dates are read day first, 2 March against 1 March. Tab leaves the field after typing, so
    // the date is entered before the next control is used.
    s.Type(desde, "02/03/2024").Key(Qt::Key_Tab).Type(hasta, "01/03/2024").Key(Qt::Key_Tab);
}

// Builds the table the test walks through. Windows that share a set of control ids are made by one
// helper and differ only in name and procedure; the last two have their own controls and
// keystrokes.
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
             // The period's dates are on the financial tab, so it is brought to the front before
             // they are typed. This has to be a script step, because the window's controls are
             // looked up in the open window.
             s.Do([](WindowManager& w) {
                 auto* hoja = qobject_cast<QTabWidget*>(w.Window().Find(Parametros::Hoja)->Widget());
                 hoja->setCurrentWidget(w.Window().Find(Parametros::TabFinancieros)->Widget());
             });
             s.Press(Parametros::AplicaEstadProd);
             FechasInvertidas(s, Parametros::FecPerIni, Parametros::FecPerFin);
         },
         Parametros::FecPerIni, Parametros::Aceptar, Parametros::Cancelar},
        // The activation box has the focus when the window opens; Space ticks
        // it and shows the numbering.
        {"FacturaElectronicaConfig", admin::FacturaElectronicaConfig,
         [](Script& s) {
             // The start is typed by its control id, but the end goes by TypeKeys to whichever
             // control Tab has reached, so this relies on the end field following the start. 100
             // against 50 is the inverted range.
             s.Key(Qt::Key_Space)
                 .Type(FacElec::Documento(1, FacElec::Desde), "100")
                 .Key(Qt::Key_Tab)
                 .TypeKeys("50")
                 .Key(Qt::Key_Tab);
         },
         FacElec::Documento(1, FacElec::Desde), FacElec::Aceptar, FacElec::Cancelar, kNumerosErroneos},
    };
}

class RangosInvertidosTest : public LibrosExcelPrueba {
protected:
    RangosInvertidosTest() {
        PARAMEML empresa;
        empresa.NUMEMPRESA = 1;
        // The record is fetched before it is changed, so Update writes its other fields back as
        // they were.
        EXPECT_EQ(Access<PARAMEML>(empresa).Fetch(PARAMEML::KEYPAR01), Level::Benign);
        empresa.NOMCAT2 = "Grupo";
        empresa.NOMCAT3 = "Línea";
        empresa.LNGOBS01 = 40;
        empresa.DESAMP01 = 70;
        EXPECT_EQ(Access<PARAMEML>(empresa).Update(), Level::Benign);
        // These globals outlive a test; zeroing them makes the windows open from the same state
        // whatever ran before.
        GLO::IMPELECTRONICA = 0;
        GLOBALREQUEST = 0;
    }
};

TEST_F(RangosInvertidosTest, EveryWindowRefusesAnEndBeforeItsStartInTheWordsOfItsKind) {
    for (const Ventana& v : Ventanas()) {
        SCOPED_TRACE(v.nombre);
        // The message list is shared by all turns of the loop, and the check below expects exactly
        // one message, so the previous window's refusal must go. The two global dates are zeroed
        // so that no range carries over from one window to the next.
        messages.Clear();
        GLO::FECHADESDE = 0;
        GLO::FECHAHASTA = 0;
        Script& s = user.When(QString::fromLatin1(v.nombre));
        v.tecleaRangoInvertido(s);
        // The script is only queued here and plays when abre is called below. The checks run
        // between the refused acceptance and the cancel, while the window is still open; the
        // cancel is then what ends it, since a refused range does not.
        s.Press(v.aceptar)
            .Do([this, v](WindowManager& window) {
                EXPECT_FALSE(window.Ending());
                // A failure here leaves only this step, so the list is not indexed when empty and
                // the cancel that follows still closes the window.
                ASSERT_EQ(messages.Messages().size(), 1u);
                const ShownMessage& m = messages.Messages()[0];
                // The expected text is decoded as UTF-8 because the message about numbers has
                // accented letters; the window names are plain ASCII.
                EXPECT_EQ(m.text, QString::fromUtf8(v.rechazo));
                EXPECT_EQ(m.caption, "Mensaje de Advertencia");
                EXPECT_EQ(m.icon, Icon::Information);
                EXPECT_EQ(m.buttons, Button::Ok);
                // Pressing the accept button came after the range was typed, so focus on the start
                // field shows that the refusal sent the user back.
                EXPECT_TRUE(window.Window().HasFocus(v.inicio));
            })
            .Press(v.cancelar);
        v.abre();
    }
    // Checked once after the loop, since the list of opened files is not cleared between windows:
    // a book opened by any of them would still be in it.
    EXPECT_TRUE(abridor.opened.isEmpty()) << "no book was made";
}

}  // namespace
