#include "front/config/notifications/Imp_Notificaciones_Usuario.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/ReportManager.h"
#include "platform/ReportRunner.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>

namespace {

namespace Vista = QORREPORTES::PROCESOSFeq;

void Suscribe(const QString& usuario, const QString& modulo, long numero, const QString& evento,
              const QString& monto) {
    SECUSUDNOTIFY fila;
    fila.CODUSER = usuario;
    fila.TIPOMODULO = modulo;
    fila.NROSUSCRIPCION = static_cast<Long>(numero);
    fila.EVENTOSUSCRIPCION = evento;
    fila.MONTOAVALIDAR = Decimal::FromText(monto);
    ASSERT_EQ(Access(fila).Insert(), Level::Benign);
}

QString TextoReporte(WindowManager& window) {
    auto* vista = window.Window().findChild<QPdfView*>(QStringLiteral("VistaPdf"));
    return vista && vista->document() ? vista->document()->getAllText(0).text() : QString();
}

class ImpNotificacionesUsuarioTest : public WorkstationTest {
protected:
    ImpNotificacionesUsuarioTest() {
        Suscribe("ANA", "CXC", 12, "Factura vencida", "0");
        Suscribe("ANA", "BANCOS", 5, "Cheque devuelto", "9999999.99");
        Suscribe("ANA", "VENTAS", 8, "Venta grande", "12345678.90");
        Suscribe("LUIS", "CXC", 3, "Cobro recibido", "10");
        GLOBALRESPONSE = 0;
    }

    QString Corre(const QString& codigo) {
        SECN = SECUSUNOTIFY();
        SECN.CODUSER = codigo;   // as the form holds it, saved or not
        QString texto;
        user.When("Imp_Notificaciones_Usuario");
        user.When("PROCESOS")
            .Do([&texto](WindowManager& window) { texto = TextoReporte(window); })
            .Screenshot("Imp_Notificaciones_Usuario")
            .Press(Vista::Cerrar);
        admin::Imp_Notificaciones_Usuario();
        return texto;
    }
};

TEST_F(ImpNotificacionesUsuarioTest, PrintsOnlyThatRecipientsSubscriptionsInKeyOrder) {
    const QString texto = Corre("ana");
    EXPECT_TRUE(texto.contains("Notificaciones del usuario"));
    EXPECT_TRUE(texto.contains("ANA"));
    EXPECT_FALSE(texto.contains("Cobro recibido")) << "another recipient's subscription";
    EXPECT_LT(texto.indexOf("Cheque devuelto"), texto.indexOf("Factura vencida")) << "BANCOS before CXC";
    EXPECT_TRUE(texto.contains("9,999,999.99")) << "the widest amount the column holds";
    EXPECT_TRUE(texto.contains("############")) << "a wider one is marked, never cut";
    EXPECT_FALSE(texto.contains("345,678.90"));
    for (const char* encabezado : {"Nro.Suscripción", "Evento", "Monto"}) EXPECT_TRUE(texto.contains(encabezado));
}

TEST_F(ImpNotificacionesUsuarioTest, AZeroAmountLeavesTheCellEmpty) {
    const QString texto = Corre("ANA");
    EXPECT_TRUE(texto.contains("Factura vencida"));
    EXPECT_FALSE(texto.contains("0.00")) << texto.toStdString();
}

TEST_F(ImpNotificacionesUsuarioTest, CancelEndsTheRunWithoutAPreview) {
    for (long n = 100; n < 300; ++n) Suscribe("LUIS", "TABLAS", n, QStringLiteral("Tabla %1").arg(n), "0");
    SECN = SECUSUNOTIFY();
    SECN.CODUSER = "LUIS";
    user.When("Imp_Notificaciones_Usuario")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().Title(), "Notificaciones usuario"); })
        .Press(ReportProgressFeq::Cancelar);
    admin::Imp_Notificaciones_Usuario();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_FALSE(user.OpenedWindows().contains("PROCESOS"));
    EXPECT_EQ(SECN.CODUSER.Str(), "LUIS");
}

}  // namespace
