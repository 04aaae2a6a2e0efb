/*
 * Turns a user's rights record into an ordered list of visibility changes, plus taken keys,
 * captions and a closing-date flag, without touching a control. PlanDerechosMenu applies the
 * module accesses first, then either the invoicing-only rules or the detailed rules by area, and
 * last the rules common to all users. The rule functions append to one plan through Planner, and a
 * later change to a control overrides an earlier one, so the order of the calls is part of the
 * result. RightsControlledControls runs the same rules on sample users to collect the controls
 * they hide.
 */
#include "front/menu/PlanDerechosMenu.h"

#include "front/menu/Main_Administrativo.h"

#include <algorithm>
#include <initializer_list>

namespace admin {
namespace {

using namespace Main_AdministrativoFeq;

// Keeps a reference to the plan it fills, so the plan must outlive it.
class Planner {
public:
    explicit Planner(RightsPlan& plan) : plan_(plan) {}
    void Hide(std::initializer_list<int> feqs) { Set(feqs, false); }
    void Show(std::initializer_list<int> feqs) { Set(feqs, true); }
    // Keys collect in a set, so two rules may take the same one; no rule gives a key back.
    void Take(std::initializer_list<int> keys) { plan_.takenKeys.insert(keys.begin(), keys.end()); }

private:
    // Appends without looking for an earlier change to the same control. Both stay in the list and
    // the last one decides.
    void Set(std::initializer_list<int> feqs, bool shown) {
        for (int feq : feqs) plan_.changes.push_back({feq, shown});
    }
    RightsPlan& plan_;
};

// The six module accesses count only when exactly 1; other rights when not 0.
bool Exactly1(Byte right) { return right == 1; }

// Apart from the bank controls, this step hides and never shows: a granted access adds no change
// and leaves the control as it stood. Rules that run later can still show again something hidden
// here.
void ModuleAccess(const SECUSUML& u, Planner& p) {
    if (!Exactly1(u.ACCCLIENTES))
        p.Hide({LblClientes, BtnClientes, LblVentas, BtnCotizar, BtnFact, BtnFactPos, MnuVentas, Clientes});
    if (!Exactly1(u.ACCCXC)) p.Hide({BtnCxc, LblCxc, MnuCuentasPorCobrar});
    if (!Exactly1(u.ACCPRODUCTOS))
        p.Hide({Inventario, BtnInventario, LblProductos, Servidores, Servicios});
    if (!Exactly1(u.ACCPROVEEDORES))
        p.Hide({LblProveedores, Proveedores, BtnProveedores, LblCompras, BtnCompras, MnuCompras});
    if (!Exactly1(u.ACCCXP)) p.Hide({LblCxp, BtnCxp, MnuCuentasPorPagar});
    // One list for both outcomes, so that showing and hiding cover the same controls. When
    // ACCBANCOS is 1 but ACCBAN is 0, OtherMenus later hides several of them again, and the later
    // change wins.
    const std::initializer_list<int> banks = {LblBancos, BtnBancos, LblMovBanco, BtnMovBanco,
                                              MnuBancosCaja, Beneficiarios, Bancos, CuentasContables};
    if (Exactly1(u.ACCBANCOS)) p.Show(banks); else p.Hide(banks);
}

// Replaces the detailed rules by area rather than adding to them; the changes from ModuleAccess
// remain in the plan ahead of these.
void InvoicingOnly(const SECUSUML& u, Planner& p) {
    p.Hide({MnuDatosGenerales, MnuMovimientos, MnuOperaciones, MnuReportes, MnuConsultas, MnuContabilizar});
    p.Hide({BtnProveedores, BtnClientes, BtnInventario, BtnCxc, BtnCompras, BtnCxp});
    p.Hide({Servidores, Beneficiarios, Zonas});
    p.Take({2, 3, 4, 6, 7, 8, 9});
    // Picks one of the two invoice buttons and hides the other. Key 5 is taken only with BtnFact;
    // the other keys from 2 to 9 are already taken above.
    if (u.FACTIPPOS == 0) {
        p.Take({5});
        p.Show({BtnFact});
        p.Hide({BtnFactPos});
    } else {
        p.Hide({BtnFact});
        p.Show({BtnFactPos, LblVentas});
    }
}

// The rights are nested: ACCECON is read only when ACCARC is not 0, and the user and format rights
// only when both are granted. With ACCARC 1 and ACCECON 0, just the configuration menu and its
// separator are hidden.
void MasterData(const SECUSUML& u, Planner& p) {
    if (u.ACCARC == 0) {
        p.Hide({MnuDatosGenerales, BtnClientes, BtnProveedores, BtnInventario});
        p.Take({2, 3, 4});
    } else if (u.ACCECON == 0) {
        p.Hide({SepConfiguracion, MnuConfiguracion});
    } else {
        if (u.ACCEUSU == 0) p.Hide({SepCuentasContables, Usuarios});
        if (u.ACCEFOR == 0) p.Hide({DisenoFormatos});
        p.Show({ParametrosPOS});
    }
}

// ACCFAC closes the whole area; otherwise FACFACTURACION decides on invoicing and FACTIPPOS on
// which button serves it. With 1, 1 and 0 in that order, key 5 is taken, BtnFact and Facturacion
// are shown and BtnFactPos is hidden.
void Sales(const SECUSUML& u, Planner& p) {
    if (u.ACCFAC == 0) {
        p.Take({5});
        p.Hide({BtnFact, BtnFactPos, MnuVentas, Facturacion, SepVentas});
    } else {
        if (u.FACFACTURACION == 0) {
            p.Take({5});
            p.Hide({BtnFact, BtnFactPos, Facturacion});
        } else if (u.FACTIPPOS == 0) {
            p.Take({5});
            p.Show({BtnFact, Facturacion});
            p.Hide({BtnFactPos});
        } else {
            p.Hide({BtnFact, Facturacion});
            p.Show({BtnFactPos, LblVentas});
        }
        if (u.FACPRESUPUESTO == 0) p.Hide({Cotizaciones});
        if (u.FACPEDIDOSCLIENTE == 0) p.Hide({PedidosClientes});
        // Rules with both branches set the control whatever an earlier run left; the rules around
        // them that only hide do not bring it back once the right is granted.
        if (u.FACNECLI == 0) p.Hide({NotasEntregaClientes}); else p.Show({NotasEntregaClientes});
        if (u.FACREIMPFAC == 0) p.Hide({ReimpresionFacturas});
        if (u.FACREIMPNE == 0) p.Hide({ReimpresionCotizaciones});
        // DEVVENSINFAC matters only while returns are allowed at all; without ACTDEVVENTAS both
        // entries go.
        if (u.ACTDEVVENTAS == 0) p.Hide({DevolucionVentasSinFactura, DevolucionVentas});
        else if (u.DEVVENSINFAC == 0) p.Hide({DevolucionVentasSinFactura});
        if (u.ACC_DEV_NE_VEN == 0) p.Hide({DevolucionNotasEntregaClientes}); else p.Show({DevolucionNotasEntregaClientes});
    }
    // Tested apart from ACCFAC, so it applies with or without sales. For a value of 0 ModuleAccess
    // has already hidden these controls; what this adds is key 6.
    if (u.ACCCXC == 0) {
        p.Hide({MnuCuentasPorCobrar});
        p.Take({6});
        p.Hide({BtnCxc});
    }
}

void Purchases(const SECUSUML& u, Planner& p) {
    if (u.ACCCOM == 0) {
        p.Hide({BtnCompras, MnuCompras});
        p.Take({7});
        p.Hide({SepCompras});
        // Without purchases the finer rights are not read, so none of the Show calls below can put
        // an entry back.
        return;
    }
    if (u.ACC_SOL_PRE_COM == 0) p.Hide({SolicitudPrecios});
    if (u.ACC_ODC_COM == 0) p.Hide({OrdenesCompra});
    if (u.ACC_NE_COM == 0) p.Hide({NotasEntregaProveedores}); else p.Show({NotasEntregaProveedores});
    // Removes the purchase entry, its button and its key, while the rest of the purchases menu
    // still follows its own rights.
    if (u.ACC_COM == 0) {
        p.Hide({BtnCompras});
        p.Take({7});
        p.Hide({SepCompras, Compras});
    }
    if (u.ACTDEVCOMPRAS == 0) p.Hide({DevolucionComprasSinFactura, DevolucionCompras});
    else if (u.DEVCOMSINFAC == 0) p.Hide({DevolucionComprasSinFactura});
    if (u.ACC_DEV_NE_COM == 0) p.Hide({DevolucionNotasEntregaProveedores}); else p.Show({DevolucionNotasEntregaProveedores});
    if (u.ACC_IMP_COM == 0) p.Hide({ReimpresionCompras});
    if (u.ACC_IMP_NE_COM == 0) p.Hide({ReimpresionOrdenesCompra});
    if (u.ACC_IMP_ETIQ_COM == 0) p.Hide({EtiquetasCompra});
}

// Records a change either way, so the control's earlier visibility has no effect on the outcome.
void ShowWhen(Byte right, int feq, Planner& p) {
    if (right == 0) p.Hide({feq}); else p.Show({feq});
}

void OtherMenus(const SECUSUML& u, Planner& p) {
    if (u.ACCCXP == 0) {
        p.Hide({MnuCuentasPorPagar});
        p.Take({8});
        p.Hide({BtnCxp});
    }
    if (u.ACCBAN == 0) {
        p.Hide({MnuBancosCaja, BtnMovBanco});
        p.Take({9});
        p.Hide({Conciliacion, SepMovInventario, Beneficiarios, Bancos, BtnBancos, CuentasContables, SepCategorias,
                ConsultaConciliaciones, SepResumenOperaciones});
    }
    if (u.ACCCAJA == 0) p.Hide({SepResumenOperaciones, MovimientoCaja, MantenimientoCaja});
    if (u.ACTMOVCAJA == 0) p.Hide({MantenimientoCaja});
    if (u.ACCAJU == 0) {
        p.Hide({MnuMovInventario});
    } else {
        p.Show({MnuMovInventario});
        // Hidden even when the inventory movements menu is shown; no right read here brings it
        // back.
        p.Hide({Traslados});
        ShowWhen(u.TRANINVCAR, Cargos, p);
        ShowWhen(u.TRANINVDES, Descargos, p);
        ShowWhen(u.TRANINVCAMBIOPVP, CambioPrecios, p);
        ShowWhen(u.TRANINVIMPCARDES, ReimpresionCargosDescargos, p);
    }
    if (u.ACCCONSULTAS == 0) p.Hide({MnuConsultas});
    if (u.ACCREPORTES == 0) p.Hide({MnuReportes});
    if (u.ACCCONSOLIDAR == 0) p.Hide({MnuContabilizar});
    // Has to follow the inventory rules above: with TRANINVCAMBIOPVP 1 and MODIFPRECIOS 0,
    // CambioPrecios is first shown and then hidden, and ends hidden.
    if (u.MODIFPRECIOS == 0) p.Hide({CambioPrecios, MnuAjustePrecios, MnuAjusteImpuestos});
}

// Runs last on both branches, so its changes override any earlier ones to the same controls.
void ForEveryone(const SECUSUML& u, const RightsInputs& in, RightsPlan& plan, Planner& p) {
    plan.cambiaFecCierreD = u.CAMBIAFECCIERRED != 0 ? 1 : 0;
    if (in.impFiscal == 1) p.Show({CorteZ, CorteX}); else p.Hide({CorteZ, CorteX});
    p.Hide({CorrelativosRD, Reconversion});
    // The ampersand directly before the category name makes the name's first letter the menu's
    // mnemonic: "Marca" gives "Atributos por &Marca".
    plan.captions = {{Categoria1, in.nomCat1},
                     {Categoria2, in.nomCat2},
                     {Categoria3, in.nomCat3},
                     {MnuAtributos, (in.language == 1 ? QStringLiteral("Attributes by &")
                                                       : QStringLiteral("Atributos por &")) + in.nomCat1}};
    if (in.actMsn != 0 && u.ACC_SMS != 0) p.Show({MnuSms}); else p.Hide({MnuSms});
}

}  // namespace

// Walks the whole list because the last change counts: shown then hidden gives false. A control
// the plan does not mention keeps shownBefore.
bool RightsPlan::ShownAfter(int feq, bool shownBefore) const {
    bool shown = shownBefore;
    for (const VisibilityChange& c : changes)
        if (c.feq == feq) shown = c.shown;
    return shown;
}

RightsPlan PlanDerechosMenu(const SECUSUML& user, const RightsInputs& inputs) {
    RightsPlan plan;
    Planner p(plan);
    ModuleAccess(user, p);
    // Only the value 1 selects this branch; any other value goes through the detailed rules.
    if (user.SOLOFAC == 1) {
        InvoicingOnly(user, p);
    } else {
        MasterData(user, p);
        if (user.ACCECIE == 0) p.Hide({MnuOperaciones, CambioPrecios, Reconversion});
        Sales(user, p);
        Purchases(user, p);
        OtherMenus(user, p);
    }
    ForEveryone(user, inputs, plan, p);
    return plan;
}

// Worked out on the first call and kept. The set drops controls hidden by several rules and leaves
// the numbers in ascending order.
const std::vector<int>& RightsControlledControls() {
    // The union of what the rules hide for users without rights along each
    // branch of the rules (no master data, master data without configuration,
    // configuration without its parts, invoicing only): between them every
    // rule that hides something has fired.
    static const std::vector<int> controls = [] {
        std::set<int> all;
        // Counts on a new record having its rights at 0; each sample below then grants just what
        // it takes to reach another branch.
        SECUSUML none;
        SECUSUML masterData;
        masterData.ACCARC = 1;
        SECUSUML configuration = masterData;
        configuration.ACCECON = 1;
        SECUSUML invoicingOnly;
        invoicingOnly.SOLOFAC = 1;
        for (const SECUSUML& user : {none, masterData, configuration, invoicingOnly})
            for (const VisibilityChange& c : PlanDerechosMenu(user, RightsInputs{}).changes)
                if (!c.shown) all.insert(c.feq);
        all.erase(CorteX);   // the fiscal cuts follow the station, not the user
        all.erase(CorteZ);
        return std::vector<int>(all.begin(), all.end());
    }();
    return controls;
}

}  // namespace admin
