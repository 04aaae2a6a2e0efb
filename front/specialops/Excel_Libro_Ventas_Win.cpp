#include "front/specialops/Excel_Libro_Ventas_Win.h"

#include "common/globals.h"
#include "front/specialops/ConstruyeLibroVentas.h"
#include "front/specialops/ExportaLibroVentas.h"

namespace admin {

void Excel_Libro_Ventas_Win() {
    IndiqueFechasExcel(
        QStringLiteral("Excel_Libro_Ventas_Win"),
        [](MSEXCELCLASS& excel) {
            const std::optional<AlicuotasLibroVentas> alicuotas =
                ConstruyeLibroVentas(GLO::FECHADESDE, GLO::FECHAHASTA);
            if (!alicuotas) return;
            excel.StartOnControl(1, 1, 1);
            ExportaLibroVentas(excel, *alicuotas, GLO::FECHADESDE, GLO::FECHAHASTA);
        });
}

}  // namespace admin
