#include "front/specialops/ExportaLibroVentas.h"

#include "common/RegistroEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "front/specialops/TituloExcel.h"
#include "platform/MSEXCELCLASS.h"

namespace admin {
namespace {

constexpr int kFilaEncabezado = 7;
const QString kFormatoRenglon = QStringLiteral("###,###,##0.00");
const QString kFormatoTotal = QStringLiteral("###,###,###,##0.00");

void Titulo(MSEXCELCLASS& excel, long fila, const QString& texto, Short tamano) {
    excel.WriteCell(fila, 1, texto);
    excel.SetBold(1);
    excel.SetFontSize(tamano);
}

void Monto(MSEXCELCLASS& excel, long fila, long columna, const Decimal& valor, const QString& formato) {
    excel.WriteCell(fila, columna, valor);
    excel.SetNumberFormat(formato);
}

// A heading block of the sheet at the position's row and `columna`.
void Encabezado(MSEXCELCLASS& excel, PosicionHoja& posicion, long columna, const QString& texto) {
    posicion.columna = columna;
    excel.SelectCell(posicion.fila, posicion.columna);
    excel.WriteSelected(texto);
    if (columna == 7 && posicion.fila == kFilaEncabezado) excel.SetColumnWidth(40);
    FormateaCeldaTituloVentas(excel, posicion);
}

QString FechaLibro(Long fecha) { return ToQDate(fecha).toString(QStringLiteral("yyyy/MM/dd")); }

// The fiscal number in seven positions; a longer one keeps every digit.
QString ComprobanteFiscal(const QString& numeroFiscal) {
    return QStringLiteral("%1").arg(numeroFiscal.trimmed().toLongLong(), 7);
}

EmpresaLibroVentas LeeEmpresa() {
    PAR = PARAMEML();
    // A company that cannot be read leaves its lines empty: the book itself
    // does not depend on them.
    if (!LeeRegistroEmpresa()) return {};
    return {PAR.NOMBRE.Clipped(), PAR.DIRECC1.Clipped(), PAR.NUMFISCAL.Clipped()};
}

void MuestraErrorLectura() {
    Message(QStringLiteral("Error leyendo la tabla temporal del libro de ventas. Error: ") + LastErrorText(),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
}

// The fields of a row that RenglonLibroVentas writes.
const std::vector<QString>& CamposRenglon() {
    static const std::vector<QString> campos = {
        QStringLiteral("FECHA"),     QStringLiteral("NUMEROFISCAL"), QStringLiteral("CAJA"),
        QStringLiteral("SERIAL"),    QStringLiteral("NOMBRE"),       QStringLiteral("RIF"),
        QStringLiteral("EXENTOCONT"), QStringLiteral("EXENTOCF"),    QStringLiteral("BASEACONT"),
        QStringLiteral("BASEACF"),   QStringLiteral("IMPACONT"),     QStringLiteral("IMPACF"),
        QStringLiteral("BASEBCONT"), QStringLiteral("BASEBCF"),      QStringLiteral("IMPBCONT"),
        QStringLiteral("IMPBCF")};
    return campos;
}

// Every row of this workstation, in book order; false, with the error
// shown, when a read fails.
bool EscribeRenglones(MSEXCELCLASS& excel, HojaLibroVentas& hoja) {
    auto renglones = Access<TEMPLIBROVENTAS>();
    LIBV = TEMPLIBROVENTAS();
    const Filter deEstaEstacion = {Predicate(QStringLiteral("ESTACION"), Op::Equal, DCT::ESTACION.Clipped())};
    if (renglones.Set(TEMPLIBROVENTAS::KEYLIB04, From::Start, deEstaEstacion, CamposRenglon()) != Level::Benign) {
        MuestraErrorLectura();
        return false;
    }
    while (renglones.Next() == Level::Benign) {
        WINDOW_MEN.Serve();
        RenglonLibroVentas(excel, hoja, LIBV);
    }
    if (ErrorCode() == FileError::RecordNotAvailable) return true;
    MuestraErrorLectura();
    return false;
}

}  // namespace

QString AlicuotaSimple(const Decimal& alicuota) {
    QString texto = alicuota.ToString();
    if (!texto.contains(u'.')) return texto;
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return texto;
}

QString PeriodoLibroVentas(Long desde) {
    return QStringLiteral("Periodo: ") + MonthName(MonthOf(desde)) + u'-' +
           QStringLiteral("%1").arg(YearOf(desde), 4, 10, QLatin1Char('0'));
}

QStringList EncabezadosLibroVentas(const AlicuotasLibroVentas& alicuotas, const QString& idImpuesto) {
    const QString a = AlicuotaSimple(alicuotas.a);
    const QString b = AlicuotaSimple(alicuotas.b);
    return {QStringLiteral("Fecha"),
            QStringLiteral("Comp. fiscal"),
            QStringLiteral("Caja"),
            QStringLiteral("Modelo"),
            QStringLiteral("Serial"),
            QStringLiteral("Comp. Z"),
            QStringLiteral("Razón social/Nombre apellido"),
            QStringLiteral("RIF/C.I."),
            QStringLiteral("Exentas"),
            QStringLiteral("BI ") + a + u'%',
            QStringLiteral("Alicuota ") + a + u'%',
            QStringLiteral("BI ") + b + u'%',
            QStringLiteral("Alicuota ") + b + u'%',
            QStringLiteral("Base mas ") + idImpuesto,
            QStringLiteral("Total Ventas")};
}

void EncabezadoLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja, const EmpresaLibroVentas& empresa,
                           Long desde, const QString& idImpuesto) {
    excel.NewWorkbook();
    hoja.posicion = PosicionHoja();
    Titulo(excel, 1, empresa.nombre, 12);
    Titulo(excel, 2, empresa.direccion, 10);
    Titulo(excel, 3, QStringLiteral("RIF ") + empresa.numeroFiscal, 10);
    Titulo(excel, 4, QStringLiteral("Libro de Ventas"), 10);
    Titulo(excel, 5, PeriodoLibroVentas(desde), 10);
    hoja.posicion.fila = kFilaEncabezado;
    const QStringList encabezados = EncabezadosLibroVentas(hoja.alicuotas, idImpuesto);
    for (int columna = 1; columna <= encabezados.size(); ++columna)
        Encabezado(excel, hoja.posicion, columna, encabezados[columna - 1]);
    hoja.posicion.fila = kFilaEncabezado + 1;
}

void RenglonLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja, const TEMPLIBROVENTAS& r) {
    PosicionHoja& p = hoja.posicion;
    p.fila += 1;
    p.columna = 1;
    excel.WriteCell(p.fila, 1, FechaLibro(r.FECHA));
    excel.SetNumberFormat(QStringLiteral("dd-mm-yyy"));
    excel.SetColumnWidth(10);
    excel.WriteCell(p.fila, 2, ComprobanteFiscal(r.NUMEROFISCAL.Clipped()));
    excel.SetNumberFormat(QStringLiteral("########"));
    excel.WriteCell(p.fila, 3, r.CAJA.Clipped());
    excel.WriteCell(p.fila, 4, QStringLiteral("Samsung"));
    excel.WriteCell(p.fila, 5, r.SERIAL.Clipped());
    excel.WriteCell(p.fila, 7, r.NOMBRE.Clipped());
    excel.SetColumnWidth(40);
    excel.WriteCell(p.fila, 8, r.RIF.Clipped());

    // The withheld amount of a return (RETENIDO) is tax the client kept, not
    // tax of the sale: it enters no column.
    const Decimal exento = r.EXENTOCONT.Value() + r.EXENTOCF.Value();
    const Decimal baseA = r.BASEACONT.Value() + r.BASEACF.Value();
    const Decimal impA = r.IMPACONT.Value() + r.IMPACF.Value();
    const Decimal baseB = r.BASEBCONT.Value() + r.BASEBCF.Value();
    const Decimal impB = r.IMPBCONT.Value() + r.IMPBCF.Value();
    const Decimal baseMasImpuesto = baseA + impA + baseB + impB;
    const Decimal total = exento + baseMasImpuesto;
    const Decimal columnas[] = {exento, baseA, impA, baseB, impB, baseMasImpuesto, total};
    for (int i = 0; i < 7; ++i) Monto(excel, p.fila, 9 + i, columnas[i], kFormatoRenglon);

    SumasLibroVentas& t = hoja.totales;
    t.exento = t.exento.Value() + exento;
    t.baseA = t.baseA.Value() + baseA;
    t.impA = t.impA.Value() + impA;
    t.baseB = t.baseB.Value() + baseB;
    t.impB = t.impB.Value() + impB;
    t.baseMasImpuesto = t.baseMasImpuesto.Value() + baseMasImpuesto;
    t.totalVentas = t.totalVentas.Value() + total;
}

void TotalesLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja) {
    PosicionHoja& p = hoja.posicion;
    const SumasLibroVentas& t = hoja.totales;
    p.fila += 2;
    p.columna = 1;
    excel.SelectCell(p.fila, 1);
    excel.WriteSelected(QStringLiteral("Totales:"));
    const Dec<17, 2>* totales[] = {&t.exento, &t.baseA, &t.impA, &t.baseB, &t.impB, &t.baseMasImpuesto,
                                   &t.totalVentas};
    for (int i = 0; i < 7; ++i) Monto(excel, p.fila, 9 + i, *totales[i], kFormatoTotal);

    p.fila += 2;
    Encabezado(excel, p, 1, QStringLiteral("CONCEPTO"));
    Encabezado(excel, p, 2, QStringLiteral("BASE IMPONIBLE"));
    Encabezado(excel, p, 3, QStringLiteral("ALICUOTA"));

    p.fila += 2;
    p.columna = 1;
    const auto linea = [&](long fila, const QString& concepto, const Decimal& base) {
        excel.SelectCell(fila, 1);
        excel.WriteSelected(concepto);
        Monto(excel, fila, 2, base, kFormatoTotal);
    };
    linea(p.fila, QStringLiteral("Ventas Internas No Gravadas (Exentas)"), t.exento);
    excel.WriteCell(p.fila, 3, QStringLiteral("0.00"));
    excel.SetNumberFormat(kFormatoTotal);
    linea(p.fila + 1, QStringLiteral("Ventas Internas Gravadas por Alicuota General ") + AlicuotaSimple(hoja.alicuotas.a),
          t.baseA);
    Monto(excel, p.fila + 1, 3, t.impA, kFormatoTotal);
    linea(p.fila + 2, QStringLiteral("Ventas Internas Gravadas por Alicuota ") + AlicuotaSimple(hoja.alicuotas.b),
          t.baseB);
    Monto(excel, p.fila + 2, 3, t.impB, kFormatoTotal);
}

bool ExportaLibroVentas(MSEXCELCLASS& excel, const AlicuotasLibroVentas& alicuotas, Long desde, Long hasta) {
    HojaLibroVentas hoja;
    hoja.alicuotas = alicuotas;
    EncabezadoLibroVentas(excel, hoja, LeeEmpresa(), desde, GLO::IDIMPUESTO.Clipped());
    if (!EscribeRenglones(excel, hoja)) {
        excel.Discard();
        return false;
    }
    TotalesLibroVentas(excel, hoja);
    return !excel.Finish(QStringLiteral("Libro de Ventas detallado"), PeriodoLibro(desde, hasta)).isEmpty();
}

}  // namespace admin
