#pragma once
// The logged-in user's rights and options, copied from the users table after
// every login. One list declares the flags and drives the copy, so the two
// never drift apart.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

using Percent52 = Dec<5, 2>;

// The rights that keep their field's name in the DCT globals, in copy order:
// those before the cash-desk pair, then those after it.
#define DCT_RIGHTS_BEFORE_CASH(X)                                                                    \
    X(Byte, ACTCLIENTE) X(CString<26>, VALCLIENTE) X(Byte, CREACLIENTE) X(Byte, VERESTA)             \
    X(Byte, VERPRODUCTO) X(Byte, REIMPRIMEULT) X(Byte, ACTVENDEDOR) X(CString<16>, VALVENDEDOR)      \
    X(Byte, ACTDEPOSITO) X(CString<16>, VALDEPOSITO) X(Byte, ACTPRECIO) X(Byte, VALPRECIO)           \
    X(Byte, ACTDESCTOPAR) X(Byte, ACTAMPLIAR) X(Byte, ACTEXISTENCIAS) X(Byte, ACTDESCTOGLOBAL)       \
    X(Byte, ACTCREDITO) X(Byte, VALDIASVENC) X(Byte, ACTESPERA) X(Byte, ACTFACEXI) X(Byte, ACTIMPFAC) \
    X(Byte, MODIFPRECIOS) X(Byte, MODIFCOSTOS) X(Byte, MODIFEXIS) X(Byte, PRECIONE)                  \
    X(Byte, ACTFACCXC) X(Byte, ACTNDCXC) X(Byte, ACTNCCXC) X(Byte, ACTADECXC) X(Byte, ACTPAGCXC)     \
    X(Byte, ACTGIRCXC) X(Byte, ACTIMPCXC) X(Byte, ACTFACCXP) X(Byte, ACTNDCXP) X(Byte, ACTNCCXP)     \
    X(Byte, ACTADECXP) X(Byte, ACTPAGCXP) X(Byte, ACTGIRCXP) X(Byte, ACTIMPCXP) X(Byte, DEVVENSINFAC) \
    X(Byte, DEVVENMAS) X(Byte, DEVCOMSINFAC) X(Byte, DEVCOMMAS) X(Byte, GIRFAC) X(Byte, MUESTRATIPS) \
    X(Byte, ADVEXISTENCIAS) X(Byte, MUESTRARESUMEN) X(Byte, VERPRECIOSCONIVA) X(Byte, CAMBIARPRECIO) \
    X(Byte, CAMBIARDEPOSITO) X(Byte, MAXMIN) X(Byte, DETALLEINFO) X(Byte, ACTDEPOSITOCOM)            \
    X(CString<16>, VALDEPOSITOCOM) X(Byte, AGREGARBAN) X(Byte, MODIFICARBAN) X(Byte, ELIMINARBAN)    \
    X(Byte, ANULARBAN) X(Byte, PREGUNTARTOTAL) X(Byte, BUSQUEDAS) X(Byte, ACCTWIND)                  \
    X(CString<16>, VALCOBRADOR) X(Byte, ACCCAJA) X(Byte, ELIMINACAJA) X(Byte, GENERADEP)             \
    X(Byte, FACPRE) X(Byte, FACPED) X(Byte, FACESP) X(Byte, FACNE) X(Byte, FACFAC) X(Byte, FACINFO)  \
    X(Byte, FACADD) X(Byte, FACPUT) X(Byte, FACDEL) X(Byte, PRODEL) X(Byte, ACTIVARTELEFONOS)        \
    X(Byte, CARGACLIRAP) X(Byte, PVPCARGACLIRAP)

#define DCT_RIGHTS_AFTER_CASH(X)                                                                      \
    X(CString<20>, VALNIVEL1) X(CString<20>, VALNIVEL2) X(CString<20>, VALNIVEL3) X(Byte, CANMAXITEM) \
    X(Percent52, PORMAXDESPAR) X(Percent52, PORMAXDESGLO) X(Byte, MODIFDESCXC) X(Byte, MODIFDESCXP)   \
    X(Byte, INDICARVENDEDOR) X(Byte, ACTMOVCAJA) X(Byte, ACTMOVCAJAFAC) X(Byte, VENTAMENOS)           \
    X(Byte, VENPORDET) X(Byte, TRANINVTRASLADOS) X(Byte, TRANINVCAR) X(Byte, TRANINVDES)             \
    X(Byte, TRANINVCAMBIOPVP) X(Byte, TRANINVIMPCARDES) X(Byte, ACTPVPIVA) X(Byte, VENTAMENOSPVP)    \
    X(Byte, ACCIONPRESUPUESTO) X(Byte, MODIFFEC) X(Byte, ALLPVP) X(Byte, ACC_TOTALCORTO_FAC)         \
    X(Byte, ACC_SMS) X(Byte, RAP_COMPRAS) X(Byte, RAP_VENTAS) X(Byte, AJU_VENTAS)                   \
    X(CString<20>, NOMBRECAMPOSINO) X(CString<20>, NOMBRECAMPO1) X(CString<20>, NOMBRECAMPO2)       \
    X(Byte, ACTPVPIVACOM) X(Byte, ACTPOS800600)

// User options that the menu's rights routine copies into GLO globals of the
// field's own name.
#define GLO_USER_OPTIONS_SAME_NAME(X)                                                                 \
    X(Byte, ESTADISENINFOPROD) X(Byte, ESTADISENINFOPRODCOMP) X(Byte, USALECTORACODIGO)              \
    X(Byte, USALECTORACODIGOCOMP) X(Byte, ADVERTIRVENTAFACVENCIDAS) X(Byte, PERMITEFACCONVENCIDAS)   \
    X(Byte, USAOBSERVACOMPRAS)

#define MERIDAN_DECLARE_GLOBAL(Type, Name) extern Type Name;

namespace DCT {
DCT_RIGHTS_BEFORE_CASH(MERIDAN_DECLARE_GLOBAL)
inline Byte USACAJA = 0;       // from the user's "cashier for sales and collections" right
DCT_RIGHTS_AFTER_CASH(MERIDAN_DECLARE_GLOBAL)
inline Byte VERCIERREDIARIO = 0;
inline Byte CAMBIAFECCIERRED = 0;
}  // namespace DCT

namespace GLO {
inline Byte OBSERVACION = 0;   // from the user's "remarks when invoicing" option
GLO_USER_OPTIONS_SAME_NAME(MERIDAN_DECLARE_GLOBAL)
inline Byte CLIRAPPERCRED = 0;
extern Dec<15, 2> CLIRAPMTOCRED;
inline Long CLIRAPDIASCRED = 0;
extern CString<5> CLIRAPCODZONA;
extern CString<26> CLIRAPTIPOCLIEN;
inline Long DEFAULTZOOM = 0;
}  // namespace GLO

#undef MERIDAN_DECLARE_GLOBAL
