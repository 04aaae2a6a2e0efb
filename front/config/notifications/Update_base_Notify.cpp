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
#include "common/ui/FormManager.h"
#include "common/ui/TextWidth.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace admin {
namespace {

using namespace Update_base_NotifyFeq;

// The logged-in user is the maintainer the installation names, and exists.
bool EsMantenedor() {
    const QString mantenedor = LeeInstalacion().mantenedorNotificaciones.trimmed();
    if (mantenedor.isEmpty()) return false;
    SECUSUML usuario;
    usuario.CODUSER = GLO::CODUSER.Clipped();
    if (Access(usuario).TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return false;
    return usuario.CODUSER.Clipped().compare(mantenedor, Qt::CaseInsensitive) == 0;
}

class UpdateBaseNotify final : public FormManager {
public:
    UpdateBaseNotify() : FormManager(SECB) {
        Disallow(InsertRecord);
        Disallow(ChangeRecord);
        Disallow(DeleteRecord);
    }

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_base_Notify"));
        if (!EsMantenedor()) {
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

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Form SecUsuBNotify"));
        w.SetEnterMode(EnterMode::AlwaysTab);
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* general = w.Tab(General, Hoja, QStringLiteral("&1) General"));
        auto* grid = new QGridLayout(general);
        const auto fila = [&](int row, int prompt, const QString& texto, QWidget* campo, const QString& ayuda) {
            grid->addWidget(w.Prompt(prompt, texto), row, 0);
            grid->addWidget(campo, row, 1);
            campo->setToolTip(ayuda);
        };
        fila(0, TipoModuloPrompt, QStringLiteral("TIPOMODULO:"),
             w.Entry(TipoModulo, SECB.TIPOMODULO, QStringLiteral("@s20")),
             QStringLiteral("Modulo al que se hace referencia"));
        QLineEdit* nro = w.Entry(Nro, SECB.NROSUSCRIPCION, QStringLiteral("@n3"));
        nro->setMaximumWidth(WidthFor(*nro, 8));
        fila(1, NroPrompt, QStringLiteral("NROSUSCRIPCION:"), nro,
             QStringLiteral("Numero del la suscripcion de notificacion"));
        fila(2, EventoPrompt, QStringLiteral("EVENTOSUSCRIPCION:"),
             w.Entry(Evento, SECB.EVENTOSUSCRIPCION, QStringLiteral("@s60")),
             QStringLiteral("Evento de la Suscripción"));
        QGroupBox* opcion = w.Option(Validacion, QStringLiteral("POR MAS MENOS"), SECB.POR_MAS_MENOS);
        opcion->setToolTip(QStringLiteral("Por mas"));
        w.Radio(NoValida, Validacion, QStringLiteral("No valida"), QStringLiteral("0"));
        w.Radio(PorMas, Validacion, QStringLiteral("Por mas de"), QStringLiteral("1"));
        w.Radio(PorMenos, Validacion, QStringLiteral("Por menos de"), QStringLiteral("2"));
        grid->addWidget(opcion, 3, 1);
        QLineEdit* monto = w.Entry(Monto, SECB.MONTOAVALIDAR, QStringLiteral("@n-23.2"));
        monto->setMaximumWidth(WidthFor(*monto, 26));
        fila(4, MontoPrompt, QStringLiteral("MONTOAVALIDAR:"), monto, QStringLiteral("Monto a validar"));
        grid->setColumnMinimumWidth(1, CharactersWidth(w, 62));
        grid->setRowStretch(5, 1);
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(OkCancelHelpRow(w, Ok, Cancel, Help));
        w.SetTooltip(Ok, QStringLiteral("Accept data and close the window"));
        w.SetTooltip(Cancel, QStringLiteral("Cancel operation"));
        w.SetTooltip(Help, QStringLiteral("See Help Window"));
        w.SetDefault(Ok);
    }

    // Viewing keeps the choice of validation selectable, as the entries stay readable.
    void Open() override {
        FormManager::Open();
        for (int opcion : {Validacion, NoValida, PorMas, PorMenos}) Window().Enable(opcion);
    }
};

}  // namespace

void Update_base_Notify() { UpdateBaseNotify().Run(); }

}  // namespace admin
