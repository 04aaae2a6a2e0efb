#include "front/config/notifications/Update_USU_NotiFy.h"

#include "front/config/notifications/Update_Detalle_DNotify.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/testing/RecordingNotificationCli.h"
#include "platform/ReportRunner.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>

namespace {

namespace Forma = admin::Update_USU_NotiFyFeq;
namespace Detalle = admin::Update_Detalle_DNotifyFeq;
namespace Vista = QORREPORTES::PROCESOSFeq;

const QString kClave = QStringLiteral("S3creta");

QStringList Columna(WindowManager& window, int lista, int columna) {
    auto* view = qobject_cast<QAbstractItemView*>(window.Window().Find(lista)->Widget());
    QStringList valores;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        valores << view->model()->index(row, columna).data().toString().trimmed();
    return valores;
}

std::optional<SECUSUNOTIFY> Destinatario(const QString& codigo) {
    SECUSUNOTIFY fila;
    fila.CODUSER = codigo;
    if (Access(fila).TryFetch(SECUSUNOTIFY::KEYSECN01) != Level::Benign) return std::nullopt;
    return fila;
}

std::vector<SECUSUDNOTIFY> SuscripcionesDe(const QString& codigo) {
    SECUSUDNOTIFY desde;
    desde.CODUSER = codigo;
    auto pagina = Access(desde).ReadPage(SECUSUDNOTIFY::KEYSECD01, Direction::Forward, KeyPosition::Start(), 100,
                                         {{"CODUSER", Op::Equal, codigo}});
    return pagina ? *pagina : std::vector<SECUSUDNOTIFY>{};
}

class UpdateUsuNotifyTest : public WorkstationTest {
protected:
    UpdateUsuNotifyTest() {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        DCT::HOSTNOTIFY = "avisos.local";
        DCT::PUERTONOTIFY = 7000;
        DCT::TOKENDRAVIK = "TK-1";
        PAR = PARAMEML();
        PAR.ACTIVARDRAVIK = 1;
        PAR.IDDRAVIK = 77;
        Evento("TABLAS", 1, "Alta de productos");
        Evento("COMPRAS", 2, "Compra registrada");
        Evento("CXC", 3, "Cobro recibido");
        Evento("CXC", 12, "Factura vencida");
        Evento("BANCOS", 5, "Cheque devuelto", 1, "500.00");
        Recipiente("ANA", 0);
    }
    ~UpdateUsuNotifyTest() override {
        DCT::HOSTNOTIFY = "";
        DCT::PUERTONOTIFY = 0;
        DCT::TOKENDRAVIK = "";
    }

    static void Evento(const QString& modulo, long numero, const QString& texto, int validacion = 0,
                       const QString& monto = "0") {
        SECUSUBNOTIFY fila;
        fila.TIPOMODULO = modulo;
        fila.NROSUSCRIPCION = static_cast<Long>(numero);
        fila.EVENTOSUSCRIPCION = texto;
        fila.POR_MAS_MENOS = static_cast<Byte>(validacion);
        fila.MONTOAVALIDAR = Decimal::FromText(monto);
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    static void Recipiente(const QString& codigo, long registro) {
        SECUSUNOTIFY fila;
        fila.CODUSER = codigo;
        fila.DESCRIP = "Ana Pérez";
        fila.CLAVE = kClave;
        fila.CORREOUSU = "ana@empresa.com";
        fila.TELEFONOUSU = "+58(414)1234567";
        fila.NROREGISTRO = static_cast<Long>(registro);
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    static void Suscribe(const QString& codigo, const QString& modulo, long numero) {
        SECUSUDNOTIFY fila;
        fila.CODUSER = codigo;
        fila.TIPOMODULO = modulo;
        fila.NROSUSCRIPCION = static_cast<Long>(numero);
        SECUSUBNOTIFY evento;
        evento.TIPOMODULO = modulo;
        evento.NROSUSCRIPCION = fila.NROSUSCRIPCION;
        if (Access(evento).TryFetch(SECUSUBNOTIFY::KEYSECB01) == Level::Benign)
            fila.EVENTOSUSCRIPCION = evento.EVENTOSUSCRIPCION;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    // The caller's list has read the recipient into the buffer.
    static void Lee(const QString& codigo) {
        SECN = SECUSUNOTIFY();
        SECN.CODUSER = codigo;
        ASSERT_EQ(Access<SECUSUNOTIFY>().Fetch(SECUSUNOTIFY::KEYSECN01), Level::Benign);
    }

    void Pide(int pedido) {
        GLOBALREQUEST = pedido;
        admin::Update_USU_NotiFy(LeeInstalacion());
    }

    QStringList Textos() const {
        QStringList textos;
        for (const ShownMessage& m : messages.Messages()) textos << m.text;
        return textos;
    }

    RecordingNotificationCli servicio;
};

TEST_F(UpdateUsuNotifyTest, AddsARecipientTypedByTheUser) {
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Agregando ");
            EXPECT_TRUE(window.Window().Find(Forma::Usuario)->Enabled());
            EXPECT_EQ(window.Window().TextOf(Forma::EjemploTelefono), "Ejemplo.: +58(414)1234567");
        })
        .Type(Forma::Usuario, "luis")
        .Key(Qt::Key_Tab)
        .Type(Forma::Nombre, "Luis Gómez")
        .Type(Forma::Clave, "clave1")
        .Do([](WindowManager& window) {
            auto* clave = qobject_cast<QLineEdit*>(window.Window().Find(Forma::Clave)->Widget());
            EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
        })
        .Type(Forma::Correo, "luis@empresa.com")
        .Type(Forma::Telefono, "+58(412)5550000")
        .Press(Forma::Sms)
        .Press(Forma::Push)
        .Press(Forma::Aceptar);
    Pide(InsertRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    const auto luis = Destinatario("LUIS");
    ASSERT_TRUE(luis);
    EXPECT_EQ(luis->DESCRIP.Str(), "Luis Gómez");
    EXPECT_EQ(luis->CLAVE.Str(), "clave1");
    EXPECT_EQ(luis->CORREOUSU.Str(), "luis@empresa.com");
    EXPECT_EQ(luis->MEDIA_SMS, 1);
    EXPECT_EQ(luis->MEDIA_EMAIL, 0);
    EXPECT_EQ(luis->MEDIA_IPHONE, 1);
    EXPECT_EQ(luis->NROREGISTRO, 0);
    EXPECT_TRUE(servicio.calls.empty()) << "saving a recipient tells the service nothing";
}

// A recipient without its code or its name is refused as every form refuses
// a blank record: the user is told, the focus goes to the field to fill, the
// form stays open and nothing is added. Blanks alone are no code.
TEST_F(UpdateUsuNotifyTest, ARecipientWithoutCodeOrNameIsRefusedOnTheFieldToFill) {
    struct Case {
        const char* codigo;   // typed in "&Usuario:", reached by its letter
        const char* nombre;   // typed after Tab
        const char* aviso;
        int campo;
    };
    const Case cases[] = {
        {"", "", "No ha indicado el usuario.", Forma::Usuario},
        {"   ", "Luis Gómez", "No ha indicado el usuario.", Forma::Usuario},
        {"LUIS", "", "No ha indicado el nombre del usuario.", Forma::Nombre},
        {"LUIS", "  ", "No ha indicado el nombre del usuario.", Forma::Nombre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.codigo + "' '" + c.nombre + "'");
        messages.Clear();
        user.When("Update_USU_NotiFy")
            .Key(Qt::ALT | Qt::Key_U)
            .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Forma::Usuario)); })
            .TypeKeys(c.codigo)
            .Key(Qt::Key_Tab)
            .TypeKeys(c.nombre)
            .Press(Forma::Aceptar)
            .Do([this, c](WindowManager& window) {
                EXPECT_FALSE(window.Ending());
                ASSERT_EQ(messages.Messages().size(), 1u);
                EXPECT_EQ(messages.Messages()[0].text, QString::fromUtf8(c.aviso));
                EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
                EXPECT_TRUE(window.Window().HasFocus(c.campo));
            })
            .Press(Forma::Cancelar);
        Pide(InsertRecord);
        EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
        SECUSUNOTIFY fila;
        EXPECT_EQ(Access(fila).Records(), 1) << "only the recipient the test began with";
    }
}

TEST_F(UpdateUsuNotifyTest, EachModuleTabShowsItsOwnEventsAndTheRecipientsOwnAreListed) {
    Suscribe("ANA", "CXC", 12);
    Suscribe("ANA", "BANCOS", 5);
    Suscribe("PEDRO", "CXC", 3);
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Modificando");
            EXPECT_FALSE(window.Window().Find(Forma::Usuario)->Enabled());
            EXPECT_TRUE(window.Window().HasFocus(Forma::Nombre));
            EXPECT_EQ(Columna(window, Forma::Disponibles, 1), (QStringList{"Alta de productos"}));
            EXPECT_EQ(Columna(window, Forma::Suscritos, 1), (QStringList{"BANCOS", "CXC"}));
            EXPECT_EQ(Columna(window, Forma::Suscritos, 0), (QStringList{"5", "12"}));
        })
        .Do([](WindowManager& window) { window.Window().Select(Forma::TabCxc); })
        .Do([](WindowManager& window) {
            EXPECT_EQ(Columna(window, Forma::Disponibles, 0), (QStringList{"3", "12"}));
        })
        .Screenshot("Update_USU_NotiFy")
        .Do([](WindowManager& window) { window.Window().Select(Forma::TabVentas); })
        .Do([](WindowManager& window) { EXPECT_TRUE(Columna(window, Forma::Disponibles, 0).isEmpty()); })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

// The buttons under the catalogue and under the recipient's list stand on
// one row across the form, whether or not they carry a picture.
TEST_F(UpdateUsuNotifyTest, TheButtonsUnderBothListsStandOnOneRow) {
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) {
            const auto edges = [&window](int feq) {
                const QWidget* boton = window.Window().Find(feq)->Widget();
                const QRect rect(boton->mapTo(boton->window(), QPoint(0, 0)), boton->size());
                return std::pair(rect.top(), rect.bottom());
            };
            const auto row = edges(Forma::InsertarBase);
            for (int boton : {Forma::CambiarBase, Forma::BorrarBase, Forma::InsertarSuscripcion,
                              Forma::ModificarSuscripcion, Forma::BorrarSuscripcion})
                EXPECT_EQ(edges(boton), row) << "button " << boton;
        })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(UpdateUsuNotifyTest, DraggingAnEventAddsItUnvalidatedAndDraggingItBackRemovesItAtOnce) {
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) { window.Window().Select(Forma::TabBancos); })
        .Drag(Forma::Disponibles, 0, Forma::Suscritos)
        .Do([](WindowManager& window) { EXPECT_EQ(Columna(window, Forma::Suscritos, 2), (QStringList{"Cheque devuelto"})); })
        .Drag(Forma::Disponibles, 0, Forma::Suscritos)
        .Do([this](WindowManager&) {
            EXPECT_EQ(SuscripcionesDe("ANA").size(), 1u) << "the second drop of the same event adds nothing";
            EXPECT_TRUE(messages.Messages().empty()) << "and says nothing";
        })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    auto suscritas = SuscripcionesDe("ANA");
    ASSERT_EQ(suscritas.size(), 1u) << "Cancelar does not undo a drop";
    EXPECT_EQ(suscritas[0].TIPOMODULO.Str(), "BANCOS");
    EXPECT_EQ(suscritas[0].NROSUSCRIPCION, 5);
    EXPECT_EQ(suscritas[0].EVENTOSUSCRIPCION.Str(), "Cheque devuelto");
    EXPECT_EQ(suscritas[0].POR_MAS_MENOS, 0) << "the catalogue's validation is not copied";
    EXPECT_TRUE(suscritas[0].MONTOAVALIDAR.Value().IsZero());

    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Drag(Forma::Suscritos, 0, Forma::Disponibles)
        .Do([](WindowManager& window) { EXPECT_TRUE(Columna(window, Forma::Suscritos, 0).isEmpty()); })
        .Press(Forma::Cancelar);
    Pide(ViewRecord);
    EXPECT_TRUE(SuscripcionesDe("ANA").empty()) << "drops work in a view too";
}

TEST_F(UpdateUsuNotifyTest, RegistersWithTheProfileInModuleOrderAndKeepsTheNumberOnSave) {
    Suscribe("ANA", "CXC", 3);
    Suscribe("ANA", "CXC", 12);
    Suscribe("ANA", "BANCOS", 5);
    servicio.registro = 4242;
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Press(Forma::Registrar)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::NroRegistro).trimmed(), "4,242"); })
        .Press(Forma::Aceptar);
    Pide(ChangeRecord);
    ASSERT_EQ(servicio.calls.size(), 1u);
    EXPECT_EQ(servicio.calls[0], (QStringList{"addUser", "avisos.local", "7000", RecordingNotificationCli::Oculto, "ANA",
                                              RecordingNotificationCli::Oculto, "ana@empresa.com", "+58(414)1234567",
                                              "5|3|12"}));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, 4242);
}

TEST_F(UpdateUsuNotifyTest, RegistrationWarnsOfTheServicesStateAndStillCalls) {
    Suscribe("ANA", "CXC", 3);
    PAR.ACTIVARDRAVIK = 0;
    PAR.IDDRAVIK = 0;
    DCT::TOKENDRAVIK = "0";
    Lee("ANA");
    user.When("Update_USU_NotiFy").Press(Forma::Registrar).Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(Textos(), (QStringList{"Dravik no activado", "Dravik no registrado", "Dravik sin incio de sesión"}));
    for (const ShownMessage& m : messages.Messages()) {
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Question);
    }
    ASSERT_EQ(servicio.calls.size(), 1u);
    EXPECT_EQ(servicio.calls[0][0], "addUser");
    EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, 0) << "a registration cancelled loses its number";
}

TEST_F(UpdateUsuNotifyTest, AFailedRegistrationLeavesTheRecipientUnregistered) {
    Suscribe("ANA", "CXC", 3);
    servicio.result = 17;
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Press(Forma::Registrar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Forma::NroRegistro).trimmed(), "0");
            EXPECT_FALSE(window.Ending());
        })
        .Press(Forma::Aceptar);
    Pide(ChangeRecord);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Ocurrió un error al intentar registrar a usuario. Error: 17");
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de error");
    EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, 0);
}

TEST_F(UpdateUsuNotifyTest, ARecipientWithoutSubscriptionsIsNeitherRegisteredNorUpdated) {
    Lee("ANA");
    user.When("Update_USU_NotiFy").Press(Forma::Registrar).Type(Forma::NroRegistro, "31").Press(Forma::Actualizar)
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(Textos(), (QStringList{
                            "El usuario no posee suscripciones a ningún tipo de notificación.|No se puede registrar",
                            "El usuario no posee suscripciones a ningún tipo de notificación.|No se puede actualizar"}));
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje al Usuario");
    EXPECT_TRUE(servicio.calls.empty());
}

TEST_F(UpdateUsuNotifyTest, ARegisteredRecipientIsNotRegisteredAgainAndAnUnregisteredOneIsNotUpdated) {
    Suscribe("ANA", "CXC", 3);
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Press(Forma::Actualizar)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Forma::Suscritos)); })
        .Type(Forma::NroRegistro, "31")
        .Press(Forma::Registrar)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::NroRegistro).trimmed(), "31"); })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(Textos(), (QStringList{"El usuario seleccionado no se encuentra registrado.",
                                     "El usuario seleccionado ya se encuentra registrado."}));
    EXPECT_EQ(messages.Messages()[1].caption, "Mensaje de advertencia");
    EXPECT_EQ(messages.Messages()[1].icon, Icon::Information);
    EXPECT_TRUE(servicio.calls.empty());
}

TEST_F(UpdateUsuNotifyTest, AnUpdatedProfileClosesTheFormAsASave) {
    Suscribe("ANA", "VENTAS", 9);
    Suscribe("ANA", "COMPRAS", 2);
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Type(Forma::NroRegistro, "31")   // registration numbers stay editable
        .Type(Forma::Correo, "ana.perez@empresa.com")
        .Press(Forma::Actualizar);
    Pide(ChangeRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    ASSERT_EQ(servicio.calls.size(), 1u);
    EXPECT_EQ(servicio.calls[0], (QStringList{"changeProfileUser", "avisos.local", "7000",
                                              RecordingNotificationCli::Oculto, "31", "2|9"}));
    EXPECT_EQ(Textos(), (QStringList{"Proceso de actualización de profile del usuario, culminado con exito."}));
    EXPECT_EQ(Destinatario("ANA")->CORREOUSU.Str(), "ana.perez@empresa.com");
    EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, 31);
}

TEST_F(UpdateUsuNotifyTest, AFailedProfileUpdateKeepsTheFormOpen) {
    Suscribe("ANA", "CXC", 3);
    DCT::TOKENDRAVIK = "";
    servicio.result = 5;
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Type(Forma::NroRegistro, "31")
        .Press(Forma::Actualizar)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(Textos(),
              (QStringList{"Dravik sin inicio de sesión",
                           "Ocurrió un error al intentar actualizar el profile del usuario en Dravik. Error: 5"
                           "|No se registraron en el servidor de notificaciones las modificaciones efectuadas."
                           "|Corrija el error e inténtelo de nuevo. "}));
    EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, 0);
}

// Deleting a recipient: the warnings, the service when the recipient is
// registered there, and the local rows whatever the service answers.
struct Eliminacion {
    const char* token;
    long registro;
    int respuesta;
    QStringList mensajes;
    bool llamaServicio;
};

class UpdateUsuNotifyBorrado : public UpdateUsuNotifyTest, public ::testing::WithParamInterface<Eliminacion> {};

TEST_P(UpdateUsuNotifyBorrado, RemovesTheRecipientAndItsSubscriptions) {
    const Eliminacion& caso = GetParam();
    DCT::TOKENDRAVIK = caso.token;
    servicio.result = caso.respuesta;
    Recipiente("LUIS", caso.registro);
    Suscribe("LUIS", "CXC", 3);
    Suscribe("LUIS", "BANCOS", 5);
    Suscribe("ANA", "CXC", 3);
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    Lee("LUIS");
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().Title(), "Eliminando"); })
        .Press(Forma::Aceptar);
    Pide(DeleteRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    QStringList mensajes = Textos();
    mensajes.removeAll("¿Está seguro de que desea borrar este registro?");
    EXPECT_EQ(mensajes, caso.mensajes);
    if (caso.llamaServicio) {
        ASSERT_EQ(servicio.calls.size(), 1u);
        EXPECT_EQ(servicio.calls[0], (QStringList{"delUser", "avisos.local", "7000",
                                                  QString(caso.token).trimmed().isEmpty() ? ""
                                                                                          : RecordingNotificationCli::Oculto,
                                                  QString::number(caso.registro)}));
    } else {
        EXPECT_TRUE(servicio.calls.empty());
    }
    EXPECT_FALSE(Destinatario("LUIS"));
    EXPECT_TRUE(SuscripcionesDe("LUIS").empty());
    EXPECT_EQ(SuscripcionesDe("ANA").size(), 1u);
}

const QString kFallaBorrado =
    QStringLiteral("Ocurrió un error al intentar eliminar el usuario en servicio de notificaciones. Error: ");

INSTANTIATE_TEST_SUITE_P(
    Casos, UpdateUsuNotifyBorrado,
    ::testing::Values(Eliminacion{"TK-1", 0, 0, {}, false},
                      Eliminacion{"TK-1", 44, 0, {}, true},
                      Eliminacion{"TK-1", 44, 9, {kFallaBorrado + "9"}, true},
                      Eliminacion{"", 44, 0, {"Dravik sin incio de sesión"}, true},
                      Eliminacion{"0", 44, 3, {"Dravik sin incio de sesión", kFallaBorrado + "3"}, true},
                      Eliminacion{"0", 0, 0, {"Dravik sin incio de sesión"}, false}));

TEST_F(UpdateUsuNotifyTest, ADeleteAnsweredNoKeepsEverythingAndTellsTheServiceNothing) {
    Recipiente("LUIS", 44);
    Suscribe("LUIS", "CXC", 3);
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    Lee("LUIS");
    user.When("Update_USU_NotiFy").Press(Forma::Aceptar).Press(Forma::Cancelar);
    Pide(DeleteRecord);
    EXPECT_TRUE(servicio.calls.empty());
    EXPECT_TRUE(Destinatario("LUIS"));
    EXPECT_EQ(SuscripcionesDe("LUIS").size(), 1u);
}

TEST_F(UpdateUsuNotifyTest, AViewLetsOnlyTheChannelsBeTicked) {
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "View Record");
            for (int feq : {Forma::NroRegistro, Forma::Nombre, Forma::Clave, Forma::Correo, Forma::Telefono})
                EXPECT_TRUE(qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget())->isReadOnly()) << feq;
            for (int feq : {Forma::Sms, Forma::Email, Forma::Push})
                EXPECT_TRUE(window.Window().Find(feq)->Enabled()) << feq;
            for (int feq : {Forma::InsertarBase, Forma::CambiarBase, Forma::BorrarBase, Forma::InsertarSuscripcion,
                            Forma::ModificarSuscripcion, Forma::BorrarSuscripcion, Forma::ImprimirUsuario,
                            Forma::ImprimirBase, Forma::Registrar, Forma::Actualizar})
                EXPECT_FALSE(window.Window().Find(feq)->Enabled()) << feq;
        })
        .Press(Forma::Email)
        .Press(Forma::Aceptar);
    Pide(ViewRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(Destinatario("ANA")->MEDIA_EMAIL, 0);
}

// An address longer than its entry shows from its first character, as it
// was typed, in the fields the focus has not reached.
TEST_F(UpdateUsuNotifyTest, ALongAddressShowsItsBeginning) {
    const QString correo = QStringLiteral("maximiliano.montemayor.wmmw@mmmwwwmmmwww.mmmwwwmmm.com.ve");
    const QString telefono = QStringLiteral("+58(414)1234567 / +58(212)7654321 / +58(416)9990000 ext 4455");
    SECUSUNOTIFY fila;
    fila.CODUSER = "ANA";
    ASSERT_EQ(Access(fila).Fetch(SECUSUNOTIFY::KEYSECN01), Level::Benign);
    fila.CORREOUSU = correo;
    fila.TELEFONOUSU = telefono;
    ASSERT_EQ(Access(fila).Update(), Level::Benign);
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Do([&](WindowManager& window) {
            for (const auto& [feq, texto] : {std::pair{Forma::Correo, correo}, std::pair{Forma::Telefono, telefono}}) {
                auto* entrada = qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget());
                ASSERT_EQ(entrada->text(), texto);
                ASSERT_LT(entrada->fontMetrics().horizontalAdvance(texto), 2 * entrada->width()) << "the text is long";
                ASSERT_GT(entrada->fontMetrics().horizontalAdvance(texto), entrada->width()) << "beyond the entry";
                EXPECT_EQ(entrada->cursorPositionAt(QPoint(0, entrada->height() / 2)), 0) << texto.toStdString();
            }
        })
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
}

// The service gives numbers wider than the registration entry shows: the
// entry shows it cannot, and the form still saves the recipient with its
// number as the service gave it, also after the keyboard passed through it.
TEST_F(UpdateUsuNotifyTest, ANumberWiderThanItsEntryIsKeptOnSave) {
    for (const Long numero : {Long(123456789), Long(2147483647)}) {
        SECUSUNOTIFY fila;
        fila.CODUSER = "ANA";
        ASSERT_EQ(Access(fila).Fetch(SECUSUNOTIFY::KEYSECN01), Level::Benign);
        fila.NROREGISTRO = numero;
        ASSERT_EQ(Access(fila).Update(), Level::Benign);
        Lee("ANA");
        messages.Clear();
        user.When("Update_USU_NotiFy")
            .Type(Forma::Nombre, "Ana María")
            .Key(Qt::SHIFT | Qt::Key_Tab)
            .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Forma::NroRegistro)); })
            .Key(Qt::Key_Tab)
            .Press(Forma::Aceptar);
        Pide(ChangeRecord);
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted) << numero;
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join("/").toStdString();
        EXPECT_EQ(Destinatario("ANA")->DESCRIP.Str(), "Ana María") << numero;
        EXPECT_EQ(Destinatario("ANA")->NROREGISTRO, numero);
    }
}

// The form opens on its first field, and the keyboard meets each list where
// it stands: after the catalogue's tabs, and after the catalogue's buttons.
TEST_F(UpdateUsuNotifyTest, OpensOnItsFirstFieldAndTheKeyboardMeetsTheListsInPlace) {
    auto enfoca = [](int feq) {
        return [feq](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(feq)) << feq; };
    };
    user.When("Update_USU_NotiFy")
        .WaitActive()
        .Do(enfoca(Forma::NroRegistro))
        .Key(Qt::Key_Tab)
        .Do(enfoca(Forma::Usuario))
        .Click(Forma::Push)
        .Key(Qt::Key_Tab)
        .Key(Qt::Key_Tab)
        .Do(enfoca(Forma::Disponibles))
        .Key(Qt::Key_Tab)
        .Do(enfoca(Forma::InsertarBase))
        .Key(Qt::Key_Tab)
        .Key(Qt::Key_Tab)
        .Key(Qt::Key_Tab)
        .Do(enfoca(Forma::Suscritos))
        .Key(Qt::Key_Tab)
        .Do(enfoca(Forma::InsertarSuscripcion))
        .Press(Forma::Cancelar);
    Pide(InsertRecord);
}

TEST_F(UpdateUsuNotifyTest, TheHistoryKeyNeverBringsBackAPassword) {
    user.When("Update_USU_NotiFy")
        .Type(Forma::Usuario, "LUIS")
        .Type(Forma::Nombre, "Luis")
        .Type(Forma::Clave, "clave1")
        .Press(Forma::Aceptar);
    Pide(InsertRecord);
    user.When("Update_USU_NotiFy")
        .Focus(Forma::Nombre)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Nombre), "Luis"); })
        .Focus(Forma::Clave)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Clave), ""); })
        .Press(Forma::Cancelar);
    Pide(InsertRecord);
}

TEST_F(UpdateUsuNotifyTest, TheReportOfARecipientBeingTypedUsesTheCodeOnScreen) {
    Suscribe("ANA", "BANCOS", 5);
    Suscribe("PEDRO", "CXC", 3);
    QString texto;
    user.When("Update_USU_NotiFy")
        .Type(Forma::Usuario, "ana")
        .Press(Forma::ImprimirUsuario)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Usuario), "ana"); })
        .Press(Forma::Cancelar);
    user.When("Imp_Notificaciones_Usuario");
    user.When("PROCESOS")
        .Do([&texto](WindowManager& window) {
            auto* vista = window.Window().findChild<QPdfView*>(QStringLiteral("VistaPdf"));
            ASSERT_TRUE(vista && vista->document());
            texto = vista->document()->getAllText(0).text();
        })
        .Press(Vista::Cerrar);
    Pide(InsertRecord);
    EXPECT_TRUE(texto.contains("Cheque devuelto"));
    EXPECT_FALSE(texto.contains("Cobro recibido"));
    SECUSUNOTIFY cuenta;
    EXPECT_EQ(Access(cuenta).Records(), 1) << "printing saves nothing";
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(UpdateUsuNotifyTest, TheSubscriptionsListOpensItsFormAndTheCatalogueRefusesAnInsert) {
    Suscribe("ANA", "CXC", 3);
    Lee("ANA");
    user.When("Update_USU_NotiFy")
        .Press(Forma::InsertarSuscripcion)
        .Press(Forma::ModificarSuscripcion)
        .Press(Forma::Cancelar);
    user.When("Update_Detalle_DNotify")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Detalle::Usuario), "ANA"); })
        .Press(Detalle::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(Textos(), (QStringList{"Este procedimiento no permite agregar registros."}));
    EXPECT_EQ(SuscripcionesDe("ANA").size(), 1u);
}

}  // namespace
