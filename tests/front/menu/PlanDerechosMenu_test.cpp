/*
 * Checks which controls of the main frame a rights plan hides or shows, which function keys it
 * takes over and which captions it sets, without creating a frame. Each test of the plan builds a
 * user and station inputs, passes both to PlanDerechosMenu and examines the returned plan.
 * ShownAfter takes the state a control had before the plan: starting from true reveals what the
 * plan hides, starting from false what it shows, and a control that keeps both states was left
 * alone. The plan for a user with full rights is the baseline, and Minus reduces later results to
 * what differs from it.
 */
#include "front/menu/PlanDerechosMenu.h"

#include "front/menu/Main_Administrativo.h"

#include <gtest/gtest.h>

using admin::PlanDerechosMenu;
using admin::RightsInputs;
using admin::RightsPlan;
using namespace admin::Main_AdministrativoFeq;

namespace {

// A user with every yes/no right granted, invoicing on the ordinary window
// and not restricted to invoicing only.
SECUSUML FullRights() {
    SECUSUML user;
    // Walks the record's own field list, so a one-digit integer field added to SECUSUML is granted
    // here without touching this test.
    for (const FieldDef& f : SECUSUML::Def().Fields())
        if (f.kind == FieldKind::Integer && f.length == 1) f.set(&user, qlonglong(1));
    // These two must be cleared after the loop, which sets flags without knowing that a 1 here
    // restricts the user or changes the kind of invoicing.
    user.SOLOFAC = 0;
    user.FACTIPPOS = 0;
    return user;
}

RightsInputs Station(Byte impFiscal, Byte actMsn) {
    RightsInputs inputs;
    inputs.impFiscal = impFiscal;
    inputs.actMsn = actMsn;
    return inputs;
}

// A station with a fiscal printer and a company that sends text messages.
const RightsInputs kEveryInput = Station(1, 1);

// Starting from true means that a control the plan never mentions counts as shown, so a true
// result does not prove that the plan showed it. Tests that need that proof call ShownAfter with
// false.
bool Shown(const RightsPlan& plan, int feq) { return plan.ShownAfter(feq, true); }

// The frame's controls a plan leaves hidden, among every number the frame uses.
std::set<int> HiddenBy(const RightsPlan& plan) {
    std::set<int> hidden;
    // A control numbered above 250 would never appear in the result, so this bound and the one in
    // the test of shown controls have to grow with the frame's numbering.
    for (int feq = 1; feq <= 250; ++feq)
        if (!plan.ShownAfter(feq, true)) hidden.insert(feq);
    return hidden;
}

std::set<int> Minus(const std::set<int>& a, const std::set<int>& b) {
    std::set<int> rest;
    // set_difference needs both ranges sorted, which std::set guarantees. The inserter is required
    // because elements of a set cannot be overwritten through its iterators.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.begin()));
    return rest;
}

// What the rights do to a user who has all of them, from the rules of the
// user rights as written: the point-of-sale invoice gives way to the
// ordinary one, transfers, the Dominican numbering and the reconversion are
// never shown, and F5 is taken over (it presses the shown invoice button).
const std::set<int> kHiddenForFullRights = {BtnFactPos, Traslados, CorrelativosRD, Reconversion};

TEST(PlanDerechosMenu, FullRightsHideOnlyWhatNoUserSees) {
    const RightsPlan plan = PlanDerechosMenu(FullRights(), kEveryInput);
    EXPECT_EQ(HiddenBy(plan), kHiddenForFullRights);
    EXPECT_EQ(plan.takenKeys, std::set<int>{5});
    // The table of single rights compares only controls and keys, so this value is checked here
    // alone.
    EXPECT_EQ(plan.cambiaFecCierreD, 1);
}

TEST(PlanDerechosMenu, FullRightsShowExactlyTheControlsTheRulesShow) {
    const RightsPlan plan = PlanDerechosMenu(FullRights(), kEveryInput);
    std::set<int> shown;
    // Starting from false leaves only the controls the plan shows explicitly. BtnClientes, for
    // example, is in neither this set nor the hidden one: with full rights the plan does not touch
    // it and it keeps the state the frame gave it.
    for (int feq = 1; feq <= 250; ++feq)
        if (plan.ShownAfter(feq, false)) shown.insert(feq);
    const std::set<int> expected = {
        LblBancos, BtnBancos, LblMovBanco, BtnMovBanco, MnuBancosCaja, Beneficiarios, Bancos, CuentasContables,
        ParametrosPOS, BtnFact, Facturacion, NotasEntregaClientes, DevolucionNotasEntregaClientes,
        NotasEntregaProveedores, DevolucionNotasEntregaProveedores, MnuMovInventario, Cargos, Descargos,
        CambioPrecios, ReimpresionCargosDescargos, CorteZ, CorteX, MnuSms,
    };
    EXPECT_EQ(shown, expected);
}

// Each right taken away alone, from a user who has all the others: the
// controls it hides beyond those of the full-rights user, and the keys the
// frame then takes over. Written from the rules of the user rights, step by
// step, including what a later step shows again.
struct RightOff {
    // Used only to name the row in a failure message; the field pointer selects what is cleared.
    const char* right;
    Byte SECUSUML::*field;
    std::set<int> hides;
    // The complete set of taken keys, not a difference from the baseline, which is why 5 is
    // repeated in the rows.
    std::set<int> keys;
    std::set<int> untouched = {};   // hidden for full rights, left alone by the rules now
};

// Keys do not follow simply from hidden buttons, so each row states both. Without ACCARC the
// customer, supplier and inventory buttons go and keys 2, 3 and 4 are taken, yet without
// ACCCLIENTES BtnClientes goes too and only 5 is taken. Likewise ACCBAN adds key 9 while
// ACCBANCOS, which also hides BtnBancos, does not.
const RightOff kRightsOff[] = {
    // Module access.
    {"ACCCLIENTES", &SECUSUML::ACCCLIENTES,
     {LblClientes, BtnClientes, LblVentas, BtnCotizar, MnuVentas, Clientes}, {5}},   // invoicing shows 205 again
    {"ACCCXC", &SECUSUML::ACCCXC, {BtnCxc, LblCxc, MnuCuentasPorCobrar}, {5, 6}},
    {"ACCPRODUCTOS", &SECUSUML::ACCPRODUCTOS, {Inventario, BtnInventario, LblProductos, Servidores, Servicios}, {5}},
    {"ACCPROVEEDORES", &SECUSUML::ACCPROVEEDORES,
     {LblProveedores, Proveedores, BtnProveedores, LblCompras, BtnCompras, MnuCompras}, {5}},
    {"ACCCXP", &SECUSUML::ACCCXP, {LblCxp, BtnCxp, MnuCuentasPorPagar}, {5, 8}},
    {"ACCBANCOS", &SECUSUML::ACCBANCOS,
     {LblBancos, BtnBancos, LblMovBanco, BtnMovBanco, MnuBancosCaja, Beneficiarios, Bancos, CuentasContables}, {5}},
    // Master data and configuration.
    {"ACCARC", &SECUSUML::ACCARC, {MnuDatosGenerales, BtnClientes, BtnProveedores, BtnInventario}, {2, 3, 4, 5}},
    {"ACCECON", &SECUSUML::ACCECON, {SepConfiguracion, MnuConfiguracion}, {5}},
    {"ACCEUSU", &SECUSUML::ACCEUSU, {SepCuentasContables, Usuarios}, {5}},
    {"ACCEFOR", &SECUSUML::ACCEFOR, {DisenoFormatos}, {5}},
    // Processes: the manual price change is shown again by its own right.
    {"ACCECIE", &SECUSUML::ACCECIE, {MnuOperaciones}, {5}},
    // Sales.
    {"ACCFAC", &SECUSUML::ACCFAC, {BtnFact, MnuVentas, Facturacion, SepVentas}, {5}},
    {"FACFACTURACION", &SECUSUML::FACFACTURACION, {BtnFact, Facturacion}, {5}},
    {"FACPRESUPUESTO", &SECUSUML::FACPRESUPUESTO, {Cotizaciones}, {5}},
    {"FACPEDIDOSCLIENTE", &SECUSUML::FACPEDIDOSCLIENTE, {PedidosClientes}, {5}},
    {"FACNECLI", &SECUSUML::FACNECLI, {NotasEntregaClientes}, {5}},
    {"FACREIMPFAC", &SECUSUML::FACREIMPFAC, {ReimpresionFacturas}, {5}},
    {"FACREIMPNE", &SECUSUML::FACREIMPNE, {ReimpresionCotizaciones}, {5}},
    {"ACTDEVVENTAS", &SECUSUML::ACTDEVVENTAS, {DevolucionVentasSinFactura, DevolucionVentas}, {5}},
    {"DEVVENSINFAC", &SECUSUML::DEVVENSINFAC, {DevolucionVentasSinFactura}, {5}},
    {"ACC_DEV_NE_VEN", &SECUSUML::ACC_DEV_NE_VEN, {DevolucionNotasEntregaClientes}, {5}},
    // Purchases.
    {"ACCCOM", &SECUSUML::ACCCOM, {BtnCompras, MnuCompras, SepCompras}, {5, 7}},
    {"ACC_SOL_PRE_COM", &SECUSUML::ACC_SOL_PRE_COM, {SolicitudPrecios}, {5}},
    {"ACC_ODC_COM", &SECUSUML::ACC_ODC_COM, {OrdenesCompra}, {5}},
    {"ACC_NE_COM", &SECUSUML::ACC_NE_COM, {NotasEntregaProveedores}, {5}},
    {"ACC_COM", &SECUSUML::ACC_COM, {BtnCompras, SepCompras, Compras}, {5, 7}},
    {"ACTDEVCOMPRAS", &SECUSUML::ACTDEVCOMPRAS, {DevolucionComprasSinFactura, DevolucionCompras}, {5}},
    {"DEVCOMSINFAC", &SECUSUML::DEVCOMSINFAC, {DevolucionComprasSinFactura}, {5}},
    {"ACC_DEV_NE_COM", &SECUSUML::ACC_DEV_NE_COM, {DevolucionNotasEntregaProveedores}, {5}},
    {"ACC_IMP_COM", &SECUSUML::ACC_IMP_COM, {ReimpresionCompras}, {5}},
    {"ACC_IMP_NE_COM", &SECUSUML::ACC_IMP_NE_COM, {ReimpresionOrdenesCompra}, {5}},
    {"ACC_IMP_ETIQ_COM", &SECUSUML::ACC_IMP_ETIQ_COM, {EtiquetasCompra}, {5}},
    // Banks, cash and inventory movements.
    {"ACCBAN", &SECUSUML::ACCBAN,
     {MnuBancosCaja, BtnMovBanco, Conciliacion, SepMovInventario, Beneficiarios, Bancos, BtnBancos, CuentasContables,
      SepCategorias, ConsultaConciliaciones, SepResumenOperaciones},
     {5, 9}},
    {"ACCCAJA", &SECUSUML::ACCCAJA, {SepResumenOperaciones, MovimientoCaja, MantenimientoCaja}, {5}},
    {"ACTMOVCAJA", &SECUSUML::ACTMOVCAJA, {MantenimientoCaja}, {5}},
    {"ACCAJU", &SECUSUML::ACCAJU, {MnuMovInventario}, {5}, {Traslados}},   // the whole menu goes
    {"TRANINVCAR", &SECUSUML::TRANINVCAR, {Cargos}, {5}},
    {"TRANINVDES", &SECUSUML::TRANINVDES, {Descargos}, {5}},
    {"TRANINVCAMBIOPVP", &SECUSUML::TRANINVCAMBIOPVP, {CambioPrecios}, {5}},
    {"TRANINVIMPCARDES", &SECUSUML::TRANINVIMPCARDES, {ReimpresionCargosDescargos}, {5}},
    // The other menus.
    {"ACCCONSULTAS", &SECUSUML::ACCCONSULTAS, {MnuConsultas}, {5}},
    {"ACCREPORTES", &SECUSUML::ACCREPORTES, {MnuReportes}, {5}},
    {"ACCCONSOLIDAR", &SECUSUML::ACCCONSOLIDAR, {MnuContabilizar}, {5}},
    {"MODIFPRECIOS", &SECUSUML::MODIFPRECIOS, {CambioPrecios, MnuAjustePrecios, MnuAjusteImpuestos}, {5}},
    {"ACC_SMS", &SECUSUML::ACC_SMS, {MnuSms}, {5}},
    // Rights the menu does not look at.
    {"CAMBIAFECCIERRED", &SECUSUML::CAMBIAFECCIERRED, {}, {5}},
    {"ACTCLIENTE", &SECUSUML::ACTCLIENTE, {}, {5}},
};

TEST(PlanDerechosMenu, EachRightOffAloneHidesExactlyItsCommands) {
    for (const RightOff& r : kRightsOff) {
        // A fresh user for each row keeps a right cleared by one row from leaking into the next.
        SECUSUML user = FullRights();
        user.*r.field = 0;
        const RightsPlan plan = PlanDerechosMenu(user, kEveryInput);
        const std::set<int> hidden = HiddenBy(plan);
        EXPECT_EQ(Minus(hidden, kHiddenForFullRights), r.hides) << r.right;
        // The previous check cannot notice a baseline control that is no longer hidden, so the
        // difference is also taken the other way; together they fix the hidden set exactly. With
        // ACCAJU off, MnuMovInventario is the only addition and Traslados the only one missing,
        // because the plan no longer mentions it and it keeps its starting state of shown.
        EXPECT_EQ(Minus(kHiddenForFullRights, hidden), r.untouched) << r.right;
        EXPECT_EQ(plan.takenKeys, r.keys) << r.right;
    }
}

TEST(PlanDerechosMenu, ARightStoredAsTwoCountsOnlyOutsideTheModuleAccesses) {
    SECUSUML user = FullRights();
    // Module accesses must equal 1 to count, while the sales right only has to differ from 0. Both
    // can be tried on one user because losing ACCCLIENTES does not hide Facturacion, as its row in
    // the table shows.
    user.ACCCLIENTES = 2;
    user.ACCFAC = 2;
    const RightsPlan plan = PlanDerechosMenu(user, kEveryInput);
    EXPECT_FALSE(Shown(plan, LblClientes));
    EXPECT_FALSE(Shown(plan, Clientes));
    EXPECT_TRUE(Shown(plan, Facturacion)) << "a sales right of 2 still grants invoicing";
}

TEST(PlanDerechosMenu, PointOfSaleInvoicingSwapsTheInvoiceButtonsAndLeavesF5) {
    SECUSUML user = FullRights();
    user.FACTIPPOS = 1;
    const RightsPlan plan = PlanDerechosMenu(user, kEveryInput);
    EXPECT_EQ(Minus(HiddenBy(plan), kHiddenForFullRights), (std::set<int>{BtnFact, Facturacion}));
    // Needed separately, since the difference above lists only additional hidden controls and
    // would not reveal BtnFactPos still being hidden.
    EXPECT_TRUE(Shown(plan, BtnFactPos));
    // Starting from false proves that the plan itself shows the label; with ordinary invoicing it
    // is not among the controls shown explicitly.
    EXPECT_TRUE(plan.ShownAfter(LblVentas, false));
    EXPECT_EQ(plan.takenKeys, std::set<int>{});
}

TEST(PlanDerechosMenu, TheStationAndTheCompanyDecideFiscalCutsAndSms) {
    const SECUSUML user = FullRights();
    // The user keeps every right in both cases, so the hidden commands depend on the inputs alone.
    // MnuSms therefore needs both the company setting and the ACC_SMS right, whose row in the
    // table hides it with the setting on.
    const RightsPlan noPrinter = PlanDerechosMenu(user, Station(0, 1));
    EXPECT_EQ(Minus(HiddenBy(noPrinter), kHiddenForFullRights), (std::set<int>{CorteX, CorteZ}));
    const RightsPlan noMessages = PlanDerechosMenu(user, Station(1, 0));
    EXPECT_EQ(Minus(HiddenBy(noMessages), kHiddenForFullRights), std::set<int>{MnuSms});
}

TEST(PlanDerechosMenu, InvoicingOnlyUserKeepsInvoicingAndWhatModuleAccessLeft) {
    SECUSUML user;
    user.SOLOFAC = 1;
    // These two module accesses account for the buttons expected to survive besides invoicing:
    // without ACCCLIENTES the quotation button goes, and without ACCBANCOS the two bank buttons
    // go.
    user.ACCCLIENTES = 1;
    user.ACCBANCOS = 1;
    const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{});
    for (int feq : {MnuDatosGenerales, MnuMovimientos, MnuOperaciones, MnuReportes, MnuConsultas, MnuContabilizar,
                    BtnProveedores, BtnClientes, BtnInventario, BtnCxc, BtnCompras, BtnCxp, Servidores,
                    Beneficiarios, Zonas, BtnFactPos})
        EXPECT_FALSE(Shown(plan, feq)) << feq;
    for (int feq : {BtnFact, BtnCotizar, BtnBancos, BtnMovBanco}) EXPECT_TRUE(Shown(plan, feq)) << feq;
    // Keys 2 to 9 are all taken even though some buttons, such as BtnBancos, remain visible.
    EXPECT_EQ(plan.takenKeys, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));

    // The same restricted user is reused, so only the kind of invoicing changes: the two invoice
    // buttons trade places and key 5 is released.
    user.FACTIPPOS = 1;
    const RightsPlan pos = PlanDerechosMenu(user, RightsInputs{});
    EXPECT_FALSE(Shown(pos, BtnFact));
    EXPECT_TRUE(Shown(pos, BtnFactPos));
    EXPECT_TRUE(Shown(pos, LblVentas));
    EXPECT_EQ(pos.takenKeys.count(5), 0u);
}

TEST(PlanDerechosMenu, BankItemsShownByAccessThenHiddenByTheBankBookRight) {
    SECUSUML user = FullRights();
    user.ACCBAN = 0;
    const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{});
    for (int feq : {BtnBancos, BtnMovBanco, MnuBancosCaja, Beneficiarios, Bancos, CuentasContables}) {
        EXPECT_FALSE(Shown(plan, feq)) << feq;
        // Hidden from either starting state means that the plan's last word on the control is to
        // hide it. ACCBANCOS is still granted and shows these six, so the ACCBAN step has to come
        // later; in the reverse order they would end up shown.
        EXPECT_FALSE(plan.ShownAfter(feq, false)) << feq;
    }
}

TEST(PlanDerechosMenu, CategoryCaptionsFollowTheCompanyAndTheLanguage) {
    const SECUSUML user = FullRights();
    RightsInputs inEnglish;
    inEnglish.language = 1;
    inEnglish.nomCat1 = "Marca";
    const RightsPlan english = PlanDerechosMenu(user, inEnglish);
    // The order of the captions matters here: Categoria1 is expected first and MnuAtributos last.
    // In Qt menu texts the ampersand marks the next letter as the shortcut, here the M of Marca.
    EXPECT_EQ(english.captions.back(), std::make_pair(int(MnuAtributos), QString("Attributes by &Marca")));
    const RightsPlan blank = PlanDerechosMenu(user, RightsInputs{});
    EXPECT_EQ(blank.captions.front(), std::make_pair(int(Categoria1), QString()));
    // An empty category name is not replaced by a default, so the caption ends in the bare
    // ampersand. The inputs' default language gives the Spanish text.
    EXPECT_EQ(blank.captions.back(), std::make_pair(int(MnuAtributos), QString("Atributos por &")));
}

TEST(PlanDerechosMenu, UnreadableUserHidesEveryRightsControlledCommand) {
    // This list is fixed and takes no user, so it can be applied when there are no rights to
    // compute a plan from.
    const std::vector<int>& closed = admin::RightsControlledControls();
    for (int feq : {MnuDatosGenerales, MnuConfiguracion, Usuarios, MnuMovimientos, MnuVentas, Facturacion,
                    MnuCompras, MnuCuentasPorPagar, MnuBancosCaja, MnuMovInventario, MnuOperaciones,
                    MnuContabilizar, MnuConsultas, MnuReportes, MnuSms, LblClientes, BtnClientes, BtnFact,
                    BtnFactPos, BtnCotizar, BtnCxc, BtnInventario, BtnProveedores, BtnCompras, BtnCxp, BtnBancos,
                    BtnMovBanco})
        EXPECT_NE(std::find(closed.begin(), closed.end(), feq), closed.end()) << feq;
    // CorteX stays out of the list because it depends on the station's fiscal printer and not on a
    // user right.
    EXPECT_EQ(std::find(closed.begin(), closed.end(), int(CorteX)), closed.end());
}

}  // namespace
