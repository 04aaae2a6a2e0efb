/*
 * Exercises the notice that asks whether the user wants to see pending agenda entries and, on yes,
 * shows them one message each. Rows are stored in VARAGENDA, GLO::CODUSER says whose entries
 * count, and the message responder both answers the question and keeps the messages for checking.
 * The answer has to be set before the call, because the question is asked during it.
 */
#include "portal/AvisoAgendaInicio.h"

#include "common/data/FileManager.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"

namespace {

class AvisoAgendaInicioTest : public WorkstationTest {
protected:
    void Responde(int boton) { messages.AnswerCaption("Solicitud de confirmación", boton); }

    // A failed insert marks the test as failed but returns from this helper alone, so the test
    // body carries on.
    void Entrada(const QString& usuario, Long fecha, const QString& texto, Byte notificar = 1) {
        VARAGENDA fila;
        fila.CODUSER = usuario;
        fila.FECHAAGENDA = fecha;
        fila.TEXTOAGENDA = texto;
        fila.NOTIFICAR = notificar;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    // The texts of the entries shown, in the order shown.
    QStringList Mostradas() const {
        // The question lands in the same list of messages as the entries, so the caption is what
        // separates them.
        QStringList textos;
        for (const ShownMessage& m : messages.Messages())
            if (m.caption == "Notificación del centro de mensajes") textos << m.text;
        return textos;
    }
};

// The harness's today is 15 March 2024.
TEST_F(AvisoAgendaInicioTest, OffersTheUsersDueMarkedEntriesInDateOrder) {
    Responde(Button::Yes);
    GLO::CODUSER = "ANA";
    // Two of these five rows qualify. The one of 16 March is not yet due, the one of 2 March is
    // unmarked and the last is BETO's. The entry of 1 March is stored after that of 15 March but
    // must be shown before it, so insertion order cannot pass for date order.
    Entrada("ANA", DateOf(2024, 3, 15), "Pagar alquiler");
    Entrada("ANA", DateOf(2024, 3, 16), "Reunion de mañana");
    Entrada("ANA", DateOf(2024, 3, 1), "Declarar IVA");
    Entrada("ANA", DateOf(2024, 3, 2), "Sin aviso", 0);
    Entrada("BETO", DateOf(2024, 3, 1), "De otro usuario");
    portal::AvisoAgendaInicio();
    EXPECT_EQ(Mostradas(), (QStringList{"Fecha: 01/03/2024|Mensaje: Declarar IVA",
                                        "Fecha: 15/03/2024|Mensaje: Pagar alquiler"}));
    // The question comes before any entry, so it is the first message; its default button is No.
    const ShownMessage& pregunta = messages.Messages().front();
    EXPECT_EQ(pregunta.text, "Tiene notificación de mensaje. Desea verlo?");
    EXPECT_EQ(pregunta.icon, Icon::Exclamation);
    EXPECT_EQ(pregunta.defaultButton, Button::No);
}

TEST_F(AvisoAgendaInicioTest, NoShowsNothingAndChangesNothing) {
    Responde(Button::No);
    GLO::CODUSER = "ANA";
    Entrada("ANA", DateOf(2024, 3, 10), "Pagar alquiler");
    portal::AvisoAgendaInicio();
    EXPECT_TRUE(Mostradas().isEmpty());
    VARAGENDA fila;
    fila.CODUSER = "ANA";
    auto agenda = Access(fila);
    // With the user code filled in and the rest of the buffer unset, Set positions at ANA's
    // entries and Next reads her single row back from the table.
    ASSERT_EQ(agenda.Set(VARAGENDA::KEYVARAG01), Level::Benign);
    ASSERT_EQ(agenda.Next(), Level::Benign);
    EXPECT_EQ(fila.NOTIFICAR, 1);
}

// The owner is the whole user code: two users whose codes share their first
// eight characters never see each other's entries.
TEST_F(AvisoAgendaInicioTest, UsersSharingTheirFirstEightCharactersKeepTheirOwnEntries) {
    Responde(Button::Yes);
    Entrada("CONTADOR", DateOf(2024, 3, 1), "Del contador");
    Entrada("CONTADOR02", DateOf(2024, 3, 2), "Del segundo contador");
    GLO::CODUSER = "CONTADOR02";
    portal::AvisoAgendaInicio();
    EXPECT_EQ(Mostradas(), QStringList{"Fecha: 02/03/2024|Mensaje: Del segundo contador"});
    // Mostradas reads everything collected so far, so the first user's messages must go before the
    // second run.
    messages.Clear();
    GLO::CODUSER = "CONTADOR";
    portal::AvisoAgendaInicio();
    EXPECT_EQ(Mostradas(), QStringList{"Fecha: 01/03/2024|Mensaje: Del contador"});
}

}  // namespace
