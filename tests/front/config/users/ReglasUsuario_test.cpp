/*
 * Checks the rules that decide which rights a user record keeps and which controls the user form
 * shows, working on plain records and states with no window open. A record with its rights set is
 * altered in one point, then goes either through EstadoAlAbrir, which applies the rules of opening
 * for a given request, or through AceptaCasilla, which applies the rules of one check just
 * accepted. Both leave their result in an EstadoUsuario: the record in rec and the shown or hidden
 * controls in visible. The two paths do not give the same result for the same right, so each has
 * its own table of cases.
 */
#include "front/config/users/ReglasUsuario.h"

#include "common/globals.h"
#include "front/config/users/Usuarios_Frm.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace admin;
using namespace admin::Usuarios_FrmFeq;

// TabsVisibles asks about these tabs and no others, so a tab left out here would go unnoticed in
// the comparisons of whole sets.
const std::vector<int> kTabs = {TabDatosGenerales, TabAccesos, TabMovInvent, TabMovVentas, TabFacturas,
                                TabFacturasCont, TabCargaClientes, TabMovCompras, TabBancosCaja, TabCxC,
                                TabCxP, TabSMS, TabServiciosMedicos};

// Returns a set so that a test can compare it with the full list it expects: a tab shown by
// mistake then fails the test as surely as a missing one.
std::set<int> TabsVisibles(const EstadoUsuario& e) {
    std::set<int> shown;
    for (int tab : kTabs)
        if (e.Visible(tab)) shown.insert(tab);
    return shown;
}

// Every right of the administrative program set, as a user with full access.
SECUSUML UsuarioCompleto() {
    SECUSUML r;
    // The loop runs over pointers to members, so one assignment through r.*f sets each listed
    // right; an entry that is not a Byte member would not compile. SOLOFAC, ACTDEPOSITOCOM,
    // ACTCREDITO and VENCE are among those not listed, and a case that needs one sets it itself.
    for (Byte SECUSUML::*f :
         {&SECUSUML::ACCEUSU, &SECUSUML::ACCECON, &SECUSUML::ACCEFOR, &SECUSUML::ACCECIE, &SECUSUML::ACCARC,
          &SECUSUML::ACCFAC, &SECUSUML::ACCCXC, &SECUSUML::ACCCOM, &SECUSUML::ACCCXP, &SECUSUML::ACCBAN,
          &SECUSUML::ACCAJU, &SECUSUML::MODIFPRECIOS, &SECUSUML::MODIFCOSTOS, &SECUSUML::MODIFEXIS, &SECUSUML::PRODEL,
          &SECUSUML::ACCTWIND, &SECUSUML::ACTDEVCOMPRAS, &SECUSUML::ACCREPORTES, &SECUSUML::ACCCONSULTAS,
          &SECUSUML::ACCCONSOLIDAR, &SECUSUML::ANULARBAN, &SECUSUML::ELIMINARBAN, &SECUSUML::MODIFICARBAN,
          &SECUSUML::AGREGARBAN, &SECUSUML::DEVCOMSINFAC, &SECUSUML::DEVCOMMAS, &SECUSUML::ACTDEVVENTAS,
          &SECUSUML::DEVVENSINFAC, &SECUSUML::DEVVENMAS, &SECUSUML::ACTFACCXC, &SECUSUML::ACTNDCXC,
          &SECUSUML::ACTNCCXC, &SECUSUML::ACTADECXC, &SECUSUML::ACTPAGCXC, &SECUSUML::ACTGIRCXC,
          &SECUSUML::ACTIMPCXC, &SECUSUML::ACTFACCXP, &SECUSUML::ACTNDCXP, &SECUSUML::ACTNCCXP,
          &SECUSUML::ACTADECXP, &SECUSUML::ACTPAGCXP, &SECUSUML::ACTGIRCXP, &SECUSUML::ACTIMPCXP,
          &SECUSUML::FACFACTURACION, &SECUSUML::ACTVENDEDOR, &SECUSUML::INDICARVENDEDOR})
        r.*f = 1;
    // The texts and codes are filled in because a check that a rule blanked them proves nothing on
    // a field that was blank from the start.
    r.CODUSER = "JPEREZ";
    r.DESCRIP = "Juan Pérez";
    r.VALNIVEL1 = "01";
    r.VALNIVEL2 = "Unico";
    r.VALNIVEL3 = "Unico";
    r.VALCOBRADOR = "01";
    r.VALDEPOSITOCOM = "02";
    // Differs from the default of 75, so a zoom that was reset can be told from one left as it
    // was.
    r.ZOMMRPTDEFAULT = 100;
    // Marks for the ageing of the password: opening a change has to hand back exactly 3 and 81234.
    r.PRORROGAS = 3;
    r.FECHACLAVE = 81234;
    return r;
}

// An insert must not take over anything from the record it is given. The full record goes in with
// a code, a zoom of 100 and its rights at 1, and a blank code, a zoom of 75 and rights at 0 come
// out.
TEST(AdminReglasUsuario, ANewUserStartsWithTheDefaultsAndTheTabsOfTheSpecification) {
    // The first member is passed on as the third argument of EstadoAlAbrir; between 0 and 1 the
    // expected sets differ in TabSMS alone.
    struct Case {
        Byte mensajes;
        std::set<int> tabs;
    };
    const std::vector<Case> cases = {
        {0, {TabDatosGenerales, TabAccesos, TabCargaClientes, TabBancosCaja, TabServiciosMedicos}},
        {1, {TabDatosGenerales, TabAccesos, TabCargaClientes, TabBancosCaja, TabServiciosMedicos, TabSMS}},
    };
    for (const Case& c : cases) {
        SECUSUML stale = UsuarioCompleto();   // whatever the buffer held before
        const EstadoUsuario e = EstadoAlAbrir(stale, InsertRecord, c.mensajes);
        EXPECT_EQ(TabsVisibles(e), c.tabs) << "text messages " << int(c.mensajes);
        // This right starts at 1, unlike the two checked at 0 below, so a new record is not simply
        // one filled with zeros.
        EXPECT_EQ(e.rec.ACCTWIND, 1);
        EXPECT_EQ(e.rec.ZOMMRPTDEFAULT, 75);
        EXPECT_EQ(e.rec.ACCEUSU, 0);
        EXPECT_EQ(e.rec.FACFACTURACION, 0);
        EXPECT_TRUE(e.rec.CODUSER.Blank());
        EXPECT_EQ(e.rec.PERFIL, "Basico");
        EXPECT_EQ(e.rec.NIVELPERFIL, 1);
        // The default codes show because a new user has no choice per document switched on; the
        // cases for accepting a check show VALVENDEDOR giving way to ACTVENDEDOR and
        // VALDEPOSITOCOM to ACTDEPOSITOCOM.
        for (int shown : {VALVENDEDOR, VALDEPOSITO, VALDEPOSITOCOM, VALPRECIO, VALCLIENTE})
            EXPECT_TRUE(e.Visible(shown)) << shown;
        // Details of a right that is still off. The case of the sub-options further down sets the
        // rights and finds many of these same controls shown.
        for (int hidden : {INDICARVENDEDOR, DIASVENCE, DIASVENCE_Prompt, DiasLabel, ACTPOS800600, ALLPVP,
                           TitulosCampos, CARGACLIRAP, PVPCARGACLIRAP, PORMAXDESPAR, PORMAXDESGLO_Prompt,
                           ELIMINACAJA, ACTMOVCAJAFAC, GrupoCxC, GrupoCxP, GrupoSMS, VALDIASVENC})
            EXPECT_FALSE(e.Visible(hidden)) << hidden;
        for (int shown : {FACNECLI, FACREIMPNE, ACC_DEV_NE_VEN, PRECIONE, FACNE}) EXPECT_TRUE(e.Visible(shown));
        EXPECT_TRUE(e.codigoHabilitado);
    }
}

TEST(AdminReglasUsuario, AChangeRunsTheRulesOfOnlyInvoicingConfiguratorFilesAndAccountsOnOpening) {
    // The first function edits the record as if it had been read that way from the table, before
    // the rules run; the second checks the state they leave.
    struct Case {
        const char* name;
        std::function<void(SECUSUML&)> stored;
        std::function<void(const EstadoUsuario&)> expect;
    };
    const std::vector<Case> cases = {
        {"files off clears the configuration rights and the default codes",
         [](SECUSUML& r) { r.ACCARC = 0; },
         [](const EstadoUsuario& e) {
             // UsuarioCompleto set these seven to 1, so a 0 can only come from the rule for
             // ACCARC.
             for (Byte v : {e.rec.ACCEUSU, e.rec.ACCECON, e.rec.ACCEFOR, e.rec.MODIFEXIS, e.rec.MODIFCOSTOS,
                            e.rec.MODIFPRECIOS, e.rec.PRODEL})
                 EXPECT_EQ(v, 0);
             EXPECT_TRUE(e.rec.VALNIVEL1.Blank());
             EXPECT_TRUE(e.rec.VALNIVEL3.Blank());
             EXPECT_EQ(e.rec.ACCECIE, 1) << "not a file right";
         }},
        {"configurator off clears users and formats only",
         [](SECUSUML& r) { r.ACCECON = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.ACCEUSU, 0);
             EXPECT_EQ(e.rec.ACCEFOR, 0);
             // Marks where this rule ends: prices and default codes fall with ACCARC, but not with
             // ACCECON.
             EXPECT_EQ(e.rec.MODIFPRECIOS, 1);
             EXPECT_EQ(e.rec.VALNIVEL1, "01");
         }},
        {"receivables off clears its rights and the collector; its tab stays, its group goes",
         [](SECUSUML& r) { r.ACCCXC = 0; },
         [](const EstadoUsuario& e) {
             for (Byte v : {e.rec.ACTFACCXC, e.rec.ACTNDCXC, e.rec.ACTNCCXC, e.rec.ACTADECXC, e.rec.ACTPAGCXC,
                            e.rec.ACTGIRCXC, e.rec.ACTIMPCXC})
                 EXPECT_EQ(v, 0);
             EXPECT_TRUE(e.rec.VALCOBRADOR.Blank());
             EXPECT_EQ(e.rec.ACTFACCXP, 1);
             EXPECT_TRUE(e.Visible(TabCxC));
             EXPECT_FALSE(e.Visible(GrupoCxC));
             EXPECT_TRUE(e.Visible(GrupoCxP));
         }},
        {"payables off clears its rights; its tab stays, its group goes",
         [](SECUSUML& r) { r.ACCCXP = 0; },
         [](const EstadoUsuario& e) {
             for (Byte v : {e.rec.ACTFACCXP, e.rec.ACTNDCXP, e.rec.ACTNCCXP, e.rec.ACTADECXP, e.rec.ACTPAGCXP,
                            e.rec.ACTGIRCXP, e.rec.ACTIMPCXP})
                 EXPECT_EQ(v, 0);
             // The collector goes with receivables, so switching payables off must leave the "01"
             // in place.
             EXPECT_FALSE(e.rec.VALCOBRADOR.Blank());
             // Opening with payables off leaves the tab shown, while accepting the same check,
             // case D3 below, hides it.
             EXPECT_TRUE(e.Visible(TabCxP));
             EXPECT_FALSE(e.Visible(GrupoCxP));
         }},
        {"only invoicing clears and hides everything outside invoicing",
         [](SECUSUML& r) { r.SOLOFAC = 1; r.FACFACTURACION = 0; r.ACTDEPOSITOCOM = 0; },
         [](const EstadoUsuario& e) {
             for (Byte v : {e.rec.ACCEUSU, e.rec.ACCECON, e.rec.ACCEFOR, e.rec.ACCECIE, e.rec.ACCARC, e.rec.ACCFAC,
                            e.rec.ACCCXC, e.rec.ACCCOM, e.rec.ACCCXP, e.rec.ACCBAN, e.rec.ACCAJU, e.rec.MODIFPRECIOS,
                            e.rec.MODIFCOSTOS, e.rec.MODIFEXIS, e.rec.PRODEL, e.rec.ACCTWIND, e.rec.ACTDEVCOMPRAS,
                            e.rec.ACCREPORTES, e.rec.ACCCONSULTAS, e.rec.ACCCONSOLIDAR, e.rec.ANULARBAN,
                            e.rec.ELIMINARBAN, e.rec.MODIFICARBAN, e.rec.AGREGARBAN, e.rec.DEVCOMSINFAC,
                            e.rec.ACTDEVVENTAS, e.rec.DEVVENSINFAC, e.rec.ACTFACCXC, e.rec.ACTNDCXC, e.rec.ACTNCCXC,
                            e.rec.ACTPAGCXC, e.rec.ACTGIRCXC, e.rec.ACTIMPCXC, e.rec.ACTFACCXP, e.rec.ACTNDCXP,
                            e.rec.ACTNCCXP, e.rec.ACTPAGCXP, e.rec.ACTGIRCXP, e.rec.ACTIMPCXP})
                 EXPECT_EQ(v, 0);
             // Only invoicing keeps these two, the receivables and payables rules that run after it do not.
             EXPECT_EQ(e.rec.ACTADECXC, 0);
             // The chain is SOLOFAC 1, which turns ACCCXP to 0, after which the payables rule
             // finds that 0 and clears ACTADECXP. Case D7 runs the first step alone and finds the
             // right still at 1.
             EXPECT_EQ(e.rec.ACTADECXP, 0);
             // The case stored 0 here and in ACTDEPOSITOCOM, so the 1 in both shows that the rule
             // switches them on rather than leaving them alone.
             EXPECT_EQ(e.rec.FACFACTURACION, 1);
             EXPECT_EQ(e.rec.ACTDEPOSITOCOM, 1);
             EXPECT_TRUE(e.rec.VALDEPOSITOCOM.Blank());
             EXPECT_TRUE(e.rec.VALNIVEL2.Blank());
             EXPECT_EQ(TabsVisibles(e), (std::set<int>{TabDatosGenerales, TabAccesos, TabMovVentas, TabFacturas,
                                                       TabFacturasCont, TabCargaClientes, TabServiciosMedicos}));
             // A field has to go together with its prompt and its search button, hence
             // VALNIVEL2_Prompt and BuscaNivel3 beside VALNIVEL1.
             for (int hidden : {ACCEUSU, ACCECON, ACCEFOR, ACCECIE, ACCARC, ACCFAC, ACCCXC, ACCCOM, ACCCXP, ACCBAN,
                                ACCAJU, ACTDEVCOMPRAS, ACCREPORTES, ACCCONSULTAS, ACTDEVVENTAS, GrupoCxC, GrupoCxP,
                                VALNIVEL1, VALNIVEL2_Prompt, BuscaNivel3, ZOMMRPTDEFAULT, ZOMMRPTDEFAULT_Prompt,
                                MODIFPRECIOS, MODIFCOSTOS, MODIFEXIS, PRODEL})
                 EXPECT_FALSE(e.Visible(hidden)) << hidden;
         }},
        {"with only invoicing off the tabs it would hide stay shown, text messages or not",
         [](SECUSUML& r) { r.ACCCXC = r.ACCCXP = r.ACCAJU = r.ACCCOM = r.ACCFAC = r.FACFACTURACION = 0; },
         [](const EstadoUsuario& e) {
             // Just the two invoice tabs are missing, with FACFACTURACION at 0. TabSMS shows
             // although the case is opened with text messages at 0, which for a new user would
             // hide it.
             EXPECT_EQ(TabsVisibles(e), (std::set<int>{TabDatosGenerales, TabAccesos, TabMovInvent, TabMovVentas,
                                                       TabCargaClientes, TabMovCompras, TabBancosCaja, TabCxC, TabCxP,
                                                       TabSMS, TabServiciosMedicos}));
         }},
        {"seller chosen per document clears indicating the seller",
         [](SECUSUML& r) { r.ACTVENDEDOR = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.INDICARVENDEDOR, 0);
             EXPECT_TRUE(e.Visible(VALVENDEDOR));
             EXPECT_FALSE(e.Visible(INDICARVENDEDOR));
         }},
        {"a zoom of 0 becomes 75; the password's ageing is left alone",
         [](SECUSUML& r) { r.ZOMMRPTDEFAULT = 0; r.VENCE = 1; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.ZOMMRPTDEFAULT, 75);
             // Storing VENCE as 1 must not start the ageing over: the count and the date keep
             // their values, and the one visible effect is that DIASVENCE appears.
             EXPECT_EQ(e.rec.PRORROGAS, 3);
             EXPECT_EQ(e.rec.FECHACLAVE, 81234);
             EXPECT_TRUE(e.Visible(DIASVENCE));
         }},
        {"the code cannot change, the sub-options of set rights show",
         [](SECUSUML& r) {
             r.FACTIPPOS = r.CREACLIENTE = r.CARGACLIRAP = r.ACCCAJA = r.CAMBIARPRECIO = r.ACTIVARTELEFONOS = 1;
             r.PERSONALES_SMS = r.ACTCLIENTE = 1;
         },
         [](const EstadoUsuario& e) {
             // The code is the key of the stored row, so it is open for typing in a new record but
             // closed in a change.
             EXPECT_FALSE(e.codigoHabilitado);
             for (int shown : {ACTPOS800600, CARGACLIRAP, PVPCARGACLIRAP, PORMAXDESPAR_Prompt, PORMAXDESGLO,
                               ELIMINACAJA, GENERADEP, ACTMOVCAJA, ACTMOVCAJAFAC, ALLPVP, TitulosCampos, GrupoSMS})
                 EXPECT_TRUE(e.Visible(shown)) << shown;
             EXPECT_FALSE(e.Visible(VALCLIENTE)) << "hidden while the customer is chosen per document";
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh full record, so what one case switches off cannot reach
        // the next.
        SECUSUML stored = UsuarioCompleto();
        c.stored(stored);
        SCOPED_TRACE(c.name);
        c.expect(EstadoAlAbrir(stored, ChangeRecord, 0));
    }
}

// The stored record would trip two rules, ACCARC at 0 clearing ACCEUSU and SOLOFAC at 1 clearing
// ACCCXC. Both rights must still be 1, because a record being viewed or deleted is shown as it was
// stored.
TEST(AdminReglasUsuario, ViewingAndDeletingRunNoDependencyRule) {
    for (int request : {ViewRecord, DeleteRecord}) {
        SECUSUML stored = UsuarioCompleto();
        stored.ACCARC = 0;
        stored.SOLOFAC = 1;
        const EstadoUsuario e = EstadoAlAbrir(stored, request, 1);
        EXPECT_EQ(e.rec.ACCEUSU, 1) << request;
        EXPECT_EQ(e.rec.ACCCXC, 1) << request;
        EXPECT_TRUE(e.codigoHabilitado) << request;
    }
}

// Here the state starts with nothing recorded as shown or hidden, so what the checks find in
// visible was put there by the one call to AceptaCasilla.
TEST(AdminReglasUsuario, AcceptingACheckRunsItsDependencyThenItsVisibility) {
    struct Case {
        const char* name;
        int check;
        std::function<void(SECUSUML&)> change;   // the value the check has just taken
        std::function<void(const EstadoUsuario&)> expect;
    };
    const std::vector<Case> cases = {
        {"D1 purchase returns off", ACTDEVCOMPRAS, [](SECUSUML& r) { r.ACTDEVCOMPRAS = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.DEVCOMSINFAC, 0);
             EXPECT_EQ(e.rec.DEVCOMMAS, 0);
             EXPECT_EQ(e.rec.DEVVENSINFAC, 1);
         }},
        {"D2 sales returns off", ACTDEVVENTAS, [](SECUSUML& r) { r.ACTDEVVENTAS = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.DEVVENSINFAC, 0);
             EXPECT_EQ(e.rec.DEVVENMAS, 0);
             EXPECT_EQ(e.rec.DEVCOMSINFAC, 1);
         }},
        {"D3 payables off hides its tab and group", ACCCXP, [](SECUSUML& r) { r.ACCCXP = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.ACTGIRCXP, 0);
             EXPECT_FALSE(e.Visible(TabCxP));
             EXPECT_FALSE(e.Visible(GrupoCxP));
         }},
        {"D3 payables on shows them and keeps the rights", ACCCXP, [](SECUSUML&) {},
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.ACTGIRCXP, 1);
             EXPECT_TRUE(e.Visible(TabCxP));
             EXPECT_TRUE(e.Visible(GrupoCxP));
         }},
        {"D7 only invoicing on keeps the two rights the form never shows", SOLOFAC,
         [](SECUSUML& r) { r.SOLOFAC = 1; },
         [](const EstadoUsuario& e) {
             // Accepting SOLOFAC does not run the receivables and payables rules after its own, so
             // these two survive here and not on opening.
             EXPECT_EQ(e.rec.ACTADECXC, 1);
             EXPECT_EQ(e.rec.ACTADECXP, 1);
             EXPECT_EQ(e.rec.ACTFACCXC, 0);
             EXPECT_EQ(e.rec.ACCTWIND, 0);
             EXPECT_FALSE(e.Visible(TabSMS));
         }},
        {"D6 configurator off", ACCECON, [](SECUSUML& r) { r.ACCECON = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.ACCEUSU, 0);
             EXPECT_EQ(e.rec.ACCEFOR, 0);
         }},
        {"sales movements off hides its three tabs", ACCFAC, [](SECUSUML& r) { r.ACCFAC = 0; },
         [](const EstadoUsuario& e) {
             for (int tab : {TabMovVentas, TabFacturas, TabFacturasCont}) EXPECT_FALSE(e.Visible(tab));
         }},
        {"sales movements on shows only its own tab", ACCFAC, [](SECUSUML&) {},
         [](const EstadoUsuario& e) {
             EXPECT_TRUE(e.Visible(TabMovVentas));
             // Looks into the container itself, because Visible answers shown or not and cannot
             // tell that no entry was written. Switching ACCFAC off hides three tabs, but
             // switching it on brings back one.
             EXPECT_EQ(e.visible.count(TabFacturas), 0u) << "left as it was";
         }},
        {"invoicing on brings back the invoice tabs", FACFACTURACION, [](SECUSUML&) {},
         [](const EstadoUsuario& e) {
             EXPECT_TRUE(e.Visible(TabFacturas));
             EXPECT_TRUE(e.Visible(TabFacturasCont));
         }},
        {"seller per document off", ACTVENDEDOR, [](SECUSUML& r) { r.ACTVENDEDOR = 0; },
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.INDICARVENDEDOR, 0);
             EXPECT_TRUE(e.Visible(VALVENDEDOR));
             EXPECT_FALSE(e.Visible(INDICARVENDEDOR));
         }},
        {"seller per document on", ACTVENDEDOR, [](SECUSUML&) {},
         [](const EstadoUsuario& e) {
             EXPECT_EQ(e.rec.INDICARVENDEDOR, 1);
             EXPECT_FALSE(e.Visible(VALVENDEDOR));
             EXPECT_TRUE(e.Visible(INDICARVENDEDOR));
         }},
        {"credit on shows its days", ACTCREDITO, [](SECUSUML& r) { r.ACTCREDITO = 1; },
         [](const EstadoUsuario& e) {
             EXPECT_TRUE(e.Visible(VALDIASVENC));
             EXPECT_TRUE(e.Visible(VALDIASVENC_Prompt));
         }},
        {"warehouse per document on hides the default warehouse", ACTDEPOSITOCOM,
         [](SECUSUML& r) { r.ACTDEPOSITOCOM = 1; },
         [](const EstadoUsuario& e) { EXPECT_FALSE(e.Visible(VALDEPOSITOCOM)); }},
        {"price per customer on hides the price type", ACTPRECIO, [](SECUSUML& r) { r.ACTPRECIO = 1; },
         [](const EstadoUsuario& e) { EXPECT_FALSE(e.Visible(VALPRECIO)); }},
        {"a check without rules changes nothing", SERCITAS, [](SECUSUML& r) { r.SERCITAS = 1; },
         [](const EstadoUsuario& e) { EXPECT_TRUE(e.visible.empty()); }},
    };
    for (const Case& c : cases) {
        EstadoUsuario e{UsuarioCompleto(), {}};
        // The new value goes into the record first, since AceptaCasilla gets only the number of
        // the check and reads its value from there.
        c.change(e.rec);
        SCOPED_TRACE(c.name);
        AceptaCasilla(c.check, e);
        c.expect(e);
    }
}

// Switching only invoicing on loses information: the rights it cleared are not remembered, so
// switching it off can show the controls again but leaves them unticked.
TEST(AdminReglasUsuario, ClearingOnlyInvoicingShowsTheControlsAgainButGivesNoValueBack) {
    SECUSUML stored = UsuarioCompleto();
    stored.SOLOFAC = 1;
    EstadoUsuario e = EstadoAlAbrir(stored, ChangeRecord, 0);
    // Stops the test if opening did not clear the right, as the later check for 0 would then say
    // nothing about values being given back.
    ASSERT_EQ(e.rec.ACCEUSU, 0);
    e.rec.SOLOFAC = 0;
    AceptaCasilla(SOLOFAC, e);
    for (int shown : {ACCEUSU, ACCECON, ACCEFOR, ACCECIE, ACCARC, ACCFAC, ACCCXC, ACCCOM, ACCCXP, ACCBAN, ACCAJU,
                      ACTDEVCOMPRAS, ACCREPORTES, ACCCONSULTAS, ACTDEVVENTAS, VALNIVEL1, BuscaNivel2, ZOMMRPTDEFAULT,
                      MODIFPRECIOS, PRODEL, TabMovInvent, TabBancosCaja, TabCxC, TabCxP, TabMovCompras,
                      TabCargaClientes, TabSMS, TabMovVentas})
        EXPECT_TRUE(e.Visible(shown)) << shown;
    // The group was hidden on opening because ACCCXC had been cleared. That right is still 0, so
    // the tab returns without its group.
    EXPECT_FALSE(e.Visible(GrupoCxC)) << "the groups stay as they are";
    EXPECT_EQ(e.rec.ACCEUSU, 0);
    EXPECT_EQ(e.rec.ACCCXC, 0);
    EXPECT_EQ(e.rec.FACFACTURACION, 1);
}

}  // namespace
