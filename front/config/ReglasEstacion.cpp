/*
 * Holds the rules the station window applies to dates, the fiscal printer and the shared company
 * variables. Values flow one way, from a record buffer (PAR or a CONFIGFISCAL) to the GLO and DCT
 * variables, so the buffer must be current before a copy is asked for.
 */
#include "front/config/ReglasEstacion.h"

#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/MonthCloseReminder.h"

namespace admin {

// Zero means no closing date and stays zero; a closing on 15 March becomes 31 March.
Long CierreAFinDeMes(Long fechaCierre) { return fechaCierre == 0 ? 0 : LastDayOfMonth(fechaCierre); }

void FijaPeriodoProceso(Long fechaCierre) {
    const PendingClose periodo = MonthAfterClosing(fechaCierre);
    GLO::FECPRODES = periodo.fecProDes;
    GLO::FECPROHAS = periodo.fecProHas;
}

// Clears the record and then mirrors it, so DCT never keeps settings of a printer that is switched
// off.
void ApagaImpresoraFiscal(CONFIGFISCAL& fiscal) {
    fiscal.NROCOLUMNAS = 0;
    fiscal.ESSERIAL = 0;
    fiscal.PUERTOSERIAL = 0;
    fiscal.BAUDIOS = 0;
    fiscal.PARIDAD = 0;
    fiscal.BITSPARADA = 0;
    fiscal.BITSDATOS = 0;
    fiscal.BITSGAVETA = 0;
    fiscal.MODELOIMPFISCAL = 0;
    CopiaImpresoraFiscal(fiscal);
}

void CopiaImpresoraFiscal(const CONFIGFISCAL& fiscal) {
    DCT::NROCOLUMNAS = fiscal.NROCOLUMNAS;
    DCT::ESSERIAL = fiscal.ESSERIAL;
    DCT::PUERTOSERIAL = fiscal.PUERTOSERIAL;
    DCT::BAUDIOS = fiscal.BAUDIOS;
    DCT::PARIDAD = fiscal.PARIDAD;
    DCT::BITSPARADA = fiscal.BITSPARADA;
    DCT::BITSDATOS = fiscal.BITSDATOS;
    DCT::BITSGAVETA = fiscal.BITSGAVETA;
    DCT::MODELOIMPFISCAL = fiscal.MODELOIMPFISCAL;
}

// Only model 1 belongs to a family: maker "VMax" with model 1 gives {0, 1}, with model 2 gives {0,
// 0}.
FamiliaImpresora FamiliaDe(const QString& fabricante, Byte modelo) {
    if (modelo != 1) return {};
    const QString nombre = Clip(fabricante);
    return {Byte(nombre == QLatin1String("Rigazsa")), Byte(nombre == QLatin1String("VMax"))};
}

std::optional<Byte> ModeloDeTexto(const QString& texto) {
    if (texto.trimmed().isEmpty()) return Byte(0);
    const std::optional<Decimal> numero = ReadNumber(QStringLiteral("@n3"), texto);
    // The range is tested before the cast because 256 would wrap to 0, which is a valid answer.
    if (!numero || *numero < Decimal(0) || *numero > Decimal(255) || *numero != Decimal(numero->Truncated()))
        return std::nullopt;
    return static_cast<Byte>(numero->Truncated());
}

void RefrescaEmpresaEstacion() {
    CopiaEmpresaImpuestosYCierre();
    GLO::TITPRECIO1 = PAR.TITPRECIO1;
    GLO::TITPRECIO2 = PAR.TITPRECIO2;
    GLO::TITPRECIO3 = PAR.TITPRECIO3;
    DCT::IDIMPUESTO2 = PAR.IDIMPUESTO2;
    DCT::IDIMPUESTO3 = PAR.IDIMPUESTO3;
    DCT::IMPPOR2 = PAR.IMPPOR2;
    DCT::IMPPOR3 = PAR.IMPPOR3;
    DCT::ACTIMP2 = PAR.ACTIMP2;
    DCT::ACTIMP3 = PAR.ACTIMP3;
    DCT::ACTIVARDRAVIK = PAR.ACTIVARDRAVIK;
}

}  // namespace admin
