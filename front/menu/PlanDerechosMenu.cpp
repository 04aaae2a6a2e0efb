#include "front/menu/PlanDerechosMenu.h"

#include <algorithm>
#include <initializer_list>

namespace admin {
namespace {

// Panel controls: labels and buttons of the main frame.
enum Panel : int {
    LBL_CLIENTES = 201, BTN_CLIENTES = 202, LBL_VENTAS = 204, BTN_FACT = 205, BTN_FACTPOS = 207,
    BTN_COTIZAR = 208, LBL_CXC = 210, BTN_CXC = 211, LBL_PRODUCTOS = 213, BTN_INVENTARIO = 214,
    LBL_PROVEEDORES = 216, BTN_PROVEEDORES = 217, LBL_COMPRAS = 219, BTN_COMPRAS = 220,
    LBL_CXP = 222, BTN_CXP = 223, LBL_BANCOS = 225, BTN_BANCOS = 226, LBL_MOVBANCO = 228,
    BTN_MOVBANCO = 229,
};

// Menu commands, separators and menus by control number.
enum Menu : int {
    MNU_DATOSGENERALES = 2, SEP_CONFIG = 3, MNU_CONFIGURACION = 4, ITM_CORRELATIVOSRD = 6,
    ITM_PARAMPOS = 8, ITM_USUARIOS = 9, ITM_FORMATOS = 18, SEP_USUARIOS = 21, ITM_CUENTAS = 22,
    ITM_BANCOS = 23, ITM_BENEFICIARIOS = 24, ITM_PROVEEDORES = 26, SEP_BANCOS = 27, ITM_CAT1 = 28,
    ITM_CAT2 = 29, ITM_CAT3 = 30, MNU_ATRIBUTOS = 31, ITM_INVENTARIO = 38, ITM_SERVIDORES = 39,
    ITM_SERVICIOS = 40, ITM_46 = 46, ITM_CLIENTES = 47, MNU_MOVIMIENTOS = 52, SEP_VENTAS = 53,
    MNU_VENTAS = 54, ITM_COTIZACIONES = 55, ITM_PEDIDOS = 56, ITM_NOTASENTREGA = 57,
    ITM_FACTURACION = 58, ITM_DEVVENTAS_SINFAC = 60, ITM_DEVVENTAS = 61, ITM_DEVNE_VENTAS = 62,
    ITM_REIMPFAC = 64, ITM_REIMPNE = 65, MNU_CXC = 66, SEP_COMPRAS = 69, MNU_COMPRAS = 70,
    ITM_SOLPRECIOS = 71, ITM_ODC = 72, ITM_NE_COMPRAS = 73, ITM_COMPRAS = 74,
    ITM_DEVCOMPRAS_SINFAC = 76, ITM_DEVCOMPRAS = 77, ITM_DEVNE_COMPRAS = 78, ITM_REIMP_COMPRAS = 80,
    ITM_REIMP_ODC = 81, ITM_ETIQUETAS = 82, MNU_CXP = 83, MNU_BANCOSCAJA = 87, ITM_89 = 89,
    ITM_90 = 90, ITM_91_APERTURAS = 91, ITM_92 = 92, SEP_93 = 93, MNU_INVENTARIO = 94,
    ITM_TRASLADOS = 95, ITM_CARGOS = 96, ITM_DESCARGOS = 97, ITM_CAMBIOPRECIOS = 98,
    ITM_REIMP_INV = 99, MNU_OPERACIONES = 104, MNU_AJUSTEPRECIOS = 105, MNU_AJUSTEIMPUESTOS = 108,
    ITM_CORTE_X = 116, ITM_CORTE_Z = 117, ITM_RECONVERSION = 126, MNU_CONTABILIZAR = 137,
    MNU_CONSULTAS = 147, ITM_CONCILIACIONES = 169, SEP_170 = 170, MNU_REPORTES = 182, MNU_SMS = 191,
};

class Planner {
public:
    explicit Planner(RightsPlan& plan) : plan_(plan) {}
    void Hide(std::initializer_list<int> feqs) { Set(feqs, false); }
    void Show(std::initializer_list<int> feqs) { Set(feqs, true); }
    void Take(std::initializer_list<int> keys) { plan_.takenKeys.insert(keys.begin(), keys.end()); }

private:
    void Set(std::initializer_list<int> feqs, bool shown) {
        for (int feq : feqs) plan_.changes.push_back({feq, shown});
    }
    RightsPlan& plan_;
};

// The six module accesses count only when exactly 1; other rights when not 0.
bool Exactly1(Byte right) { return right == 1; }

void ModuleAccess(const SECUSUML& u, Planner& p) {
    if (!Exactly1(u.ACCCLIENTES))
        p.Hide({LBL_CLIENTES, BTN_CLIENTES, LBL_VENTAS, BTN_COTIZAR, BTN_FACT, BTN_FACTPOS, MNU_VENTAS, ITM_CLIENTES});
    if (!Exactly1(u.ACCCXC)) p.Hide({BTN_CXC, LBL_CXC, MNU_CXC});
    if (!Exactly1(u.ACCPRODUCTOS))
        p.Hide({ITM_INVENTARIO, BTN_INVENTARIO, LBL_PRODUCTOS, ITM_SERVIDORES, ITM_SERVICIOS});
    if (!Exactly1(u.ACCPROVEEDORES))
        p.Hide({LBL_PROVEEDORES, ITM_PROVEEDORES, BTN_PROVEEDORES, LBL_COMPRAS, BTN_COMPRAS, MNU_COMPRAS});
    if (!Exactly1(u.ACCCXP)) p.Hide({LBL_CXP, BTN_CXP, MNU_CXP});
    const std::initializer_list<int> banks = {LBL_BANCOS, BTN_BANCOS, LBL_MOVBANCO, BTN_MOVBANCO,
                                              MNU_BANCOSCAJA, ITM_BENEFICIARIOS, ITM_BANCOS, ITM_CUENTAS};
    if (Exactly1(u.ACCBANCOS)) p.Show(banks); else p.Hide(banks);
}

void InvoicingOnly(const SECUSUML& u, Planner& p) {
    p.Hide({MNU_DATOSGENERALES, MNU_MOVIMIENTOS, MNU_OPERACIONES, MNU_REPORTES, MNU_CONSULTAS, MNU_CONTABILIZAR});
    p.Hide({BTN_PROVEEDORES, BTN_CLIENTES, BTN_INVENTARIO, BTN_CXC, BTN_COMPRAS, BTN_CXP});
    p.Hide({ITM_SERVIDORES, ITM_BENEFICIARIOS, ITM_46});
    p.Take({2, 3, 4, 6, 7, 8, 9});
    if (u.FACTIPPOS == 0) {
        p.Take({5});
        p.Show({BTN_FACT});
        p.Hide({BTN_FACTPOS});
    } else {
        p.Hide({BTN_FACT});
        p.Show({BTN_FACTPOS, LBL_VENTAS});
    }
}

void MasterData(const SECUSUML& u, Planner& p) {
    if (u.ACCARC == 0) {
        p.Hide({MNU_DATOSGENERALES, BTN_CLIENTES, BTN_PROVEEDORES, BTN_INVENTARIO});
        p.Take({2, 3, 4});
    } else if (u.ACCECON == 0) {
        p.Hide({SEP_CONFIG, MNU_CONFIGURACION});
    } else {
        if (u.ACCEUSU == 0) p.Hide({SEP_USUARIOS, ITM_USUARIOS});
        if (u.ACCEFOR == 0) p.Hide({ITM_FORMATOS});
        p.Show({ITM_PARAMPOS});
    }
}

void Sales(const SECUSUML& u, Planner& p) {
    if (u.ACCFAC == 0) {
        p.Take({5});
        p.Hide({BTN_FACT, BTN_FACTPOS, MNU_VENTAS, ITM_FACTURACION, SEP_VENTAS});
    } else {
        if (u.FACFACTURACION == 0) {
            p.Take({5});
            p.Hide({BTN_FACT, BTN_FACTPOS, ITM_FACTURACION});
        } else if (u.FACTIPPOS == 0) {
            p.Take({5});
            p.Show({BTN_FACT, ITM_FACTURACION});
            p.Hide({BTN_FACTPOS});
        } else {
            p.Hide({BTN_FACT, ITM_FACTURACION});
            p.Show({BTN_FACTPOS, LBL_VENTAS});
        }
        if (u.FACPRESUPUESTO == 0) p.Hide({ITM_COTIZACIONES});
        if (u.FACPEDIDOSCLIENTE == 0) p.Hide({ITM_PEDIDOS});
        if (u.FACNECLI == 0) p.Hide({ITM_NOTASENTREGA}); else p.Show({ITM_NOTASENTREGA});
        if (u.FACREIMPFAC == 0) p.Hide({ITM_REIMPFAC});
        if (u.FACREIMPNE == 0) p.Hide({ITM_REIMPNE});
        if (u.ACTDEVVENTAS == 0) p.Hide({ITM_DEVVENTAS_SINFAC, ITM_DEVVENTAS});
        else if (u.DEVVENSINFAC == 0) p.Hide({ITM_DEVVENTAS_SINFAC});
        if (u.ACC_DEV_NE_VEN == 0) p.Hide({ITM_DEVNE_VENTAS}); else p.Show({ITM_DEVNE_VENTAS});
    }
    if (u.ACCCXC == 0) {
        p.Hide({MNU_CXC});
        p.Take({6});
        p.Hide({BTN_CXC});
    }
}

void Purchases(const SECUSUML& u, Planner& p) {
    if (u.ACCCOM == 0) {
        p.Hide({BTN_COMPRAS, MNU_COMPRAS});
        p.Take({7});
        p.Hide({SEP_COMPRAS});
        return;
    }
    if (u.ACC_SOL_PRE_COM == 0) p.Hide({ITM_SOLPRECIOS});
    if (u.ACC_ODC_COM == 0) p.Hide({ITM_ODC});
    if (u.ACC_NE_COM == 0) p.Hide({ITM_NE_COMPRAS}); else p.Show({ITM_NE_COMPRAS});
    if (u.ACC_COM == 0) {
        p.Hide({BTN_COMPRAS});
        p.Take({7});
        p.Hide({SEP_COMPRAS, ITM_COMPRAS});
    }
    if (u.ACTDEVCOMPRAS == 0) p.Hide({ITM_DEVCOMPRAS_SINFAC, ITM_DEVCOMPRAS});
    else if (u.DEVCOMSINFAC == 0) p.Hide({ITM_DEVCOMPRAS_SINFAC});
    if (u.ACC_DEV_NE_COM == 0) p.Hide({ITM_DEVNE_COMPRAS}); else p.Show({ITM_DEVNE_COMPRAS});
    if (u.ACC_IMP_COM == 0) p.Hide({ITM_REIMP_COMPRAS});
    if (u.ACC_IMP_NE_COM == 0) p.Hide({ITM_REIMP_ODC});
    if (u.ACC_IMP_ETIQ_COM == 0) p.Hide({ITM_ETIQUETAS});
}

void ShowWhen(Byte right, int feq, Planner& p) {
    if (right == 0) p.Hide({feq}); else p.Show({feq});
}

void OtherMenus(const SECUSUML& u, Planner& p) {
    if (u.ACCCXP == 0) {
        p.Hide({MNU_CXP});
        p.Take({8});
        p.Hide({BTN_CXP});
    }
    if (u.ACCBAN == 0) {
        p.Hide({MNU_BANCOSCAJA, BTN_MOVBANCO});
        p.Take({9});
        p.Hide({ITM_89, SEP_93, ITM_BENEFICIARIOS, ITM_BANCOS, BTN_BANCOS, ITM_CUENTAS, SEP_BANCOS,
                ITM_CONCILIACIONES, SEP_170});
    }
    if (u.ACCCAJA == 0) p.Hide({SEP_170, ITM_90, ITM_92});
    if (u.ACTMOVCAJA == 0) p.Hide({ITM_92});
    if (u.ACCAJU == 0) {
        p.Hide({MNU_INVENTARIO});
    } else {
        p.Show({MNU_INVENTARIO});
        p.Hide({ITM_TRASLADOS});
        ShowWhen(u.TRANINVCAR, ITM_CARGOS, p);
        ShowWhen(u.TRANINVDES, ITM_DESCARGOS, p);
        ShowWhen(u.TRANINVCAMBIOPVP, ITM_CAMBIOPRECIOS, p);
        ShowWhen(u.TRANINVIMPCARDES, ITM_REIMP_INV, p);
    }
    if (u.ACCCONSULTAS == 0) p.Hide({MNU_CONSULTAS});
    if (u.ACCREPORTES == 0) p.Hide({MNU_REPORTES});
    if (u.ACCCONSOLIDAR == 0) p.Hide({MNU_CONTABILIZAR});
    if (u.MODIFPRECIOS == 0) p.Hide({ITM_CAMBIOPRECIOS, MNU_AJUSTEPRECIOS, MNU_AJUSTEIMPUESTOS});
}

void ForEveryone(const SECUSUML& u, const RightsInputs& in, RightsPlan& plan, Planner& p) {
    plan.cambiaFecCierreD = u.CAMBIAFECCIERRED != 0 ? 1 : 0;
    if (in.impFiscal == 1) p.Show({ITM_CORTE_Z, ITM_CORTE_X}); else p.Hide({ITM_CORTE_Z, ITM_CORTE_X});
    p.Hide({ITM_CORRELATIVOSRD, ITM_RECONVERSION});
    plan.captions = {{ITM_CAT1, in.nomCat1},
                     {ITM_CAT2, in.nomCat2},
                     {ITM_CAT3, in.nomCat3},
                     {MNU_ATRIBUTOS, (in.language == 1 ? QStringLiteral("Attributes by &")
                                                       : QStringLiteral("Atributos por &")) + in.nomCat1}};
    if (in.actMsn != 0 && u.ACC_SMS != 0) p.Show({MNU_SMS}); else p.Hide({MNU_SMS});
}

}  // namespace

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
    if (user.SOLOFAC == 1) {
        InvoicingOnly(user, p);
    } else {
        MasterData(user, p);
        if (user.ACCECIE == 0) p.Hide({MNU_OPERACIONES, ITM_CAMBIOPRECIOS, ITM_RECONVERSION});
        Sales(user, p);
        Purchases(user, p);
        OtherMenus(user, p);
    }
    ForEveryone(user, inputs, plan, p);
    return plan;
}

const std::vector<int>& RightsControlledControls() {
    // The union of what the rules hide for users without rights along each
    // branch of the rules (no master data, master data without configuration,
    // configuration without its parts, invoicing only): between them every
    // rule that hides something has fired.
    static const std::vector<int> controls = [] {
        std::set<int> all;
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
        all.erase(ITM_CORTE_X);   // the fiscal cuts follow the station, not the user
        all.erase(ITM_CORTE_Z);
        return std::vector<int>(all.begin(), all.end());
    }();
    return controls;
}

}  // namespace admin
