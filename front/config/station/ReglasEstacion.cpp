/*
 * Works out the values behind the station form without opening a window: dates go through the date
 * helpers, the fiscal record is changed in the caller's buffer, and printer type data is reduced
 * to flags or a one-byte code.
 */
#include "front/config/station/ReglasEstacion.h"

#include "common/globals.h"
#include "common/picture/Picture.h"
#include "front/startup/LeeConfiguracionEstacion.h"
#include "front/startup/MonthCloseReminder.h"

namespace admin {

Long CierreAFinDeMes(Long fechaCierre) { return fechaCierre == 0 ? 0 : LastDayOfMonth(fechaCierre); }

void FijaPeriodoProceso(Long fechaCierre) {
    const PendingClose periodo = MonthAfterClosing(fechaCierre);
    GLO::FECPRODES = periodo.fecProDes;
    GLO::FECPROHAS = periodo.fecProHas;
}

void ApagaImpresoraFiscal(CONFIGFISCAL& fiscal) {
// IMPRESORA_FISCAL applies this macro to each field it names. The copy comes after the zeroing, or
// the DCT copies would take the old values.
#define ADMIN_APAGA(Name) fiscal.Name = 0;
    IMPRESORA_FISCAL(ADMIN_APAGA)
#undef ADMIN_APAGA
    CopiaImpresoraFiscal(fiscal);
}

FamiliaImpresora FamiliaDe(const QString& fabricante, Byte modelo) {
    if (modelo != 1) return {};
    const QString nombre = Clip(fabricante);
    return {Byte(nombre == QLatin1String("Rigazsa")), Byte(nombre == QLatin1String("VMax"))};
}

std::optional<Byte> ModeloDeTexto(const QString& texto) {
    if (texto.trimmed().isEmpty()) return Byte(0);
    const std::optional<Decimal> numero = ReadNumber(QStringLiteral("@n3"), texto);
    // The range is tested before the cast, which would turn 256 into 0; 12.5 differs from its
    // truncated 12 and is refused too.
    if (!numero || *numero < Decimal(0) || *numero > Decimal(255) || *numero != Decimal(numero->Truncated()))
        return std::nullopt;
    return static_cast<Byte>(numero->Truncated());
}

}  // namespace admin
