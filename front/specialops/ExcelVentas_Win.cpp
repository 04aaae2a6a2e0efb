#include "front/specialops/ExcelVentas_Win.h"

#include "common/globals.h"
#include "front/specialops/LibroFiscalExcel.h"

namespace admin {

void ExcelVentas_Win() {
    IndiqueFechasExcel(QStringLiteral("ExcelVentas_Win"), [](MSEXCELCLASS& excel) {
        ExportaLibro(excel, LibroDeVentas(), GLO::FECHADESDE, GLO::FECHAHASTA);
    });
}

}  // namespace admin
