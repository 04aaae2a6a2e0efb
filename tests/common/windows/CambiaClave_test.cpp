/*
 * Runs the password change window against a fresh SQLite database and checks what it shows,
 * refuses and stores. A test puts a user in SEC, adds payroll rows through SEC1 where it needs
 * them, queues the user's steps and then calls Cambia, which returns the response once the window
 * has ended. The user has to be read into SEC before that call, since the window works on the
 * record found there. Results are read from the stored record through a separate buffer, from SEC
 * and GLO::CLAVE as the caller sees them, and from the messages shown.
 */
#include "common/windows/CambiaClave.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/WindowManager.h"
#include "tests/common/data/TestDatabases.h"

#include <QLineEdit>

namespace {

namespace F = CambiaClaveFeq;

const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");

class CambiaClaveTest : public WindowTest {
protected:
    // base_ is declared before db_, so it exists when Make is called and is destroyed after the
    // database opened from it. MakeCurrent lets the Access calls, which name no database, reach
    // this one.
    CambiaClaveTest() : base_(Backend::SQLite), db_(base_.Make()) {
        EXPECT_TRUE(db_->Open());
        db_->MakeCurrent();
        GLO::ENTER = 1;
        // A known value, so that a test can tell whether the window replaced it.
        GLO::CLAVE = "anterior";
    }

    // A user as the callers leave it: read into SEC just before the change.
    void UsuarioEnBuffer(const QString& clave, Byte vence = 0, Long fechaClave = DateOf(2023, 1, 10)) {
        SEC = SECUSUML();
        SEC.CODUSER = "CAJERA01";
        SEC.DESCRIP = "María Fernández";
        SEC.CLAVE = clave;
        SEC.VENCE = vence;
        SEC.DIASVENCE = 30;
        SEC.PRORROGAS = 3;
        SEC.FECHACLAVE = fechaClave;
        ASSERT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
        // Emptying the buffer makes sure that what SEC holds afterwards came from the table. The
        // lower-case code finds the record stored in capitals, because the key ignores case, and
        // SEC ends up with the code as stored.
        SEC = SECUSUML();
        SEC.CODUSER = "cajera01";
        ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    }
    // Stores a payroll row and leaves it in SEC1, so a test that wants to see the stored row has
    // to fetch it again.
    void FilaDeNomina(const QString& codigo, const QString& clave) {
        SEC1 = ZNNOMSEC();
        SEC1.CODUSER = codigo;
        SEC1.CLAVE = clave;
        ASSERT_EQ(Access<ZNNOMSEC>().Insert(), Level::Benign);
    }
    // Reads the user into a buffer of its own, so SEC stays as the window left it and can be
    // compared. A failed fetch is reported, but the buffer is still returned.
    SECUSUML Guardado() {
        ASECUSUML leido;
        leido.CODUSER = "CAJERA01";
        EXPECT_EQ(Access(leido).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        return leido;
    }
    long long FilasDeNomina() { return Access<ZNNOMSEC>().Records(); }

    // Calls the window as a caller that changes a record does: the request goes in through
    // GLOBALREQUEST and the answer comes back in GLOBALRESPONSE. The script must already be
    // queued.
    int Cambia() {
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        return GLOBALRESPONSE;
    }
    std::vector<QString> Textos() const {
        std::vector<QString> textos;
        for (const ShownMessage& m : messages.Messages()) textos.push_back(m.text);
        return textos;
    }
    // Asks the window for its own focus widget and not the application's, so the answer does not
    // depend on the window being active.
    static bool TieneElFoco(WindowManager& window, int feq) {
        return window.Window().focusWidget() == window.Window().Find(feq)->Widget();
    }

private:
    TestDatabase base_;
    std::unique_ptr<Database> db_;
};

TEST_F(CambiaClaveTest, ShowsTheUserAndStartsWithBothEntriesEmptyAndMasked) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Mantenimiento de usuarios");
            EXPECT_EQ(window.Window().TextOf(F::Usuario), "CAJERA01");
            EXPECT_EQ(window.Window().TextOf(F::Nombre), "María Fernández");
            EXPECT_EQ(window.Window().TextOf(F::Clave1Prompt), "Nueva Clave:");
            EXPECT_EQ(window.Window().TextOf(F::Clave2Prompt), "Confirmación Clave:");
            // The user already has a password, yet neither entry may show it or any sign of its
            // length.
            for (int feq : {F::Clave1, F::Clave2}) {
                auto* entrada = static_cast<QLineEdit*>(window.Window().Find(feq)->Widget());
                EXPECT_TRUE(entrada->text().isEmpty());
                EXPECT_EQ(entrada->echoMode(), QLineEdit::Password);
            }
            EXPECT_TRUE(TieneElFoco(window, F::Clave1));
        })
        .Type(F::Clave1, "nueva123")
        .Type(F::Clave2, "nueva123")
        .Screenshot("cambiaclave")
        .Press(F::Cancelar);
    EXPECT_EQ(Cambia(), RequestCancelled);
}

// Tries the shortest and the longest length accepted, with mixed case to show that nothing is
// converted. The new password must reach the table, SEC and GLO::CLAVE alike.
TEST_F(CambiaClaveTest, PasswordsOfFourToEightCharactersAreStoredAsTyped) {
    for (const QString& clave : {QStringLiteral("Ab1z"), QStringLiteral("aBcD5678")}) {
        SCOPED_TRACE(clave.toStdString());
        UsuarioEnBuffer("vieja");
        user.When("CambiaClave").Type(F::Clave1, clave).Type(F::Clave2, clave).Press(F::Aceptar);
        EXPECT_EQ(Cambia(), RequestCompleted);
        EXPECT_EQ(Guardado().CLAVE.Str(), clave);
        EXPECT_EQ(SEC.CLAVE.Str(), clave);
        EXPECT_EQ(GLO::CLAVE.Str(), clave);
        EXPECT_EQ(GLO::CODUSER.Str(), "CAJERA01");
        EXPECT_TRUE(messages.Messages().empty());
        // The next pass inserts the same user code again, so this record has to go first.
        ASSERT_EQ(Access<SECUSUML>().Delete(), Level::Benign);
    }
}

TEST_F(CambiaClaveTest, ANinthCharacterCannotBeTyped) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Type(F::Clave1, "123456789")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(F::Clave1), "12345678"); })
        .Press(F::Cancelar);
    Cambia();
}

// The length is checked twice: when the focus leaves the entry, which brings it back, and again on
// Aceptar, since the user may have gone on to the confirmation all the same.
TEST_F(CambiaClaveTest, ThreeCharactersAreRefusedWhenTheEntryIsLeftAndAgainOnAceptar) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Type(F::Clave1, "abc")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& m = messages.Messages().front();
            EXPECT_EQ(m.text, "La clave debe contener mínimo (4) caracteres.");
            EXPECT_EQ(m.caption, kAdvertencia);
            EXPECT_EQ(m.icon, Icon::Information);
            EXPECT_TRUE(TieneElFoco(window, F::Clave1)) << "the focus goes back to the new password";
        })
        .Type(F::Clave2, "abc")
        .Press(F::Aceptar)
        .Do([this](WindowManager&) {
            // Looks only at the last message, so the number of messages shown in between is left
            // open.
            EXPECT_EQ(Textos().back(), "La clave debe contener mínimo (4) caracteres.");
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Cambia(), RequestCancelled);
    EXPECT_EQ(Guardado().CLAVE, "vieja");
}

// Tab leaves the first entry without a message of its own; the missing password is noticed on
// arriving at the confirmation, and the focus is sent back.
TEST_F(CambiaClaveTest, AnEmptyNewPasswordIsToldWhenTheFocusReachesTheConfirmation) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos(), std::vector<QString>{"No ha indicado la nueva clave."});
            EXPECT_TRUE(TieneElFoco(window, F::Clave1));
        })
        .Press(F::Cancelar);
    Cambia();
}

TEST_F(CambiaClaveTest, AMismatchClearsBothEntriesAndStoresNothing) {
    UsuarioEnBuffer("vieja");
    // Both passwords have eight characters and differ only in the last, so the length check passes
    // and the difference alone causes the refusal.
    user.When("CambiaClave")
        .Type(F::Clave1, "abcd1234")
        .Type(F::Clave2, "abcd1235")
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            // An ASSERT, because front on an empty vector is undefined.
            ASSERT_EQ(messages.Messages().size(), 1u) << "the refused press does not check again";
            EXPECT_EQ(messages.Messages().front().text, "Diferencia entre las claves.|Intentelo de nuevo.");
            EXPECT_EQ(window.Window().TextOf(F::Clave1), "");
            EXPECT_EQ(window.Window().TextOf(F::Clave2), "");
            EXPECT_TRUE(TieneElFoco(window, F::Clave1));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Cambia(), RequestCancelled);
    EXPECT_EQ(Guardado().CLAVE, "vieja");
}

TEST_F(CambiaClaveTest, TheChangeRenewsTheAgeingAndKeepsThePreviousPasswordCutToEight) {
    struct Caso {
        Byte vence;
        Long fechaEsperada;
    };
    // With VENCE at 1 the password date moves on to the one given here; with VENCE at 0 it is
    // cleared to 0. In both cases the 3 extensions in PRORROGAS go back to 0, the ten-character
    // old password is kept as its first eight, and the empty profile becomes "Basico" with type 1.
    for (const Caso caso : {Caso{1, DateOf(2024, 3, 15)}, Caso{0, 0}}) {
        SCOPED_TRACE(int(caso.vence));
        UsuarioEnBuffer("0123456789", caso.vence);
        user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Aceptar);
        EXPECT_EQ(Cambia(), RequestCompleted);
        const SECUSUML guardado = Guardado();
        EXPECT_EQ(guardado.FECHACLAVE, caso.fechaEsperada);
        EXPECT_EQ(guardado.PRORROGAS, 0);
        EXPECT_EQ(guardado.CLAVEANT.Str(), "01234567");
        EXPECT_EQ(guardado.PERFIL, "Basico");
        EXPECT_EQ(guardado.TIPOPERFIL(), 1);
        ASSERT_EQ(Access<SECUSUML>().Delete(), Level::Benign);
    }
}

TEST_F(CambiaClaveTest, AProfileAlreadySetIsKept) {
    UsuarioEnBuffer("vieja");
    // Set in SEC after the record was read and not saved here, so these values reach the table
    // only through the window's own update. The defaults must not replace them.
    SEC.PERFIL = "Supervisor";
    SEC.TIPOPERFIL() = 3;
    user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Aceptar);
    Cambia();
    EXPECT_EQ(Guardado().PERFIL, "Supervisor");
    EXPECT_EQ(Guardado().TIPOPERFIL(), 3);
}

TEST_F(CambiaClaveTest, ThePayrollRowGetsTheNewPasswordAsTyped) {
    UsuarioEnBuffer("vieja");
    // The payroll code is stored in lower case while the user's is in capitals, so the row must be
    // found whatever the case. The second row shows that no other user's password is touched.
    FilaDeNomina("cajera01", "vieja");
    FilaDeNomina("OTRO", "otra");
    user.When("CambiaClave").Type(F::Clave1, "NuEvA1").Type(F::Clave2, "NuEvA1").Press(F::Aceptar);
    EXPECT_EQ(Cambia(), RequestCompleted);
    ZNNOMSEC fila;
    fila.CODUSER = "CAJERA01";
    ASSERT_EQ(Access(fila).Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(fila.CLAVE.Str(), "NuEvA1");
    fila.CODUSER = "OTRO";
    ASSERT_EQ(Access(fila).Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(fila.CLAVE.Str(), "otra");
}

// A missing payroll row is neither created nor reported; the change completes as usual.
TEST_F(CambiaClaveTest, AUserWithoutPayrollRowGetsNone) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Aceptar);
    EXPECT_EQ(Cambia(), RequestCompleted);
    EXPECT_EQ(FilasDeNomina(), 0);
    EXPECT_TRUE(messages.Messages().empty());
}

// "VENDEDOR01" and "VENDEDOR02" both reach the payroll row "VENDEDOR": a
// password change of either must not hand its password to the other.
TEST_F(CambiaClaveTest, APayrollRowSharedByTwoCodesKeepsItsPasswordAndTheUserIsTold) {
    for (const char* codigo : {"VENDEDOR01", "VENDEDOR02"}) {
        SEC = SECUSUML();
        SEC.CODUSER = codigo;
        SEC.CLAVE = "vieja";
        ASSERT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
    }
    FilaDeNomina("VENDEDOR", "vieja");
    SEC.CODUSER = "VENDEDOR01";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Aceptar);
    // The user's own change still completes; only the payroll row is left alone, and the message
    // says why.
    EXPECT_EQ(Cambia(), RequestCompleted);
    ZNNOMSEC fila;
    fila.CODUSER = "VENDEDOR";
    ASSERT_EQ(Access(fila).Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(fila.CLAVE.Str(), "vieja");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, kAdvertencia);
    EXPECT_TRUE(messages.Messages().front().text.contains("El usuario de nómina VENDEDOR lo comparte"));
}

// Here too a second code reaches the row "VENDEDOR", but the user being changed matches it in
// full, without being cut. That user owns the row, so it gets the new password and no message is
// shown.
TEST_F(CambiaClaveTest, TheUserWhoseWholeCodeIsThePayrollCodeKeepsItInStep) {
    for (const char* codigo : {"VENDEDOR", "VENDEDOR01"}) {
        SEC = SECUSUML();
        SEC.CODUSER = codigo;
        SEC.CLAVE = "vieja";
        ASSERT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
    }
    FilaDeNomina("VENDEDOR", "vieja");
    SEC.CODUSER = "vendedor";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Aceptar);
    EXPECT_EQ(Cambia(), RequestCompleted);
    ZNNOMSEC fila;
    fila.CODUSER = "VENDEDOR";
    ASSERT_EQ(Access(fila).Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(fila.CLAVE.Str(), "nueva1");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(CambiaClaveTest, CancelChangesNothing) {
    UsuarioEnBuffer("vieja", 1);
    FilaDeNomina("CAJERA01", "vieja");
    // A copy from before the window runs, to show that cancelling leaves the caller's buffer as it
    // was, although both entries were filled in.
    const SECUSUML antes = SEC;
    user.When("CambiaClave").Type(F::Clave1, "nueva1").Type(F::Clave2, "nueva1").Press(F::Cancelar);
    EXPECT_EQ(Cambia(), RequestCancelled);
    const SECUSUML guardado = Guardado();
    EXPECT_EQ(guardado.CLAVE, "vieja");
    EXPECT_EQ(guardado.PRORROGAS, 3);
    EXPECT_EQ(guardado.FECHACLAVE, DateOf(2023, 1, 10));
    EXPECT_EQ(SEC.CLAVE, antes.CLAVE);
    EXPECT_EQ(GLO::CLAVE, "anterior");
    SEC1.CODUSER = "CAJERA01";
    ASSERT_EQ(Access<ZNNOMSEC>().Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC1.CLAVE, "vieja");
}

TEST_F(CambiaClaveTest, ARecordChangedAtAnotherWorkstationIsShownAndNotOverwritten) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Type(F::Clave1, "nueva1")
        .Type(F::Clave2, "nueva1")
        .Do([](WindowManager&) {
            // Plays the other workstation: ASEC is a second buffer on the same record, so this
            // update changes the table after SEC was read and before Aceptar is pressed.
            ASEC.CODUSER = "CAJERA01";
            ASSERT_EQ(Access(ASEC).Fetch(SECUSUML::KEYSEC01), Level::Benign);
            ASEC.DESCRIP = "Cambiado en otra estación";
            ASSERT_EQ(Access(ASEC).Update(), Level::Benign);
        })
        .Press(F::Aceptar);
    // The script has no Cancelar, so the window has to end by itself as cancelled after the failed
    // update.
    EXPECT_EQ(Cambia(), RequestCancelled);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages().front().icon, Icon::Stop);
    // Only the start is compared, as the text after it describes the particular error.
    EXPECT_TRUE(messages.Messages().front().text.startsWith("Error: actualizando usuario. Error: "));
    EXPECT_EQ(Guardado().CLAVE, "vieja");
    EXPECT_EQ(Guardado().DESCRIP, "Cambiado en otra estación");
    EXPECT_EQ(SEC.CLAVE, "vieja") << "the caller keeps the record as it was read";
    EXPECT_EQ(GLO::CLAVE, "anterior");
}

TEST_F(CambiaClaveTest, DownAndUpMoveBetweenTheEntriesWhileTheWindowIsOpen) {
    UsuarioEnBuffer("vieja");
    user.When("CambiaClave")
        .Type(F::Clave1, "abcd")
        .Key(Qt::Key_Down)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneElFoco(window, F::Clave2)); })
        .Key(Qt::Key_Up)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneElFoco(window, F::Clave1)); })
        .Press(F::Cancelar);
    Cambia();
}

TEST_F(CambiaClaveTest, EnglishCaptionsWhenTheProgramRunsInEnglish) {
    UsuarioEnBuffer("vieja");
    // Must be set before Cambia, since the captions are chosen when the window is opened.
    DCT::LANGUAGE = 1;
    user.When("CambiaClave")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "User management");
            EXPECT_EQ(window.Window().TextOf(F::Clave1Prompt), "New password:");
            EXPECT_EQ(window.Window().TextOf(F::Clave2Prompt), "Confirm password:");
            EXPECT_EQ(window.Window().TextOf(F::Aceptar), "Accept");
            EXPECT_EQ(window.Window().TextOf(F::Cancelar), "Cancel");
        })
        .Press(F::Cancelar);
    Cambia();
}

}  // namespace
