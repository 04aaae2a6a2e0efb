#pragma once
// The fiscal printer's X and Z cuts: one request text built from the
// station's fiscal-printer record "1" and handed to the fiscal-printer
// library, with the progress window open while the printer works.
#include "common/data/tables/CONFIGFISCAL.h"
#include "platform/FiscalPrinter.h"

#include <QString>

namespace admin {

enum class TipoCorte { X, Z };

// The request, or the reason it cannot be sent.
struct SolicitudFiscal {
    QString texto;     // fields separated by "|", ended by a carriage return
    QString rechazo;   // the message to show when a text field cannot be sent
};

// Columns, port, baud, parity, stop bits, data bits, serial, kind of report,
// model and country, in that order; numbers in plain decimal, texts as
// stored. A "|" or a line break inside the serial or the country would shift
// or end the printer's fields, so such a value is refused.
SolicitudFiscal ArmaSolicitudFiscal(const CONFIGFISCAL& configuracion, const QString& codigoPais, TipoCorte tipo);

// The menu commands. Each reads the company record and the fiscal-printer
// record "1", sends the request with DCT::CODIGOPAIS and answers the first
// 99 characters of the library's answer (empty when nothing was sent or no
// answer came back). The answer is not interpreted; a library that cannot be
// reached is reported.
QString CorteFiscalX(FiscalPrinterLibrary& libreria = FiscalPrinterLibrary::Current());
QString CorteFiscalZ(FiscalPrinterLibrary& libreria = FiscalPrinterLibrary::Current());

}  // namespace admin
