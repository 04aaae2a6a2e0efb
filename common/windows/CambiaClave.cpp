// "Mantenimiento de usuarios": a new password of 4 to 8 characters, typed
// twice. Nothing is stored until "Aceptar" has run the checks again, and the
// user's record is written with the checked update, so a record changed
// meanwhile at another workstation is never overwritten.
#include "common/windows/CambiaClave.h"

#include "common/UsuarioNomina.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

namespace F = CambiaClaveFeq;

// A password of 3 characters is refused and one of 4 passes. The upper limit has no check of its
// own here: it rests on the entries' "@s8" picture and the CString<9> variables.
constexpr int kLongitudMinima = 4;

// Rows are keyed by control number, so a prompt or button added to Build needs its own row here to
// have an English caption. The table is built once, on the first call.
const CaptionTable& CaptionsEnIngles() {
    static const CaptionTable tabla(QStringLiteral("User management"),
                                    {
                                        {F::UsuarioPrompt, QStringLiteral("User:")},
                                        {F::NombrePrompt, QStringLiteral("Name:")},
                                        {F::Clave1Prompt, QStringLiteral("New password:")},
                                        {F::Clave2Prompt, QStringLiteral("Confirm password:")},
                                        {F::Aceptar, QStringLiteral("Accept")},
                                        {F::Cancelar, QStringLiteral("Cancel")},
                                    });
    return tabla;
}

void Avisa(const QString& texto) { Message(texto, QStringLiteral("Mensaje de Advertencia"), Icon::Information); }

// Call it straight after the failed file access, since the closing part of the message is whatever
// LastErrorText() gives at that moment.
void MuestraError(const QString& accion) {
    Message(QStringLiteral("Error: ") + accion + QStringLiteral(". Error: ") + LastErrorText(),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
}

// The typed passwords live in clave1_ and clave2_, and SEC stays untouched until Guarda. Accepting
// an entry runs its check at once; Aceptar repeats both, because an entry can be left or changed
// without having passed.
class CambiaClaveWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("CambiaClave"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // Blanked before Build ties the entries to them, so the window starts with both empty.
        clave1_ = QString();
        clave2_ = QString();
        Build();
        // Opened here rather than by Run, so that the captions, key aliases and first selection
        // apply to a window already shown. Open sets opened_, which keeps Run from opening it
        // again.
        Open();
        CaptionsEnIngles().Apply(Window());
        Window().Alias(Qt::Key_Down, Keys::Tab);
        Window().Alias(Qt::Key_Up, Keys::ShiftTab);
        Select(F::Clave1);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Mantenimiento de usuarios"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("dialog-password")));
        QTabWidget* hoja = window.Sheet(F::Hoja);
        // One tab only: its tab bar would add nothing but a caption.
        hoja->tabBar()->hide();
        QWidget* pestana = window.Tab(F::Pestana, F::Hoja, QStringLiteral("Tab 1"));
        auto* campos = new QFormLayout(pestana);
        campos->setContentsMargins(14, 14, 14, 14);
        campos->setHorizontalSpacing(12);
        campos->setVerticalSpacing(8);
        QLabel* usuarioPrompt = window.Prompt(F::UsuarioPrompt, QStringLiteral("&Usuario:"));
        QWidget* usuario = Layout::Make(window, Layout::Shown(F::Usuario, SEC.CODUSER, "@s8"));
        QLabel* nombrePrompt = window.Prompt(F::NombrePrompt, QStringLiteral("&Nombre:"));
        QWidget* nombre = Layout::Make(window, Layout::Shown(F::Nombre, SEC.DESCRIP, "@s60"));
        QLabel* clave1Prompt = window.Prompt(F::Clave1Prompt, QStringLiteral("Nueva Clave:"));
        QWidget* clave1 = ClaveEntry(F::Clave1, clave1_);
        window.SetTooltip(F::Clave1, QStringLiteral("Indique la nueva clave, de ocho (8) caracteres."));
        QLabel* clave2Prompt = window.Prompt(F::Clave2Prompt, QStringLiteral("Confirmación Clave:"));
        QWidget* clave2 = ClaveEntry(F::Clave2, clave2_);
        window.SetTooltip(F::Clave2, QStringLiteral("Indique de nuevo la nueva clave, \nde ocho (8) caracteres."));
        campos->addRow(usuarioPrompt, usuario);
        campos->addRow(nombrePrompt, nombre);
        campos->addRow(clave1Prompt, clave1);
        campos->addRow(clave2Prompt, clave2);
        // The shown user and name take no focus: their prompts' keys lead to
        // the first control that does, as a prompt's key always has.
        usuarioPrompt->setBuddy(clave1);
        nombrePrompt->setBuddy(clave1);
        window.Body()->addWidget(hoja);
        window.Body()->addLayout(::Window::ButtonRow({
            window.Button(F::Aceptar, QStringLiteral("Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            window.Button(F::Cancelar, QStringLiteral("Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        window.SetDefault(F::Aceptar);
        // Set on the window alone: the manager's own cancel control stays 0, and the press is
        // handled in this class's TakeAccepted.
        window.SetCancel(F::Cancelar);
        // Holds the window at its layout's size hint, so it cannot be resized by hand but still
        // follows captions of another length.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    QWidget* ClaveEntry(int feq, CString<9>& clave) {
        return Layout::Make(Window(), Layout::SecretEntry(feq, clave, "@s8"));
    }

    Level TakeSelected(int feq) override {
        // Events are queued, so the focus may have moved on by the time this one is handled; the
        // warning is given only while the confirmation still has it.
        if (feq == F::Clave2 && Window().HasFocus(F::Clave2) && clave1_.Blank()) {
            Avisa(QStringLiteral("No ha indicado la nueva clave."));
            Select(F::Clave1);
        }
        return Level::Benign;
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::Clave1: CompruebaLongitud(); break;
        case F::Clave2: CompruebaConfirmacion(); break;
        case F::Aceptar:
            // A press whose control lost the focus to a check does not act.
            if (Window().HasFocus(F::Aceptar) && Update() && CompruebaLongitud() && CompruebaConfirmacion())
                Guarda();
            break;
        case F::Cancelar:
            SetResponse(RequestCancelled);
            End();
            break;
        default: return WindowManager::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    bool CompruebaLongitud() {
        if (clave1_.Length() >= kLongitudMinima) return true;
        Avisa(QStringLiteral("La clave debe contener mínimo (4) caracteres."));
        Select(F::Clave1);
        return false;
    }

    bool CompruebaConfirmacion() {
        // Two blanks match, so this check alone does not refuse an empty password;
        // CompruebaLongitud does.
        if (clave2_ == clave1_) return true;
        Avisa(QStringLiteral("Diferencia entre las claves.|Intentelo de nuevo."));
        clave1_ = QString();
        clave2_ = QString();
        // Without these the old text would stay on the screen, and the next Update() would bring
        // it back into the variables.
        Window().Find(F::Clave1)->Display();
        Window().Find(F::Clave2)->Display();
        Select(F::Clave1);
        return false;
    }

    void Guarda() {
        // Taken before the first change, so a failed update can put back the whole record,
        // defaults included.
        const SECUSUML leido = SEC;
        SEC.FECHACLAVE = SEC.VENCE == 1 ? Clock::Today() : 0;
        SEC.PRORROGAS = 0;
        // Must come before the next assignment; the other way round, CLAVEANT would hold the new
        // password and the previous one would be lost.
        SEC.CLAVEANT = SEC.CLAVE;
        SEC.CLAVE = clave1_;
        // Fills in a profile and type only where the record has none; values already there are
        // kept.
        if (SEC.PERFIL.Blank()) SEC.PERFIL = "Basico";
        if (SEC.TIPOPERFIL() == 0) SEC.TIPOPERFIL() = 1;
        if (Access<SECUSUML>().TryUpdate() != Level::Benign) {
            // Nothing was stored: the caller keeps the record as it was read.
            SEC = leido;
            MuestraError(QStringLiteral("actualizando usuario"));
            SetResponse(RequestCancelled);
            End();
            return;
        }
        // The globals change only once the record is stored, so after a failure they still hold
        // the earlier values. The payroll copy comes last and cannot undo the change: its failures
        // are reported, yet the window completes.
        GLO::CLAVE = clave1_;
        GLO::CODUSER = SEC.CODUSER;
        CopiaANomina();
        SetResponse(RequestCompleted);
        End();
    }

    // The payroll program keeps its own copy of the password; a user with no
    // payroll row gets none from here, nor does one whose row another user
    // shares.
    void CopiaANomina() {
        // The key field has to be in the buffer before the fetch by KEYSEC01. A missing row ends
        // the copy silently, while other errors are shown.
        SEC1.CODUSER = SEC.CODUSER;
        if (Access<ZNNOMSEC>().TryFetch(ZNNOMSEC::KEYSEC01) != Level::Benign) {
            if (ErrorCode() != FileError::RecordNotFound) MuestraError(QStringLiteral("leyendo usuario de nómina"));
            return;
        }
        // Only Propia goes on to the write; the other two outcomes tell the user why and leave the
        // payroll row as it was.
        switch (DuenoDeNomina(SEC.CODUSER.Str())) {
        case DuenoNomina::Propia: break;
        case DuenoNomina::Ajena: Avisa(AvisoNominaAjena(SEC.CODUSER.Str())); return;
        case DuenoNomina::Fallo: MuestraError(QStringLiteral("leyendo usuarios")); return;
        }
        SEC1.CLAVE = clave1_;
        if (Access<ZNNOMSEC>().TryUpdate() != Level::Benign) MuestraError(QStringLiteral("actualizando usuario de nómina"));
    }

    CString<9> clave1_;
    CString<9> clave2_;
};

}  // namespace

void CambiaClave() {
    CambiaClaveWindow window;
    window.Run();
    // Run has turned an unset response into RequestCancelled, so closing the window without
    // Aceptar or Cancelar also reports a cancel.
    GLOBALRESPONSE = window.Response();
}
