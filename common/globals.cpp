#include "common/globals.h"

// The globals of class type that globals.h declares (common/globals.h says why
// they are defined here).

namespace GLO {
CString<20> CODUSER;
CString<20> CLAVE;
QString RUTAPROG;
String<80> MENSAJE;
String<80> MENSAJE2;
String<80> MENSAJE3;
}  // namespace GLO

namespace DCT {
CString<4> IGTFPORCENTAJE;
CString<5> CODIGOPAIS;
CString<41> TOKENDRAVIK;
}  // namespace DCT
