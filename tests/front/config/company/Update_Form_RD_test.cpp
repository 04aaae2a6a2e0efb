/*
 * Drives the form that edits the company's invoice and credit note numbering through scripted user
 * sessions, then reads the company record back to see what was stored. A test queues one script
 * with user.When for each time the window is to open, and then calls admin::Update_Form_RD, which
 * plays it. Steps given to Do run while the window is open, so a write placed there falls between
 * the form's reading of the record and its saving. Results are judged by the record itself,
 * GLOBALRESPONSE and the captured messages.
 */
#include "front/config/company/Update_Form_RD.h"

#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

namespace {

using namespace admin::Update_Form_RDFeq;

using Numero = Dec<15, 2> PARAMEML::*;
using Prefijo = CString<20> PARAMEML::*;

// The 32 fields by category, in the order of the form's entries.
struct CategoriaCase {
    const char* titulo;
    Prefijo prefijoFactura;
    Numero proximaFactura, desdeFactura, hastaFactura;
    Prefijo prefijoNC;
    Numero proximaNC, desdeNC, hastaNC;
};
// A row's index is the category number passed to Grupo, Entrada and Typed, so reordering the rows
// breaks the match. With pointers to members one loop can check every category: for row 2,
// saved.*k.proximaNC reads NRONC_GUBER.
const CategoriaCase kCategorias[] = {
    {"Consumidor final", &PARAMEML::PREFAC_CONFIN, &PARAMEML::NROFAC_CONFIN, &PARAMEML::NROFAC_CONFIN_D,
     &PARAMEML::NROFAC_CONFIN_H, &PARAMEML::PRENC_CONFIN, &PARAMEML::NRONC_CONFIN, &PARAMEML::NRONC_CONFIN_D,
     &PARAMEML::NRONC_CONFIN_H},
    {"Contribuyente (Crédito Fiscal)", &PARAMEML::PREFAC_CONTRI, &PARAMEML::NROFAC_CONTRI, &PARAMEML::NROFAC_CONTRI_D,
     &PARAMEML::NROFAC_CONTRI_H, &PARAMEML::PRENC_CONTRI, &PARAMEML::NRONC_CONTRI, &PARAMEML::NRONC_CONTRI_D,
     &PARAMEML::NRONC_CONTRI_H},
    {"Gubernamental", &PARAMEML::PREFAC_GUBER, &PARAMEML::NROFAC_GUBER, &PARAMEML::NROFAC_GUBER_D,
     &PARAMEML::NROFAC_GUBER_H, &PARAMEML::PRENC_GUBER, &PARAMEML::NRONC_GUBER, &PARAMEML::NRONC_GUBER_D,
     &PARAMEML::NRONC_GUBER_H},
    {"Regimen Especial", &PARAMEML::PREFAC_REGESP, &PARAMEML::NROFAC_REGESP, &PARAMEML::NROFAC_REGESP_D,
     &PARAMEML::NROFAC_REGESP_H, &PARAMEML::PRENC_REGESP, &PARAMEML::NRONC_REGESP, &PARAMEML::NRONC_REGESP_D,
     &PARAMEML::NRONC_REGESP_H},
};

// What is typed into each entry of category `c`: numbers that tell the
// category and the entry apart, a lower bound above its upper bound and a
// next number outside its range (the form checks none of it).
QString Typed(int c, Campo campo) {
    // For c = 2 the invoice entries get B03, 90000002, 5002 and 102, and the credit note entries
    // B16, 3, 202 and 99999997. No two of the 32 values are equal, so one saved in another entry's
    // column shows up.
    switch (campo) {
    case PrefijoFactura: return QStringLiteral("B0%1").arg(c + 1);
    case PrefijoNC: return QStringLiteral("B1%1").arg(c + 4);
    case ProximaFactura: return QString::number(90000000 + c);
    case DesdeFactura: return QString::number(5000 + c);
    case HastaFactura: return QString::number(100 + c);
    case ProximaNC: return QString::number(1 + c);
    case DesdeNC: return QString::number(200 + c);
    case HastaNC: return QString::number(99999999 - c);
    }
    return {};
}

// Reads company 1 by its key straight from the table, past the form and the global PAR, so the
// tests compare what is really stored.
PARAMEML Company() {
    PARAMEML row;
    row.NUMEMPRESA = 1;
    // A fatal assertion needs a void function; here a failed read is reported and the row is still
    // returned.
    EXPECT_EQ(Access<PARAMEML>(row).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    return row;
}

// Another station's write to the company record.
template <class F>
void ElsewhereWrites(F change) {
    // The row is read anew on each call, so the update carries the current values of the fields
    // that `change` leaves alone.
    PARAMEML row = Company();
    change(row);
    EXPECT_EQ(Access<PARAMEML>(row).Update(), Level::Benign);
}

class UpdateFormRDTest : public WorkstationTest {
protected:
    // Runs for each test, as every test gets its own fixture object; the record added here is the
    // one Company() reads.
    UpdateFormRDTest() { AddCompany(); }
};

TEST_F(UpdateFormRDTest, TheThirtyTwoFieldsAreSavedAsTypedAndShownAgain) {
    // The reference is kept because the loop below goes on adding steps to this same script, after
    // the checks of the labels.
    Script& script = user.When("Update_Form_RD").Do([](WindowManager& window) {
        EXPECT_EQ(window.Window().Title(), "Correlativos RD");
        EXPECT_EQ(window.Window().TextOf(Nombre).trimmed(), "Comercial Los Andes, C.A.");
        EXPECT_EQ(window.Window().TextOf(Correlativos), "  &Correlativos RD");
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(window.Window().TextOf(Grupo(c)), QString::fromUtf8(kCategorias[c].titulo));
        EXPECT_EQ(window.Window().TextOf(Prompt(Entrada(1, PrefijoNC))), "Prefijo Nota Crédito:");
        EXPECT_EQ(window.Window().TextOf(Prompt(Entrada(3, ProximaFactura))), "Próxima Factura:");
    });
    for (int c = 0; c < 4; ++c)
        for (const Campo campo : {PrefijoFactura, ProximaFactura, DesdeFactura, HastaFactura, PrefijoNC, ProximaNC,
                                  DesdeNC, HastaNC})
            script.Type(Entrada(c, campo), Typed(c, campo)).Key(Qt::Key_Tab);
    script.Screenshot("Update_Form_RD").Press(Aceptar);
    user.When("Update_Form_RD")
        .Do([](WindowManager& window) {
            // The second opening shows what the first one saved: the 100 typed for category 0
            // comes back filled with zeros to eight digits.
            EXPECT_EQ(window.Window().TextOf(Entrada(0, HastaFactura)), "00000100");
            EXPECT_EQ(window.Window().TextOf(Entrada(2, PrefijoNC)).trimmed(), "B16");
        })
        .Press(Cancelar);
    admin::Update_Form_RD();
    // Checked between the two calls, since the second one ends with Cancel and would replace the
    // response.
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    admin::Update_Form_RD();
    const PARAMEML saved = Company();
    for (int c = 0; c < 4; ++c) {
        const CategoriaCase& k = kCategorias[c];
        SCOPED_TRACE(k.titulo);
        EXPECT_EQ((saved.*k.prefijoFactura).Str(), Typed(c, PrefijoFactura));
        EXPECT_EQ((saved.*k.prefijoNC).Str(), Typed(c, PrefijoNC));
        // The columns have two decimals; ToString(0) leaves them out, so a stored 5002.00 matches
        // the typed "5002".
        EXPECT_EQ((saved.*k.proximaFactura).Value().ToString(0), Typed(c, ProximaFactura));
        EXPECT_EQ((saved.*k.desdeFactura).Value().ToString(0), Typed(c, DesdeFactura));
        EXPECT_EQ((saved.*k.hastaFactura).Value().ToString(0), Typed(c, HastaFactura));
        EXPECT_EQ((saved.*k.proximaNC).Value().ToString(0), Typed(c, ProximaNC));
        EXPECT_EQ((saved.*k.desdeNC).Value().ToString(0), Typed(c, DesdeNC));
        EXPECT_EQ((saved.*k.hastaNC).Value().ToString(0), Typed(c, HastaNC));
    }
    // A column that was not typed into must come through the save unchanged.
    EXPECT_EQ(saved.NOMBRE.Str(), "Comercial Los Andes, C.A.");
}

TEST_F(UpdateFormRDTest, AnyRequestEditsTheCompanyRecord) {
    for (const int request : {int(NoRequest), int(InsertRecord), int(DeleteRecord), int(ViewRecord), int(SelectRecord)}) {
        // Set again on every pass because the form leaves GLOBALREQUEST at NoRequest, as the last
        // check of the loop shows.
        GLOBALREQUEST = request;
        // The number depends on the request, so a pass that saved nothing would find the value of
        // the pass before and fail.
        user.When("Update_Form_RD").Type(Entrada(2, ProximaNC), QString::number(10 + request)).Press(Aceptar);
        admin::Update_Form_RD();
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted) << request;
        EXPECT_EQ(Company().NRONC_GUBER.Value(), Decimal(10 + request)) << request;
        EXPECT_EQ(GLOBALREQUEST, NoRequest);
    }
    // Even InsertRecord and DeleteRecord neither add nor remove a row.
    EXPECT_EQ(Access<PARAMEML>().Records(), 1);
}

TEST_F(UpdateFormRDTest, APrefixTakesElevenCharactersAtMost) {
    // Fifteen letters are typed and A to K are kept. The limit is the entry's, as the column
    // itself has room for 20 characters.
    user.When("Update_Form_RD").Type(Entrada(1, PrefijoFactura), "ABCDEFGHIJKLMNO").Press(Aceptar);
    admin::Update_Form_RD();
    EXPECT_EQ(Company().PREFAC_CONTRI.Str(), "ABCDEFGHIJK");
}

TEST_F(UpdateFormRDTest, StoredValuesWiderThanTheirEntriesStayUnlessEdited) {
    ElsewhereWrites([](PARAMEML& row) {
        // None of these fits its entry: 19 characters against 11, nine digits against eight, and
        // decimals where the form shows whole numbers. They can get into the record only from
        // outside the form.
        row.PREFAC_CONFIN = "PREFIJO-DE-19-CARAC";
        row.NROFAC_CONFIN = Decimal::Parse("123456789").value();
        row.NRONC_CONFIN = Decimal::Parse("12.50").value();
    });
    // One unrelated field is edited so that a save does take place; otherwise the wide values
    // would survive simply because nothing was written.
    user.When("Update_Form_RD").Type(Entrada(3, HastaNC), "777").Press(Aceptar);
    admin::Update_Form_RD();
    const PARAMEML saved = Company();
    EXPECT_EQ(saved.PREFAC_CONFIN.Str(), "PREFIJO-DE-19-CARAC");
    // Two decimals are asked for here, so that a value cut or rounded on its way through the form
    // would be seen.
    EXPECT_EQ(saved.NROFAC_CONFIN.Value().ToString(2), "123456789.00");
    EXPECT_EQ(saved.NRONC_CONFIN.Value().ToString(2), "12.50");
    EXPECT_EQ(saved.NRONC_REGESP_H.Value(), Decimal(777));
}

TEST_F(UpdateFormRDTest, AnotherStationsChangesToOtherFieldsAreKept) {
    user.When("Update_Form_RD")
        .Do([](WindowManager&) {
            // By now the form holds its copy of the record, with the old values. Writing that
            // whole copy back on Accept would undo both changes.
            ElsewhereWrites([](PARAMEML& row) {
                row.NROFAC_CONFIN = Decimal(4501);   // an invoice was printed meanwhile
                // This column is not among the 32 of the form, so it must survive as well.
                row.NROINIFAC = 88;
            });
        })
        .Type(Entrada(1, PrefijoNC), "B04")
        .Press(Aceptar);
    admin::Update_Form_RD();
    const PARAMEML saved = Company();
    EXPECT_EQ(saved.PRENC_CONTRI.Str(), "B04");
    EXPECT_EQ(saved.NROFAC_CONFIN.Value(), Decimal(4501));
    EXPECT_EQ(saved.NROINIFAC, 88);
}

TEST_F(UpdateFormRDTest, AFieldChangedElsewhereMeanwhileIsRefusedAndTold) {
    // Both sides change the same field, to 300 elsewhere and to 250 here, so unlike in the test
    // above the two edits cannot both be kept.
    user.When("Update_Form_RD")
        .Do([](WindowManager&) { ElsewhereWrites([](PARAMEML& row) { row.NROFAC_GUBER = Decimal(300); }); })
        .Type(Entrada(2, ProximaFactura), "250")
        .Press(Aceptar)
        .Do([this](WindowManager&) {
            // The refusal leaves the window open, which is why the script needs a further step to
            // close it with Cancel.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
            EXPECT_TRUE(messages.Messages().front().text.contains("otra terminal"));
        })
        .Press(Cancelar);
    admin::Update_Form_RD();
    // The refused Accept does not count as completed: the response is that of the closing Cancel,
    // and the other station's 300 stands.
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(Company().NROFAC_GUBER.Value(), Decimal(300));
}

TEST_F(UpdateFormRDTest, NothingEditedWritesNothing) {
    // The form still shows the old value when Accept is pressed. As the user did not touch the
    // entry, this is neither saved nor treated as a conflict.
    user.When("Update_Form_RD")
        .Do([](WindowManager&) { ElsewhereWrites([](PARAMEML& row) { row.NROFAC_CONFIN = Decimal(9); }); })
        .Press(Aceptar);
    admin::Update_Form_RD();
    // Accept without edits still reports completion, so callers cannot take this response as proof
    // that something was written.
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(Company().NROFAC_CONFIN.Value(), Decimal(9));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UpdateFormRDTest, CancelLeavesTheRecordAsItWas) {
    user.When("Update_Form_RD").Type(Entrada(0, PrefijoFactura), "XX").Type(Entrada(0, DesdeFactura), "5").Press(Cancelar);
    admin::Update_Form_RD();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(Company().PREFAC_CONFIN.Str(), "");
    EXPECT_EQ(Company().NROFAC_CONFIN_D.Value(), Decimal(0));
    // The global copy of the company must stay untouched too, not just the stored record.
    EXPECT_EQ(PAR.PREFAC_CONFIN.Str(), "");
}

TEST_F(UpdateFormRDTest, CtrlQuotePutsBackTheValueLastSaved) {
    // The first run saves B15, which gives the second run a saved value other than the initial one
    // to go back to.
    user.When("Update_Form_RD").Type(Entrada(3, PrefijoFactura), "B15").Press(Aceptar);
    // Ctrl+H comes first and must leave the typed ZZ alone; Ctrl+apostrophe then brings back B15.
    user.When("Update_Form_RD")
        .Type(Entrada(3, PrefijoFactura), "ZZ")
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_H))
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Entrada(3, PrefijoFactura)).trimmed(), "ZZ"); })
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_Apostrophe))
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Entrada(3, PrefijoFactura)).trimmed(), "B15");
        })
        .Press(Cancelar);
    // One call for each queued script, in the order they were queued.
    admin::Update_Form_RD();
    admin::Update_Form_RD();
}

TEST_F(UpdateFormRDTest, ACompanyRecordThatCannotBeReadIsToldAndNothingIsWritten) {
    // The row is fetched before it is deleted, and the deletion must succeed or the rest would
    // test an ordinary opening.
    PARAMEML row = Company();
    ASSERT_EQ(Access<PARAMEML>(row).Delete(), Level::Benign);
    admin::Update_Form_RD();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
    EXPECT_TRUE(messages.Messages().front().text.startsWith("Error leyendo los parámetros de la empresa"));
    // The reading error ends the call before the window opens, so no script is queued for it.
    EXPECT_FALSE(user.OpenedWindows().contains("Update_Form_RD"));
    // Still zero: the form does not create the record it failed to find.
    EXPECT_EQ(Access<PARAMEML>().Records(), 0);
}

}  // namespace
