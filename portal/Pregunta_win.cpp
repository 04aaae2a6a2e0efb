// Every wrong answer is told the same way and the user may try again; the
// answer is never shown.
#include "portal/Pregunta_win.h"

#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace portal {

// Both sides are clipped before anything is compared, so a stored answer made of blanks alone
// counts as empty and matches nothing, not even an empty entry.
bool RespuestaCorrecta(const QString& tecleada, const QString& guardada) {
    const QString esperada = Clip(guardada);
    return !esperada.isEmpty() && Clip(tecleada) == esperada;
}

namespace {

namespace F = portal::Pregunta_winFeq;

const CaptionTable& EnglishCaptions() {
    static const CaptionTable table(QStringLiteral("Recover your password"),
                                    {
                                        {F::UsuarioPrompt, QStringLiteral("User:")},
                                        {F::PreguntaPrompt, QStringLiteral("Question:")},
                                        {F::RespuestaPrompt, QStringLiteral("Answer: *")},
                                        {F::Aceptar, QStringLiteral("Accept")},
                                        {F::Cancelar, QStringLiteral("Cancel")},
                                    });
    return table;
}

// The question and the stored answer come from the SEC buffer, and the typed answer lives in
// respuesta_, which the entry is bound to. Leaving the entry and pressing "Aceptar" both lead to
// Comprueba; comprobada_ joins the two so that one answer is not judged twice.
class PreguntaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Pregunta_win"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        // The response starts as cancelled and changes only in Comprueba after a right answer, so
        // leaving the window in another way reports a cancelled request.
        SetResponse(RequestCancelled);
        // Tested before Build and Open, so a refused user sees the message and no reminder window.
        // GLOBALRESPONSE is set directly here because Init stops with Fatal.
        if (SEC.ACCPRE.Blank() || SEC.ACCRES.Blank()) {
            Message(QStringLiteral("El usuario indicado no posee pregunta secreta."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Information);
            GLOBALRESPONSE = RequestCancelled;
            return Level::Fatal;
        }
        GLO::ENTER = 1;
        respuesta_ = QString();
        Build();
        Open();
        // The table names controls by number, so it can be applied only after Build has made them.
        EnglishCaptions().Apply(Window());
        Window().Alert(Keys::Enter);
        Select(F::Respuesta);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Recordatorio clave de acceso"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("dialog-password")));
        auto* form = new QFormLayout;
        form->setHorizontalSpacing(10);
        QLabel* usuario = w.Prompt(F::UsuarioPrompt, QStringLiteral("&Usuario:"));
        form->addRow(usuario, w.String(F::Usuario, SEC.DESCRIP, QStringLiteral("@s60")));
        form->addRow(w.Prompt(F::PreguntaPrompt, QStringLiteral("Pregunta:")),
                     w.String(F::Pregunta, SEC.ACCPRE, QStringLiteral("@s60")));
        QLabel* respuestaPrompt = w.Prompt(F::RespuestaPrompt, QStringLiteral("Respuesta: *"));
        // This row has to exist before setBuddy below, which looks up the answer's control by its
        // number.
        form->addRow(respuestaPrompt, Layout::Make(w, Layout::Entry(F::Respuesta, respuesta_, "@s60")));
        // The user is only shown: the prompt's letter leads to the answer.
        usuario->setBuddy(w.Find(F::Respuesta)->Widget());
        w.Body()->addLayout(form);
        w.Body()->addSpacing(6);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(F::Aceptar, QStringLiteral("Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(F::Cancelar, QStringLiteral("Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        w.SetCancel(F::Cancelar);
        // Qt then holds the window at the size its layout asks for, and the user cannot resize it.
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeSelected(int feq) override {
        // Coming back to the entry withdraws the earlier check, so an answer typed again is judged
        // again.
        if (feq == F::Respuesta) comprobada_ = false;
        return WindowManager::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::Respuesta: Comprueba(); return Level::Benign;
        case F::Aceptar:
            // A click right after typing has had its answer checked as the
            // entry was left; the click itself checks an untouched answer.
            if (!comprobada_) {
                // Update has to come first, since Comprueba reads respuesta_ and not the control.
                Update();
                Comprueba();
            }
            return Level::Benign;
        case F::Cancelar:
            GLOBALRESPONSE = RequestCancelled;
            End();
            return Level::Benign;
        default: return WindowManager::TakeAccepted(feq);
        }
    }

    void Comprueba() {
        // Set before the comparison, so a wrong answer counts as checked too and a click on
        // "Aceptar" does not repeat the message for it.
        comprobada_ = true;
        if (!RespuestaCorrecta(respuesta_, SEC.ACCRES)) {
            Message(QStringLiteral("Su respuesta no es correcta."), QStringLiteral("Mensaje de Advertencia"),
                    Icon::Information);
            // Clearing the variable alone would leave the old text on the screen; Display brings
            // the entry in line with it.
            respuesta_ = QString();
            Window().Display(F::Respuesta);
            Select(F::Respuesta);
            return;
        }
        // The request is set before CambiaClave runs and its response is read straight after it.
        // The reminder ends whatever that response is, so a password change that was cancelled is
        // passed on as it stands.
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        SetResponse(GLOBALRESPONSE);
        End();
    }

    CString<61> respuesta_;
    // True from a check until the answer's entry is selected again.
    bool comprobada_ = false;
};

}  // namespace

// Each call builds a new window object, so no answer or check mark is left from an earlier
// reminder.
void Pregunta_win() { PreguntaWindow().Run(); }

}  // namespace portal
