// "Notificaciones por usuario". Every field may be changed, the key fields
// too: a subscription moved to another module or number is written under
// its new key. Choice and amount are stored as given, unchecked.
#include "front/config/notifications/Update_Detalle_DNotify.h"

#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormManager.h"
#include "common/ui/TextWidth.h"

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
        QWidget* detalle = w.Tab(Detalle, Hoja, QStringLiteral("Detalle de notificación por usuario"));
        QGroupBox* grupo = w.Group(Grupo, QString());
        (new QVBoxLayout(detalle))->addWidget(grupo);
        auto* grid = new QGridLayout(grupo);
        const auto fila = [&](int row, int prompt, const QString& texto, QLineEdit* campo, const QString& ayuda,
                              int ancho) {
            grid->addWidget(w.Prompt(prompt, texto), row, 0);
            grid->addWidget(campo, row, 1);
            campo->setToolTip(ayuda);
            if (ancho > 0) campo->setMaximumWidth(WidthFor(*campo, ancho));
        };
        fila(0, UsuarioPrompt, QStringLiteral("&Usuario:"), w.Entry(Usuario, SECD.CODUSER, QStringLiteral("@s10")),
             QStringLiteral("Usuario"), 16);
        fila(1, TipoPrompt, QStringLiteral("Tipo:"), w.Entry(Tipo, SECD.TIPOMODULO, QStringLiteral("@s20")),
             QStringLiteral("Modulo al que se hace referencia"), 26);
        fila(2, NroPrompt, QStringLiteral("Nro.:"), w.Entry(Nro, SECD.NROSUSCRIPCION, QStringLiteral("@n3")),
             QStringLiteral("Numero del la suscripcion de notificacion"), 8);
        fila(3, EventoPrompt, QStringLiteral("Evento:"),
             w.Entry(Evento, SECD.EVENTOSUSCRIPCION, QStringLiteral("@s60")),
             QStringLiteral("Evento de la Suscripción"), 0);
        QGroupBox* opcion = w.Option(Validacion, QStringLiteral("Validar por cantidad o monto"), SECD.POR_MAS_MENOS);
        opcion->setToolTip(QStringLiteral("Por mas"));
        w.Radio(NoValida, Validacion, QStringLiteral("No valida"), QStringLiteral("0"));
        w.Radio(PorMas, Validacion, QStringLiteral("Por mas de"), QStringLiteral("1"));
        w.Radio(PorMenos, Validacion, QStringLiteral("Por menos de"), QStringLiteral("2"));
        grid->addWidget(opcion, 4, 1);
        fila(5, MontoPrompt, QStringLiteral("Cantidad o monto:"),
             w.Entry(Monto, SECD.MONTOAVALIDAR, QStringLiteral("@n12.2b")), QStringLiteral("Monto a validar"), 16);
        grid->setColumnMinimumWidth(1, CharactersWidth(w, 62));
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
