/*
 * Checks the form that adds and shows fiscal printer types by playing a scripted user against it
 * and then reading the TIPOSIMPRESORA table. A test first queues the user's steps with user.When,
 * then calls Pide, which sets GLOBALREQUEST and opens the form; the queued steps run while the
 * form is open, so queueing after Pide would be too late. The outcome is read from GLOBALRESPONSE,
 * from the collected messages and, through TipoGuardado, from the table itself. The global record
 * TIMP carries data into the form when a test needs it.
 */
#include "front/config/station/TiposImpresora_Frm.h"

#include "common/data/FileManager.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>

namespace {

namespace Forma = admin::TiposImpresora_FrmFeq;

// Reads into a record of its own, so the global TIMP that the form works with is left alone. A
// result other than Benign gives nullopt, so a missing type and a failed read look the same to the
// caller.
std::optional<TIPOSIMPRESORA> TipoGuardado(Byte modelo) {
    TIPOSIMPRESORA tipo;
    tipo.MODELOIMPFISCAL = modelo;
    if (Access<TIPOSIMPRESORA>(tipo).TryFetch(TIPOSIMPRESORA::KEYTIMP01) != Level::Benign) return std::nullopt;
    return tipo;
}

class TiposImpresoraFrmTest : public WorkstationTest {
protected:
    // The request, the response and TIMP are globals that outlive a test, so each test starts from
    // cleared ones; otherwise a response left by the test before could satisfy an expectation.
    TiposImpresoraFrmTest() {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        TIMP = TIPOSIMPRESORA();
    }

    void Pide(int pedido) {
        GLOBALREQUEST = pedido;
        admin::TiposImpresora_Frm();
    }
};

TEST_F(TiposImpresoraFrmTest, AddsATypeWithItsFourFields) {
    user.When("TiposImpresora_Frm")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Agregando");
            EXPECT_EQ(window.Window().TextOf(Forma::FabricantePrompt), "FABRICANTE:");
        })
        .Type(Forma::Fabricante, "Hasar")
        .Type(Forma::Pais, "Argentina")
        .Type(Forma::Modelo, "255")
        .Type(Forma::Nombre, "SMH/P-441F")
        .Do([](WindowManager& window) {
            for (auto [boton, dibujo] : {std::pair{Forma::Ok, "WAOK.ICO"}, std::pair{Forma::Cancel, "WACANCEL.ICO"},
                                         std::pair{Forma::Help, "WAHELP.ICO"}}) {
                auto* b = qobject_cast<QAbstractButton*>(window.Window().Find(boton)->Widget());
                const QImage propio =
                    ImageLocator::Icon(QStringLiteral("..\\Imagenes\\") + dibujo).pixmap(16, 16).toImage();
                // Two null images compare equal in Qt, so without this check an icon that cannot
                // be found would let the comparison below pass on nothing.
                EXPECT_FALSE(propio.isNull()) << dibujo;
                EXPECT_EQ(b->icon().pixmap(16, 16).toImage(), propio) << dibujo;
            }
        })
        .Screenshot("TiposImpresora_Frm")
        .Press(Forma::Ok);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    // The form consumes its request: GLOBALREQUEST must be back at NoRequest, or the next form
    // opened would inherit the insertion.
    EXPECT_EQ(GLOBALREQUEST, NoRequest);
    const auto tipo = TipoGuardado(255);
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->FABRICANTE.Str(), "Hasar");
    EXPECT_EQ(tipo->PAISIMPFISCAL.Str(), "Argentina");
    EXPECT_EQ(tipo->NOMBREIMPFISCAL.Str(), "SMH/P-441F");
}

// The model is stored in one byte, where 300 would wrap to 300 - 256 = 44. The form has to refuse
// the number, keep the typed text and stay open; the search for model 44 afterwards shows that no
// wrapped value reached the table.
TEST_F(TiposImpresoraFrmTest, AModelAboveTwoHundredFiftyFiveIsRefusedNotWrapped) {
    user.When("TiposImpresora_Frm")
        .Type(Forma::Fabricante, "Hasar")
        .Type(Forma::Modelo, "300")
        .Press(Forma::Ok)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text, "El número indicado no es válido.");
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
            EXPECT_EQ(window.Window().TextOf(Forma::Modelo).trimmed(), "300");
            EXPECT_FALSE(window.Ending());
        })
        .Type(Forma::Modelo, "30")
        .Press(Forma::Cancel);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_FALSE(TipoGuardado(44)) << "300 kept in one byte";
    TIPOSIMPRESORA cuenta;
    // Counting the records also covers the 30 typed before Cancel: a valid model must not be
    // stored either once the user gives up.
    EXPECT_EQ(Access<TIPOSIMPRESORA>(cuenta).Records(), 0);
}

TEST_F(TiposImpresoraFrmTest, EmptyTextsAndModelZeroAreStoredLikeAnyOther) {
    user.When("TiposImpresora_Frm").Press(Forma::Ok);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    // Zero is a model number in its own right here, not a sign of an empty record, so the type
    // must be found under it.
    ASSERT_TRUE(TipoGuardado(0));
    EXPECT_EQ(TipoGuardado(0)->FABRICANTE.Str(), "");
}

TEST_F(TiposImpresoraFrmTest, ASecondTypeWithTheSameModelIsRefusedByTheTable) {
    TIPOSIMPRESORA existente;
    existente.MODELOIMPFISCAL = 5;
    existente.FABRICANTE = "Aclas";
    ASSERT_EQ(Access<TIPOSIMPRESORA>(existente).Insert(), Level::Benign);
    user.When("TiposImpresora_Frm")
        .Type(Forma::Fabricante, "Otro")
        .Type(Forma::Modelo, "5")
        .Press(Forma::Ok)
        .Do([this](WindowManager&) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
        })
        .Press(Forma::Cancel);
    Pide(InsertRecord);
    EXPECT_EQ(TipoGuardado(5)->FABRICANTE.Str(), "Aclas");
}

TEST_F(TiposImpresoraFrmTest, AViewShowsTheTypeLockedAndAnswersCancelled) {
    TIMP.MODELOIMPFISCAL = 7;
    TIMP.FABRICANTE = "Bematech";
    TIMP.NOMBREIMPFISCAL = "MP-4000 TH FI";
    // Access without an argument works on the global TIMP filled above. The fetch that follows
    // makes the stored type the current record, which is what the view then shows.
    ASSERT_EQ(Access<TIPOSIMPRESORA>().Insert(), Level::Benign);
    ASSERT_EQ(Access<TIPOSIMPRESORA>().Fetch(TIPOSIMPRESORA::KEYTIMP01), Level::Benign);
    user.When("TiposImpresora_Frm")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "View Record");
            for (int feq : {Forma::Fabricante, Forma::Pais, Forma::Nombre})
                EXPECT_TRUE(qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget())->isReadOnly()) << feq;
            EXPECT_FALSE(window.Window().Find(Forma::Modelo)->Enabled());
            EXPECT_EQ(window.Window().TextOf(Forma::Fabricante), "Bematech");
        })
        .Press(Forma::Ok);
    Pide(ViewRecord);
    // A view changes nothing, so even leaving it by Ok answers RequestCancelled.
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(TiposImpresoraFrmTest, ControlHPutsBackTheValueOfTheTypeSavedLast) {
    user.When("TiposImpresora_Frm")
        .Type(Forma::Fabricante, "Rigazsa")
        .Type(Forma::Modelo, "1")
        .Press(Forma::Ok);
    Pide(InsertRecord);
    // Clearing TIMP means that the maker's name brought back by Ctrl+H can only come from what the
    // form remembered of the last save. The country was saved blank, so Ctrl+H there gives a
    // blank.
    TIMP = TIPOSIMPRESORA();
    user.When("TiposImpresora_Frm")
        .Focus(Forma::Fabricante)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Fabricante), "Rigazsa"); })
        .Focus(Forma::Pais)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Pais), ""); })
        .Type(Forma::Modelo, "2")
        .Press(Forma::Ok);
    Pide(InsertRecord);
    ASSERT_TRUE(TipoGuardado(2));
    EXPECT_EQ(TipoGuardado(2)->FABRICANTE.Str(), "Rigazsa");
}

// Keys as a person uses them: the first text typed lands in the first field,
// Enter saves even with the station's Enter-as-Tab on (this form has none),
// and Esc cancels.
TEST_F(TiposImpresoraFrmTest, TypingStartsOnTheFirstFieldAndEnterSavesEvenWithTheStationsEnterAsTab) {
    GLO::ENTER = 1;
    user.When("TiposImpresora_Frm")
        .WaitActive()
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Forma::Fabricante)); })
        .TypeKeys("Epson")
        .Type(Forma::Modelo, "31")
        .Key(Qt::Key_Return);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    const auto tipo = TipoGuardado(31);
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->FABRICANTE.Str(), "Epson");
}

TEST_F(TiposImpresoraFrmTest, EscCancelsWithoutSaving) {
    user.When("TiposImpresora_Frm").WaitActive().TypeKeys("Epson").Type(Forma::Modelo, "32").Key(Qt::Key_Escape);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_FALSE(TipoGuardado(32));
}

}  // namespace
