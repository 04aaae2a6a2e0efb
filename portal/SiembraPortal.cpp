/*
 * Fills a new company database with its first records, inside one transaction. SiembraPortal asks
 * for the seeding mark, opens the transaction and runs the steps for the company, the
 * administrative user, the payroll user and the accounting user, with the mark last. Each step
 * clears the table's global buffer, fills it and inserts it, so whatever the buffers PAR, SEC,
 * SEC1, CSE and PWD held before is lost. ValoresDelPais, EmpresaInicial and DerechosUsuarioInicial
 * only compute values and touch no table.
 */
#include "portal/SiembraPortal.h"

#include "common/MarcaSiembra.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/ui/Message.h"

#include <array>

namespace portal {
namespace {

const QString kErrorCaption = QStringLiteral("Mensaje de Error");

// The texts are plain pointers so that the table can be constexpr; ValoresDelPais turns them into
// QString. The tax is kept in hundredths: 1600 stands for 16.00.
struct FilaPais {
    const char* codigo;
    const char* idFiscal;
    const char* moneda;
    const char* idFiscal2;
    const char* nombreMoneda;
    const char* idImpuesto;
    int impuestoCentesimas;
    bool direccionPanama;
};

// The array's size must follow the number of rows. More rows than 9 do not compile, but a size
// larger than the rows adds zeroed ones, and their null code would equal an empty country code and
// overwrite the default values.
constexpr std::array<FilaPais, 9> kPaises{{
    {"58", "R.I.F.", "Bolívares", "N.I.T.", "Bs. F.", "I.V.A.", 1200, false},
    {"57", "R.U.T.", "Peso ($)", "N.I.T.", "Peso ($)", "I.V.A.", 1600, false},
    {"507", "R.U.C.", "Balboa", "N.I.T.", "Balboa", "ITBMS", 700, true},
    {"52", "R.I.F.", "Peso ($)", "CURP", "Peso ($)", "I.V.A.", 1600, false},
    {"51", "R.U.C.", "Sol", "N.I.T.", "Sol", "I.G.V.", 1800, false},
    {"504", "R.T.N.", "Lempira", "N.I.T.", "Lempira", "I.S.V.", 1500, false},
    {"503", "N.I.T.", "US Dolar", "N.I.T.", "US Dolar", "I.V.A.", 1300, false},
    {"809", "R.N.C.", "PESO", "R.N.C.", "PESO", "ITBIS", 1800, false},
    {"505", "R.U.C.", "CORDOBA", "R.U.C.", "CORDOBA", "I.V.A.", 1500, false},
}};

bool Vacia(long long registros) { return registros == 0; }

// LastErrorText is read by the callers while they build the text, so it still describes the call
// that failed and not a later Rollback.
void Falla(const QString& texto) { Message(texto, kErrorCaption, Icon::Question); }

// The one step without a result: a failed insert is told and Siembra goes on to the users.
void SiembraEmpresa() {
    if (!Vacia(Access<PARAMEML>().Records())) return;
    // A fresh record first, so the fields EmpresaInicial does not set keep the record's initial
    // values and not those of an earlier read.
    PAR = PARAMEML();
    EmpresaInicial(PAR, DCT::CODIGOPAIS.Clipped(), Clock::Today());
    if (Access<PARAMEML>().TryInsert() != Level::Benign)
        Falla(QStringLiteral("Agregando archivo de parametros. Error: ") + LastErrorText());
}

// A table that already has rows counts as success, since there is nothing to add. False means a
// failed insert, and makes SiembraPortal roll back the company record as well.
bool SiembraUsuario(const Installation& instalacion) {
    if (!Vacia(Access<SECUSUML>().Records())) return true;
    SEC = SECUSUML();
    DerechosUsuarioInicial(SEC);
    SEC.CODUSER = instalacion.usuarioInicial;
    SEC.DESCRIP = "Usuario Demostracion";
    SEC.CLAVE = instalacion.claveInicial;
    // ACCCONTAB is not among the rights that DerechosUsuarioInicial sets, so without this line it
    // would stay unset; the other three are set there too.
    SEC.ACCEUSU = SEC.ACCQORORU = SEC.ACCNOMORU = SEC.ACCCONTAB = 1;
    if (Access<SECUSUML>().TryInsert() == Level::Benign) return true;
    Falla(QStringLiteral("Agregando usuario de demostración. Error: ") + LastErrorText());
    return false;
}

// The company rows depend on the user row: they are added only when ZNNOMSEC was empty and its
// insert succeeded.
bool SiembraNomina(const Installation& instalacion) {
    if (!Vacia(Access<ZNNOMSEC>().Records())) return true;
    SEC1 = ZNNOMSEC();
    SEC1.CODUSER = instalacion.usuarioInicial;
    SEC1.DESCRIP = "USUARIO DE PRUEBA";
    SEC1.ESTADO = 1;
    SEC1.FECHAALTA = Clock::Today();
    SEC1.CLAVE = instalacion.claveInicial;
    SEC1.ACCEUSU = SEC1.ACCESO2 = SEC1.ACCESO3 = SEC1.ACCESO4 = 1;
    // The text is 29 characters long, each of them '1'.
    SEC1.PERMISOS = QString(29, QLatin1Char('1'));
    if (Access<ZNNOMSEC>().TryInsert() != Level::Benign) {
        // Kept in a variable because the message uses it twice.
        const QString error = LastErrorText();
        Falla(QStringLiteral("Error: Agregando Usuario ") + instalacion.usuarioInicial + QStringLiteral(".|") + error +
              QLatin1Char(' ') + error);
        return false;
    }
    // The payroll program opens its first three companies to the user; a
    // row that is already there is the one wanted.
    for (Short empresa : {1, 2, 3}) {
        // Cleared on each turn so that nothing of the previous company's row is carried into the
        // next.
        CSE = ZNNOMCSE();
        CSE.CODUSER = instalacion.usuarioInicial;
        CSE.EMPRESA = empresa;
        Access<ZNNOMCSE>().TryInsert();
    }
    return true;
}

// Runs last of the three users, so a failure here also undoes the administrative and payroll rows
// already inserted.
bool SiembraContabilidad(const Installation& instalacion) {
    if (!Vacia(Access<CWCONUSU>().Records())) return true;
    PWD = CWCONUSU();
    PWD.CODUSER = instalacion.usuarioInicial;
    PWD.DESCRIP = "Usuario Demostracion";
    PWD.CLAVE = instalacion.claveInicial;
    PWD.NIVEL = 9;
    // The list holds addresses, so the loop writes into PWD itself; the fields must share the type
    // Byte to stand in one list.
    for (Byte* acceso : {&PWD.ACC01, &PWD.ACC02, &PWD.ACC03, &PWD.ACC04, &PWD.ACC05, &PWD.ACC06, &PWD.ACC07,
                         &PWD.ACC08, &PWD.ACC09, &PWD.ACC10, &PWD.ACC11})
        *acceso = 1;
    if (Access<CWCONUSU>().TryInsert() == Level::Benign) return true;
    Falla(QStringLiteral("Agregando usuario de demostración en contabilidad. Error: ") + LastErrorText());
    return false;
}

// Each table is seeded only while it is empty, so a start cut half-way
// (killed, the power lost) would leave the rows after the cut missing for
// good: the seeding and its mark are one transaction, and a cut start
// leaves nothing of it for the next start to find.
bool Siembra(const Installation& instalacion) {
    SiembraEmpresa();
    // The chain stops at the first step that fails, so the later inserts are not tried in a
    // transaction that will be rolled back.
    if (!SiembraUsuario(instalacion) || !SiembraNomina(instalacion) || !SiembraContabilidad(instalacion)) return false;
    // The mark is written last, and a failure to write it also returns false. Rows without a mark
    // are therefore never committed.
    if (MarcaSiembra(Clock::Today())) return true;
    Falla(QStringLiteral("Marcando la base de datos como sembrada. Error: ") + LastErrorText());
    return false;
}

}  // namespace

// The defaults are set first and a matching row then replaces them. A code that is not in the
// table keeps "I.V.A.", 12.00 and the labels "Estado:", "Ciudad:" and "Municipio:", while the
// fiscal labels and the currency stay empty.
ValoresPais ValoresDelPais(const QString& codigoPais) {
    ValoresPais valores;
    valores.idImpuesto = QStringLiteral("I.V.A.");
    valores.impuesto = Decimal::FromUnits(1200, 2);
    valores.detalle1 = QStringLiteral("Estado:");
    valores.detalle2 = QStringLiteral("Ciudad:");
    valores.detalle3 = QStringLiteral("Municipio:");
    const QString codigo = Clip(codigoPais);
    for (const FilaPais& fila : kPaises) {
        // The whole code is compared, so "50" does not match "507". With "507" the tax becomes
        // ITBMS at 7.00 and the address labels start with "Provincia:".
        if (codigo != QString::fromLatin1(fila.codigo)) continue;
        // The texts of the table are read as UTF-8 because some have accents, such as "Bolívares";
        // Latin-1 would garble them.
        valores.idFiscal = QString::fromUtf8(fila.idFiscal);
        valores.moneda = QString::fromUtf8(fila.moneda);
        valores.idFiscal2 = QString::fromUtf8(fila.idFiscal2);
        valores.nombreMoneda = QString::fromUtf8(fila.nombreMoneda);
        valores.idImpuesto = QString::fromUtf8(fila.idImpuesto);
        valores.impuesto = Decimal::FromUnits(fila.impuestoCentesimas, 2);
        if (fila.direccionPanama) {
            valores.detalle1 = QStringLiteral("Provincia:");
            valores.detalle2 = QStringLiteral("Distrito:");
            valores.detalle3 = QStringLiteral("Corregimiento:");
        }
        break;
    }
    return valores;
}

// Fills the record it is given and inserts nothing. The date comes in as a parameter, so the same
// country code and day give the same values.
void EmpresaInicial(PARAMEML& par, const QString& codigoPais, Long hoy) {
    const ValoresPais pais = ValoresDelPais(codigoPais);
    par.IDFISCAL = pais.idFiscal;
    par.MONEDA = pais.moneda;
    par.IDFISCAL2 = pais.idFiscal2;
    par.NOMBREMONEDA = pais.nombreMoneda;
    par.IDIMPUESTO = pais.idImpuesto;
    par.IMPPOR = pais.impuesto;
    par.NOMDETDIR1 = pais.detalle1;
    par.NOMDETDIR2 = pais.detalle2;
    par.NOMDETDIR3 = pais.detalle3;

    par.NUMEMPRESA = 1;
    par.NOMBRE = "Empresa para Demostración";
    // These counters begin at 1, not at the 0 of a cleared number. A new counter of type Long
    // belongs in this list, one of type Dec<15, 2> in the next.
    for (Long* contador :
         {&par.NROINIFAC, &par.NROINIPRE, &par.NROINIDEV, &par.NROINIREC, &par.NROININC, &par.NROININD,
          &par.NROINITRA, &par.NROINIDES, &par.NROINICAR, &par.NROINIAJU, &par.NROINITRAS, &par.NROINIOTRO,
          &par.NROINIODC, &par.NROINISOL, &par.NROINIBANCHE, &par.NROINIBANDEP, &par.NROINIBANND, &par.NROINIBANNC,
          &par.NRORETIMP, &par.NRORETIMPISLR, &par.CONTADORCAJA, &par.CONTCIERREDIA, &par.NROPEDCLI,
          &par.NRO_NC_DEV_VENTAS, &par.NRO_ND_DEV_COMPRAS, &par.NROPAGOCXP})
        *contador = 1;
    for (Dec<15, 2>* contador : {&par.NROFAC_CONFIN, &par.NRONC_CONFIN, &par.NROFAC_CONTRI, &par.NRONC_CONTRI})
        *contador = Decimal(1LL);
    // The last day of the month before `hoy`: for 15 March 2024 it takes 1 March and subtracts one
    // day, which gives 29 February 2024. January leads back to 31 December of the previous year in
    // the same way.
    par.FECCIERRE = DateOf(YearOf(hoy), MonthOf(hoy), 1) - 1;
    par.TITPRECIO1 = "Mayor";
    par.TITPRECIO2 = "Detal";
    par.TITPRECIO3 = "Empleado";
    par.DIASVEN = 30;
    par.CAT1 = 1;
    par.NOMCAT1 = "Departamento";
    par.NOMCAT2 = "Grupo";
    par.NOMCAT3 = "Linea";
    par.MASKDECCANT = "@n-12.2";
    par.PVPMENOR = 3;
    par.FACTORCONVERSION = Decimal(1000LL);
    par.RECONVERSION = 0;
    par.MULTIPLICA_DIVIDE = "*";
    par.USACAMPOSADD = 0;
    par.NOMBRETABLAADIC = "Vehiculos";
    // The order of the pointers decides the numbering: the first field gets "Texto 1" and the
    // sixth "Texto 6". The loop's limit must be changed together with the list.
    CString<16>* textos[] = {&par.NOMCAMPTEX01, &par.NOMCAMPTEX02, &par.NOMCAMPTEX03,
                             &par.NOMCAMPTEX04, &par.NOMCAMPTEX05, &par.NOMCAMPTEX06};
    for (int i = 0; i < 6; ++i) *textos[i] = QStringLiteral("Texto %1").arg(i + 1);
    par.NOMCAMPFEC01 = "Fecha 1";
    par.NOMCAMPFEC02 = "Fecha 2";
    par.NOMCAMPNUM01 = "Número 1";
    par.NOMCAMPNUM02 = "Número 2";
    for (Byte* bandera : {&par.VERCAMPTEXTADD02, &par.VERCAMPTEXTADD03, &par.VERCAMPTEXTADD04,
                          &par.VERCAMPTEXTADD05, &par.ACTIVIDADAUTOMOTRIZ, &par.USAOPERACIONES, &par.OPEROBLIGA})
        *bandera = 0;
    CString<21>* observaciones[] = {&par.NOMOBSERV01, &par.NOMOBSERV02, &par.NOMOBSERV03, &par.NOMOBSERV04,
                                    &par.NOMOBSERV05, &par.NOMOBSERV06, &par.NOMOBSERV07, &par.NOMOBSERV08,
                                    &par.NOMOBSERV09, &par.NOMOBSERV10};
    // The number is padded with zeros to two digits, so the names run from "Observación 01" to
    // "Observación 10".
    for (int i = 0; i < 10; ++i) *observaciones[i] = QStringLiteral("Observación %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    for (Long* largo : {&par.DESAMP01, &par.DESAMP02, &par.DESAMP03, &par.DESAMP04, &par.DESAMP05, &par.DESAMP06,
                        &par.DESAMP07, &par.DESAMP08, &par.DESAMP09, &par.DESAMP10})
        *largo = 80;
    for (Long* largo : {&par.LNGOBS01, &par.LNGOBS02, &par.LNGOBS03, &par.LNGOBS04, &par.LNGOBS05, &par.LNGOBS06,
                        &par.LNGOBS07, &par.LNGOBS08, &par.LNGOBS09, &par.LNGOBS10})
        *largo = 60;
    par.PRECIOVENTAD = 3;
}

// Sets the rights in the given record and leaves its code, name and password to the caller. A
// right missing from this list keeps the value the record came with, so a new one has to be added
// here for the first user to have it.
void DerechosUsuarioInicial(SECUSUML& s) {
    for (Byte* derecho : {
             &s.ACCEUSU, &s.ACCECON, &s.ACCEFOR, &s.ACCECIE, &s.ACCGAVETA, &s.ACCARC, &s.ACCFAC, &s.ACCCXC,
             &s.ACCCOM, &s.ACCCXP, &s.ACCBAN, &s.ACCAJU, &s.ACTCLIENTE, &s.CREACLIENTE, &s.VERESTA,
             &s.VERPRODUCTO, &s.REIMPRIMEULT, &s.ACTVENDEDOR, &s.ACTDEPOSITO, &s.ACTPRECIO, &s.ACTDESCTOPAR,
             &s.ACTAMPLIAR, &s.ACTEXISTENCIAS, &s.ACTDESCTOGLOBAL, &s.ACTCREDITO, &s.ACTEXTRA1, &s.ACTESPERA,
             &s.ACTEXTRA2, &s.ACTFACEXI, &s.ACTFACCXC, &s.ACTNDCXC, &s.ACTNCCXC, &s.ACTADECXC, &s.ACTPAGCXC,
             &s.ACTGIRCXC, &s.ACTIMPCXC, &s.ACTFACCXP, &s.ACTNDCXP, &s.ACTNCCXP, &s.ACTADECXP, &s.ACTPAGCXP,
             &s.ACTGIRCXP, &s.ACTIMPCXP, &s.ACTEXTRA3, &s.ACTDEVVENTAS, &s.ACTDEVCOMPRAS, &s.ACCREPORTES,
             &s.ACTIMPFAC, &s.MODIFPRECIOS, &s.MODIFCOSTOS, &s.MODIFEXIS, &s.GIRFAC, &s.ACCTWIND,
             &s.ACCCONSULTAS, &s.ACCCONSOLIDAR, &s.MUESTRARESUMEN, &s.VERPRECIOSCONIVA, &s.CAMBIARPRECIO,
             &s.CAMBIARDEPOSITO, &s.ACTDEPOSITOCOM, &s.AGREGARBAN, &s.MODIFICARBAN, &s.ELIMINARBAN,
             &s.ANULARBAN, &s.ACCCAJA, &s.ELIMINACAJA, &s.GENERADEP, &s.PRODEL, &s.ACCEXTRA1, &s.ACCEXTRA2,
             &s.ACCEXTRA3, &s.ACCEXTRA4, &s.ACCEXTRA5, &s.ACCEXTRA6, &s.ACCEXTRA7, &s.CARGACLIRAP,
             &s.ACTUALIZACAJA, &s.OBSERVACIONFAC, &s.MODIFICAVCTOCXC, &s.MODIFICAVCTOCXP, &s.MODIFDESCXC,
             &s.MODIFDESCXP, &s.ACTMOVCAJA, &s.ACTMOVCAJAFAC, &s.VENTAMENOS, &s.TRANINVTRASLADOS,
             &s.TRANINVCAR, &s.TRANINVDES, &s.TRANINVCAMBIOPVP, &s.TRANINVIMPCARDES, &s.FACPRESUPUESTO,
             &s.FACPEDIDOSCLIENTE, &s.FACNECLI, &s.FACFACTURACION, &s.FACREIMPFAC, &s.FACREIMPNE, &s.ACTPVPIVA,
             &s.VENTAMENOSPVP, &s.MODIFFEC, &s.VERCOSTOINFOVENT, &s.VERCIERREDIARIO, &s.CAMBIAFECCIERRED,
             &s.ACC_DEV_NE_VEN, &s.ACC_SOL_PRE_COM, &s.ACC_ODC_COM, &s.ACC_NE_COM, &s.ACC_COM,
             &s.ACC_DEV_NE_COM, &s.ACC_IMP_COM, &s.ACC_IMP_NE_COM, &s.ACC_IMP_ETIQ_COM, &s.ACCQORORU,
             &s.ACCNOMORU, &s.ACCBANCOS, &s.ACCPROVEEDORES, &s.ACCCLIENTES, &s.ACCPRODUCTOS,
         })
        *derecho = 1;
    s.VALDIASVENC = 30;
    s.ZOMMRPTDEFAULT = 130;
    s.CLIRAPCODZONA = "01";
    s.CLIRAPTIPOCLIENT = "Contribuyente";
    s.VALCLIENTE = QString();
    s.VALVENDEDOR = QString();
    s.VALDEPOSITO = QString();
}

// True means the portal may go on, either because the database was already marked or because this
// call seeded and committed it.
bool SiembraPortal(const Installation& instalacion) {
    switch (EstadoSiembra(*Database::Current())) {
    // Before "::" the name Siembra can only be a type or a namespace, so it finds the enumeration
    // and not the function of the same name above.
    case Siembra::Sembrada: return true;
    case Siembra::SinSembrar: break;
    case Siembra::Fallo:
        Falla(QStringLiteral("Leyendo la marca de siembra de la base de datos. Error: ") + LastErrorText());
        return false;
    }
    Database& base = *Database::Current();
    // Begin comes before the messages are held, so its own failure is shown at once. From here on
    // each way out must pass through Rollback or Commit.
    if (!base.Begin()) {
        Falla(QStringLiteral("Iniciando la siembra de la base de datos. Error: ") + LastErrorText());
        return false;
    }
    // What the seeding tells is shown once its transaction has ended.
    HeldMessages told;
    // The messages are held by an object that lives until this function returns, which is after
    // Rollback or Commit. A message waiting for the user's answer therefore does not keep the
    // transaction open.
    if (!Siembra(instalacion)) {
        base.Rollback();
        return false;
    }
    // The seeding counts only once this succeeds; a failed Commit is reported as a failed start
    // even though each insert went well.
    if (base.Commit()) return true;
    Falla(QStringLiteral("Confirmando la siembra de la base de datos. Error: ") + LastErrorText());
    return false;
}

}  // namespace portal
