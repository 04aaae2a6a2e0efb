// Every window of Quillon as a person meets it on a desktop: it opens as the
// active window, takes what is typed into it, and closes by its own button
// and by Esc (the map viewer's own test opens it from the main frame). On
// the real display (scripts/test runs these on Xvfb with a
// window manager) the keys and clicks go through the desktop's path, so a
// window opened behind another or blocked by it fails here.
#include "common/GlobalLibrary.h"
#include "common/date/Date.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/CallerOnTheDesktop.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Message.h"
#include "common/ui/SelectorCodigos.h"
#include "common/ui/WindowManager.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "front/config/station/FacturaElectronicaConfig.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/station/SeleccInventario_POS.h"
#include "front/config/station/UpdateParaEstacion_POS.h"
#include "front/config/notifications/Update_Detalle_DNotify.h"
#include "front/config/notifications/Update_USU_NotiFy.h"
#include "front/config/notifications/Update_base_Notify.h"
#include "front/specialops/IndiqueFechasExcel.h"
#include "front/startup/Login.h"
#include "front/config/catalogues/CambioMoneda.h"
#include "front/config/company/ConceptosRet_brw.h"
#include "front/config/company/Conceptosret_Frm.h"
#include "front/config/catalogues/MantenimientoRegion.h"
#include "front/config/catalogues/Regiones_Geograficas_Brw.h"
#include "front/config/catalogues/TipTran_Brw.h"
#include "front/config/station/TiposImpresora_Brw.h"
#include "front/config/station/TiposImpresora_Frm.h"
#include "front/config/catalogues/TiposMoneda.h"
#include "front/config/station/UpdateParaEstacion.h"
#include "front/config/company/UpdateParameML.h"
#include "front/config/catalogues/UpdateTiposMoneda.h"
#include "front/config/company/Update_Form_RD.h"
#include "front/config/users/Usuarios.h"
#include "front/config/users/Usuarios_Frm.h"
#include "front/menu/CambioFecha.h"
#include "front/specialops/Excel_Inventario_Win.h"
#include "front/specialops/Reconversion_WIN.h"
#include "front/specialops/VentanaIndiqueFechas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>


namespace {

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

// A subscription of a user to an event, in the buffer as its list leaves it.
void ASubscription() {
    SECD = SECUSUDNOTIFY();
    SECD.CODUSER = "ADMIN";
    SECD.TIPOMODULO = "CXC";
    SECD.NROSUSCRIPCION = 3;
    SECD.EVENTOSUSCRIPCION = "Cobro recibido";
    EXPECT_EQ(Access<SECUSUDNOTIFY>().Insert(), Level::Benign);
}

// An event of the catalogue, seen by the station's notifications maintainer.
void AnEventForItsMaintainer() {
    EXPECT_TRUE(IniFile(QStringLiteral("Meridan.ini"))
                    .Write(QStringLiteral("Instalacion"), QStringLiteral("MantenedorNotificaciones"),
                           QStringLiteral("ADMIN")));
    SECB = SECUSUBNOTIFY();
    SECB.TIPOMODULO = "BANCOS";
    SECB.NROSUSCRIPCION = 5;
    SECB.EVENTOSUSCRIPCION = "Cheque devuelto";
    EXPECT_EQ(Access<SECUSUBNOTIFY>().Insert(), Level::Benign);
}

// The station invoices electronically: the window shows its settings.
void ElectronicInvoicingOn() {
    EXPECT_TRUE(IniFile(QStringLiteral("Meridan.ini"))
                    .Write(QStringLiteral("Factura Electronica"), QStringLiteral("Activa"), QStringLiteral("1")));
}

// The login reads the company's fiscal settings before it opens.
void AFiscalSetting() {
    CFI = CONFIGFISCAL();
    CFI.CODIGO = "1";
    EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
}

namespace Selector = SelectorCodigosFeq;

const DesktopCase kCases[] = {
    {"CambioFecha", [] { admin::CambioFecha(); }, admin::CambioFechaFeq::Fecha, "01/02/2024",
     admin::CambioFechaFeq::Cancelar},
    {"TiposImpresora_Brw", [] { Request(0); admin::TiposImpresora_Brw(); }, 0, "", admin::TiposImpresora_BrwFeq::Cerrar},
    {"TiposImpresora_Frm", [] { Request(InsertRecord); admin::TiposImpresora_Frm(); },
     admin::TiposImpresora_FrmFeq::Fabricante, "Epson", admin::TiposImpresora_FrmFeq::Cancel},
    {"TiposMoneda", [] { Request(0); admin::TiposMoneda(); }, admin::TiposMonedaFeq::Buscar, "USD",
     admin::TiposMonedaFeq::Salir},
    {"CambioMoneda", [] { Request(SelectRecord); admin::CambioMoneda(); }, admin::CambioMonedaFeq::Buscar, "EUR",
     admin::CambioMonedaFeq::Salir},
    {"UpdateTiposMoneda", [] { Request(InsertRecord); admin::UpdateTiposMoneda(); }, admin::UpdateTiposMonedaFeq::Signo,
     "COP", admin::UpdateTiposMonedaFeq::Cancelar},
    {"ConceptosRet_brw", [] { Request(0); admin::ConceptosRet_brw(); }, admin::ConceptosRet_brwFeq::Buscar, "01",
     admin::ConceptosRet_brwFeq::Salir},
    {"Conceptosret_Frm", [] { Request(InsertRecord); admin::Conceptosret_Frm(); }, admin::Conceptosret_FrmFeq::Nombre,
     "Honorarios", admin::Conceptosret_FrmFeq::Cancelar},
    {"TipTran_Brw", [] { Request(0); admin::TipTran_Brw(); }, admin::TipTran_BrwFeq::Buscar, "FAC",
     admin::TipTran_BrwFeq::Salir},
    {"Regiones_Geograficas_Brw", [] { Request(0); admin::Regiones_Geograficas_Brw(); }, 0, "",
     admin::Regiones_Geograficas_BrwFeq::Cerrar},
    {"Update_Regiones1", [] { Request(InsertRecord); admin::MantenimientoRegion(1); },
     admin::MantenimientoRegionFeq::Nombre, "Zulia", admin::MantenimientoRegionFeq::Cancelar},
    {"Usuarios", [] { Request(0); admin::Usuarios(); }, admin::UsuariosFeq::Buscar, "Ana", admin::UsuariosFeq::Salir},
    {"Usuarios_Frm", [] { Request(InsertRecord); admin::Usuarios_Frm(); }, admin::Usuarios_FrmFeq::CODUSER,
     "ANAR01", admin::Usuarios_FrmFeq::Cancelar},
    {"Update_Form_RD", [] { Request(InsertRecord); admin::Update_Form_RD(); }, admin::Update_Form_RDFeq::Entrada(0, admin::Update_Form_RDFeq::PrefijoFactura), "FC-", admin::Update_Form_RDFeq::Cancelar},
    {"UpdateParaEstacion", [] { Request(0); admin::UpdateParaEstacion(LeeInstalacion()); }, admin::UpdateParaEstacionFeq::Sucursal,
     "007", admin::UpdateParaEstacionFeq::Cancelar},
    {"UpdateParameML", [] { Request(0); admin::UpdateParameML(LeeInstalacion()); }, admin::UpdateParameMLFeq::Direcc1, "Av Urdaneta",
     admin::UpdateParameMLFeq::Cancelar},
    {"PideFechadesdeHasta",
     [] { admin::VentanaIndiqueFechas({QStringLiteral("PideFechadesdeHasta"), QStringLiteral("Desde:"),
                                       QStringLiteral("Hasta:"), QString(), true}); },
     admin::VentanaIndiqueFechasFeq::FechaDesde, "01/03/2024", admin::VentanaIndiqueFechasFeq::Cancelar},
    {"Excel_Inventario_Win", [] { admin::Excel_Inventario_Win(); }, 0, "", admin::Excel_Inventario_WinFeq::Cancelar},
    {"Reconversion_WIN", [] { admin::Reconversion_WIN(); }, 0, "", admin::Reconversion_WINFeq::Cancelar},
    {"Pideususario_copia", [] { admin::Pideususario_copia(); }, admin::Pideususario_copiaFeq::NuevoUsuario, "ANAR02",
     admin::Pideususario_copiaFeq::Salir},
    {"FacturaElectronicaConfig", [] { ElectronicInvoicingOn(); admin::FacturaElectronicaConfig(); },
     admin::FacturaElectronicaConfigFeq::Token, "TK-1", admin::FacturaElectronicaConfigFeq::Cancelar},
    {"SeleccInventario_POS", [] { Request(SelectRecord); admin::SeleccInventario_POS(); },
     admin::SeleccInventario_POSFeq::Buscar, "A001", admin::SeleccInventario_POSFeq::Salir},
    {"UpdateParaEstacion_POS", [] { Request(0); admin::UpdateParaEstacion_POS(); }, 0, "",
     admin::UpdateParaEstacion_POSFeq::Cancelar},
    {"Update_Detalle_DNotify", [] { ASubscription(); Request(ChangeRecord); admin::Update_Detalle_DNotify(); },
     admin::Update_Detalle_DNotifyFeq::Tipo, "BANCOS", admin::Update_Detalle_DNotifyFeq::Cancelar},
    {"Update_USU_NotiFy", [] { Request(InsertRecord); admin::Update_USU_NotiFy(LeeInstalacion()); },
     admin::Update_USU_NotiFyFeq::Usuario, "LUIS", admin::Update_USU_NotiFyFeq::Cancelar},
    {"Update_base_Notify", [] { AnEventForItsMaintainer(); Request(ViewRecord); admin::Update_base_Notify(LeeInstalacion()); }, 0, "",
     admin::Update_base_NotifyFeq::Cancel},
    {"IndiqueFechasExcel",
     [] { admin::IndiqueFechasExcel(QStringLiteral("IndiqueFechasExcel"), [](MSEXCELCLASS&) {}); },
     admin::IndiqueFechasExcelFeq::FechaDesde, "01/03/2024", admin::IndiqueFechasExcelFeq::Cancelar},
    {"SELECDEPARTAMENTOS", [] { DEP = DEPARTML(); Request(SelectRecord); SELECDEPARTAMENTOS(); }, Selector::Buscar,
     "05", Selector::Cerrar},
    {"SELECGRUPOS", [] { GRU = GRUPOS(); Request(SelectRecord); SELECGRUPOS(); }, Selector::Buscar, "Bebidas",
     Selector::Cerrar},
    {"SELECLINEAS", [] { LIN = LINEAS(); Request(SelectRecord); SELECLINEAS(); }, Selector::Buscar, "Enlatados",
     Selector::Cerrar},
    // A known user's code and Enter: on the password, the login offers the
    // button for a forgotten one.
    {"Login", [] { AFiscalSetting(); admin::Login(); }, admin::LoginFeq::Usuario, "ADMIN\n",
     admin::LoginFeq::Cancelar},
};

class QuillonDesktop : public WorkstationTest {
protected:
    QuillonDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        // Logged in, as the windows find the program: the user and the
        // process date the login sets.
        GLO::CODUSER = "ADMIN";
        DCT::FECHAPROCESO = Clock::Today();
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

class WindowsOnTheDesktop : public QuillonDesktop, public ::testing::WithParamInterface<std::tuple<DesktopCase, Way>> {};

TEST_P(WindowsOnTheDesktop, OpensActiveTakesTypedKeysAndCloses) {
    const auto& [c, way] = GetParam();
    OpenTypeAndClose(user, c, way, QStringLiteral("quillon"));
}

INSTANTIATE_TEST_SUITE_P(Quillon, WindowsOnTheDesktop,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Way::Button, Way::Esc)),
                         [](const auto& info) {
                             return DesktopCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// Every window stays with the window that opened it: a click on the caller
// leaves it above and active, as the desktop keeps a window above its owner.
class WindowsOverTheirCallerOnTheDesktop : public QuillonDesktop, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(WindowsOverTheirCallerOnTheDesktop, StayAboveTheCallerWhenItIsClicked) {
    OpenOverACallerAndClickIt(user, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Quillon, WindowsOverTheirCallerOnTheDesktop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

// A form opened from its list as a person opens it: above the list and
// centred over it, with the focus on its first field; Esc closes the form,
// the list has the keyboard again, and Esc closes the list.
class FormOverItsListOnTheDesktop : public QuillonDesktop {};

TEST_F(FormOverItsListOnTheDesktop, ThePrinterTypeFormOpensCentredOverItsListAndEscClosesEach) {
    namespace Lista = admin::TiposImpresora_BrwFeq;
    namespace Forma = admin::TiposImpresora_FrmFeq;
    user.When("TiposImpresora_Brw").WaitActive().Click(Lista::Agregar).WaitActive().Key(Qt::Key_Escape);
    user.When("TiposImpresora_Frm")
        .WaitActive()
        .Do([](WindowManager& w) {
            EXPECT_TRUE(w.Window().HasFocus(Forma::Fabricante)) << "the focus starts on the first field";
            const QWidget* list = w.Window().parentWidget();
            ASSERT_NE(list, nullptr) << "the form belongs to the list that opened it";
            const QPoint offset = w.Window().frameGeometry().center() - list->frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 40) << "centred over the list";
        })
        .TypeKeys("Epson")
        .ScreenPicture(QStringLiteral("escritorio_TiposImpresora_Frm_sobre_su_lista"))
        .Key(Qt::Key_Escape);
    Request(0);
    admin::TiposImpresora_Brw();
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"TiposImpresora_Brw", "TiposImpresora_Frm"}));
    EXPECT_EQ(WindowManager::Top(), nullptr) << "both closed";
}

// A value the window refuses, as a person meets it under the desktop's own
// message box: behind the box and after it the field holds what was typed,
// with the focus, to be mended rather than typed again.
class RefusedValueOnTheDesktop : public QuillonDesktop {
protected:
    RefusedValueOnTheDesktop() {
        MessagePresenter::Install(nullptr);
        atTheBox_.setInterval(20);
    }
    ~RefusedValueOnTheDesktop() override { MessagePresenter::Install(&messages); }

    // From now on the person reads each message box, notes its text in
    // `told` (and in `behind` what `field` holds under it), and presses
    // Aceptar.
    void AnswerTheBoxes(QLineEdit* field = nullptr) {
        QObject::connect(&atTheBox_, &QTimer::timeout, [this, field = QPointer<QLineEdit>(field)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->defaultButton()) return;
            told << box->text();
            if (field) behind << field->text();
            box->defaultButton()->click();
        });
        atTheBox_.start();
    }

    QStringList told;
    QStringList behind;

private:
    QTimer atTheBox_;
};

TEST_F(RefusedValueOnTheDesktop, ADateNotValidStaysAsTypedBehindItsMessageAndAfterIt) {
    namespace Feq = admin::UpdateParaEstacionFeq;
    QPointer<QLineEdit> fecha;
    user.When("UpdateParaEstacion")
        .WaitActive()
        .Do([&](WindowManager& w) {
            fecha = qobject_cast<QLineEdit*>(w.Window().Find(Feq::FechaAutoriza)->Widget());
            AnswerTheBoxes(fecha);
        })
        .Type(Feq::FechaAutoriza, "31/02/2026")
        .Key(Qt::Key_Tab)
        .Do([&](WindowManager& w) {
            EXPECT_EQ(told, QStringList{"La fecha indicada no es válida."});
            EXPECT_EQ(behind, QStringList{"31/02/2026"}) << "behind the message";
            EXPECT_EQ(fecha->text(), "31/02/2026") << "after the message";
            EXPECT_TRUE(w.Window().HasFocus(Feq::FechaAutoriza));
        })
        .Type(Feq::FechaAutoriza, "29/02/2028")
        .Key(Qt::Key_Tab)
        .Do([&](WindowManager&) { EXPECT_EQ(told.size(), 1) << "a leap day is a date"; })
        .Press(Feq::Cancelar);
    AFiscalSetting();
    Request(0);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(DCT::FECHAAUTORIZA, DateOf(2028, 2, 29));
}

// The save names a field of another tab (the station number, on "Datos",
// missing while the person confirms from the display's tab): once the box
// is answered that tab is in front with the cursor in the field.
TEST_F(RefusedValueOnTheDesktop, AMissingStationNumberComesIntoSightWithItsTabAfterItsMessage) {
    namespace Feq = admin::UpdateParaEstacionFeq;
    user.When("UpdateParaEstacion")
        .WaitActive()
        .Do([&](WindowManager& w) {
            w.Window().Select(Feq::GavetaVisor);
            AnswerTheBoxes();
        })
        .Click(Feq::Aceptar)
        .WaitActive()
        .Do([&](WindowManager& w) {
            EXPECT_EQ(told, QStringList{"No ha indicado el numero de la estación."});
            EXPECT_TRUE(w.Window().Find(Feq::Estacion)->Widget()->isVisible()) << "its tab is in front";
            EXPECT_TRUE(w.Window().HasFocus(Feq::Estacion));
        })
        .TypeKeys("07")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Feq::Estacion), "07"); })
        .Press(Feq::Cancelar);
    AFiscalSetting();
    Request(0);
    admin::UpdateParaEstacion(LeeInstalacion());
}

}  // namespace
