/*
 * Edits one user held in the SEC buffer, checks the fields as the user moves through them, and
 * keeps the user's copies elsewhere in step. Init registers EscribeEspejos to run after the
 * record's write, lets the form manager start, and then Prepara fills defaults and remembers the
 * user as read. The rules return an optional Reparo, which Rechaza turns into a refusal on the
 * right control. On completion the form warns about a payroll record if needed and refreshes the
 * session of a user who changed himself.
 */
#include "portal/Usuarios_Frm.h"

#include "common/BajaUsuario.h"
#include "common/UsuarioNomina.h"
#include "common/data/Errors.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "common/ui/Message.h"
#include "portal/AccesosPortal.h"
#include "portal/EspejosUsuario.h"
#include "portal/ReglasUsuario.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace portal {
namespace {

using namespace Usuarios_FrmFeq;
using namespace Layout;

// Serves as the window's title and as the title of all four requests, so adding and deleting read
// the same.
const QString kTitulo = QStringLiteral("Mantenimiento accesos");
const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");
// Report previews open at this zoom (per cent) for a new user.
constexpr Long kZoomInformes = 75;

const CaptionTable& TextosIngles() {
    static const CaptionTable tabla(QStringLiteral("User access management"),
                                    {
                                        {CodigoPrompt, QStringLiteral("User:")},
                                        {NombrePrompt, QStringLiteral("Name:")},
                                        {ClavePrompt, QStringLiteral("Password:")},
                                        {CajaAdministrativo, QStringLiteral("Has access to invoice management?")},
                                        {CajaContabilidad, QStringLiteral("Has access to financial processes?")},
                                        {CajaNomina, QStringLiteral("Has access to payroll system?")},
                                        {CajaUsuarios, QStringLiteral("Has access to users in this windows?")},
                                        {Aceptar, QStringLiteral("Accept")},
                                        {Cancelar, QStringLiteral("Cancel")},
                                    });
    return tabla;
}

// Turns the field named by a rule into this window's control number. The return after the switch
// covers a value outside the three cases.
int ControlDe(CampoUsuario campo) {
    switch (campo) {
    case CampoUsuario::Codigo: return Codigo;
    case CampoUsuario::Nombre: return Nombre;
    case CampoUsuario::Clave: return Clave;
    }
    return Codigo;
}

// Shift+Tab counts as going back, but Prepara alerts it on the first field alone; Esc and Up are
// alerted on all three.
bool EsAtras(int tecla) { return tecla == Keys::Esc || tecla == Qt::Key_Up || tecla == Keys::ShiftTab; }

class UsuariosFrmWindow final : public FormManager {
public:
    UsuariosFrmWindow() : FormManager(SEC) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Usuarios_Frm"));
        Window().SetEnterMode(EnterMode::Station);
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        // A user shown to be deleted takes no keys.
        KeyboardOnOkWhenReadOnly();
        for (int request : {InsertRecord, ChangeRecord, DeleteRecord, ViewRecord}) SetRequestTitle(request, kTitulo);
        SetHistoryFields({Codigo, Nombre, Clave, CajaAdministrativo, CajaContabilidad, CajaNomina, CajaUsuarios});
        // Registered before the form manager's Init, so that it is in place before any write. Its
        // level goes back to the form manager, which is how a refused or failed copy is made
        // known.
        SetAfterWrite([this] { return EscribeEspejos(); });
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        Prepara();
        return Level::Benign;
    }

    // Runs once the form manager's Init has succeeded. It sets values straight in the SEC buffer,
    // so it ends with Display to bring them to the bound controls.
    void Prepara() {
        if (Request() == InsertRecord) SEC.ZOMMRPTDEFAULT = kZoomInformes;
        // These two defaults fill a gap in an existing user as well as in a new one, whereas the
        // report zoom is set for a new user only.
        if (SEC.PERFIL.Blank()) SEC.PERFIL = "Basico";
        if (SEC.TIPOPERFIL() == 0) SEC.TIPOPERFIL() = 1;
        if (Request() == InsertRecord) {
            codigoEntrada_ = QString();
        } else {
            Window().Disable(Codigo);
            // Keeps the code as read. The copies are found by it, and RefrescaUsuarioActual
            // compares it with the logged-in user. For a new user it stays empty.
            codigoEntrada_ = SEC.CODUSER;
            // Taken now because the CajaUsuarios check box is bound to SEC.ACCEUSU: after an edit
            // the buffer no longer tells which right the user held.
            manteniaUsuarios_ = SEC.ACCEUSU == 1;
        }
        Window().ClearAliases();
        // Shift+Tab moves back by itself, except from the first field, where it leaves.
        for (int campo : {Codigo, Nombre, Clave})
            for (int tecla : {Keys::Esc, int(Qt::Key_Up), int(Qt::Key_Down)}) Window().Alert(tecla, campo);
        // For a change this is Nombre, since Codigo has been disabled above.
        Window().Alert(Keys::ShiftTab, PrimerCampo());
        Window().Display();
    }

    void Open() override {
        FormManager::Open();
        TextosIngles().Apply(Window());
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(kTitulo);
        w.setWindowIcon(ThemeIcon(QStringLiteral("system-users")));
        auto* campos = new QGridLayout;
        campos->setHorizontalSpacing(10);
        campos->setVerticalSpacing(8);
        // The items go in pairs, a field and then its mark, to match the 2 passed to Fill. A new
        // field needs a mark or a filler beside it.
        Fill(w, campos,
             {Layout::Field(Codigo, CodigoPrompt, "&Usuario:", SEC.CODUSER, "@s10"), Obligatorio(CodigoMarca),
              Layout::Field(Nombre, NombrePrompt, "&Nombre:", SEC.DESCRIP, "@s60"), Obligatorio(NombreMarca),
              Secret(Clave, ClavePrompt, "&Clave:", SEC.CLAVE, "@s10"), Obligatorio(ClaveMarca)},
             2);
        w.Body()->addLayout(campos);

        QTabWidget* hoja = w.Sheet(Hoja);
        // Without this the tab bar would be one more stop for the keyboard between the password
        // and the check boxes.
        hoja->tabBar()->setFocusPolicy(Qt::NoFocus);
        QGridLayout* accesos = Fill(w, w.Tab(Pestana, Hoja, QStringLiteral("&Datos del usuario")),
                                    {Check(CajaAdministrativo, "¿Acceso a sistema administrativo?", SEC.ACCQORORU),
                                     Check(CajaContabilidad, "¿Acceso a sistema contabilidad?", SEC.ACCCONTAB),
                                     Check(CajaNomina, "¿Acceso a sistema nómina?", SEC.ACCNOMORU),
                                     Check(CajaUsuarios, "¿Acceso a usuarios general? (esta ventana)", SEC.ACCEUSU),
                                     Stretch()});
        accesos->setContentsMargins(14, 12, 14, 12);
        accesos->setVerticalSpacing(8);
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(Aceptar, QStringLiteral("Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(Cancelar, QStringLiteral("Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        w.SetDefault(Aceptar);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // The mark of a required field, beside its entry.
    static Item Obligatorio(int marca) {
        // The label is made when the lambda is given its window. The number is captured by value,
        // so it stays valid after Obligatorio returns.
        return Widget([marca](::Window& w) {
            QLabel* asterisco = w.String(marca, QStringLiteral("*"));
            asterisco->setStyleSheet(QStringLiteral("color: #c0392b; font-weight: bold;"));
            asterisco->setToolTip(QStringLiteral("Dato obligatorio"));
            return asterisco;
        });
    }

    bool CodigoEditable() { return Request() == InsertRecord; }
    // An existing user's code stays as it is: the name is then the first
    // field, the one going back from leaves the form.
    int PrimerCampo() { return CodigoEditable() ? Codigo : Nombre; }

    // Callers return this level at once, so the form manager's own handling is skipped for a
    // refused field.
    Level Rechaza(const Reparo& reparo) {
        return Refuse(ControlDe(reparo.foco), reparo.texto, kAdvertencia, Icon::Information);
    }

    // Checks a field's content once it is accepted, before the form manager sees the event. The
    // name has no rule here: it is checked when the password is reached and again when saving.
    Level TakeAccepted(int feq) override {
        if (!ReadOnly()) {
            std::optional<Reparo> reparo;
            if (feq == Codigo) reparo = CodigoAceptado(SEC.CODUSER.Str(), CodigoEditable());
            else if (feq == Clave) reparo = ClaveAceptada(SEC.CLAVE.Str());
            if (reparo) return Rechaza(*reparo);
        }
        return FormManager::TakeAccepted(feq);
    }

    Level TakeSelected(int feq) override {
        // An event for a field that no longer has the focus gets no check, so the user is not
        // stopped over a field already left.
        if (ReadOnly() || !Window().HasFocus(feq)) return FormManager::TakeSelected(feq);
        std::optional<Reparo> reparo;
        // Reaching a field checks the ones before it: the name looks at the code, the password at
        // both code and name. The refusal may therefore point at an earlier control than the one
        // selected.
        if (feq == Nombre) reparo = LlegaAlNombre(SEC.CODUSER.Str(), CodigoEditable());
        else if (feq == Clave) reparo = LlegaALaClave(SEC.CODUSER.Str(), SEC.DESCRIP.Str(), CodigoEditable());
        if (reparo) return Rechaza(*reparo);
        return FormManager::TakeSelected(feq);
    }

    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey) return TomaTecla(Field(), Keycode());
        return FormManager::TakeFieldEvent();
    }

    // Down moves forward and Esc or Up back through code, name and password;
    // going back from the first field leaves the form as Cancel does.
    Level TomaTecla(int feq, int tecla) {
        // Tested before the plain moves, or Esc on the first field would only move the focus. When
        // changing a user, Up on Nombre cancels the form; when adding one, it goes back to Codigo.
        if (feq == PrimerCampo() && EsAtras(tecla)) {
            SetResponse(RequestCancelled);
            End();
        } else if (tecla == Qt::Key_Down) {
            Window().FocusNext();
        } else if (EsAtras(tecla)) {
            Window().FocusPrevious();
        }
        return Level::Benign;
    }

    Level TakeCompleted() override {
        if (!ReadOnly() && IsWriteRequest()) {
            // The last check of the name before writing. Deleting and viewing skip it.
            if (const auto reparo = NombreAlGrabar(SEC.DESCRIP.Str())) return Rechaza(*reparo);
        }
        // Cleared before the form manager writes, because EscribeEspejos can return early without
        // touching it and an older answer would then remain.
        nominaAjena_ = false;
        const Level level = FormManager::TakeCompleted();
        // Without a completed write there is nothing to warn about, and the session must keep its
        // present values.
        if (Response() != RequestCompleted) return level;
        // Shown here and not in EscribeEspejos, so that the notice waits until the write has
        // completed.
        if (nominaAjena_) Message(AvisoNominaAjena(CodigoDeEspejos()), kAdvertencia, Icon::Information);
        if (Request() == ChangeRecord) RefrescaUsuarioActual();
        return level;
    }

    bool IsWriteRequest() { return Request() == InsertRecord || Request() == ChangeRecord; }

    // A new user's code is the one typed. For other requests it is the code kept by Prepara,
    // whatever the buffer holds by now.
    QString CodigoDeEspejos() { return Request() == InsertRecord ? SEC.CODUSER.Str() : codigoEntrada_.Str(); }

    // Runs after the user's own write. It first asks whether the write is admitted, then deletes
    // or updates the copies. A refusal or Fallo gives Notify; NominaAjena still counts as success
    // and just leaves a flag for TakeCompleted.
    Level EscribeEspejos() {
        const QString codigo = CodigoDeEspejos();
        // Passes the users right as it was when the form read the record, not as the check box
        // stands now.
        if (!EscrituraUsuarioAdmitida(Request(), codigo, manteniaUsuarios_)) return Level::Notify;
        const Espejos hecho = Request() == DeleteRecord ? BorraEspejos(codigo) : ActualizaEspejos(codigo, SEC);
        if (hecho == Espejos::Fallo) {
            Message(QStringLiteral("Error grabando el usuario en nómina y contabilidad. Error: ") + LastErrorText(),
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
            return Level::Notify;
        }
        nominaAjena_ = hecho == Espejos::NominaAjena;
        return Level::Benign;
    }

    // The logged-in user who changes himself gets his new password and
    // accesses at once: the portal's tiles and start buttons read them.
    void RefrescaUsuarioActual() {
        // Letter case is ignored, so "ANA" logged in and "ana" on record are the same user.
        // Changing someone else leaves the session untouched.
        if (GLO::CODUSER.Str().compare(codigoEntrada_.Str(), Qt::CaseInsensitive) != 0) return;
        GLO::CLAVE = SEC.CLAVE;
        portal::AccesoAdministrativo = SEC.ACCQORORU;
        portal::AccesoNomina = SEC.ACCNOMORU;
        portal::AccesoContabilidad = SEC.ACCCONTAB;
        portal::AccesoUsuarios = SEC.ACCEUSU;
    }

    CString<20> codigoEntrada_;
    bool manteniaUsuarios_ = false;   // the user held the users right as the form read it
    // Carries the outcome of EscribeEspejos to TakeCompleted within one completion.
    bool nominaAjena_ = false;
};

}  // namespace

// The window lives for this call alone; the edited user stays in SEC, outside it.
void Usuarios_Frm() { UsuariosFrmWindow().Run(); }

}  // namespace portal
