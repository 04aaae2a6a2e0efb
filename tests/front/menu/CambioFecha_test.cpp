/*
 * Drives the process date window with scripted input and checks DCT::FECHAPROCESO, the global that
 * it shows and changes in place. Each test queues its script before calling admin::CambioFecha,
 * which returns once Aceptar or Cancelar is taken. A valid date is stored as soon as the entry is
 * left, so both buttons keep it. An emptied date is refused once and becomes today, while an
 * impossible one stays on screen and leaves the global alone.
 */
#include "front/menu/CambioFecha.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"

#include <QImage>

namespace {

namespace F = admin::CambioFechaFeq;

class CambioFechaTest : public WindowTest {
protected:
    // Starts from 10 March 2024, which differs from the test clock's 15 March, so a date that was
    // kept can be told from one replaced by today.
    CambioFechaTest() { DCT::FECHAPROCESO = DateOf(2024, 3, 10); }
};

TEST_F(CambioFechaTest, AcceptingAtOnceKeepsTheProcessDate) {
    user.When("CambioFecha")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Fecha proceso");
            EXPECT_EQ(window.Window().TextOf(F::Prompt), "Indique la fecha de proceso:");
            EXPECT_EQ(window.Window().TextOf(F::Fecha), "10/03/2024");
        })
        .Screenshot("CambioFecha")
        .Press(F::Aceptar);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 3, 10));
    // Accepting also leaves GLO::ENTER at 1.
    EXPECT_EQ(GLO::ENTER, 1);
    EXPECT_TRUE(messages.Messages().empty());
}

// Cancelar does not restore the earlier date. The text is day first: 01/02/2024 is 1 February.
TEST_F(CambioFechaTest, CancelKeepsTheDateTyped) {
    user.When("CambioFecha").Type(F::Fecha, "01/02/2024").Press(F::Cancelar);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 2, 1));
}

TEST_F(CambioFechaTest, TheDateTypedIsTheProcessDateOnceTheEntryIsLeft) {
    // The check runs after Enter and before Aceptar, so it proves that leaving the entry stores
    // the date, not the button.
    user.When("CambioFecha")
        .Type(F::Fecha, "25/12/2023")
        .Key(Qt::Key_Return)
        .Do([](WindowManager&) { EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2023, 12, 25)); })
        .Press(F::Aceptar);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2023, 12, 25));
}

TEST_F(CambioFechaTest, AnEmptiedDateIsRefusedAndReplacedByToday) {
    user.When("CambioFecha")
        .Key(Qt::Key_Delete)   // the date the window opens on, selected
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            // The first Aceptar shows one message, puts today in the entry and returns the focus
            // there. The window stays open, so the script presses Aceptar again.
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& shown = messages.Messages().front();
            EXPECT_EQ(shown.text, "No ha indicado la fecha de proceso");
            EXPECT_EQ(shown.caption, "Mensaje de Advertencia");
            EXPECT_EQ(shown.icon, Icon::Exclamation);
            EXPECT_EQ(shown.buttons, Button::Ok);
            EXPECT_EQ(window.Window().TextOf(F::Fecha), "15/03/2024");
            EXPECT_TRUE(window.Window().Find(F::Fecha)->Widget()->hasFocus());
        })
        .Press(F::Aceptar);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, Clock::Today());
}

TEST_F(CambioFechaTest, CancelOnAnEmptiedDateIsRefusedToo) {
    // The first Cancelar is refused and fills in today; the second finds a valid date and closes,
    // hence a single message.
    user.When("CambioFecha").Key(Qt::Key_Delete).Press(F::Cancelar).Press(F::Cancelar);
    admin::CambioFecha();
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(DCT::FECHAPROCESO, Clock::Today());
}

TEST_F(CambioFechaTest, AnInvalidDateIsToldAndLosesNothing) {
    user.When("CambioFecha")
        .Type(F::Fecha, "31/02/2024")
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
            // The wrong text stays for the user to correct, and the process date is still the
            // starting one. The next entry, 29/02/2024, is valid because 2024 is a leap year.
            EXPECT_EQ(window.Window().TextOf(F::Fecha), "31/02/2024");
            EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 3, 10));
        })
        .Type(F::Fecha, "29/02/2024")
        .Press(F::Aceptar);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 2, 29));
}

// Enter moves on as Tab does, so the button it reaches shows its focus as
// it does when Tab reaches it: Enter again presses it.
TEST_F(CambioFechaTest, TheButtonEnterReachesShowsItsFocusAsTabShowsIt) {
    // Lives outside the script because two steps share it. They capture it by reference, which
    // holds because they run inside the CambioFecha call below.
    QImage reachedByEnter;
    const auto picture = [](WindowManager& window) { return window.Window().Find(F::Aceptar)->Widget()->grab().toImage(); };
    // Tab and Backtab leave the button and come back to it, giving a second picture of the same
    // button to compare pixel by pixel with the one taken after Enter.
    user.When("CambioFecha")
        .TypeKeys("31/12/2026")
        .Key(Qt::Key_Return)
        .Do([&](WindowManager& window) {
            EXPECT_TRUE(window.Window().Find(F::Aceptar)->Widget()->hasFocus());
            reachedByEnter = picture(window);
        })
        .Key(Qt::Key_Tab)
        .Key(Qt::Key_Backtab)
        .Do([&](WindowManager& window) {
            // Must hold before comparing: without the focus the second picture would show another
            // state.
            ASSERT_TRUE(window.Window().Find(F::Aceptar)->Widget()->hasFocus());
            EXPECT_EQ(reachedByEnter, picture(window));
        })
        .Key(Qt::Key_Return);
    admin::CambioFecha();
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2026, 12, 31));
}

TEST_F(CambioFechaTest, EnglishCaptionsWhenTheProgramRunsInEnglish) {
    // Set before the window opens, since the captions are checked as soon as it appears; 1 selects
    // English.
    DCT::LANGUAGE = 1;
    user.When("CambioFecha")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Process date");
            EXPECT_EQ(window.Window().TextOf(F::Prompt), "Date:");
            EXPECT_EQ(window.Window().TextOf(F::Aceptar), "Accept");
            EXPECT_EQ(window.Window().TextOf(F::Cancelar), "Cancel");
        })
        .Press(F::Aceptar);
    admin::CambioFecha();
}

}  // namespace
