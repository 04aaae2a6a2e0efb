// "Notificaciones por usuario". Every field may be changed, the key fields
// too: a subscription moved to another module or number is written under
// its new key. Choice and amount are stored as given, unchecked.
#include "front/config/notifications/Update_Detalle_DNotify.h"

#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace Update_Detalle_DNotifyFeq;
using namespace Layout;

class UpdateDetalleDNotify final : public FormManager {
public:
    UpdateDetalleDNotify() : FormManager(SECD) { Disallow(InsertRecord); }

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_Detalle_DNotify"));
        Window().SetEnterMode(EnterMode::Station);
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetRequestTitle(ChangeRecord, QStringLiteral("Modificando"));
        SetRequestTitle(ViewRecord, QStringLiteral("View Record"));
        SetRequestTitle(DeleteRecord, QString());
        return FormManager::Init();
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Notificaciones por usuario"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("mail-message-new")));
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* detalle = w.Tab(Detalle, Hoja, "Detalle de notificación por usuario");
        QGroupBox* grupo = w.Group(Grupo, QString());
        (new QVBoxLayout(detalle))->addWidget(grupo);
        Fill(w, grupo,
             {Layout::Field(Usuario, UsuarioPrompt, "&Usuario:", SECD.CODUSER, "@s10", "Usuario"),
              Layout::Field(Tipo, TipoPrompt, "Tipo:", SECD.TIPOMODULO, "@s20", "Modulo al que se hace referencia"),
              Layout::Field(Nro, NroPrompt, "Nro.:", SECD.NROSUSCRIPCION, "@n3",
                            "Numero del la suscripcion de notificacion"),
              Layout::Field(Evento, EventoPrompt, "Evento:", SECD.EVENTOSUSCRIPCION, "@s60", "Evento de la Suscripción"),
              Labelled(0, {},
                       {Option(Validacion, "Validar por cantidad o monto", SECD.POR_MAS_MENOS,
                               {{NoValida, "No valida", "0"}, {PorMas, "Por mas de", "1"}, {PorMenos, "Por menos de", "2"}})},
                       "Por mas"),
              Layout::Field(Monto, MontoPrompt, "Cantidad o monto:", SECD.MONTOAVALIDAR, "@n12.2b", "Monto a validar")});
        w.Body()->addWidget(hoja);
        QPushButton* aceptar = w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok")));
        w.SetTooltip(Aceptar, QStringLiteral("Accept data and close the window"));
        QPushButton* cancelar =
            w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel")));
        w.SetTooltip(Cancelar, QStringLiteral("Cancel operation"));
        w.Body()->addLayout(::Window::ButtonRow({aceptar, cancelar}));
        w.SetDefault(Aceptar);
    }

    // Viewing keeps the choice of validation selectable, as the entries stay readable.
    void Open() override {
        FormManager::Open();
        if (Request() != ViewRecord) return;
        for (int opcion : {Validacion, NoValida, PorMas, PorMenos}) Window().Enable(opcion);
    }
};

}  // namespace

void Update_Detalle_DNotify() { UpdateDetalleDNotify().Run(); }

}  // namespace admin
