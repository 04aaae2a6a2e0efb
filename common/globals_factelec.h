#pragma once
// Globals of the electronic-invoicing settings of the workstation (sections
// "Factura Electronica" and "Factura Electronica demo" of Meridan.ini): the
// switches, the access data of the service and the numbering of the three
// electronic documents. GLO::IMPELECTRONICA lives with the station globals.
#include "common/date/Date.h"
#include "common/text/FixedText.h"

namespace GLO {
inline Byte MODOPRUEBA = 0;          // 1: the settings are those of the test service
extern CString<61> TOKENEMPRESA;
extern CString<61> TOKENPASSWORD;
extern CString<121> URL;
}  // namespace GLO

namespace DCT {
extern CString<21> USUARIOFACTELECT;
extern CString<21> CLAVEFACTELECT;
extern CString<121> CORREOFACTELECT;
// Invoices, sales credit notes (_NC) and sales debit notes (_ND): prefix,
// authorised range and last number used.
extern CString<9> PREFIJOFACTELECT;
inline Long DESDEFACTELECT = 0;
inline Long HASTAFACTELECT = 0;
inline Long ULTIMAFACTURAELECTRONICA = 0;
extern CString<9> PREFIJOFACTELECT_NC;
inline Long DESDEFACTELECT_NC = 0;
inline Long HASTAFACTELECT_NC = 0;
inline Long ULTIMAFACTURAELECTRONICA_NC = 0;
extern CString<9> PREFIJOFACTELECT_ND;
inline Long DESDEFACTELECT_ND = 0;
inline Long HASTAFACTELECT_ND = 0;
inline Long ULTIMAFACTURAELECTRONICA_ND = 0;
}  // namespace DCT
