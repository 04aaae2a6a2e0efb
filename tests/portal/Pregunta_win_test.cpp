/*
 * Runs the secret-question window under scripted users, then checks what the run left behind: the
 * messages shown, GLOBALRESPONSE and the password stored in SECUSUML. The fixture stores a
 * question and an answer for ANA and leaves her row in the global SEC record, where Pregunta_win()
 * finds its user. A script has to be queued with user.When before Pregunta_win() is called. The
 * last test calls RespuestaCorrecta directly, without a window.
 */
#include "portal/Pregunta_win.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/WindowManager.h"

#include <QLabel>

using namespace portal;

namespace {

namespace F = portal::Pregunta_winFeq;
namespace C = CambiaClaveFeq;

class PreguntaWinTest : public WorkstationTest {
protected:
    PreguntaWinTest() {
        AddUser("ANA", "VIEJA1", "Ana Pérez");
        // The fetch by user code comes first, so that Update rewrites ANA's stored row with just
        // the question and the answer changed.
        SEC.CODUSER = "ANA";
        EXPECT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        SEC.ACCPRE = "Nombre de mi primera mascota";
        SEC.ACCRES = "Fido";
        EXPECT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    // Adds one for each message with exactly this text; other messages do not count, so 0 does not
    // mean that nothing was shown.
    int Incorrectas() {
        int n = 0;
        for (const ShownMessage& m : messages.Messages()) n += m.text == "Su respuesta no es correcta.";
        return n;
    }
    // Reads into a local record, so the result comes from the table and SEC stays as the window
    // left it.
    QString ClaveGuardada() {
        SECUSUML u;
        u.CODUSER = "ANA";
        EXPECT_EQ(Access(u).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        return u.CLAVE.Clipped();
    }
};

TEST_F(PreguntaWinTest, WrongAndEmptyAnswersAreRefusedAsOftenAsTyped) {
    Script& s = user.When("Pregunta_win").Do([](WindowManager& w) {
        EXPECT_EQ(w.Window().TextOf(F::Pregunta), "Nombre de mi primera mascota");
        EXPECT_EQ(GLO::ENTER, 1);
    });
    // Refused in turn for case, for the extra full stop, for being empty and for being another
    // word. All four go into one script, so they are typed in a single opening of the window.
    for (const char* respuesta : {"fido", "Fido.", "", "Firulais"}) s.Type(F::Respuesta, respuesta).Press(F::Aceptar);
    // "Firulais" was typed last, so an empty field here means that a refused answer is cleared.
    s.Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(F::Respuesta), ""); }).Press(F::Cancelar);
    Pregunta_win();
    EXPECT_EQ(Incorrectas(), 4);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(ClaveGuardada(), "VIEJA1");
}

TEST_F(PreguntaWinTest, TheRightAnswerOpensThePasswordChangeAndPassesItsResponseOn) {
    user.When("Pregunta_win").Type(F::Respuesta, "Fido  ").Key(Qt::Key_Return);
    // This script waits for the window that the right answer opens; the response checked below is
    // the one that window ends with.
    user.When("CambiaClave").Type(C::Clave1, "NUEVA22").Type(C::Clave2, "NUEVA22").Press(C::Aceptar);
    Pregunta_win();
    EXPECT_EQ(Incorrectas(), 0);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(ClaveGuardada(), "NUEVA22");
}

TEST_F(PreguntaWinTest, TheRightAnswerThenCancelLeavesThePassword) {
    user.When("Pregunta_win").Type(F::Respuesta, "Fido").Press(F::Aceptar);
    user.When("CambiaClave").Press(C::Cancelar);
    Pregunta_win();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(ClaveGuardada(), "VIEJA1");
}

// "&Usuario:" names the user, who is only shown: its letter leads to the
// answer, the one field to type in, and so the prompt shows no ampersand.
TEST_F(PreguntaWinTest, TheUsersPromptLeadsToTheAnswer) {
    // Focus goes to Cancelar first, so that Alt+U really has to move it; with the answer already
    // focused the last check would prove nothing.
    user.When("Pregunta_win")
        .Do([](WindowManager& w) {
            auto* prompt = qobject_cast<QLabel*>(w.Window().Find(F::UsuarioPrompt)->Widget());
            EXPECT_EQ(prompt->buddy(), w.Window().Find(F::Respuesta)->Widget());
        })
        .Screenshot("portal_pregunta")
        .Focus(F::Cancelar)
        .Key(Qt::ALT | Qt::Key_U)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(F::Respuesta)); })
        .Press(F::Cancelar);
    Pregunta_win();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(PreguntaWinTest, AUserWithoutAnAnswerIsRefusedWithoutAWindow) {
    // Only SEC changes and the stored row still holds "Fido", so the refusal rests on the record
    // in memory.
    SEC.ACCRES = QString();
    Pregunta_win();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text, "El usuario indicado no posee pregunta secreta.");
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
}

TEST(RespuestaCorrecta, CaseCountsTrailingBlanksDoNotAndEmptyMatchesNothing) {
    EXPECT_TRUE(RespuestaCorrecta("Fido  ", "Fido"));
    EXPECT_FALSE(RespuestaCorrecta("fido", "Fido"));
    EXPECT_FALSE(RespuestaCorrecta(" Fido", "Fido"));
    // Two empty texts are equal, so a plain comparison would accept them; a user without a stored
    // answer must not be matched by typing nothing.
    EXPECT_FALSE(RespuestaCorrecta("", ""));
    EXPECT_FALSE(RespuestaCorrecta("  ", " "));
}

}  // namespace
