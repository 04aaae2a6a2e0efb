// Every window of Quillon as a person meets it on a desktop: it opens as the
// active window, takes what is typed into it, and closes by its own button
// and by Esc (the map viewer's own test opens it from the main frame). On
// the real display (scripts/test runs these on Xvfb with a
// window manager) the keys and clicks go through the desktop's path, so a
// window opened behind another or blocked by it fails here.
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/CambioMoneda.h"
#include "front/config/ConceptosRet_brw.h"
#include "front/config/Conceptosret_Frm.h"
#include "front/config/MantenimientoRegion.h"
#include "front/config/Regiones_Geograficas_Brw.h"
#include "front/config/TipTran_Brw.h"
#include "front/config/TiposImpresora_Brw.h"
#include "front/config/TiposImpresora_Frm.h"
#include "front/config/TiposMoneda.h"
#include "front/config/UpdateParaEstacion.h"
#include "front/config/UpdateParameML.h"
#include "front/config/UpdateTiposMoneda.h"
#include "front/config/Update_Form_RD.h"
#include "front/config/Usuarios.h"
#include "front/config/Usuarios_Frm.h"
#include "front/menu/CambioFecha.h"
#include "front/specialops/Excel_Inventario_Win.h"
#include "front/specialops/Reconversion_WIN.h"
#include "front/specialops/VentanaIndiqueFechas.h"

namespace {

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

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
    {"UpdateParaEstacion", [] { Request(0); admin::UpdateParaEstacion(); }, admin::UpdateParaEstacionFeq::Sucursal,
     "007", admin::UpdateParaEstacionFeq::Cancelar},
    {"UpdateParameML", [] { Request(0); admin::UpdateParameML(); }, admin::UpdateParameMLFeq::Direcc1, "Av Urdaneta",
     admin::UpdateParameMLFeq::Cancelar},
    {"PideFechadesdeHasta",
     [] { admin::VentanaIndiqueFechas({QStringLiteral("PideFechadesdeHasta"), QStringLiteral("Desde:"),
                                       QStringLiteral("Hasta:"), QString(), true}); },
     admin::VentanaIndiqueFechasFeq::FechaDesde, "01/03/2024", admin::VentanaIndiqueFechasFeq::Cancelar},
    {"Excel_Inventario_Win", [] { admin::Excel_Inventario_Win(); }, 0, "", admin::Excel_Inventario_WinFeq::Cancelar},
    {"Reconversion_WIN", [] { admin::Reconversion_WIN(); }, 0, "", admin::Reconversion_WINFeq::Cancelar},
};

class WindowsOnTheDesktop : public WorkstationTest, public ::testing::WithParamInterface<std::tuple<DesktopCase, Way>> {
protected:
    WindowsOnTheDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        GLO::ENTER = 0;
    }
    ~WindowsOnTheDesktop() override { GLO::CODUSER = ""; }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(WindowsOnTheDesktop, OpensActiveTakesTypedKeysAndCloses) {
    const auto& [c, way] = GetParam();
    OpenTypeAndClose(user, c, way);
}

INSTANTIATE_TEST_SUITE_P(Quillon, WindowsOnTheDesktop,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Way::Button, Way::Esc)),
                         [](const auto& info) {
                             return DesktopCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
