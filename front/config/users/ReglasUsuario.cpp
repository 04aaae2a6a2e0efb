/*
 * Works out which rights of a user record fall with another right, and which controls of the user
 * form show as a result. The rules share one EstadoUsuario: dependency rules mainly clear fields
 * of its record, visibility rules mainly write its map of shown controls. Accepting a check runs
 * the first kind and then the second. Opening starts from the controls hidden at construction,
 * applies the visibility rules, then the steps of the open event. The last write to the map wins,
 * so the order of these calls decides what is shown.
 */
#include "front/config/users/ReglasUsuario.h"

#include "common/globals.h"
#include "front/config/users/Usuarios_Frm.h"

#include <initializer_list>

namespace admin {
namespace {

using namespace Usuarios_FrmFeq;

// Writing through the map's operator[] adds a control that was not listed yet and overwrites one
// that was.
void Muestra(EstadoUsuario& e, std::initializer_list<int> feqs, bool shown = true) {
    for (int feq : feqs) e.visible[feq] = shown;
}
void Oculta(EstadoUsuario& e, std::initializer_list<int> feqs) { Muestra(e, feqs, false); }

// Takes pointers to Byte members, so one list can zero many flags of a record; text fields need
// their own assignments.
void Limpia(SECUSUML& r, std::initializer_list<Byte SECUSUML::*> flags) {
    for (Byte SECUSUML::*flag : flags) r.*flag = 0;
}

void LimpiaCodigosPorDefecto(SECUSUML& r) {
    r.VALNIVEL1 = "";
    r.VALNIVEL2 = "";
    r.VALNIVEL3 = "";
}

// The default codes of the three categories, with their prompts and buttons.
constexpr std::initializer_list<int> kCodigosPorDefecto = {
    VALNIVEL1_Prompt, VALNIVEL1, BuscaNivel1, VALNIVEL2_Prompt, VALNIVEL2,
    BuscaNivel2,      VALNIVEL3_Prompt, VALNIVEL3, BuscaNivel3};
constexpr std::initializer_list<int> kZoom = {ZOMMRPTDEFAULT_Prompt, ZOMMRPTDEFAULT};
constexpr std::initializer_list<int> kInventarioEnArchivos = {MODIFPRECIOS, MODIFCOSTOS, MODIFEXIS, PRODEL};
// The checks an invoicing-only user does not see.
constexpr std::initializer_list<int> kAccesosFueraDeFacturacion = {
    ACCEUSU, ACCECON, ACCEFOR, ACCECIE, ACCARC, ACCFAC, ACCCXC, ACCCOM,
    ACCCXP,  ACCBAN,  ACCAJU,  ACTDEVCOMPRAS, ACCREPORTES, ACCCONSULTAS, ACTDEVVENTAS};
constexpr std::initializer_list<int> kTabsFueraDeFacturacion = {TabMovInvent, TabBancosCaja, TabCxC, TabCxP,
                                                               TabMovCompras};
constexpr std::initializer_list<int> kOpcionesCargaRapida = {PVPCARGACLIRAP, PORMAXDESPAR_Prompt, PORMAXDESPAR,
                                                            PORMAXDESGLO_Prompt, PORMAXDESGLO};
constexpr std::initializer_list<int> kOpcionesCaja = {ELIMINACAJA, GENERADEP, ACTMOVCAJA, ACTMOVCAJAFAC};

// Clears rights directly instead of calling the other rules, so whatever must fall with them has
// to be listed here too.
void SoloFacturacionActivada(EstadoUsuario& e) {
    SECUSUML& r = e.rec;
    Limpia(r, {&SECUSUML::ACCEUSU, &SECUSUML::ACCECON, &SECUSUML::ACCEFOR, &SECUSUML::ACCECIE, &SECUSUML::ACCARC});
    LimpiaCodigosPorDefecto(r);
    Limpia(r, {&SECUSUML::ACCFAC, &SECUSUML::ACCCXC, &SECUSUML::ACCCOM, &SECUSUML::ACCCXP, &SECUSUML::ACCBAN,
               &SECUSUML::ACCAJU, &SECUSUML::MODIFPRECIOS, &SECUSUML::MODIFCOSTOS, &SECUSUML::MODIFEXIS,
               &SECUSUML::PRODEL, &SECUSUML::ACCTWIND, &SECUSUML::ACTDEVCOMPRAS, &SECUSUML::ACCREPORTES,
               &SECUSUML::ACCCONSULTAS, &SECUSUML::ACCCONSOLIDAR, &SECUSUML::ANULARBAN, &SECUSUML::ELIMINARBAN,
               &SECUSUML::MODIFICARBAN, &SECUSUML::AGREGARBAN});
    r.VALDEPOSITOCOM = "";
    // While this is 1, the ACTDEPOSITOCOM rule keeps VALDEPOSITOCOM hidden, in step with the code
    // just emptied.
    r.ACTDEPOSITOCOM = 1;
    r.DEVCOMSINFAC = 0;
    Oculta(e, kAccesosFueraDeFacturacion);
    Oculta(e, {GrupoCxC, GrupoCxP});
    // The receivables and payables rights go, except the two the form never shows.
    Limpia(r, {&SECUSUML::ACTDEVVENTAS, &SECUSUML::DEVVENSINFAC, &SECUSUML::ACCCXC, &SECUSUML::ACTFACCXC,
               &SECUSUML::ACTNDCXC, &SECUSUML::ACTNCCXC, &SECUSUML::ACTPAGCXC, &SECUSUML::ACTGIRCXC,
               &SECUSUML::ACTIMPCXC, &SECUSUML::ACTFACCXP, &SECUSUML::ACTNDCXP, &SECUSUML::ACTNCCXP,
               &SECUSUML::ACTPAGCXP, &SECUSUML::ACTGIRCXP, &SECUSUML::ACTIMPCXP});
    Oculta(e, kTabsFueraDeFacturacion);
    LimpiaCodigosPorDefecto(r);
    Oculta(e, kCodigosPorDefecto);
    Oculta(e, kZoom);
    Limpia(r, {&SECUSUML::MODIFPRECIOS, &SECUSUML::MODIFCOSTOS, &SECUSUML::MODIFEXIS, &SECUSUML::PRODEL});
    Oculta(e, kInventarioEnArchivos);
    Oculta(e, {TabSMS});
    // Keeps the record in step with the two invoice tabs shown next: the FACFACTURACION rule would
    // hide both if this were 0.
    r.FACFACTURACION = 1;
    Muestra(e, {TabFacturas, TabFacturasCont, TabCargaClientes});
}

// Showing again gives no value back; the receivables and payables groups stay as they are.
void SoloFacturacionDesactivada(EstadoUsuario& e) {
    Muestra(e, kAccesosFueraDeFacturacion);
    Muestra(e, kTabsFueraDeFacturacion);
    Muestra(e, kCodigosPorDefecto);
    Muestra(e, kZoom);
    Muestra(e, kInventarioEnArchivos);
    Muestra(e, {TabCargaClientes, TabSMS, TabMovVentas});
}

// Visibility rule of a check: what it shows while set and hides while clear.
void Segun(EstadoUsuario& e, bool set, std::initializer_list<int> feqs) { Muestra(e, feqs, set); }

}  // namespace

// Looks up with find, so asking about an unlisted control does not add it to the map.
bool EstadoUsuario::Visible(int feq) const {
    const auto found = visible.find(feq);
    return found == visible.end() || found->second;
}

void PreparaNuevoUsuario(SECUSUML& rec) {
    rec.ACCTWIND = 1;
    rec.ZOMMRPTDEFAULT = 75;
}

Visibles VisibilidadAlConstruir() {
    EstadoUsuario e;
    Oculta(e, {DIASVENCE_Prompt, DIASVENCE, DiasLabel, ACTPOS800600, TabMovInvent, TabMovVentas, TabFacturas,
               TabMovCompras, FACNECLI, FACREIMPNE, ACC_DEV_NE_VEN, PRECIONE, FACNE, VALVENDEDOR, VALDEPOSITO,
               VALDEPOSITOCOM, TitulosCampos, CARGACLIRAP, ELIMINACAJA, GENERADEP, ACTMOVCAJA, ACTMOVCAJAFAC,
               GrupoCxC, GrupoCxP, GrupoSMS});
    Oculta(e, kOpcionesCargaRapida);
    return e.visible;
}

// Clearing a right clears those that hang on it, and setting it again gives none of them back. The
// rules do not call one another, so a right cleared here does not set off its own rule.
void ReglaDependencia(int feq, EstadoUsuario& e) {
    SECUSUML& r = e.rec;
    switch (feq) {
    case ACTDEVCOMPRAS:   // D1
        if (!r.ACTDEVCOMPRAS) Limpia(r, {&SECUSUML::DEVCOMSINFAC, &SECUSUML::DEVCOMMAS});
        break;
    case ACTDEVVENTAS:   // D2
        if (!r.ACTDEVVENTAS) Limpia(r, {&SECUSUML::DEVVENSINFAC, &SECUSUML::DEVVENMAS});
        break;
    case ACCCXP:   // D3
        if (!r.ACCCXP)
            Limpia(r, {&SECUSUML::ACTFACCXP, &SECUSUML::ACTNDCXP, &SECUSUML::ACTNCCXP, &SECUSUML::ACTADECXP,
                       &SECUSUML::ACTPAGCXP, &SECUSUML::ACTGIRCXP, &SECUSUML::ACTIMPCXP});
        // Only the group follows here; the tab TabCxP follows in ReglaVisibilidad, so an accepted
        // check needs both rules.
        Segun(e, r.ACCCXP, {GrupoCxP});
        break;
    case ACCCXC:   // D4
        if (!r.ACCCXC) {
            Limpia(r, {&SECUSUML::ACTFACCXC, &SECUSUML::ACTNDCXC, &SECUSUML::ACTNCCXC, &SECUSUML::ACTADECXC,
                       &SECUSUML::ACTPAGCXC, &SECUSUML::ACTGIRCXC, &SECUSUML::ACTIMPCXC});
            r.VALCOBRADOR = "";
        }
        Segun(e, r.ACCCXC, {GrupoCxC});
        break;
    case ACCARC:   // D5
        if (!r.ACCARC) {
            // ACCECON falls here without D6 being run, which is why ACCEUSU and ACCEFOR, the
            // rights D6 would clear, are in this list as well.
            Limpia(r, {&SECUSUML::MODIFEXIS, &SECUSUML::MODIFCOSTOS, &SECUSUML::MODIFPRECIOS, &SECUSUML::ACCEUSU,
                       &SECUSUML::ACCEFOR, &SECUSUML::ACCECON, &SECUSUML::PRODEL});
            LimpiaCodigosPorDefecto(r);
        }
        break;
    case ACCECON:   // D6
        if (!r.ACCECON) Limpia(r, {&SECUSUML::ACCEUSU, &SECUSUML::ACCEFOR});
        break;
    case SOLOFAC:   // D7
        if (r.SOLOFAC) SoloFacturacionActivada(e);
        else SoloFacturacionDesactivada(e);
        break;
    default: break;
    }
}

// Writes the visibility map and leaves the record alone, except for ACTVENDEDOR, which also clears
// INDICARVENDEDOR.
void ReglaVisibilidad(int feq, EstadoUsuario& e) {
    SECUSUML& r = e.rec;
    switch (feq) {
    case VENCE: Segun(e, r.VENCE, {DIASVENCE_Prompt, DIASVENCE, DiasLabel}); break;
    case ACCCXC: Segun(e, r.ACCCXC, {TabCxC}); break;
    case ACCCXP: Segun(e, r.ACCCXP, {TabCxP}); break;
    case FACTIPPOS: Segun(e, r.FACTIPPOS, {ACTPOS800600}); break;
    case ACCAJU: Segun(e, r.ACCAJU, {TabMovInvent}); break;
    case ACCFAC:
        // Not symmetric: clearing ACCFAC hides three tabs, but setting it shows only TabMovVentas,
        // since the invoice tabs are shown by FACFACTURACION. With ACCFAC 1 and FACFACTURACION 0
        // accepted in turn, TabMovVentas shows and the other two stay hidden.
        if (r.ACCFAC) Muestra(e, {TabMovVentas});
        else Oculta(e, {TabMovVentas, TabFacturasCont, TabFacturas});
        break;
    case ACCCOM: Segun(e, r.ACCCOM, {TabMovCompras}); break;
    case FACFACTURACION: Segun(e, r.FACFACTURACION, {TabFacturas, TabFacturasCont}); break;
    case ACTVENDEDOR:
        if (!r.ACTVENDEDOR) r.INDICARVENDEDOR = 0;
        // These two are opposites: VALVENDEDOR shows while ACTVENDEDOR is clear, INDICARVENDEDOR
        // while it is set.
        Segun(e, !r.ACTVENDEDOR, {VALVENDEDOR});
        Segun(e, r.ACTVENDEDOR, {INDICARVENDEDOR});
        break;
    case ACTCLIENTE: Segun(e, !r.ACTCLIENTE, {VALCLIENTE}); break;
    case ACTDEPOSITO: Segun(e, !r.ACTDEPOSITO, {VALDEPOSITO}); break;
    case ACTPRECIO: Segun(e, !r.ACTPRECIO, {VALPRECIO}); break;
    case ACTCREDITO: Segun(e, r.ACTCREDITO, {VALDIASVENC_Prompt, VALDIASVENC}); break;
    case CAMBIARPRECIO: Segun(e, r.CAMBIARPRECIO, {ALLPVP}); break;
    case ACTIVARTELEFONOS: Segun(e, r.ACTIVARTELEFONOS, {TitulosCampos}); break;
    case CREACLIENTE: Segun(e, r.CREACLIENTE, {CARGACLIRAP}); break;
    case CARGACLIRAP: Segun(e, r.CARGACLIRAP, kOpcionesCargaRapida); break;
    case ACTDEPOSITOCOM: Segun(e, !r.ACTDEPOSITOCOM, {VALDEPOSITOCOM}); break;
    case ACCCAJA: Segun(e, r.ACCCAJA, kOpcionesCaja); break;
    case PERSONALES_SMS: Segun(e, r.PERSONALES_SMS, {GrupoSMS}); break;
    default: break;
    }
}

// Either step may do nothing: SOLOFAC has only a dependency rule, VENCE only a visibility rule.
// Clearing ACCCXC uses both: its rights and VALCOBRADOR are emptied and GrupoCxC hidden, then
// TabCxC is hidden.
void AceptaCasilla(int feq, EstadoUsuario& e) {
    ReglaDependencia(feq, e);
    ReglaVisibilidad(feq, e);
}

void AplicaVisibilidadInicial(EstadoUsuario& e) {
    // ACCFAC must come before FACFACTURACION, as both write the invoice tabs. With ACCFAC 0 and
    // FACFACTURACION 1 the first hides them and the second shows them again; the other way round
    // they would end hidden.
    for (int check : {VENCE, ACCCXC, ACCCXP, FACTIPPOS, ACCAJU, ACCFAC, ACCCOM, FACFACTURACION, ACTVENDEDOR,
                      ACTDEPOSITO, ACTPRECIO, ACTCREDITO, CAMBIARPRECIO, ACTIVARTELEFONOS, CREACLIENTE, CARGACLIRAP,
                      ACTDEPOSITOCOM, ACCCAJA, PERSONALES_SMS})
        ReglaVisibilidad(check, e);
}

void AplicaAlAbrir(EstadoUsuario& e, int request, Byte mensajesActivos) {
    SECUSUML& r = e.rec;
    // These defaults go into the record itself, for a change as well as an insert, so the state
    // can differ from the stored user before anything is edited.
    if (r.PERFIL.Blank()) r.PERFIL = "Basico";
    if (r.NIVELPERFIL == 0) r.NIVELPERFIL = 1;
    // Hidden at construction and shown on every opening, whatever the request or the rights.
    Muestra(e, {FACNECLI, FACREIMPNE, ACC_DEV_NE_VEN, PRECIONE, FACNE});
    if (r.ZOMMRPTDEFAULT == 0) r.ZOMMRPTDEFAULT = 75;
    Segun(e, mensajesActivos != 0, {TabSMS});
    if (request == ChangeRecord) {
        // Each as if its check had just been accepted: the dependency rules
        // alone, so the tabs that only-invoicing shows stay shown.
        for (int check : {SOLOFAC, ACCECON, ACCARC, ACCCXC, ACCCXP}) ReglaDependencia(check, e);
        Segun(e, r.FACTIPPOS == 1, {ACTPOS800600});
        // SOLOFAC is tested too because its rule, just run, has set ACCFAC to 0; on ACCFAC alone
        // an invoicing-only user would not pass.
        if (r.ACCFAC == 1 || r.SOLOFAC == 1) Muestra(e, {TabFacturas, TabFacturasCont});
        // Read after the dependency rules: for an invoicing-only user ACCCXC is 0 by now, so the
        // group stays hidden.
        if (r.ACCCXC == 1) Muestra(e, {GrupoCxC});
        if (r.ACCCXP == 1) Muestra(e, {GrupoCxP});
        if (r.CREACLIENTE == 1) Muestra(e, {CARGACLIRAP});
        if (r.CARGACLIRAP == 1) Muestra(e, kOpcionesCargaRapida);
        if (r.ACCCAJA == 1) Muestra(e, kOpcionesCaja);
        if (r.ACCAJU == 1) Muestra(e, {TabMovInvent});
        Segun(e, r.CAMBIARPRECIO == 1, {ALLPVP});
        // Only a change turns this off; an insert keeps the default, true.
        e.codigoHabilitado = false;
        Segun(e, r.ACTIVARTELEFONOS == 1, {TitulosCampos});
    }
    if (r.PERSONALES_SMS == 1) Muestra(e, {GrupoSMS});
    // ACTCLIENTE is not in the list of AplicaVisibilidadInicial, so its rule runs here, for every
    // request.
    ReglaVisibilidad(ACTCLIENTE, e);
}

EstadoUsuario EstadoAlAbrir(const SECUSUML& rec, int request, Byte mensajesActivos) {
    EstadoUsuario e;
    // An insert ignores the record passed in and starts from a blank one. The caller's record is
    // never changed: defaults and cleared rights are found only in the state returned.
    e.rec = request == InsertRecord ? SECUSUML{} : rec;
    if (request == InsertRecord) PreparaNuevoUsuario(e.rec);
    // Replaces the whole map, so it has to come before the rules; run later, it would discard what
    // they had set.
    e.visible = VisibilidadAlConstruir();
    AplicaVisibilidadInicial(e);
    AplicaAlAbrir(e, request, mensajesActivos);
    return e;
}

}  // namespace admin
