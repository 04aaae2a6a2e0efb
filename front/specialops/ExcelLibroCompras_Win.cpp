#include "front/specialops/ExcelLibroCompras_Win.h"

#include "common/globals.h"
#include "front/specialops/LibroFiscalExcel.h"

namespace admin {

void ExcelLibroCompras_Win() {
    IndiqueFechasExcel(QStringLiteral("ExcelLibroCompras_Win"), [](MSEXCELCLASS& excel) {
        ExportaLibro(excel, LibroDeComprasPorEmision(), GLO::FECHADESDE, GLO::FECHAHASTA);
    });
}

}  // namespace admin
