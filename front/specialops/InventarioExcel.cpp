/*
 * Writes the product list to a new workbook in a single walk over the products. ExportaInventario
 * has the title and headings written, then calls EscribeProducto for each record the walk leaves
 * in the shared buffer INV. PosicionHoja links the writers: each leaves it on the last row it
 * used. The workbook is finished only if the walk ended for lack of records; otherwise it is
 * discarded.
 */
#include "front/specialops/InventarioExcel.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "front/specialops/TituloExcel.h"
#include "platform/MSEXCELCLASS.h"

namespace admin {
namespace {

constexpr int kFilaEncabezado = 8;
constexpr int kColumnas = 15;
const QString kFormatoMonto = QStringLiteral("###,###,###,##0.00");
const QString kFormatoTasa = QStringLiteral("##0.00");
// The acute accent (not the apostrophe) ahead of codes, as the list has
// always been written.
const QString kAcento = QStringLiteral("\u00B4");
// Used both as the title on the sheet and as the name given to Finish.
const QString kTitulo = QStringLiteral("Inventario de Productos");

void Numero(MSEXCELCLASS& excel, PosicionHoja& hoja, int columna, const Decimal& valor,
            const QString& formato = kFormatoMonto) {
    excel.WriteCell(hoja.fila, columna, valor);
    // Names no cell: it relies on the WriteCell just before it, so the two must stay together.
    excel.SetNumberFormat(formato);
}

// The fields of a product that EscribeProducto reads: the walk reads no others.
const std::vector<QString>& CamposProducto() {
    // Built once and shared by later calls. A field newly used in EscribeProducto, ExistenciaTotal
    // or Exento must be added here too, or the walk will not read it.
    static const std::vector<QString> campos = {
        QStringLiteral("CODPRO"),    QStringLiteral("CODREF"),    QStringLiteral("DESCRIP1"),  QStringLiteral("COSACT"),
        QStringLiteral("COSPRO"),    QStringLiteral("PRECIO1"),   QStringLiteral("UTILIDAD1"), QStringLiteral("PRECIO2"),
        QStringLiteral("UTILIDAD2"), QStringLiteral("PRECIO3"),   QStringLiteral("UTILIDAD3"), QStringLiteral("EXISTEN1"),
        QStringLiteral("EXISTEN2"),  QStringLiteral("EXISTEN3"),  QStringLiteral("EXISTEN4"),  QStringLiteral("EXISTEN5"),
        QStringLiteral("EXISTENANT"), QStringLiteral("IMPPOR")};
    return campos;
}

}  // namespace

QStringList EncabezadosInventario(const QString& idImpuesto) {
    // Heading n stands over column n of EscribeProducto, and there must be kColumnas of them,
    // since the heading loop indexes the list unchecked. With "IVA" as idImpuesto, column 14 reads
    // "% IVA".
    return {QStringLiteral("Codigo"),        QStringLiteral("Referencia"),    QStringLiteral("Descripcion"),
            QStringLiteral("Costo actual"),  QStringLiteral("Costo Promedio"), QStringLiteral("Precio 1"),
            QStringLiteral("Uti. Precio 1"), QStringLiteral("Precio 2"),      QStringLiteral("Uti. Precio 2"),
            QStringLiteral("Precio 3"),      QStringLiteral("Uti. Precio 3"), QStringLiteral("Existencia"),
            QStringLiteral("Existencia Ant."), QStringLiteral("% ") + idImpuesto, QStringLiteral("Exento")};
}

Decimal ExistenciaTotal(const INVENTML& p) {
    // Rounded once, after the adding, so that the parts bring no rounding of their own.
    return (p.EXISTEN1.Value() + p.EXISTEN2.Value() + p.EXISTEN3.Value() + p.EXISTEN4.Value() + p.EXISTEN5.Value())
        .Rounded(3);
}

QString Exento(const INVENTML& p) {
    return p.IMPPOR.Value() > Decimal(0) ? QStringLiteral("No") : QStringLiteral("Si");
}

void EscribeEncabezadoInventario(MSEXCELCLASS& excel, PosicionHoja& hoja, const std::optional<QString>& empresa,
                                 const QString& idImpuesto) {
    EscribeTitulo(excel, empresa, kTitulo);
    const QStringList encabezados = EncabezadosInventario(idImpuesto);
    hoja.fila = kFilaEncabezado;
    // The position's own column is the counter because FormateaCeldaTitulo reads it. Columns start
    // at 1 and the list at 0, hence the subtraction below.
    for (hoja.columna = 1; hoja.columna <= kColumnas; ++hoja.columna) {
        excel.SelectCell(hoja.fila, hoja.columna);
        excel.WriteSelected(encabezados[hoja.columna - 1]);
        if (hoja.columna == 5) excel.SetColumnWidth(40);
        FormateaCeldaTitulo(excel, hoja);
    }
    // The merged headings fill rows 8 and 9. Resting on 9 makes the first product, which moves
    // down one, land on row 10.
    hoja.fila = kFilaEncabezado + 1;
}

void EscribeProducto(MSEXCELCLASS& excel, PosicionHoja& hoja, const INVENTML& p) {
    hoja.fila += 1;
    // With the accent in front the cell holds text, so a code such as 00123 keeps its leading
    // zeros.
    excel.WriteCell(hoja.fila, 1, kAcento + p.CODPRO.Clipped());
    excel.SetColumnWidth(20);
    excel.WriteCell(hoja.fila, 2, kAcento + p.CODREF.Clipped());
    excel.SetColumnWidth(25);
    excel.WriteCell(hoja.fila, 3, p.DESCRIP1.Clipped());
    excel.SetColumnWidth(40);
    Numero(excel, hoja, 4, p.COSACT);
    Numero(excel, hoja, 5, p.COSPRO);
    Numero(excel, hoja, 6, p.PRECIO1);
    Numero(excel, hoja, 7, p.UTILIDAD1);
    Numero(excel, hoja, 8, p.PRECIO2);
    Numero(excel, hoja, 9, p.UTILIDAD2);
    Numero(excel, hoja, 10, p.PRECIO3);
    Numero(excel, hoja, 11, p.UTILIDAD3);
    Numero(excel, hoja, 12, ExistenciaTotal(p));
    Numero(excel, hoja, 13, p.EXISTENANT);
    Numero(excel, hoja, 14, p.IMPPOR, kFormatoTasa);
    excel.WriteCell(hoja.fila, 15, Exento(p));
}

bool ExportaInventario(MSEXCELCLASS& excel) {
    const std::optional<QString> empresa = LeeNombreEmpresa();
    excel.NewWorkbook();
    PosicionHoja hoja;
    EscribeEncabezadoInventario(excel, hoja, empresa, GLO::IDIMPUESTO.Clipped());
    auto productos = Access<INVENTML>();
    // The walk starts from the key values in the buffer, so a blank one starts it at the first
    // code.
    INV = INVENTML();
    const bool abierto = productos.Set(INVENTML::KEYINV01, From::Buffer, {}, CamposProducto()) == Level::Benign;
    while (abierto && productos.Next() == Level::Benign) EscribeProducto(excel, hoja, INV);
    // Next stops the loop at the end and on a failure alike; only RecordNotAvailable means every
    // product was read. A walk that never opened is tested first.
    if (!abierto || ErrorCode() != FileError::RecordNotAvailable) {
        Message(QStringLiteral("Error leyendo productos. Error: ") + LastErrorText(), QStringLiteral("Mensaje de Error"),
                Icon::Stop);
        // A list cut short must not be saved as if it were complete.
        excel.Discard();
        return false;
    }
    // Finish answers an empty text when no book was saved. For 5 March 2024 the second part is "al
    // 05-03-2024".
    return !excel.Finish(kTitulo, QStringLiteral("al ") + ToQDate(Clock::Today()).toString(QStringLiteral("dd-MM-yyyy")))
                .isEmpty();
}

}  // namespace admin
