// Every entry of every window of Quillon, filled in as a person does: each
// reached by Tab, and by Enter where the window moves on with Enter, its
// keys typed one by one. What is typed is what the entry holds, and what the
// window shows again once opened on what it kept. The values and the way
// they show come from the windows' own descriptions (pictures, lists), not
// from the code.
#include "common/data/FileManager.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/TypedEntries.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/SelectorCodigos.h"
#include "common/ui/WindowManager.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "front/config/catalogues/CambioMoneda.h"
#include "front/config/catalogues/MantenimientoRegion.h"
#include "front/config/catalogues/TipTran_Brw.h"
#include "front/config/catalogues/TiposMoneda.h"
#include "front/config/catalogues/UpdateTiposMoneda.h"
#include "front/config/company/ConceptosRet_brw.h"
#include "front/config/company/Conceptosret_Frm.h"
#include "front/config/company/Update_Form_RD.h"
#include "front/config/notifications/Update_Detalle_DNotify.h"
#include "front/config/notifications/Update_USU_NotiFy.h"
#include "front/config/station/SeleccInventario_POS.h"
#include "front/config/station/TiposImpresora_Frm.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/users/Usuarios.h"
#include "front/menu/CambioFecha.h"
#include "front/specialops/IndiqueFechasExcel.h"
#include "front/specialops/PideFechadesdeHasta.h"
#include "front/specialops/SeniatTXT_Win.h"
#include "front/specialops/VentanaIndiqueFechas.h"
#include "front/startup/Login.h"

namespace {

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

// A record read by its key into its buffer, as the list hands it to its form.
template <typename Table>
void Read(const KeyName& key) {
    EXPECT_EQ(Access<Table>().Fetch(key), Level::Benign);
}

namespace Moneda = admin::UpdateTiposMonedaFeq;
namespace Concepto = admin::Conceptosret_FrmFeq;

// The six entries of a taxpayer class's page of the withholding concept.
std::vector<TypedEntry> ClassEntries(int clase, int page) {
    using namespace Concepto;
    return {
        {Clase(clase, Retencion), "12", "12.00", page},
        {Clase(clase, Monto), "1500000", "1,500,000.00", page},
        {Clase(clase, Sustraendo), "83.33", "83.33", page},
        {Clase(clase, Clasificacion), "Honorarios", "Honorarios", page},
        {Clase(clase, Referencia), "Art. 9 num. 1", "Art. 9 num. 1", page},
    };
}

std::vector<TypedEntry> ConceptEntries() {
    using namespace Concepto;
    std::vector<TypedEntry> entries = {
        {Codigo, "22", "22"},
        {Nombre, "Servicios de vigilancia", "Servicios de vigilancia"},
        {Proximo, "45", "000045"},
    };
    const int pages[] = {TabPNR, TabPJD, TabPNNR, TabPJND};
    for (int clase = 0; clase < 4; ++clase) {
        const std::vector<TypedEntry> own = ClassEntries(clase, pages[clase]);
        entries.insert(entries.end(), own.begin(), own.end());
    }
    return entries;
}

// A transaction type, so that the list opens on its rows rather than seeding its default set.
void ATransactionType() {
    TIP = TIPTRAN();
    TIP.TIPTRAN_ = "FAC";
    TIP.NOMBRE = "Factura";
    EXPECT_EQ(Access<TIPTRAN>().Insert(), Level::Benign);
}

namespace Impresora = admin::TiposImpresora_FrmFeq;
namespace Nivel = admin::MantenimientoRegionFeq;
namespace Fechas = admin::VentanaIndiqueFechasFeq;
namespace FechasExcel = admin::IndiqueFechasExcelFeq;

// The dates a window asks for, in its picture dd/mm/yyyy.
std::vector<TypedEntry> Dates(int from, int to) {
    return {{from, "01/03/2024", "01/03/2024"}, {to, "31/03/2024", "31/03/2024"}};
}

// A level of the geographic entities, its parent's name in the parent's buffer.
EntryWindow RegionLevel(const char* window, int level, const char* name, std::function<void()> read) {
    return {window, [level] { Request(InsertRecord); admin::MantenimientoRegion(level); },
            {{Nivel::Nombre, name, name}}, Nivel::Aceptar,
            [level, read] {
                read();
                Request(ViewRecord);
                admin::MantenimientoRegion(level);
            }};
}

namespace Suscripcion = admin::Update_Detalle_DNotifyFeq;
namespace Destinatario = admin::Update_USU_NotiFyFeq;
namespace Correlativos = admin::Update_Form_RDFeq;
namespace Selector = SelectorCodigosFeq;

// A subscription of the user to an event, in the buffer as its list leaves it.
void ASubscription() {
    SECD = SECUSUDNOTIFY();
    SECD.CODUSER = "ADMIN";
    SECD.TIPOMODULO = "CXC";
    SECD.NROSUSCRIPCION = 3;
    SECD.EVENTOSUSCRIPCION = "Cobro recibido";
    EXPECT_EQ(Access<SECUSUDNOTIFY>().Insert(), Level::Benign);
}

// The four categories of receipts, each with its invoices' and credit notes'
// prefix, next number and range; the numbers show in eight places with
// leading zeros.
std::vector<TypedEntry> ReceiptNumbering() {
    using namespace Correlativos;
    std::vector<TypedEntry> entries;
    for (int categoria = 0; categoria < 4; ++categoria) {
        const QString serie = QStringLiteral("B0%1").arg(categoria + 1);
        const auto entry = [categoria](Campo campo) { return Entrada(categoria, campo); };
        entries.push_back({entry(PrefijoFactura), serie, serie});
        entries.push_back({entry(ProximaFactura), "125", "00000125"});
        entries.push_back({entry(DesdeFactura), "1", "00000001"});
        entries.push_back({entry(HastaFactura), "50000000", "50000000"});
        entries.push_back({entry(PrefijoNC), serie + "NC", serie + "NC"});
        entries.push_back({entry(ProximaNC), "7", "00000007"});
        entries.push_back({entry(DesdeNC), "1", "00000001"});
        entries.push_back({entry(HastaNC), "99999999", "99999999"});
    }
    return entries;
}

const std::vector<EntryWindow> kWindows = {
    {"UpdateTiposMoneda", [] { Request(InsertRecord); admin::UpdateTiposMoneda(); },
     {{Moneda::Signo, "EUR", "EUR"}, {Moneda::Factor, "40", "40.00"}}, Moneda::Aceptar,
     [] {
         TMO.CODIGO = "EUR";
         Read<TIPOSMONEDA>(TIPOSMONEDA::KEYTMO01);
         Request(ViewRecord);
         admin::UpdateTiposMoneda();
     }},
    {"Conceptosret_Frm", [] { Request(InsertRecord); admin::Conceptosret_Frm(); }, ConceptEntries(), Concepto::Aceptar,
     [] {
         RET.CODRET = "22";
         Read<CONCEPTOSRET>(CONCEPTOSRET::KEYRET01);
         Request(ViewRecord);
         admin::Conceptosret_Frm();
     },
     [](Script& s) { s.Press(Concepto::ActivarCorrelativo); }},
    {"TiposImpresora_Frm", [] { Request(InsertRecord); admin::TiposImpresora_Frm(); },
     {{Impresora::Fabricante, "Epson", "Epson"},
      {Impresora::Pais, "Venezuela", "Venezuela"},
      {Impresora::Modelo, "220", "220"},
      {Impresora::Nombre, "TM-T20II", "TM-T20II"}},
     Impresora::Ok,
     [] {
         TIMP.MODELOIMPFISCAL = 220;
         Read<TIPOSIMPRESORA>(TIPOSIMPRESORA::KEYTIMP01);
         Request(ViewRecord);
         admin::TiposImpresora_Frm();
     },
     {}, false},
    RegionLevel("Update_Regiones1", 1, "Zulia",
           [] {
               ENG1.NOMBREEGEO1 = "Zulia";
               Read<ENTIDADGEO1>(ENTIDADGEO1::KEYENG101);
           }),
    RegionLevel("Update_Regiones2", 2, "Maracaibo",
           [] {
               ENG2.NOMBREEGEO1 = ENG1.NOMBREEGEO1.Str();
               ENG2.NOMBREEGEO2 = "Maracaibo";
               Read<ENTIDADGEO2>(ENTIDADGEO2::KEYENG201);
           }),
    RegionLevel("Update_Regiones3", 3, "Chiquinquirá",
           [] {
               ENG3.NOMBREEGEO2 = ENG2.NOMBREEGEO2.Str();
               ENG3.NOMBREEGEO3 = "Chiquinquirá";
               Read<ENTIDADGEO3>(ENTIDADGEO3::KEYENG301);
           }),
    {"CambioFecha", [] { admin::CambioFecha(); }, {{admin::CambioFechaFeq::Fecha, "01/02/2024", "01/02/2024"}},
     admin::CambioFechaFeq::Aceptar, [] { admin::CambioFecha(); }},
    {"PideFechadesdeHasta", [] { admin::PideFechadesdeHasta(); }, Dates(Fechas::FechaDesde, Fechas::FechaHasta),
     Fechas::Aceptar, [] { admin::PideFechadesdeHasta(); }},
    {"SeniatTXT_Win", [] { admin::SeniatTXT_Win(); }, Dates(Fechas::FechaDesde, Fechas::FechaHasta), Fechas::Cancelar,
     [] { admin::SeniatTXT_Win(); }},
    // The window of the four spreadsheet exports, whose book is not what is looked at here.
    {"IndiqueFechasExcel", [] { admin::IndiqueFechasExcel(QStringLiteral("IndiqueFechasExcel"), [](MSEXCELCLASS&) {}); },
     Dates(FechasExcel::FechaDesde, FechasExcel::FechaHasta), FechasExcel::Aceptar,
     [] { admin::IndiqueFechasExcel(QStringLiteral("IndiqueFechasExcel"), [](MSEXCELCLASS&) {}); }},
    {"Pideususario_copia", [] { admin::Pideususario_copia(); },
     {{admin::Pideususario_copiaFeq::NuevoUsuario, "ANAR02"}}, admin::Pideususario_copiaFeq::Aceptar},
    // The lists' locators: the list moves to what is typed; nothing is kept.
    {"TiposMoneda", [] { Request(0); admin::TiposMoneda(); }, {{admin::TiposMonedaFeq::Buscar, "EUR"}},
     admin::TiposMonedaFeq::Salir},
    {"CambioMoneda", [] { Request(SelectRecord); admin::CambioMoneda(); }, {{admin::CambioMonedaFeq::Buscar, "EUR"}},
     admin::CambioMonedaFeq::Salir},
    {"ConceptosRet_brw", [] { Request(0); admin::ConceptosRet_brw(); }, {{admin::ConceptosRet_brwFeq::Buscar, "19A"}},
     admin::ConceptosRet_brwFeq::Salir},
    {"TipTran_Brw", [] { ATransactionType(); Request(0); admin::TipTran_Brw(); }, {{admin::TipTran_BrwFeq::Buscar, "FAC"}},
     admin::TipTran_BrwFeq::Salir},
    {"Usuarios", [] { Request(0); admin::Usuarios(); }, {{admin::UsuariosFeq::Buscar, "Usuario"}},
     admin::UsuariosFeq::Salir},
    {"SeleccInventario_POS", [] { Request(SelectRecord); admin::SeleccInventario_POS(); },
     {{admin::SeleccInventario_POSFeq::Buscar, "Arroz"}}, admin::SeleccInventario_POSFeq::Salir},
    {"SELECDEPARTAMENTOS", [] { DEP = DEPARTML(); Request(SelectRecord); SELECDEPARTAMENTOS(); },
     {{Selector::Buscar, "05"}}, Selector::Cerrar},
    {"SELECGRUPOS", [] { GRU = GRUPOS(); Request(SelectRecord); SELECGRUPOS(); }, {{Selector::Buscar, "Bebidas"}},
     Selector::Cerrar},
    {"SELECLINEAS", [] { LIN = LINEAS(); Request(SelectRecord); SELECLINEAS(); }, {{Selector::Buscar, "Enlatados"}},
     Selector::Cerrar},
    {"Update_Detalle_DNotify", [] { ASubscription(); Request(ChangeRecord); admin::Update_Detalle_DNotify(); },
     {{Suscripcion::Usuario, "ADMIN", "ADMIN"},
      {Suscripcion::Tipo, "BANCOS", "BANCOS"},
      {Suscripcion::Nro, "5", "5"},
      {Suscripcion::Evento, "Cheque devuelto", "Cheque devuelto"},
      {Suscripcion::Monto, "1500.50", "1,500.50"}},
     Suscripcion::Aceptar,
     [] {
         SECD.CODUSER = "ADMIN";
         SECD.TIPOMODULO = "BANCOS";
         SECD.NROSUSCRIPCION = 5;
         Read<SECUSUDNOTIFY>(SECUSUDNOTIFY::KEYSECD01);
         Request(ViewRecord);
         admin::Update_Detalle_DNotify();
     }},
    {"Update_USU_NotiFy", [] { SECN = SECUSUNOTIFY(); Request(InsertRecord); admin::Update_USU_NotiFy(LeeInstalacion()); },
     {{Destinatario::NroRegistro, "41", "41"},
      {Destinatario::Usuario, "ADMIN", "ADMIN"},
      {Destinatario::Nombre, "Administrador", "Administrador"},
      {Destinatario::Clave, "Avisos7"},
      {Destinatario::Correo, "admin@losandes.com.ve", "admin@losandes.com.ve"},
      {Destinatario::Telefono, "+58(414)1234567", "+58(414)1234567"}},
     Destinatario::Aceptar,
     [] {
         SECN.CODUSER = "ADMIN";
         Read<SECUSUNOTIFY>(SECUSUNOTIFY::KEYSECN01);
         Request(ViewRecord);
         admin::Update_USU_NotiFy(LeeInstalacion());
     }},
    {"Update_Form_RD", [] { Request(0); admin::Update_Form_RD(); }, ReceiptNumbering(), Correlativos::Aceptar,
     [] { admin::Update_Form_RD(); }},
    {"Login", [] { admin::Login(); },
     {{admin::LoginFeq::Usuario, "ADMIN"}, {admin::LoginFeq::Clave, "Clave123"}}, admin::LoginFeq::Aceptar},
};

class QuillonEntries : public WorkstationTest {
protected:
    QuillonEntries() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        // The login reads the company's fiscal settings before it opens.
        CFI = CONFIGFISCAL();
        CFI.CODIGO = "1";
        EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
    }
    ~QuillonEntries() override {
        GLO::CODUSER = "";
        GLO::ENTER = 0;
    }
};

class TypedEntries : public QuillonEntries, public ::testing::WithParamInterface<std::tuple<EntryWindow, Reach>> {};

TEST_P(TypedEntries, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Quillon, TypedEntries, ::testing::ValuesIn(EntryCases(kWindows)),
                         [](const auto& info) { return EntryCaseName(std::get<0>(info.param), std::get<1>(info.param)); });

// The same on the real display, where the keys go through the desktop.
class TypedEntriesOnTheDesktop : public TypedEntries {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(TypedEntriesOnTheDesktop, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Quillon, TypedEntriesOnTheDesktop, ::testing::ValuesIn(EntryCases(kWindows)),
                         [](const auto& info) { return EntryCaseName(std::get<0>(info.param), std::get<1>(info.param)); });

}  // namespace
