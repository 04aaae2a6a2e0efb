#include "common/globals_factelec.h"

// The globals of class type that globals_factelec.h declares (common/globals.h says why
// they are defined here).

namespace GLO {
CString<61> TOKENEMPRESA;
CString<61> TOKENPASSWORD;
CString<121> URL;
}  // namespace GLO

namespace DCT {
CString<21> USUARIOFACTELECT;
CString<21> CLAVEFACTELECT;
CString<121> CORREOFACTELECT;
CString<9> PREFIJOFACTELECT;
CString<9> PREFIJOFACTELECT_NC;
CString<9> PREFIJOFACTELECT_ND;
}  // namespace DCT
