#include "front/specialops/ExcelCompras_Win.h"

#include "common/globals.h"
#include "front/specialops/LibroFiscalExcel.h"

namespace admin {

void ExcelCompras_Win() {
    IndiqueFechasExcel(QStringLiteral("ExcelCompras_Win"), [](MSEXCELCLASS& excel) {
        ExportaLibro(excel, LibroDeCompras(), GLO::FECHADESDE, GLO::FECHAHASTA);
    });
}

}  // namespace admin
