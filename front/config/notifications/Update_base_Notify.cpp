// "Form SecUsuBNotify". For anyone but the catalogue maintainer named in
// Meridan.ini the form does not open and says nothing: the caller's list is
// simply shown again.
#include "front/config/notifications/Update_base_Notify.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace admin {
namespace {

using namespace Update_base_NotifyFeq;
using namespace Layout;

// The logged-in user is the maintainer the installation names, and exists.
bool EsMantenedor(const Installation& instalacion) {
    const QString mantenedor = instalacion.mantenedorNotificaciones.trimmed();
    // An installation that names no maintainer keeps the form closed to everyone; without this
    // test a blank name would go on to be compared with the user's code.
    if (mantenedor.isEmpty()) return false;
    SECUSUML usuario;
    // The code goes into the buffer first, because the fetch below looks the user up by it.
    usuario.CODUSER = GLO::CODUSER.Clipped();
    if (Access(usuario).TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return false;
    // Letter case is ignored, so a maintainer written "ana" admits the user "ANA", while "ana1"
    // does not match.
    return usuario.CODUSER.Clipped().compare(mantenedor, Qt::CaseInsensitive) == 0;
}

// Init decides whether the form may open at all; only then does Build make the controls and the
// base class take over. The entries are bound straight to the SECB buffer, so the form shows the
// record which that buffer holds.
class UpdateBaseNotify final : public FormManager {
public:
    explicit UpdateBaseNotify(const Installation& instalacion) : FormManager(SECB), instalacion_(instalacion) {
        Disallow(InsertRecord);
        Disallow(ChangeRecord);
        Disallow(DeleteRecord);
    }

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_base_Notify"));
        // The check comes before Build, so no control is made for a refused user. Both globals are
        // reset so that no request or answer of an earlier form is left for the caller to act on,
        // and Fatal ends the opening.
        if (!EsMantenedor(instalacion_)) {
            GLOBALREQUEST = NoRequest;
            GLOBALRESPONSE = 0;
            return Level::Fatal;
        }
        Build();
        SetOkControl(Ok);
        SetCancelControl(Cancel);
        SetRequestTitle(ViewRecord, QStringLiteral("View Record"));
        return FormManager::Init();
    }

    // The options of the validation choice carry their own values, apart from their control
    // numbers: PorMas is control 11 but stands for the value 1 of SECB.POR_MAS_MENOS.
    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Form SecUsuBNotify"));
        w.SetEnterMode(EnterMode::AlwaysTab);
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QTabWidget* hoja = w.Sheet(Hoja);
        Page(w, General, Hoja, "&1) General",
             {Layout::Field(TipoModulo, TipoModuloPrompt, "TIPOMODULO:", SECB.TIPOMODULO, "@s20",
                            "Modulo al que se hace referencia"),
              Layout::Field(Nro, NroPrompt, "NROSUSCRIPCION:", SECB.NROSUSCRIPCION, "@n3",
                            "Numero del la suscripcion de notificacion"),
              Layout::Field(Evento, EventoPrompt, "EVENTOSUSCRIPCION:", SECB.EVENTOSUSCRIPCION, "@s60",
                            "Evento de la Suscripción"),
              Labelled(0, {},
                       {Option(Validacion, "POR MAS MENOS", SECB.POR_MAS_MENOS,
                               {{NoValida, "No valida", "0"}, {PorMas, "Por mas de", "1"}, {PorMenos, "Por menos de", "2"}})},
                       "Por mas"),
              Layout::Field(Monto, MontoPrompt, "MONTOAVALIDAR:", SECB.MONTOAVALIDAR, "@n-23.2", "Monto a validar"),
              Stretch()});
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(OkCancelHelpRow(w, Ok, Cancel, Help));
        w.SetTooltip(Ok, QStringLiteral("Accept data and close the window"));
        w.SetTooltip(Cancel, QStringLiteral("Cancel operation"));
        w.SetTooltip(Help, QStringLiteral("See Help Window"));
        w.SetDefault(Ok);
    }

    // Viewing keeps the choice of validation selectable, as the entries stay readable.
    void Open() override {
        // The base class opens the form first, so that the enabling below has the last word over
        // the state it leaves the controls in.
        FormManager::Open();
        for (int opcion : {Validacion, NoValida, PorMas, PorMenos}) Window().Enable(opcion);
    }

    // Held by value, so the form does not depend on how long the caller's object lives.
    const Installation instalacion_;
};

}  // namespace

void Update_base_Notify(const Installation& instalacion) { UpdateBaseNotify(instalacion).Run(); }

}  // namespace admin
