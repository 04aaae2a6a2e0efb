/*
 * Checks messages at two levels. Where a MessageResponder is in place, it supplies the answers and
 * records what was asked, so the tests read its list. The remaining box tests let a real
 * QMessageBox open, and Message() does not return until it is closed; they therefore start a timer
 * beforehand, whose callback finds the visible box, measures it and clicks its first button. What
 * the callback saw is compared after Message() returns.
 */
#include "common/ui/Message.h"

#include "common/testing/MessageResponder.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/Screenshot.h"
#include "common/testing/XDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(Message, ABarStartsANewLine) {
    // Builds the request without showing it: the bar becomes one line break, with no blank added
    // on either side.
    const MessageRequest request{"Su clave ha expirado.|Desea Ud. cambiarla ahora.", "Mensaje de Confirmación"};
    EXPECT_EQ(request.ShownText(), "Su clave ha expirado.\nDesea Ud. cambiarla ahora.");
}

TEST(Message, ButtonsReadAsTheSuiteWritesThem) {
    EXPECT_EQ(ButtonCaption(Button::Ok), "Aceptar");
    // The ampersand is part of the expected text, since Qt takes the letter after it as the
    // button's shortcut; Aceptar and Cancelar have none.
    EXPECT_EQ(ButtonCaption(Button::Yes), "&Si");
    EXPECT_EQ(ButtonCaption(Button::No), "&No");
    EXPECT_EQ(ButtonCaption(Button::Cancel), "Cancelar");
}

// Three cases: No is asked for and offered, so it stands; nothing is asked for, so Yes, the first
// of the two, is taken; Yes is asked for but Ok alone is offered, so Ok is taken. The recorded
// default is compared, not the answer, which is No for both questions.
TEST(Message, TheDefaultButtonIsTheOneAskedOrElseTheFirstOffered) {
    MessageResponder responder;
    responder.AnswerCaption("Mensaje de Confirmación", Button::No);
    Message("¿Desea continuar?", "Mensaje de Confirmación", Icon::Question, Button::Yes | Button::No, Button::No);
    Message("¿Desea continuar?", "Mensaje de Confirmación", Icon::Question, Button::Yes | Button::No);
    Message("Aviso", "Mensaje al usuario", Icon::Information, Button::Ok, Button::Yes);
    // Asserted and not just expected, because the lines below index the list and would read past
    // its end if a message were missing.
    ASSERT_EQ(responder.Messages().size(), 3u);
    EXPECT_EQ(responder.Messages()[0].defaultButton, Button::No);
    EXPECT_EQ(responder.Messages()[1].defaultButton, Button::Yes);
    EXPECT_EQ(responder.Messages()[2].defaultButton, Button::Ok);
}

// Informing messages wait until the hold ends and then show in their
// order; a question is asked at once, since its answer is needed there.
TEST(Message, HeldMessagesShowWhenTheHoldEndsAndAQuestionAtOnce) {
    MessageResponder responder;
    responder.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    {
        // The inner braces matter: the hold ends with this object, so the held messages appear at
        // the closing brace, before the checks that follow.
        HeldMessages held;
        // A held message answers Ok at once, before anyone has seen it, so the caller goes on
        // without waiting.
        EXPECT_EQ(Message("Primero", "Mensaje de Error", Icon::Stop), Button::Ok);
        EXPECT_EQ(Message("¿Sigue?", "Mensaje de Confirmación", Icon::Question, Button::Yes | Button::No), Button::Yes);
        Message("Segundo", "Mensaje de Advertencia", Icon::Exclamation);
        // Of three calls, just the question has been shown. After the hold the record reads
        // "¿Sigue?", "Primero", "Segundo": the question has overtaken the message sent before it.
        ASSERT_EQ(responder.Messages().size(), 1u);
        EXPECT_EQ(responder.Messages()[0].text, "¿Sigue?");
    }
    ASSERT_EQ(responder.Messages().size(), 3u);
    EXPECT_EQ(responder.Messages()[1].text, "Primero");
    EXPECT_EQ(responder.Messages()[1].caption, "Mensaje de Error");
    EXPECT_EQ(responder.Messages()[1].icon, Icon::Stop);
    EXPECT_EQ(responder.Messages()[2].text, "Segundo");
    Message("Después", "Mensaje al usuario");
    ASSERT_EQ(responder.Messages().size(), 4u) << "the hold's end gives the messages back to their presenter";
    EXPECT_EQ(responder.Messages()[3].text, "Después");
}

// The box a person sees: a short text under a long caption still leaves the
// title bar room for the caption whole (a bold title, the bar's icon and
// its buttons).
TEST(MessageBox, TheCaptionShowsWholeOverAShortText) {
    // The same short text goes under captions of different lengths, so it is the caption that has
    // to make the box wide enough.
    for (const char* caption :
         {"Mensaje de Advertencia", "Solicitud de confirmación", "Notificación del centro de mensajes"}) {
        // Both start at zero to show whether the callback found a box. If it did not, width >=
        // needed would hold as 0 >= 0, and the check that needed is above 100 is what fails.
        int width = 0;
        int needed = 0;
        // Queued before Message() so that it fires in the event loop the box runs. It can hold the
        // locals by reference because Message() returns after the click, within the same round.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                QFont bold = box->font();
                bold.setBold(true);
                // Measured in bold, as a title may be drawn, plus 100 pixels for the icon and
                // buttons: a caption 180 wide asks for a box of at least 280.
                needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100;
                width = box->width();
                // The click comes last, as it closes the box and lets Message() return.
                box->buttons().first()->click();
            }
        });
        Message("Listo.", QString::fromUtf8(caption), Icon::Exclamation);
        EXPECT_GT(needed, 100) << caption;
        EXPECT_GE(width, needed) << caption;
    }
}

// A box that comes while the program shows its busy pointer waits for the
// person under the arrow, and leaves the pointer as it found it; with no busy
// pointer it sets none.
TEST(MessageBox, WaitsUnderTheArrowAndLeavesThePointerAsItWas) {
    using Pointer = std::optional<Qt::CursorShape>;   // none: the program sets no pointer of its own
    // Tells "no pointer set" (nullopt) from "arrow set", which look alike on the screen but are
    // different states of the program.
    const auto current = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? Pointer(cursor->shape()) : std::nullopt;
    };
    const struct {
        const char* caso;
        Pointer before, atTheBox;
    } casos[] = {
        {"sin puntero propio", std::nullopt, std::nullopt},
        {"con el reloj", Qt::WaitCursor, Qt::ArrowCursor},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Set only where the case has a pointer, and restored below under the same condition. Qt
        // stacks these overrides, so an unmatched one would carry over into the next case and the
        // tests after it.
        if (caso.before) QGuiApplication::setOverrideCursor(*caso.before);
        // A shape neither case expects, so a callback that finds no box fails the check. Starting
        // from nullopt would let the first case pass without a box.
        Pointer atTheBox = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                atTheBox = current();
                box->buttons().first()->click();
            }
        });
        Message("No se encontró el módulo de impresión.", "Mensaje de Error", Icon::Stop);
        EXPECT_EQ(atTheBox, caso.atTheBox);
        // Compared before the test restores its own pointer: in the second case the wait cursor
        // must be on top again, with the box's arrow gone.
        EXPECT_EQ(current(), caso.before);
        if (caso.before) QGuiApplication::restoreOverrideCursor();
    }
}

class MessageBoxOnTheDesktop : public ::testing::Test {
protected:
    // Decided before the test body, so no box is opened ahead of the check for a real desktop.
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

// The title bar as the desktop shows it: the caption, and nothing where the
// caption is empty, never the program's name.
TEST_F(MessageBoxOnTheDesktop, TheTitleBarShowsTheCaptionAndNothingWhenItIsEmpty) {
    for (const char* caption : {"Mensaje de Advertencia", ""}) {
        // Differs from both captions, so the empty case cannot pass just because no box was found.
        QString shown = QStringLiteral("(no box)");
        // Repeats every 20 ms, so a tick that comes before the box is visible does nothing and a
        // later one looks again. Declared after shown, it is destroyed first, and its callback
        // cannot write to a string that is gone.
        QTimer atTheBox;
        atTheBox.setInterval(20);
        QObject::connect(&atTheBox, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                shown = XDesktop::TitleBar(*box);
                // True for the empty caption, whose first character is the terminator, so the
                // screen is saved for that case alone.
                if (!*caption) Screenshot::SaveScreen(QStringLiteral("escritorio_mensaje_sin_titulo"));
                box->buttons().first()->click();
            }
        });
        atTheBox.start();
        Message("Debe indicar el código.", QString::fromUtf8(caption), Icon::Exclamation);
        // Trimmed first, so a title made of blanks counts as showing nothing.
        EXPECT_EQ(shown.trimmed().toStdString(), caption);
    }
}

// The first message fits both the "Fase II" text rule and the caption rule; the text rule, also
// added earlier, wins with Yes over the default No. The second fits the caption rule alone and
// gets No. The third fits none and gets Ok. The unused "cierre del mes" rule changes nothing.
TEST(MessageResponder, AnswersByTextOrCaptionAndRecordsEverything) {
    MessageResponder responder;
    responder.AnswerText("cierre del mes", Button::Ok);
    responder.AnswerText("Fase II", Button::Yes);
    responder.AnswerCaption("Mensaje de Confirmación", Button::No);
    EXPECT_EQ(Message("Fase II ¿Desea ejecutar el proceso?", "Mensaje de Confirmación", Icon::Question,
                      Button::Yes | Button::No, Button::No),
              Button::Yes);
    EXPECT_EQ(Message("¿Borra el registro?", "Mensaje de Confirmación", Icon::Question, Button::Yes | Button::No,
                      Button::No),
              Button::No);
    EXPECT_EQ(Message("Clave desconocida", "Mensaje de Advertencia", Icon::Exclamation), Button::Ok);
    ASSERT_EQ(responder.Messages().size(), 3u);
    const ShownMessage& last = responder.Messages()[2];
    EXPECT_EQ(last.caption, "Mensaje de Advertencia");
    EXPECT_EQ(last.text, "Clave desconocida");
    EXPECT_EQ(last.icon, Icon::Exclamation);
    // The call named no buttons, so this also pins down that a message offers Ok alone by default.
    EXPECT_EQ(last.buttons, Button::Ok);
}

}  // namespace
