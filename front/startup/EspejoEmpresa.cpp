/*
 * Copies the company's parameters from the PAR buffer into the GLO and DCT globals, from one set
 * of lists expanded with different macros. ESPEJO_COPIA turns each entry into an assignment, while
 * the two ESPEJO_TRAS_ macros let a column of the entry decide whether an assignment is produced
 * at all. Start-up uses the full copies of groups A and B; the two Refresca functions repeat the
 * part allowed after a save. Nothing here reads the table, so PAR must already hold the wanted
 * record when a function is called.
 */
#include "front/startup/EspejoEmpresa.h"

#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"

namespace admin {
namespace {

// Each mirror is one list of X(global, field of PAR, after parameters, after
// station): `Siempre` when the refresh after a save of the general parameters
// copies it again, `AlArrancar` when the global keeps its value until the next
// start; `Estacion` when the workstation form's refresh copies it too.

// Taxes, currency, price formulas, fiscal identifiers, rounding, closing date.
#define ESPEJO_IMPUESTOS_Y_CIERRE(X)                  \
    X(GLO::IDIMPUESTO, IDIMPUESTO, Siempre, Estacion) \
    X(GLO::MONEDA, MONEDA, Siempre, Estacion)         \
    X(GLO::IMPVENTAS, IMPVENTAS, Siempre, Estacion)   \
    X(GLO::IMPCOMPRAS, IMPCOMPRAS, Siempre, Estacion) \
    X(GLO::IMPPOR, IMPPOR, Siempre, Estacion)         \
    X(GLO::FPRECIO1, FPRECIO1, Siempre, Estacion)     \
    X(GLO::ACTPRECIO1, ACTPRECIO1, Siempre, Estacion) \
    X(GLO::FPRECIO2, FPRECIO2, Siempre, Estacion)     \
    X(GLO::ACTPRECIO2, ACTPRECIO2, Siempre, Estacion) \
    X(GLO::FPRECIO3, FPRECIO3, Siempre, Estacion)     \
    X(GLO::ACTPRECIO3, ACTPRECIO3, Siempre, Estacion) \
    X(GLO::CODPROAU, CODPROAU, Siempre, Estacion)     \
    X(GLO::IDFISCAL, IDFISCAL, Siempre, Estacion)     \
    X(GLO::IDFISCAL2, IDFISCAL2, Siempre, Estacion)   \
    X(GLO::REDONDEO, REDONDEO, Siempre, Estacion)     \
    X(GLO::FECCIERRE, FECCIERRE, Siempre, Estacion)

// Each entry is marked NoEstacion, so the workstation refresh produces no code from this list. Two
// of the globals take their value from a field with another name: BASEREDUCEIVA from
// MONTOMAXDCTOIVA and BASEREDUCEIVA2 from MONTOMAXDCTOIVA2.
#define ESPEJO_IVA_REDUCIDO(X)                                          \
    X(DCT::ACTIVARIVAREDUCIDO, ACTIVARIVAREDUCIDO, Siempre, NoEstacion) \
    X(DCT::BASEREDUCEIVA, MONTOMAXDCTOIVA, Siempre, NoEstacion)         \
    X(DCT::BASEREDUCEIVA2, MONTOMAXDCTOIVA2, Siempre, NoEstacion)

// Price titles and categories. The due days' global is a byte: it keeps the
// low byte of the company's.
#define ESPEJO_PRECIOS_Y_CATEGORIAS(X)                            \
    X(GLO::TITPRECIO1, TITPRECIO1, Siempre, Estacion)             \
    X(GLO::TITPRECIO2, TITPRECIO2, Siempre, Estacion)             \
    X(GLO::TITPRECIO3, TITPRECIO3, Siempre, Estacion)             \
    X(GLO::DIASVEN, DIASVEN, Siempre, NoEstacion)                 \
    X(DCT::USACONTABILIDAD, USACONTABILIDAD, Siempre, NoEstacion) \
    X(DCT::CAT1, CAT1, Siempre, NoEstacion)                       \
    X(DCT::CAT2, CAT2, Siempre, NoEstacion)                       \
    X(DCT::CAT3, CAT3, Siempre, NoEstacion)                       \
    X(DCT::CAT4, CAT4, Siempre, NoEstacion)                       \
    X(DCT::CAT5, CAT5, Siempre, NoEstacion)                       \
    X(DCT::NOMCAT1, NOMCAT1, Siempre, NoEstacion)                 \
    X(DCT::NOMCAT2, NOMCAT2, Siempre, NoEstacion)                 \
    X(DCT::NOMCAT3, NOMCAT3, Siempre, NoEstacion)                 \
    X(DCT::NOMCAT4, NOMCAT4, Siempre, NoEstacion)                 \
    X(DCT::NOMCAT5, NOMCAT5, Siempre, NoEstacion)                 \
    X(DCT::SIGNOMONEDA, MONEDA, AlArrancar, NoEstacion)

// Withholdings, further taxes, messages, notification service, regimes, conversion.
#define ESPEJO_IMPUESTOS_Y_MENSAJES(X)                                            \
    X(DCT::CONESPECIAL, CONESPECIAL, Siempre, NoEstacion)                         \
    X(DCT::PORRETIMP, PORRETIMP, Siempre, NoEstacion)                             \
    X(DCT::PORRETIMPCLI, PORRETIMPCLI, Siempre, NoEstacion)                       \
    X(DCT::IDIMPUESTO2, IDIMPUESTO2, Siempre, Estacion)                           \
    X(DCT::IDIMPUESTO3, IDIMPUESTO3, Siempre, Estacion)                           \
    X(DCT::IMPPOR2, IMPPOR2, Siempre, Estacion)                                   \
    X(DCT::IMPPOR3, IMPPOR3, Siempre, Estacion)                                   \
    X(DCT::ACTIMP2, ACTIMP2, Siempre, Estacion)                                   \
    X(DCT::ACTIMP3, ACTIMP3, Siempre, Estacion)                                   \
    X(DCT::NROAUTOSER, NROAUTOSER, AlArrancar, NoEstacion)                        \
    X(DCT::ACT_MSN, ACT_MSN, Siempre, NoEstacion)                                 \
    X(DCT::MSN_VENTAS_MENOS_COSTO, MSN_VENTAS_MENOS_COSTO, Siempre, NoEstacion)   \
    X(DCT::MSN_VENTAS_MENOS_MINIMO, MSN_VENTAS_MENOS_MINIMO, Siempre, NoEstacion) \
    X(DCT::MSN_CHE_MONTO_MAX, MSN_CHE_MONTO_MAX, Siempre, NoEstacion)             \
    X(DCT::MSN_CHE_MONTO, MSN_CHE_MONTO, Siempre, NoEstacion)                     \
    X(DCT::MSN_RES_VENTAS, MSN_RES_VENTAS, Siempre, NoEstacion)                   \
    X(DCT::PREFIJO_MOVIL1, PREFIJO_MOVIL1, Siempre, NoEstacion)                   \
    X(DCT::PREFIJO_MOVIL2, PREFIJO_MOVIL2, Siempre, NoEstacion)                   \
    X(DCT::NUMERO_MOVIL1, NUMERO_MOVIL1, Siempre, NoEstacion)                     \
    X(DCT::NUMERO_MOVIL2, NUMERO_MOVIL2, Siempre, NoEstacion)                     \
    X(DCT::USUARIO_SMS_EMP, USUARIO_SMS_EMP, Siempre, NoEstacion)                 \
    X(DCT::CLAVE_SMS_EMP, CLAVE_SMS_EMP, Siempre, NoEstacion)                     \
    X(DCT::APLICAESTADPROD, APLICAESTADPROD, Siempre, NoEstacion)                 \
    X(DCT::FEC_PER_INI, FEC_PER_INI, Siempre, NoEstacion)                         \
    X(DCT::FEC_PER_FIN, FEC_PER_FIN, Siempre, NoEstacion)                         \
    X(DCT::ACTIVARDRAVIK, ACTIVARDRAVIK, AlArrancar, Estacion)                    \
    X(DCT::FACXREGIMEN, FACXREGIMEN, Siempre, NoEstacion)                         \
    X(DCT::NOMREGIMEN1, NOMREGIMEN1, Siempre, NoEstacion)                         \
    X(DCT::NOMREGIMEN2, NOMREGIMEN2, Siempre, NoEstacion)                         \
    X(DCT::RECONVERSION, RECONVERSION, Siempre, NoEstacion)                       \
    X(DCT::FACTORCONVERSION, FACTORCONVERSION, Siempre, NoEstacion)               \
    X(DCT::NOMBREMONEDA, NOMBREMONEDA, Siempre, NoEstacion)                       \
    X(DCT::PRECIOVENTAD, PRECIOVENTAD, Siempre, NoEstacion)

// Extra fields, observation lengths and the names of the geographic levels.
#define ESPEJO_CAMPOS_ADICIONALES(X)                                     \
    X(GLO::USACAMPOSADD, USACAMPOSADD, Siempre, NoEstacion)              \
    X(GLO::NOMCAMPOTEXT1, NOMCAMPTEX01, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOTEXT2, NOMCAMPTEX02, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOTEXT3, NOMCAMPTEX03, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOTEXT4, NOMCAMPTEX04, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOTEXT5, NOMCAMPTEX05, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOTEXT6, NOMCAMPTEX06, Siempre, NoEstacion)             \
    X(GLO::NOMCAMPOFEC1, NOMCAMPFEC01, Siempre, NoEstacion)              \
    X(GLO::NOMCAMPOFEC2, NOMCAMPFEC02, Siempre, NoEstacion)              \
    X(GLO::NOMCAMPONUM1, NOMCAMPNUM01, Siempre, NoEstacion)              \
    X(GLO::NOMCAMPONUM2, NOMCAMPNUM02, Siempre, NoEstacion)              \
    X(GLO::VERCAMPOADTXT2, VERCAMPTEXTADD02, Siempre, NoEstacion)        \
    X(GLO::VERCAMPOADTXT3, VERCAMPTEXTADD03, Siempre, NoEstacion)        \
    X(GLO::VERCAMPOADTXT4, VERCAMPTEXTADD04, Siempre, NoEstacion)        \
    X(GLO::VERCAMPOADTXT5, VERCAMPTEXTADD05, Siempre, NoEstacion)        \
    X(GLO::VERCAMPOADTXT6, VERCAMPTEXTADD06, Siempre, NoEstacion)        \
    X(GLO::VERCAMPOADFEC1, VERCAMPFECADD01, Siempre, NoEstacion)         \
    X(GLO::VERCAMPOADFEC2, VERCAMPFECADD02, Siempre, NoEstacion)         \
    X(GLO::VERCAMPOADNUM1, VERCAMPNUMADD01, Siempre, NoEstacion)         \
    X(GLO::VERCAMPOADNUM2, VERCAMPNUMADD02, Siempre, NoEstacion)         \
    X(GLO::NOMBRETABLAADIC, NOMBRETABLAADIC, Siempre, NoEstacion)        \
    X(GLO::LONOBS01, LNGOBS01, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS02, LNGOBS02, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS03, LNGOBS03, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS04, LNGOBS04, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS05, LNGOBS05, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS06, LNGOBS06, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS07, LNGOBS07, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS08, LNGOBS08, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS09, LNGOBS09, AlArrancar, NoEstacion)                   \
    X(GLO::LONOBS10, LNGOBS10, AlArrancar, NoEstacion)                   \
    X(DCT::MULTIPLICA_DIVIDE, MULTIPLICA_DIVIDE, AlArrancar, NoEstacion) \
    X(DCT::NOMDETDIR1, NOMDETDIR1, Siempre, NoEstacion)                  \
    X(DCT::NOMDETDIR2, NOMDETDIR2, Siempre, NoEstacion)                  \
    X(DCT::NOMDETDIR3, NOMDETDIR3, Siempre, NoEstacion)

// Joins the lists of group B under one name, so a list added here reaches the full copy, the
// parameters refresh and the workstation refresh together.
#define ESPEJO_GRUPO_B(X)          \
    ESPEJO_PRECIOS_Y_CATEGORIAS(X) \
    ESPEJO_IMPUESTOS_Y_MENSAJES(X) \
    ESPEJO_CAMPOS_ADICIONALES(X)

// The conversion to the global's type is the assignment's: texts are cut to
// the global's width, the due days keep their low byte.
#define ESPEJO_COPIA(global, campo, parametros, estacion) global = PAR.campo;
// The same plain assignment as ESPEJO_COPIA, with the same narrowing: due days of 300 would be
// kept as 300 - 256 = 44 after a refresh as well.
#define ESPEJO_SI_Siempre(global, campo) global = PAR.campo;
// Expands to nothing, so the global keeps the value it already had.
#define ESPEJO_SI_AlArrancar(global, campo)
#define ESPEJO_SI_Estacion(global, campo) global = PAR.campo;
#define ESPEJO_SI_NoEstacion(global, campo)
// Pastes the third column onto ESPEJO_SI_ to choose the macro. X(GLO::LONOBS01, LNGOBS01,
// AlArrancar, NoEstacion) becomes ESPEJO_SI_AlArrancar and yields no code, whereas the DIASVEN
// entry, marked Siempre, becomes GLO::DIASVEN = PAR.DIASVEN. A misspelt word in the column names
// no macro and stops the compilation.
#define ESPEJO_TRAS_PARAMETROS(global, campo, parametros, estacion) ESPEJO_SI_##parametros(global, campo)
// The same choice made on the fourth column, independently of the third. ACTIVARDRAVIK is the
// entry where they part, being marked AlArrancar and Estacion: a save of the general parameters
// leaves it alone, a save of the workstation form copies it.
#define ESPEJO_TRAS_ESTACION(global, campo, parametros, estacion) ESPEJO_SI_##estacion(global, campo)

// The currency's exchange factor starts at 1 whatever the record holds.
void CopiaGrupoB(bool soloLosQueSeRefrescan) {
    // Both branches run through the same entries; the flag only decides whether the third column
    // is obeyed or ignored.
    if (soloLosQueSeRefrescan) {
        ESPEJO_GRUPO_B(ESPEJO_TRAS_PARAMETROS)
    } else {
        ESPEJO_GRUPO_B(ESPEJO_COPIA)
    }
    // Host and port are in none of the lists, so they are copied here on both branches, whatever
    // the flag says.
    PublicaServicioNotificaciones();
    // Also reached through RefrescaEmpresaEspejo, so a save of the general parameters puts the
    // factor back to 1 and drops a value set since the start.
    DCT::FACTORCAMBIO = 1;
}

}  // namespace

// Takes both values from PAR, not from arguments, so a caller with a newly typed host and port
// must place them in PAR first.
void PublicaServicioNotificaciones() {
    DCT::HOSTNOTIFY = PAR.HOSTNOTIFY;
    DCT::PUERTONOTIFY = PAR.PUERTONOTIFY;
}

// Expands both lists with ESPEJO_COPIA, which ignores the last two columns. RefrescaEmpresaEspejo
// calls this same function, so marking an entry of these two lists AlArrancar would not keep it
// from being refreshed; that mark only works in the lists of group B.
void CopiaEmpresaGrupoA() { ESPEJO_IMPUESTOS_Y_CIERRE(ESPEJO_COPIA) ESPEJO_IVA_REDUCIDO(ESPEJO_COPIA) }

// With false each entry is copied, including those marked AlArrancar; this is the call that gives
// the currency sign and the observation lengths their values.
void CopiaEmpresaGrupoB() { CopiaGrupoB(false); }

// To be called once PAR holds the saved values, since the assignments take whatever the buffer
// contains. GLO::MONEDA and DCT::SIGNOMONEDA both come from PAR.MONEDA, but only the first is
// renewed here, so after a change of currency they differ until the full group B copy runs again.
void RefrescaEmpresaEspejo() {
    CopiaEmpresaGrupoA();
    CopiaGrupoB(true);
}

// Obeys only the fourth column and does not go through CopiaGrupoB, so the notification host and
// port and the exchange factor stay as they are.
void RefrescaEmpresaEstacion() {
    // Each entry of this first list is marked Estacion and is copied. From group B come the price
    // titles, the second and third taxes and ACTIVARDRAVIK; its remaining entries vanish in the
    // expansion.
    ESPEJO_IMPUESTOS_Y_CIERRE(ESPEJO_TRAS_ESTACION)
    ESPEJO_IVA_REDUCIDO(ESPEJO_TRAS_ESTACION)
    ESPEJO_GRUPO_B(ESPEJO_TRAS_ESTACION)
}

}  // namespace admin
