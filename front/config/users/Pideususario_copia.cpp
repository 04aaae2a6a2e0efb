/*
 * Asks for one user code and hands it back through two globals, GLO::COPIACODUSER and
 * GLOBALRESPONSE. Init empties the code and builds the window, TakeAccepted checks what was typed,
 * and Kill settles both globals on the way out. Run's result is not passed on, so a caller learns
 * the outcome from the globals alone.
 */
#include "front/config/users/Pideususario_copia.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "front/config/users/ReglasUsuario.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace admin {
namespace {

using namespace Pideususario_copiaFeq;

class PideususarioCopiaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Pideususario_copia"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().ClearAliases();
        // Emptied before Build, so the entry tied to it does not open with the code of an earlier
        // copy.
        GLO::COPIACODUSER = "";
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Salir);
        Window().SetDefault(Aceptar);
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Indique nuevo usuario"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("edit-copy")));
        auto* row = new QHBoxLayout;
        row->addWidget(w.Prompt(NuevoUsuarioPrompt, QStringLiteral("Nuevo Usuario :")));
        row->addWidget(Layout::Make(w, Layout::Entry(NuevoUsuario, GLO::COPIACODUSER, QStringLiteral("@s10"))));
        auto* star = new QLabel(QStringLiteral("*"));
        QPalette palette = star->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        star->setPalette(palette);
        row->addWidget(star);
        row->addStretch(1);
        w.Body()->addLayout(row);
        w.Body()->addLayout(::Window::ButtonRow(
            {w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
             w.Button(Salir, QStringLiteral("&Salir"), ThemeIcon(QStringLiteral("window-close")))}));
        w.resize(340, 110);
    }

    // The copy's code passes the checks the user form makes on a new code;
    // an empty one closes the dialog, and the list tells that nothing was copied.
    Level TakeAccepted(int feq) override {
        if (feq == Aceptar) {
            // Brings the typed text into COPIACODUSER first; the length check below reads the
            // global, not the control.
            Update();
            if (!GLO::COPIACODUSER.Blank() && CodigoUsuarioCorto(GLO::COPIACODUSER.Str())) {
                Message(kMinimoUsuario, QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
                Select(NuevoUsuario);
                // Returning here skips the base class's handling of the button, so a code that is
                // too short does not complete the dialog.
                return Level::Notify;
            }
        }
        return WindowManager::TakeAccepted(feq);
    }

    // Leaving any way but "&Aceptar" abandons the copy.
    Level Kill() override {
        if (Response() != RequestCompleted) GLO::COPIACODUSER = "";
        // Every response but completed becomes cancelled. A blank code is let through by
        // TakeAccepted, so a completed response alone does not prove that a code was given: test
        // COPIACODUSER as well.
        GLOBALRESPONSE = Response() == RequestCompleted ? RequestCompleted : RequestCancelled;
        return WindowManager::Kill();
    }
};

}  // namespace

void Pideususario_copia() { PideususarioCopiaWindow().Run(); }

}  // namespace admin
