/*
 * Opens the list of retention concepts, and the form behind its add and change buttons, with
 * scripted users, then checks the rows stored. Scripts are queued per window name before
 * admin::ConceptosRet_brw() runs; when the form opens twice in a test, its scripts are used in the
 * order queued. Opening the list on an empty table also fills it with a default set, so several
 * tests depend on whether a row exists beforehand. Results are read back through Stored, which
 * uses a record of its own instead of the shared RET.
 */
#include "front/config/company/ConceptosRet_brw.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/company/ConceptosRetIniciales.h"
#include "front/config/company/Conceptosret_Frm.h"
#include "front/startup/FilasIniciales.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace {

using namespace admin::ConceptosRet_brwFeq;
namespace Forma = admin::Conceptosret_FrmFeq;

// The default set as the list writes it: code order of adding, no accents.
const std::pair<const char*, const char*> kDefaultSet[] = {
    {"1", "Unico"},
    {"1B", "Honorarios profesionales"},
    {"2A", "Comisiones mercantiles, venta inmuebles"},
    {"2B", "Otras distintas a remuneraciones acesorias"},
    {"3C", "Pagados por personas juridicas a otras"},
    {"91", "Juegos y apuestas"},
    {"92", "Premios de loterias hipodromos,otros"},
    {"10", "Premios pagados a propietarios de animales"},
    {"11", "Pagos a empresas contratistas"},
    {"12", "Alquiler de bienes inmuebles"},
    {"13", "Arrendamientos de bienes inmuebles"},
    {"14A", "Tarjetas de credito consumo"},
    {"14B", "Consumo de gasolina en estaciones Serv."},
    {"15", "Gastos de transporte por fletes"},
    {"16", "Pago corredores y agentes de seguro"},
    {"17", "Pago reparaciones,atencion hosp."},
    {"18", "Adquisicion de fondos de comercio"},
    {"19A", "Serv. de publicidad y propagandas"},
    {"19B", "Serv. pub. y propag. Emisoras radio"},
    {"20", "Enajenacion de acciones bolsa"},
    {"21", "Enajenacion de acciones comercio"},
};

// Goes through the list control to its Qt view, so that the helpers below read the rows the user
// would see in their current sort order.
QAbstractItemView* ListOf(WindowManager& window) {
    return qobject_cast<QAbstractItemView*>(window.Window().Find(Lista)->Widget());
}
// The row is a position in the list as sorted now, not a record number, so the same row gives
// another concept after a header click. Blanks around the text are dropped.
QString Cell(WindowManager& window, int row, int column) {
    auto* model = ListOf(window)->model();
    return model->data(model->index(row, column)).toString().trimmed();
}
// With no current row the result is an empty string, so a comparison with an expected code fails
// in the test instead of reading an invalid index.
QString HighlightedCode(WindowManager& window) {
    const QModelIndex current = ListOf(window)->currentIndex();
    return current.isValid() ? Cell(window, current.row(), 0) : QString();
}

// Reads by code into a local record, which leaves RET as it was. Any level other than Benign gives
// nullopt, so a missing concept and a failed read look alike to the caller.
std::optional<CONCEPTOSRET> Stored(const QString& code) {
    CONCEPTOSRET row;
    row.CODRET = code;
    if (Access<CONCEPTOSRET>(row).TryFetch(CONCEPTOSRET::KEYRET01) != Level::Benign) return std::nullopt;
    return row;
}

class ConceptosRetTest : public WorkstationTest {
protected:
    // RET is shared by the program, so it is blanked to keep values set by an earlier test out of
    // the next insert.
    ConceptosRetTest() { RET = CONCEPTOSRET(); }
    // The script comes first because the call returns only once the window is closed. Opening the
    // list is enough to trigger the default set on an empty table.
    void OpenAndLeave() {
        user.When("ConceptosRet_brw").Press(Salir);
        admin::ConceptosRet_brw();
    }
};

TEST_F(ConceptosRetTest, AnEmptyTableGetsTheTwentyOneDefaultConceptsOnce) {
    user.When("ConceptosRet_brw")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Conceptos de retención");
            // Code order as the key sorts them.
            EXPECT_EQ(Cell(window, 0, 0), "1");
            // Codes compare as text, not as numbers: 10 and 11 follow 1 directly, ahead of 1B and
            // 2A.
            EXPECT_EQ(Cell(window, 1, 0), "10");
            EXPECT_EQ(Cell(window, 2, 0), "11");
        })
        .Screenshot("ConceptosRet_brw")
        .Press(Salir);
    admin::ConceptosRet_brw();
    // A second opening finds the table filled and must add nothing, so the count below stays at 21
    // and does not become 42.
    OpenAndLeave();
    ASSERT_EQ(Access<CONCEPTOSRET>().Records(), 21);
    for (const auto& [code, name] : kDefaultSet) {
        const auto row = Stored(code);
        ASSERT_TRUE(row) << code;
        EXPECT_EQ(row->NOMBRE.Str(), QString::fromUtf8(name)) << code;
        EXPECT_EQ(row->ACTIVARCORRELATIVO, 0);
        EXPECT_EQ(row->PNR_PORRETENCION.Value(), Decimal(0));
        EXPECT_EQ(row->PJND_APLICAR, 0);
        EXPECT_EQ(row->PJND_SUSTRAENDO.Value(), Decimal(0));
    }
    // The count of the set itself is checked too, so that a concept added to it but not to the
    // expected list is noticed.
    EXPECT_EQ(int(admin::ConceptosRetIniciales().size()), 21);
}

// The test for seeding is whether the table is empty, not which codes are missing: one concept of
// the user's own keeps all the defaults out.
TEST_F(ConceptosRetTest, ATableWithAnyConceptIsNotCompleted) {
    RET.CODRET = "ZZ";
    RET.NOMBRE = "Propio";
    ASSERT_EQ(Access<CONCEPTOSRET>().Insert(), Level::Benign);
    OpenAndLeave();
    EXPECT_EQ(Access<CONCEPTOSRET>().Records(), 1);
}

TEST_F(ConceptosRetTest, TheFrameSeedsAccentsAndTheListDoesNot) {
    // This seed runs before the list is opened and writes the names with accents. The list then
    // finds rows and leaves them alone, so "crédito" survives.
    admin::SiembraFilasTrasEmpresa();
    EXPECT_EQ(Stored("14A")->NOMBRE.Str(), "Tarjetas de crédito consumo");
    OpenAndLeave();
    EXPECT_EQ(Access<CONCEPTOSRET>().Records(), 21);
    EXPECT_EQ(Stored("14A")->NOMBRE.Str(), "Tarjetas de crédito consumo");
    // Every concept deleted: the list's own seed comes back without accents.
    CONCEPTOSRET row;
    // Each row is fetched before it is deleted, so that the record holds the stored concept when
    // Delete is called. The table must end up empty, since a single row left would stop the list
    // from seeding.
    for (const auto& [code, name] : kDefaultSet) {
        row.CODRET = code;
        ASSERT_EQ(Access<CONCEPTOSRET>(row).Fetch(CONCEPTOSRET::KEYRET01), Level::Benign);
        ASSERT_EQ(Access<CONCEPTOSRET>(row).Delete(), Level::Benign);
    }
    OpenAndLeave();
    EXPECT_EQ(Stored("14A")->NOMBRE.Str(), "Tarjetas de credito consumo");
}

// The texts expected for one value of DCT::LANGUAGE: window title, search prompt, buttons, tab and
// the two column headers.
struct CaptionCase {
    int language;
    const char* title;
    const char* buscar;
    const char* agregar;
    const char* modificar;
    const char* borrar;
    const char* salir;
    const char* tab;
    const char* codigo;
    const char* descripcion;
};

const CaptionCase kCaptions[] = {
    {0, "Conceptos de retención", "&Buscar:", "&Agregar", "&Modificar", "&Borrar", "&Salir", "&1) Por Código", "Código",
     "Descripción"},
    {1, "Retention types", "Search:", "Add", "Modify", "Delete", "Cancel", "By Code", "Code", "Description"},
};

TEST_F(ConceptosRetTest, CaptionsFollowTheLanguage) {
    for (const CaptionCase& c : kCaptions) {
        // Set before the window opens, so that the captions are built in this language. Each pass
        // opens the list anew.
        DCT::LANGUAGE = c.language;
        user.When("ConceptosRet_brw")
            .Do([c](WindowManager& window) {
                ::Window& w = window.Window();
                EXPECT_EQ(w.Title(), QString::fromUtf8(c.title));
                EXPECT_EQ(w.TextOf(BuscarPrompt), c.buscar);
                EXPECT_EQ(w.TextOf(Agregar), c.agregar);
                EXPECT_EQ(w.TextOf(Modificar), c.modificar);
                EXPECT_EQ(w.TextOf(Borrar), c.borrar);
                EXPECT_EQ(w.TextOf(Salir), c.salir);
                EXPECT_EQ(w.TextOf(PorCodigo), QString::fromUtf8(c.tab));
                auto* model = ListOf(window)->model();
                EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(c.codigo));
                EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8(c.descripcion));
            })
            .Press(Salir);
        admin::ConceptosRet_brw();
    }
}

TEST_F(ConceptosRetTest, AHeaderClickSortsAndTheLocatorFollowsTheSortedColumn) {
    user.When("ConceptosRet_brw")
        .Do([](WindowManager& window) {
            auto* view = qobject_cast<QTableView*>(ListOf(window));
            // The header's signal is emitted directly in place of a mouse click. Column 1 holds
            // the names, so the list is now sorted by name and the search typed next is matched
            // against names: "Pago" stops at "Pago corredores y agentes de seguro", code 16, which
            // sorts before "Pago reparaciones,atencion hosp.", code 17.
            emit view->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Cell(window, 0, 1), "Adquisicion de fondos de comercio");
        })
        .Type(Buscar, "Pago")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedCode(window), "16"); })
        .Do([](WindowManager& window) {
            auto* view = qobject_cast<QTableView*>(ListOf(window));
            // With the earlier click these make three on the same header, after which the list is
            // back in code order. "Unico" is also the last name, so code 1 on top would fit a
            // descending name order as well; the search for 19 landing on 19A is what proves that
            // codes are searched again.
            emit view->horizontalHeader()->sectionClicked(1);
            emit view->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Cell(window, 0, 0), "1");
        })
        .Key(Qt::CTRL | Qt::Key_A)   // the search typed before, selected to be replaced
        .TypeKeys("19")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedCode(window), "19A"); })
        .Press(Salir);
    admin::ConceptosRet_brw();
}

TEST_F(ConceptosRetTest, AConceptIsAddedWithItsClassValuesAndItsCodeStaysOnChange) {
    // Agregar and Modificar open the form once each, and the two form scripts below serve them in
    // that order. After the add the new concept must be highlighted, because Modificar acts on the
    // highlighted row.
    user.When("ConceptosRet_brw")
        .Press(Agregar)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedCode(window), "2C"); })
        .Press(Modificar)
        .Press(Salir);
    user.When("Conceptosret_Frm")
        .Do([](WindowManager& window) {
            // On a new concept the next number and its prompt stay hidden until ActivarCorrelativo
            // is ticked, as the later step checks.
            EXPECT_TRUE(window.Window().Hidden(Forma::Automatizar));
            EXPECT_TRUE(window.Window().Hidden(Forma::Proximo));
            EXPECT_TRUE(window.Window().Hidden(Forma::ProximoPrompt));
        })
        .Type(Forma::Codigo, "2C")
        .Key(Qt::Key_Tab)
        .Type(Forma::Nombre, "Servicios de mantenimiento")
        .Press(Forma::ActivarCorrelativo)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Window().Hidden(Forma::Proximo)); })
        .Type(Forma::Proximo, "125")
        .Do([](WindowManager& window) { window.Window().Select(Forma::TabPJD); })
        .Type(Forma::Clase(1, Forma::Retencion), "2.5")
        .Press(Forma::Clase(1, Forma::TotalMasImpuestos))
        .Type(Forma::Clase(1, Forma::Monto), "25000000000.00")
        .Type(Forma::Clase(1, Forma::Sustraendo), "1500.75")
        .Type(Forma::Clase(1, Forma::Clasificacion), "Servicios")
        .Type(Forma::Clase(1, Forma::Referencia), "Dec. 1808")
        .Screenshot("Conceptosret_Frm")
        .Press(Forma::Aceptar);
    // Second opening, now as a change. The code is the key of the row and cannot be edited, so the
    // focus starts on the name.
    user.When("Conceptosret_Frm")
        .Do([](WindowManager& window) {
            EXPECT_FALSE(window.Window().Find(Forma::Codigo)->Enabled());
            EXPECT_TRUE(window.Window().HasFocus(Forma::Nombre));
            EXPECT_FALSE(window.Window().Hidden(Forma::Proximo));
            // The number is shown padded to six digits: 125 typed in the first visit comes back as
            // 000125.
            EXPECT_EQ(window.Window().TextOf(Forma::Proximo), "000125");
        })
        .Press(Forma::ActivarCorrelativo)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().Hidden(Forma::Proximo)); })
        .Press(Forma::Aceptar);
    admin::ConceptosRet_brw();
    const auto row = Stored("2C");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->NOMBRE.Str(), "Servicios de mantenimiento");
    EXPECT_EQ(row->ACTIVARCORRELATIVO, 0);
    EXPECT_EQ(row->PROXIMOCORRELATIVO, 125);   // unticking hides the number, never clears it
    EXPECT_EQ(row->PJD_PORRETENCION.Value().ToString(2), "2.50");
    // Choosing TotalMasImpuestos is stored as 1; a class left alone keeps 0, as PNR_APLICAR shows
    // below.
    EXPECT_EQ(row->PJD_APLICAR, 1);
    // An amount above the range of a 32-bit integer even without its cents, so a narrow conversion
    // on the way to the table would show up here.
    EXPECT_EQ(row->PJD_MONTOMAYORA.Value().ToString(2), "25000000000.00");
    EXPECT_EQ(row->PJD_SUSTRAENDO.Value().ToString(2), "1500.75");
    EXPECT_EQ(row->PJD_CLASIFICACION.Str(), "Servicios");
    EXPECT_EQ(row->PJD_REFERENCIA.Str(), "Dec. 1808");
    // Class index 1 belongs to the PJD_ fields. The PNR_ fields of index 0 must stay at zero,
    // which shows that values typed for one class do not spill into another.
    EXPECT_EQ(row->PNR_APLICAR, 0);
    EXPECT_EQ(row->PNR_PORRETENCION.Value(), Decimal(0));
}

// After the step: the window is open, the last message is `text` (a
// warning) and the focus is on `feq`.
Script::Step Told(MessageResponder& messages, QString text, int feq) {
    // The step runs later, when the window is open, so text and feq are copied into it. The
    // responder is held by reference and must outlive the run of the script.
    return [&messages, text, feq](WindowManager& window) {
        EXPECT_FALSE(window.Ending()) << text.toStdString();
        ASSERT_FALSE(messages.Messages().empty()) << text.toStdString();
        EXPECT_EQ(messages.Messages().back().text, text);
        EXPECT_EQ(messages.Messages().back().caption, "Mensaje de Advertencia");
        EXPECT_EQ(messages.Messages().back().icon, Icon::Exclamation);
        EXPECT_TRUE(window.Window().HasFocus(feq)) << text.toStdString();
        // Cleared so that the next refusal is judged by its own message and not by one left from
        // this step.
        messages.Clear();
    };
}

TEST_F(ConceptosRetTest, ABlankConceptAndRatesOrSubtrahendsWithoutMeaningAreRefused) {
    const QString kPorcentaje = QStringLiteral("El número indicado debe estar entre 0 y 100.");
    // Index 2 is the class stored in the PNNR_ fields. Its controls are shown by selecting TabPNNR
    // before anything is typed into them.
    const int retencion = Forma::Clase(2, Forma::Retencion);
    const int sustraendo = Forma::Clase(2, Forma::Sustraendo);
    // The form opens once and every refusal happens inside that visit, so a single form script
    // goes with the single Agregar.
    user.When("ConceptosRet_brw").Press(Agregar).Press(Salir);
    user.When("Conceptosret_Frm")
        .Press(Forma::Aceptar)
        .Do(Told(messages, QStringLiteral("No ha indicado el código."), Forma::Codigo))
        .Type(Forma::Codigo, "X9")
        .Press(Forma::Aceptar)
        .Do(Told(messages, QStringLiteral("No ha indicado la descripción."), Forma::Nombre))
        .Type(Forma::Nombre, "Prueba de límites")
        .Do([](WindowManager& window) { window.Window().Select(Forma::TabPNNR); })
        .Type(retencion, "150")
        .Key(Qt::Key_Tab)
        .Do(Told(messages, kPorcentaje, retencion))
        .Type(retencion, "100.01")   // the first value past the last one taken
        .Key(Qt::Key_Tab)
        .Do(Told(messages, kPorcentaje, retencion))
        .Type(retencion, "-1")
        .Key(Qt::Key_Tab)
        .Do(Told(messages, kPorcentaje, retencion))
        .Type(retencion, "100")
        .Type(sustraendo, "-10")
        .Key(Qt::Key_Tab)
        .Do(Told(messages, QStringLiteral("El número indicado no puede ser negativo."), sustraendo))
        .Type(sustraendo, "10")
        .Press(Forma::Aceptar);
    admin::ConceptosRet_brw();
    // The first press on Aceptar, with the code still blank, must not have written a row under an
    // empty key.
    EXPECT_FALSE(Stored(""));
    const auto row = Stored("X9");
    ASSERT_TRUE(row);
    // Both ends of the range matter: 100 is taken, while 100.01 and -1 were refused.
    EXPECT_EQ(row->PNNR_PORRETENCION.Value().ToString(2), "100.00");
    EXPECT_EQ(row->PNNR_SUSTRAENDO.Value().ToString(2), "10.00");
    // Each refusal cleared its own message, so anything left would come from the final, valid
    // save. The text after << is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
}

TEST_F(ConceptosRetTest, TheHiddenAutomaticFlagKeepsItsStoredValue) {
    // Inserting this row also keeps the default set out, so A1 is the only concept and the one
    // that Modificar opens.
    RET.CODRET = "A1";
    RET.NOMBRE = "Automatico";
    RET.AUTOMATIZAR = 1;
    ASSERT_EQ(Access<CONCEPTOSRET>().Insert(), Level::Benign);
    user.When("ConceptosRet_brw").Press(Modificar).Press(Salir);
    user.When("Conceptosret_Frm").Type(Forma::Nombre, "Automatico revisado").Press(Forma::Aceptar);
    admin::ConceptosRet_brw();
    // The control for this flag is hidden in the form, so the save has to carry over the stored 1
    // instead of writing the value of an untouched field.
    EXPECT_EQ(Stored("A1")->AUTOMATIZAR, 1);
    EXPECT_EQ(Stored("A1")->NOMBRE.Str(), "Automatico revisado");
}

TEST_F(ConceptosRetTest, CtrlHPutsBackTheValueOfTheLastConceptSaved) {
    user.When("ConceptosRet_brw").Press(Agregar).Press(Agregar).Press(Salir);
    user.When("Conceptosret_Frm")
        .Type(Forma::Codigo, "X1")
        .Type(Forma::Nombre, "Primero")
        .Type(Forma::Clase(0, Forma::Clasificacion), "Clase A")
        .Press(Forma::Aceptar);
    // The focus has to be on the classification when Ctrl+H is pressed, because the key brings
    // back the earlier value of that one field. The name is typed afterwards and is not affected.
    user.When("Conceptosret_Frm")
        .Type(Forma::Codigo, "X2")
        .Focus(Forma::Clase(0, Forma::Clasificacion))
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_H))
        .Type(Forma::Nombre, "Segundo")
        .Press(Forma::Aceptar);
    admin::ConceptosRet_brw();
    // Nothing was typed here for X2, so "Clase A" can only have come from X1, saved just before.
    EXPECT_EQ(Stored("X2")->PNR_CLASIFICACION.Str(), "Clase A");
}

}  // namespace
