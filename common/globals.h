#pragma once
// The global variables of the global library: one instance for the whole
// program, shared by all threads (GLO:X is GLO::X, DCT:X is DCT::X). Those
// of a class type (texts, decimals, lists) are defined once, in the .cpp
// beside their header: an inline one would be constructed, and its
// destruction registered, by every unit that includes the header, a hundred
// copies of start-up code that each start would map and run.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"
#include "common/globals_station.h"
#include "common/globals_rights.h"

#include <QString>

// Requests and responses between a list or caller and its record form.
enum RequestCode : int { NoRequest = 0, InsertRecord = 1, ChangeRecord = 2, DeleteRecord = 3,
                         SelectRecord = 4, ViewRecord = 6 };
enum ResponseCode : int { RequestCompleted = 1, RequestCancelled = 2 };

inline int GLOBALREQUEST = 0;
inline int GLOBALRESPONSE = 0;
inline int VCRREQUEST = 0;

namespace GLO {
extern CString<20> CODUSER;   // up to 19 characters
// The logged-in user's password as typed, handed on to the programs the
// portal starts and renewed by a password change. Never logged or shown.
extern CString<20> CLAVE;
// The working folder's absolute path, whatever its length (Linux has no
// short form of a path).
extern QString RUTAPROG;
inline Byte ENTER = 0;
inline Long FECHADESDE = 0;
inline Long FECHAHASTA = 0;
extern String<80> MENSAJE;
extern String<80> MENSAJE2;
extern String<80> MENSAJE3;
inline Long MAINTHREADNO = 0;      // the main frame's thread
// First and last day of the month after the company's last closing.
inline Long FECPRODES = 0;
inline Long FECPROHAS = 0;
// The document a shared sales or purchase form handles, set just before it
// is called: MOVIMIENTO 1 invoice or purchase, 2 quotation or purchase order,
// 3 return, 4 customer order or price request; TIPSALIDA 1 delivery note;
// TIPCOMPRA 1 delivery note received; TIPREG 1 customer side, 0 supplier side.
inline Byte MOVIMIENTO = 0;
inline Byte TIPSALIDA = 0;
inline Byte TIPCOMPRA = 0;
inline Byte TIPREG = 0;
}  // namespace GLO

namespace DCT {
inline Byte ZELBARPOS = 0;         // point-of-sale device of the station
inline Byte IGTF = 0;              // the station charges the financial-transactions tax
extern CString<4> IGTFPORCENTAJE;
inline Byte LANGUAGE = 0;
inline Long FECHAPROCESO = 0;
extern CString<5> CODIGOPAIS;
inline Byte COMPRAVENTA = 0;       // a return refers to 0 an invoice or purchase, 1 a delivery note
extern CString<41> TOKENDRAVIK;    // notification-service session token; "0" means no session
}  // namespace DCT
