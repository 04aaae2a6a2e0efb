// "Notificaciones": the recipient's data, its subscriptions and its place at
// the notification service. Subscriptions change at once when an event is
// dropped on a list, whatever the form's own OK or Cancel does; the service
// learns of them only through "Registrar Usuario" or "Actualizar
// notificaciones". The state warnings before a call never stop it.
#include "front/config/notifications/Update_USU_NotiFy.h"

#include "common/GlobalLibrary.h"
#include "common/SuscripcionesUsuario.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "common/ui/ImageLocator.h"
#include "front/config/notifications/Imp_Notificaciones_Base.h"
#include "front/config/notifications/Imp_Notificaciones_Usuario.h"
#include "front/config/notifications/ReglasNotificacion.h"
#include "front/config/notifications/Update_Detalle_DNotify.h"
#include "front/config/notifications/Update_base_Notify.h"
#include "platform/CorvelNotificationCli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace admin {
namespace {

using namespace Update_USU_NotiFyFeq;
using namespace Layout;

const QString kAdvertencia = QStringLiteral("Mensaje de advertencia");
const QString kErrorServicio = QStringLiteral("Mensaje de error");
const QString kAlUsuario = QStringLiteral("Mensaje al Usuario");
const QString kSinSuscripciones =
    QStringLiteral("El usuario no posee suscripciones a ningún tipo de notificación.|No se puede ");

// The module tabs over the catalogue, each with the module code it shows.
struct Modulo {
    int tab;
    const char* titulo;
    const char* codigo;
};
constexpr Modulo kModulos[] = {
    {TabTablas, "Mant.Tablas", "TABLAS"}, {TabCompras, "Compras", "COMPRAS"}, {TabVentas, "Ventas", "VENTAS"},
    {TabCxc, "CxC", "CXC"},               {TabCxp, "CxP", "CXP"},             {TabBancos, "Bancos", "BANCOS"},
};

class UpdateUsuNotify final : public FormManager {
public:
    explicit UpdateUsuNotify(const Installation& instalacion) : FormManager(SECN), instalacion_(instalacion) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_USU_NotiFy"));
        Window().SetEnterMode(EnterMode::Station);
        Build();
        Catalogo();
        Suscripciones();
        OrdenDelTeclado();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetRequestTitle(InsertRecord, QStringLiteral("Agregando "));
        SetRequestTitle(ChangeRecord, QStringLiteral("Modificando"));
        SetRequestTitle(DeleteRecord, QStringLiteral("Eliminando"));
        SetRequestTitle(ViewRecord, QStringLiteral("View Record"));
        // The password never comes back through the history key.
        SetHistoryFields({NroRegistro, Usuario, Nombre, Correo, Telefono, Sms, Email, Push});
        // The recipient's two keys: a row without them is no recipient.
        Require(Usuario, QStringLiteral("No ha indicado el usuario."));
        Require(Nombre, QStringLiteral("No ha indicado el nombre del usuario."));
        SetBeforeWrite([this] {
            if (Request() == DeleteRecord) EliminaEnServicio();
        });
        SetAfterWrite([this] { return Request() == DeleteRecord ? BorraSusSuscripciones() : Level::Benign; });
        return FormManager::Init();
    }

    // --- Building.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Notificaciones"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("mail-message-new")));
        w.Body()->addWidget(DatosDelUsuario());
        w.Body()->addWidget(w.String(DetalleTexto, QStringLiteral("Detalle eventos notificaciones")));
        auto* listas = new QGridLayout;
        ListaDisponibles(listas);
        ListaDelUsuario(listas);
        listas->setRowStretch(1, 1);
        listas->setColumnStretch(0, 1);
        listas->setColumnStretch(1, 1);
        w.Body()->addLayout(listas, 1);
        w.Body()->addWidget(Make(
            w, Line({BotonImprimir(ImprimirBase, "Imprimir notificaciones base"),
                     PushButton(Actualizar, "Actualizar notificaciones", "view-refresh",
                                QStringLiteral("Permite actualizar las notificaciones a las\n"
                                               "que esta suscrito el usuario, en los casos de \n"
                                               "agregar, modificar o eliminar las mismas")),
                     Stretch(),
                     PushButton(Aceptar, "&Aceptar", "dialog-ok",
                                "Accept data and close the window"),
                     PushButton(Cancelar, "&Cancelar", "dialog-cancel",
                                "Cancel operation")})));
        w.SetDefault(Aceptar);
        w.resize(1120, 640);
    }

    // The recipient's fields, its registration at the service on their
    // right, and the channels it is notified through.
    QGroupBox* DatosDelUsuario() {
        ::Window& w = Window();
        QGroupBox* grupo = w.Group(DatosGenerales, "Datos generales");
        const Items campos = {
            Layout::Field(NroRegistro, NroRegistroPrompt, "Nro. registro Usuario:", SECN.NROREGISTRO,
                          "@n9", "Numero de registro del usuario en Dravik"),
            Layout::Field(Usuario, UsuarioPrompt, "&Usuario:", SECN.CODUSER, "@s10",
                          "Usuario"),
            Layout::Field(Nombre, NombrePrompt, "Nombre:", SECN.DESCRIP, "@s60",
                          "Descripción"),
            Secret(Clave, ClavePrompt, "&Clave:", SECN.CLAVE, "@s10",
                   "Clave"),
            Labelled(CorreoPrompt, "email:",
                     {Entry(Correo, SECN.CORREOUSU, "@s60"),
                      BotonImprimir(ImprimirUsuario, "Imprimir notificacion a las cuales esta\nsuscrito el usuario")},
                     "Correo usuario"),
            Layout::Field(Telefono, TelefonoPrompt, "Numero telefónico:", SECN.TELEFONOUSU,
                          "@s60", "Numero telefono Usuario"),
            Labelled(0, {}, {Text("Ejemplo.: +58(414)1234567", EjemploTelefono)}),
        };
        const Items servicio = {
            PushButton(Registrar, "Registrar Usuario", "list-add-user",
                       QStringLiteral("Permite registrar el usuario, dentro de sistema\n"
                                      "de notificaciones Dravik, con las \n"
                                      "notificaciones a ls cuales esta suscrito")),
            Stretch(),
        };
        Fill(w, grupo,
             {Beside({campos, servicio}),
              Labelled(MedioPrompt, "Medio usado para la notificación:",
                       {Check(Sms, "SMS", SECN.MEDIA_SMS, "A traves de SMS"),
                        Check(Email, "email", SECN.MEDIA_EMAIL,
                              "A traves de correo electronico"),
                        Check(Push, "Push", SECN.MEDIA_IPHONE, "A traves de push Iphone")})});
        return grupo;
    }

    // A button with the suite's print-preview picture.
    static Item BotonImprimir(int feq, const char* ayuda) {
        return Widget([feq, ayuda](::Window& w) {
            QPushButton* boton = w.Button(feq, QString(), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\previmp.ico")));
            w.SetTooltip(feq, QString::fromUtf8(ayuda));
            return boton;
        });
    }

    // One list's column of the grid: its title, the list, and its buttons
    // under it. The buttons of both lists share the grid's last row, and
    // each takes the row's whole height, since one with a picture stands
    // taller than one without: so all of them line up across the form.
    static void Columna(QGridLayout* listas, int columna, QWidget* titulo, QWidget* lista,
                        std::initializer_list<QWidget*> botones) {
        listas->addWidget(titulo, 0, columna);
        listas->addWidget(lista, 1, columna);
        for (QWidget* boton : botones)
            boton->setSizePolicy(boton->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        listas->addLayout(::Window::ButtonRow(botones), 2, columna);
    }

    void ListaDisponibles(QGridLayout* listas) {
        ::Window& w = Window();
        QLabel* titulo = w.String(DisponiblesTexto, QStringLiteral("Disponibles"));
        w.Sheet(Modulos);
        for (const Modulo& modulo : kModulos) w.Tab(modulo.tab, Modulos, QString::fromLatin1(modulo.titulo));
        Columna(listas, 0, titulo, w.Find(Modulos)->Widget(),
                {w.Button(InsertarBase, QStringLiteral("&Insert")), w.Button(CambiarBase, QStringLiteral("&Change")),
                 w.Button(BorrarBase, QStringLiteral("&Delete"))});
    }

    void ListaDelUsuario(QGridLayout* listas) {
        ::Window& w = Window();
        Columna(listas, 1, w.String(DelUsuarioTexto, QStringLiteral("Del usuario")), suscritos_.View(),
                {w.Button(InsertarSuscripcion, QStringLiteral("&Insert")),
                 w.Button(ModificarSuscripcion, QStringLiteral("Modificar"),
                          ImageLocator::Icon(QStringLiteral("..\\Imagenes\\modif.ico"))),
                 w.Button(BorrarSuscripcion, QStringLiteral("Borrar"),
                          ImageLocator::Icon(QStringLiteral("..\\Imagenes\\borrar.ico")))});
    }

    void Catalogo() {
        disponibles_.AddColumn(QStringLiteral("Nro"), QStringLiteral("NROSUSCRIPCION"), QStringLiteral("@n3"), 5,
                               Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter);
        disponibles_.AddColumn(QStringLiteral("Evento"), QStringLiteral("EVENTOSUSCRIPCION"), QStringLiteral("@s60"),
                               40);
        disponibles_.StretchColumn(1);
        for (const Modulo& modulo : kModulos) {
            const Filter delModulo{{QStringLiteral("TIPOMODULO"), Op::Equal, modulo.codigo}};
            disponibles_.SetTabOrder(modulo.tab, disponibles_.AddSortOrder(SECUSUBNOTIFY::KEYSECB01, delModulo));
        }
        disponibles_.UseSheet(Modulos, disponibles_.View());
        disponibles_.SetUpdateButtons(FormularioBase, InsertarBase, CambiarBase, BorrarBase);
        disponibles_.SetDragMark(QStringLiteral("Pase1"));
        disponibles_.OnDrop(QStringLiteral("Pase2"), [this] { QuitaSuscripcion(); });
    }

    void Suscripciones() {
        suscritos_.AddColumn(QStringLiteral("Nro"), QStringLiteral("NROSUSCRIPCION"), QStringLiteral("@n3"), 5,
                             Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter);
        suscritos_.AddColumn(QStringLiteral("Tipo"), QStringLiteral("TIPOMODULO"), QStringLiteral("@s10"), 10);
        suscritos_.AddColumn(QStringLiteral("Evento"), QStringLiteral("EVENTOSUSCRIPCION"), QStringLiteral("@s60"),
                             36);
        suscritos_.StretchColumn(2);
        suscritos_.AddSortOrder(SECUSUDNOTIFY::KEYSECD01, DelUsuario());
        suscritos_.SetUpdateButtons(FormularioSuscripcion, InsertarSuscripcion, ModificarSuscripcion,
                                    BorrarSuscripcion);
        suscritos_.SetDragMark(QStringLiteral("Pase2"));
        suscritos_.OnDrop(QStringLiteral("Pase1"), [this] { AgregaSuscripcion(); });
    }

    // The lists are made with the form, before its fields, so the keyboard
    // would reach them first, and the window would open on the catalogue:
    // each list goes where it stands, after its tabs or its title and
    // before its buttons.
    void OrdenDelTeclado() {
        ::Window& w = Window();
        QWidget::setTabOrder(w.Find(Modulos)->Widget(), disponibles_.View());
        QWidget::setTabOrder(disponibles_.View(), w.Find(InsertarBase)->Widget());
        QWidget::setTabOrder(w.Find(BorrarBase)->Widget(), suscritos_.View());
        QWidget::setTabOrder(suscritos_.View(), w.Find(InsertarSuscripcion)->Widget());
    }

    // The subscriptions shown are those of the code in the form now.
    static Filter DelUsuario() { return {{QStringLiteral("CODUSER"), Op::Equal, SECN.CODUSER.Clipped()}}; }

    void Open() override {
        FormManager::Open();
        suscritos_.SetFilter(1, DelUsuario());
        ::Window& w = Window();
        if (Request() != InsertRecord) {
            w.Disable(Usuario);
            w.Select(Nombre);
        }
        if (Request() != ViewRecord) return;
        // Viewing still lets the channels be ticked; nothing opens or calls out.
        for (int check : {Sms, Email, Push}) w.Enable(check);
        for (int boton : {InsertarBase, CambiarBase, BorrarBase, InsertarSuscripcion, ModificarSuscripcion,
                          BorrarSuscripcion, ImprimirUsuario, ImprimirBase, Registrar, Actualizar})
            w.Disable(boton);
    }

    // --- Events.

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case Registrar: RegistraUsuario(); return Level::Benign;
        case Actualizar: return ActualizaPerfil();
        case ImprimirUsuario: Imprime(Imp_Notificaciones_Usuario); return Level::Benign;
        case ImprimirBase: Imprime(Imp_Notificaciones_Base); return Level::Benign;
        default: break;
        }
        const Level level = FormManager::TakeAccepted(feq);
        if (feq == Usuario && level == Level::Benign) MuestraSuscripciones();
        return level;
    }

    // A form closed from its title bar saved nothing, whatever the lists say.
    Level TakeEvent() override {
        const Level level = FormManager::TakeEvent();
        if (Event() == Event::CloseWindow) SetResponse(RequestCancelled);
        return level;
    }

    void CallProcedure(int number) override {
        if (number == FormularioBase) Update_base_Notify(instalacion_);
        else if (number == FormularioSuscripcion) Update_Detalle_DNotify();
    }

    void MuestraSuscripciones() {
        suscritos_.SetFilter(1, DelUsuario());
        suscritos_.ResetFromStart();
    }

    // Both lists again, after a drop or a report.
    void Refresca() {
        disponibles_.Refresh();
        MuestraSuscripciones();
        Window().Display();
    }

    void Imprime(void (*reporte)()) {
        if (!Update()) return;
        reporte();
        Refresca();
    }

    // --- Drag and drop.

    // A catalogue event dropped on the recipient's list becomes a
    // subscription, without the catalogue's validation. A duplicate is
    // refused by the key and nothing is said.
    void AgregaSuscripcion() {
        SECUSUBNOTIFY evento;
        evento.TIPOMODULO = SECB.TIPOMODULO;
        evento.NROSUSCRIPCION = SECB.NROSUSCRIPCION;
        if (Access(evento).TryFetch(SECUSUBNOTIFY::KEYSECB01) == Level::Benign) {
            SECD = SECUSUDNOTIFY();
            SECD.CODUSER = SECN.CODUSER;
            SECD.TIPOMODULO = evento.TIPOMODULO;
            SECD.NROSUSCRIPCION = evento.NROSUSCRIPCION;
            SECD.EVENTOSUSCRIPCION = evento.EVENTOSUSCRIPCION;
            Access<SECUSUDNOTIFY>().TryInsert();
        }
        Refresca();
    }

    // A subscription dropped on the catalogue is removed at once.
    void QuitaSuscripcion() {
        SECUSUDNOTIFY suscripcion;
        suscripcion.CODUSER = SECD.CODUSER;
        suscripcion.TIPOMODULO = SECD.TIPOMODULO;
        suscripcion.NROSUSCRIPCION = SECD.NROSUSCRIPCION;
        auto file = Access(suscripcion);
        if (file.TryFetch(SECUSUDNOTIFY::KEYSECD01) == Level::Benign) file.TryDelete();
        Refresca();
    }

    // --- The notification service.

    void Avisa(Operacion operacion) {
        const QString token = DCT::TOKENDRAVIK.Clipped();
        for (const QString& aviso : AvisosServicio(PAR.ACTIVARDRAVIK, PAR.IDDRAVIK, token, operacion))
            Message(aviso, QStringLiteral("Mensaje de Error"), Icon::Question);
    }

    static void FallaServicio(const QString& texto, int codigo, const QString& despues = QString()) {
        Message(texto + QString::number(codigo) + despues, kErrorServicio, Icon::Question);
    }

    void RegistraUsuario() {
        if (!Update()) return;
        if (SECN.NROREGISTRO != 0) {
            Message(QStringLiteral("El usuario seleccionado ya se encuentra registrado."), kAdvertencia,
                    Icon::Information);
            Select(Suscritos);
            return;
        }
        Avisa(Operacion::Registro);
        SECN.NROREGISTRO = 0;
        const QString perfil = PerfilUsuario(SECN.CODUSER.Clipped());
        if (perfil.isEmpty()) {
            Message(kSinSuscripciones + QStringLiteral("registrar"), kAlUsuario, Icon::Information);
            return;
        }
        const UsuarioNotificacion usuario{SECN.CODUSER.Clipped(), SECN.CLAVE.Clipped(), SECN.CORREOUSU.Clipped(),
                                          SECN.TELEFONOUSU.Clipped(), perfil};
        long numero = 0;
        const int resultado = CorvelNotificationCli::Current().addUser(
            DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY, DCT::TOKENDRAVIK.Clipped(), usuario, &numero);
        if (resultado == 0) SECN.NROREGISTRO = static_cast<Long>(numero);
        else FallaServicio(QStringLiteral("Ocurrió un error al intentar registrar a usuario. Error: "), resultado);
        Window().Display();
    }

    Level ActualizaPerfil() {
        if (!Update()) return Level::Benign;
        if (SECN.NROREGISTRO == 0) {
            Message(QStringLiteral("El usuario seleccionado no se encuentra registrado."), kAdvertencia,
                    Icon::Information);
            Select(Suscritos);
            return Level::Benign;
        }
        Avisa(Operacion::Actualizacion);
        const QString perfil = PerfilUsuario(SECN.CODUSER.Clipped());
        if (perfil.isEmpty()) {
            Message(kSinSuscripciones + QStringLiteral("actualizar"), kAlUsuario, Icon::Information);
            return Level::Benign;
        }
        const int resultado = CorvelNotificationCli::Current().changeProfileUser(
            DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY, DCT::TOKENDRAVIK.Clipped(), SECN.NROREGISTRO, perfil);
        if (resultado != 0) {
            FallaServicio(QStringLiteral("Ocurrió un error al intentar actualizar el profile del usuario en Dravik. "
                                         "Error: "),
                          resultado,
                          QStringLiteral("|No se registraron en el servidor de notificaciones las modificaciones "
                                         "efectuadas.|Corrija el error e inténtelo de nuevo. "));
            return Level::Benign;
        }
        Message(QStringLiteral("Proceso de actualización de profile del usuario, culminado con exito."), kAdvertencia,
                Icon::Information);
        return FormManager::TakeAccepted(Aceptar);
    }

    // The service is told before the row goes; the row goes whatever it answered.
    void EliminaEnServicio() {
        Avisa(Operacion::Eliminacion);
        if (SECN.NROREGISTRO == 0) return;
        const int resultado = CorvelNotificationCli::Current().delUser(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY,
                                                                      DCT::TOKENDRAVIK.Clipped(), SECN.NROREGISTRO);
        if (resultado != 0)
            FallaServicio(QStringLiteral("Ocurrió un error al intentar eliminar el usuario en servicio de "
                                         "notificaciones. Error: "),
                          resultado);
    }

    // A recipient deleted here takes its subscriptions with it, as one
    // removed from the general parameters does: none is left to a code
    // that a new recipient could take.
    Level BorraSusSuscripciones() {
        if (BorraSuscripciones(SECN.CODUSER.Clipped()) == Level::Benign) return Level::Benign;
        Message(QStringLiteral("Error borrando las suscripciones del usuario. Error: ") + LastErrorText(),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return Level::Notify;
    }

    const Installation instalacion_;
    BrowseClass disponibles_{*this, Disponibles, SECB};
    BrowseClass suscritos_{*this, Suscritos, SECD};
};

}  // namespace

void Update_USU_NotiFy(const Installation& instalacion) { UpdateUsuNotify(instalacion).Run(); }

}  // namespace admin
