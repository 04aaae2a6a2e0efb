/*
 * Writes a purchases or sales book to a new workbook, one numbered row per document of a date
 * range. ExportaLibro writes the headings, reads the suppliers' kinds for a purchases book and
 * then walks the documents through RecorreDocumentos, which passes the accepted ones to
 * EscribeDocumento. Documents are chosen twice: by a database filter, to read fewer, and by a
 * function on each record, which decides. PosicionHoja carries the row between the writers, and
 * the shared buffers CPD and PRO hold the record being read. A failed read of suppliers or
 * documents discards the workbook.
 */
#include "front/specialops/LibroFiscalExcel.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/TextCollation.h"
#include "common/data/tables/PROCLIML.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "front/specialops/DocumentosEmitidos.h"
#include "front/specialops/TituloExcel.h"
#include "platform/MSEXCELCLASS.h"

#include <map>

namespace admin {
namespace {

constexpr int kFilaEncabezado = 8;
constexpr int kColumnas = 17;
const QString kFormatoMonto = QStringLiteral("###,###,###,##0.00");
const QString kFormatoTasa = QStringLiteral("##0.00");
const QString kFormatoFecha = QStringLiteral("dd-mm-yyy");

// The whole text must match, case included: "fac" is not "FAC".
bool EsUnoDe(const QString& tipo, std::initializer_list<const char*> tipos) {
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

// The document types each book takes when it reaches documents by date.
constexpr std::initializer_list<const char*> kTiposCompras = {"FAC", "N/DxFAC", "N/C", "N/DxGIRO", "N/DxN/C", "DEVxFAC"};
// The purchases list with debit and credit exchanged: N/DxFAC there is N/CxFAC here.
constexpr std::initializer_list<const char*> kTiposVentas = {"FAC", "N/CxFAC", "N/D", "N/CxGIRO", "N/CxN/D", "DEVxFAC"};

// Both lists are constants of the namespace, so their elements outlive the call. A list built
// inside this function would be left pointing at elements already gone.
std::initializer_list<const char*> TiposDelLibro(LadoLibro lado) {
    return lado == LadoLibro::Compras ? kTiposCompras : kTiposVentas;
}

// The purchases book by issue date takes a document by its type, status
// and mark; kCualquiera where either does not matter.
constexpr int kCualquiera = -1;
// One accepted combination; a document needs to match just one of them in full.
struct EleccionCompras {
    const char* tipo;
    int estatus;
    int marca;
};
// An invoice goes in with status 0 and mark 0, or with status 1 and mark 1, but not with status 1
// and mark 0. Types without an entry, such as N/DxGIRO, stay out of this book. EleccionesCompras
// and TomaLibroCompras both read this table, so a change here reaches the filter and the check
// together.
constexpr EleccionCompras kEleccionesCompras[] = {
    {"FAC", 0, 0}, {"FAC", 1, 1}, {"N/C", 1, 1}, {"DEVxFAC", kCualquiera, kCualquiera}, {"N/DxFAC", 1, kCualquiera}};

// The type must match, and each number unless its entry is kCualquiera: a DEVxFAC passes with
// status 3 and any mark.
bool Elige(const EleccionCompras& e, const CPDOCUML& d) {
    return d.TIPODOC.Clipped() == QLatin1String(e.tipo) && (e.estatus == kCualquiera || d.ESTATUS == e.estatus) &&
           (e.marca == kCualquiera || d.MARCA == e.marca);
}

// The documents of a book's types. The database compares texts without
// regard to case, so the book still checks each type as written.
Predicate DeLosTipos(std::initializer_list<const char*> tipos) {
    return Predicate::OneOf(QStringLiteral("TIPODOC"), tipos);
}

// kEleccionesCompras as the database's condition, so that the walk reads
// only the documents the book may take.
Predicate EleccionesCompras() {
    std::vector<Filter> elecciones;
    for (const EleccionCompras& e : kEleccionesCompras) {
        // Conditions in one Filter hold together, and AnyOf joins the alternatives. The second
        // entry becomes TIPODOC = "FAC" and ESTATUS = 1 and MARCA = 1.
        Filter eleccion = {Predicate(QStringLiteral("TIPODOC"), Op::Equal, e.tipo)};
        // kCualquiera must not reach the database as a value: a test for -1 would shut out the
        // very documents the entry means to let in.
        if (e.estatus != kCualquiera) eleccion.push_back(Predicate(QStringLiteral("ESTATUS"), Op::Equal, e.estatus));
        if (e.marca != kCualquiera) eleccion.push_back(Predicate(QStringLiteral("MARCA"), Op::Equal, e.marca));
        elecciones.push_back(std::move(eleccion));
    }
    return Predicate::AnyOf(std::move(elecciones));
}

// Works on its own copy of the filter and adds one more condition that must hold.
Filter Con(Filter filtro, Predicate mas) {
    filtro.push_back(std::move(mas));
    return filtro;
}

// Debit notes, returns and the like on the purchases side; credit notes and
// returns on the sales side: what the book shows negated.
bool NotaQueResta(LadoLibro lado, const QString& tipo) {
    // N/C on the purchases side and N/D on the sales side are absent, so they keep their sign as
    // invoices do.
    return lado == LadoLibro::Compras ? EsUnoDe(tipo, {"DEVxFAC", "N/DxFAC", "N/DxGIRO", "N/DxN/C"})
                                      : EsUnoDe(tipo, {"DEVxFAC", "N/CxFAC", "N/CxGIRO", "N/CxN/D"});
}

// The note that carries the tax withheld in its amount: the book adds it back.
bool NotaConRetencion(LadoLibro lado, const QString& tipo) {
    return tipo == (lado == LadoLibro::Compras ? QLatin1String("N/DxFAC") : QLatin1String("N/CxFAC"));
}

// Notes that name the invoice they affect (column 11).
bool NotaSobreFactura(LadoLibro lado, const QString& tipo) {
    // The other subtracted notes, such as N/DxGIRO, leave column 11 blank although their amounts
    // are negated.
    return EsUnoDe(tipo, {"DEVxFAC", lado == LadoLibro::Compras ? "N/DxFAC" : "N/CxFAC"});
}

// Year first: 5 March 2024 gives "2024/03/05".
QString FechaComoTexto(Long fecha) { return ToQDate(fecha).toString(QStringLiteral("yyyy/MM/dd")); }

void Monto(MSEXCELCLASS& excel, PosicionHoja& hoja, int columna, const Decimal& valor, const QString& formato) {
    excel.WriteCell(hoja.fila, columna, valor);
    // Applies to the cell WriteCell has just written, so nothing may come between the two.
    excel.SetNumberFormat(formato);
}

QString TipoProveedor(Byte tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("NR");
    case 2: return QStringLiteral("ND");
    // EscribeColumnasParte lets through only kinds 0 to 2, so from there this is kind 0, written
    // as a blank cell.
    default: return QString();
    }
}

void EscribeColumnasParte(MSEXCELCLASS& excel, PosicionHoja& hoja, const CPDOCUML& d, std::optional<Byte> tipoProveedor) {
    excel.WriteCell(hoja.fila, 3, d.RIF.Clipped());
    excel.WriteCell(hoja.fila, 4, d.NOMBRE.Clipped());
    // Widens column 4, the one written last.
    excel.SetColumnWidth(40);
    // Kinds other than 0 to 2 leave the cell alone, as does a supplier that
    // could not be read.
    if (tipoProveedor && *tipoProveedor <= 2) excel.WriteCell(hoja.fila, 5, TipoProveedor(*tipoProveedor));
}

// The document's number goes into one of three columns by type, and the other two are written
// blank: an invoice in 7, a subtracted note or return in 8 with its NUMERONOTA, an N/C in 9.
void EscribeNumerosCompras(MSEXCELCLASS& excel, PosicionHoja& hoja, const CPDOCUML& d) {
    const QString tipo = d.TIPODOC.Clipped();
    excel.WriteCell(hoja.fila, 6, d.NUMCOMPROBANTE.Clipped());
    excel.WriteCell(hoja.fila, 7, tipo == QLatin1String("FAC") ? d.NUMERO.Clipped() : QString());
    excel.WriteCell(hoja.fila, 8, NotaQueResta(LadoLibro::Compras, tipo) ? d.NUMERONOTA.Clipped() : QString());
    excel.WriteCell(hoja.fila, 9, tipo == QLatin1String("N/C") ? d.NUMERO.Clipped() : QString());
}

void EscribeNumerosVentas(MSEXCELCLASS& excel, PosicionHoja& hoja, const CPDOCUML& d) {
    const QString tipo = d.TIPODOC.Clipped();
    // The sales book has no supplier kind, so its column 5 is blank.
    excel.WriteCell(hoja.fila, 5, QString());
    excel.WriteCell(hoja.fila, 6, d.SERIALIMPFISCAL.Clipped());
    excel.SetColumnWidth(30);
    // Only an invoice without a fiscal number falls back on its own number. Otherwise the fiscal
    // number is padded to ten digits: 4521 gives "0000004521", and a note without one shows ten
    // zeros.
    const bool facturaSinFiscal = tipo == QLatin1String("FAC") && d.NUMEROFISCAL == 0;
    excel.WriteCell(hoja.fila, 7,
                    facturaSinFiscal ? d.NUMERO.Clipped() : QStringLiteral("%1").arg(d.NUMEROFISCAL, 10, 10, QLatin1Char('0')));
    // Columns 8 and 9 swap roles against the purchases side: here the N/D is in 8 and the
    // subtracted notes and returns are in 9.
    excel.WriteCell(hoja.fila, 8, tipo == QLatin1String("N/D") ? d.NUMERO.Clipped() : QString());
    excel.WriteCell(hoja.fila, 9, NotaQueResta(LadoLibro::Ventas, tipo) ? d.NUMERONOTA.Clipped() : QString());
}

// Changes the record it is given, so it must get a copy and be called once; a second call would
// bring the old signs back.
void NiegaMontos(CPDOCUML& d) {
    d.MONTO = -d.MONTO.Value();
    d.MONTOEXENTO = -d.MONTOEXENTO.Value();
    d.BASEIMPONIBLE = -d.BASEIMPONIBLE.Value();
    d.ALICUOTA = -d.ALICUOTA.Value();
    d.MONTOIVA = -d.MONTOIVA.Value();
    d.RETIVA = -d.RETIVA.Value();
}

// The suppliers' kinds, by code, read in one walk before the documents':
// no read between two documents interrupts their walk. Codes compare as the
// database compares them, so that a document finds the supplier its key
// would find.
class TiposProveedor {
public:
    // False when the suppliers could not be read.
    bool Lee() {
        // The walk starts from the key fields in PRO, so what an earlier read left there is
        // cleared first.
        PRO = PROCLIML();
        PRO.TIPO = 0;
        auto proveedores = Access<PROCLIML>();
        // The buffer only says where to start; this filter is what keeps records of another TIPO
        // out.
        const Filter soloProveedores = {Predicate(QStringLiteral("TIPO"), Op::Equal, 0)};
        if (proveedores.Set(PROCLIML::KEYPRO01, From::Buffer, soloProveedores,
                            {QStringLiteral("CODIGO"), QStringLiteral("TIPOPROVEEDOR")}) != Level::Benign)
            return false;
        while (proveedores.Next() == Level::Benign) tipos_.emplace(PRO.CODIGO.Clipped(), PRO.TIPOPROVEEDOR);
        // The loop also stops on a read error, so only RecordNotAvailable means the map is
        // complete. When two codes compare as equal, emplace keeps the first.
        return ErrorCode() == FileError::RecordNotAvailable;
    }
    // Nothing for a code no supplier has.
    std::optional<Byte> De(const CPDOCUML& d) const {
        const auto conocido = tipos_.find(d.CODPROCLI.Clipped());
        // Nothing, rather than kind 0, so that EscribeColumnasParte can tell an unknown supplier
        // from one of kind 0.
        if (conocido == tipos_.end()) return std::nullopt;
        return conocido->second;
    }

private:
    // Two codes of which neither sorts before the other count as the same key.
    struct ComoLaBase {
        bool operator()(const QString& a, const QString& b) const { return CompareKeyText(a, b) < 0; }
    };
    std::map<QString, Byte, ComoLaBase> tipos_;
};

// The fields of a document that the choice of documents, the supplier's
// kind and EscribeDocumento read: the walk reads no others.
const std::vector<QString>& CamposDocumento() {
    // A field newly used in TomaPorFecha, Elige or EscribeDocumento must be added here as well, or
    // the walk will not read it.
    static const std::vector<QString> campos = {
        QStringLiteral("TIPOPRO"),   QStringLiteral("TIPODOC"),         QStringLiteral("ESTATUS"),
        QStringLiteral("MARCA"),     QStringLiteral("CODPROCLI"),       QStringLiteral("FECHAEMI"),
        QStringLiteral("RIF"),       QStringLiteral("NOMBRE"),          QStringLiteral("NUMCOMPROBANTE"),
        QStringLiteral("NUMERO"),    QStringLiteral("NUMERONOTA"),      QStringLiteral("SERIALIMPFISCAL"),
        QStringLiteral("NUMEROFISCAL"), QStringLiteral("MONTO"),        QStringLiteral("MONTOEXENTO"),
        QStringLiteral("BASEIMPONIBLE"), QStringLiteral("ALICUOTA"),    QStringLiteral("MONTOIVA"),
        QStringLiteral("RETIVA")};
    return campos;
}

void MuestraErrorLectura(const QString& tabla = QStringLiteral("documentos")) {
    // The text comes from LastErrorText, so call this before another table operation can replace
    // the error.
    Message(QStringLiteral("Error leyendo ") + tabla + QStringLiteral(". Error: ") + LastErrorText(),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
}

// Walks by `clave`, from the start date, the documents `filtro` lets
// through; `toma` says whether one goes in. False, with the error shown,
// when a read fails.
template <class Toma>
bool RecorreDocumentos(const KeyName& clave, const Filter& filtro, Toma toma,
                       const std::function<void(const CPDOCUML&)>& escribe) {
    auto documentos = Access<CPDOCUML>();
    // The caller must have put the starting key values in CPD: the walk begins from that buffer
    // and then reads each record into it.
    if (documentos.Set(clave, From::Buffer, filtro, CamposDocumento()) != Level::Benign) {
        MuestraErrorLectura();
        return false;
    }
    for (;;) {
        if (documentos.Next() != Level::Benign) {
            // Running out of records is the only successful end, and a range without documents
            // ends this way too. After a failure the rows already written remain, and the caller
            // has to discard the workbook.
            if (ErrorCode() == FileError::RecordNotAvailable) return true;
            MuestraErrorLectura();
            return false;
        }
        if (toma(CPD)) escribe(CPD);
        // Runs for each record read, taken or not, so the program keeps answering during a long
        // walk.
        WINDOW_MEN.Serve();
    }
}

}  // namespace

DefinicionLibro LibroDeCompras() {
    return {LadoLibro::Compras, RecorridoLibro::PorFecha, QStringLiteral("Libro de Compras")};
}

DefinicionLibro LibroDeVentas() {
    return {LadoLibro::Ventas, RecorridoLibro::PorFecha, QStringLiteral("Libro de Ventas")};
}

// Carries the same title as LibroDeCompras; the two differ in the walk and in the documents
// chosen.
DefinicionLibro LibroDeComprasPorEmision() {
    return {LadoLibro::Compras, RecorridoLibro::ProveedoresPorFecha, QStringLiteral("Libro de Compras")};
}

bool TipoDelLibro(LadoLibro lado, const QString& tipo) { return EsUnoDe(tipo, TiposDelLibro(lado)); }

bool CambiaSigno(LadoLibro lado, const QString& tipo) { return NotaQueResta(lado, tipo); }

// The order of the tests matters little, as the types do not overlap. On the purchases side an
// N/DxFAC gives "02" and an N/C "03"; on the sales side an N/D shares "02" with the subtracted
// notes. A type of neither kind gives an empty text.
QString CodigoTransaccion(LadoLibro lado, const QString& tipo) {
    if (tipo == QLatin1String("FAC")) return QStringLiteral("01");
    if (NotaQueResta(lado, tipo)) return QStringLiteral("02");
    if (lado == LadoLibro::Compras && tipo == QLatin1String("N/C")) return QStringLiteral("03");
    if (lado == LadoLibro::Ventas && tipo == QLatin1String("N/D")) return QStringLiteral("02");
    return QString();
}

bool TomaPorFecha(LadoLibro lado, const CPDOCUML& d) {
    // The same 0 and 1 that ExportaLibro puts in the key and the filter.
    const Byte tipoPro = lado == LadoLibro::Compras ? 0 : 1;
    return d.TIPOPRO == tipoPro && TipoDelLibro(lado, d.TIPODOC.Clipped()) && d.ESTATUS != 3;
}

// Looks at type, status and mark only; the side and the dates are left to the filter of the walk.
bool TomaLibroCompras(const CPDOCUML& d) {
    for (const EleccionCompras& e : kEleccionesCompras)
        if (Elige(e, d)) return true;
    return false;
}

// Both sides share the column positions, so a heading without use on one side is an empty text
// rather than left out; otherwise the later ones would shift. There must be kColumnas of them.
QStringList EncabezadosLibro(LadoLibro lado, const QString& idImpuesto) {
    const bool compras = lado == LadoLibro::Compras;
    return {QStringLiteral("Oper. Nro."),
            compras ? QStringLiteral("Fecha de la Factura") : QStringLiteral("Fecha"),
            QStringLiteral("RIF"),
            QStringLiteral("Nombre o Razón Social"),
            compras ? QStringLiteral("Tip.Pro.") : QString(),
            compras ? QStringLiteral("Nro.Comp.") : QStringLiteral("Serial Imp Fiscal"),
            compras ? QStringLiteral("Nro.Fac.") : QStringLiteral("Factura /Control Fiscal"),
            QStringLiteral("Nro.ND"),
            QStringLiteral("Nro.NC"),
            QStringLiteral("Tipo"),
            QStringLiteral("Afectada"),
            compras ? QStringLiteral("Compras") : QStringLiteral("Ventas"),
            compras ? QStringLiteral("Sin Derecho") : QStringLiteral("No Grav."),
            QStringLiteral("Base"),
            QStringLiteral("% ") + idImpuesto,
            idImpuesto,
            QStringLiteral("Retenido")};
}

void EscribeEncabezadoLibro(MSEXCELCLASS& excel, PosicionHoja& hoja, LadoLibro lado, const QString& titulo,
                            const std::optional<QString>& empresa, const QString& idImpuesto) {
    EscribeTitulo(excel, empresa, titulo);
    const QStringList encabezados = EncabezadosLibro(lado, idImpuesto);
    hoja.fila = kFilaEncabezado;
    // The counter is the position's column because FormateaCeldaTitulo works on the cell it names.
    // The width is set before that call, while the single cell is still selected.
    for (hoja.columna = 1; hoja.columna <= kColumnas; ++hoja.columna) {
        excel.SelectCell(hoja.fila, hoja.columna);
        excel.WriteSelected(encabezados[hoja.columna - 1]);
        if (hoja.columna == 4) excel.SetColumnWidth(40);
        if (lado == LadoLibro::Ventas && (hoja.columna == 6 || hoja.columna == 7)) excel.SetColumnWidth(30);
        FormateaCeldaTitulo(excel, hoja);
    }
    // Second row of the merged headings; the first document moves down one and lands on row 10.
    hoja.fila = kFilaEncabezado + 1;
}

// Takes the document by value, because the signs may be changed here while the walk's record must
// stay as read.
void EscribeDocumento(MSEXCELCLASS& excel, PosicionHoja& hoja, LadoLibro lado, CPDOCUML d, Long operacion,
                      std::optional<Byte> tipoProveedor) {
    const QString tipo = d.TIPODOC.Clipped();
    // Done before any amount is written, so that the total in column 12 is built from amounts
    // already negated.
    if (CambiaSigno(lado, tipo)) NiegaMontos(d);
    hoja.fila += 1;
    // Right-aligned in six places: 7 becomes five blanks and a 7.
    excel.WriteCell(hoja.fila, 1, QStringLiteral("%1").arg(operacion, 6));
    excel.WriteCell(hoja.fila, 2, FechaComoTexto(d.FECHAEMI));
    excel.SetNumberFormat(kFormatoFecha);
    excel.SetColumnWidth(10);
    // A sales document passes no kind, which leaves column 5 to EscribeNumerosVentas.
    EscribeColumnasParte(excel, hoja, d, lado == LadoLibro::Compras ? tipoProveedor : std::nullopt);
    if (lado == LadoLibro::Compras)
        EscribeNumerosCompras(excel, hoja, d);
    else
        EscribeNumerosVentas(excel, hoja, d);
    excel.WriteCell(hoja.fila, 10, CodigoTransaccion(lado, tipo));
    excel.WriteCell(hoja.fila, 11, NotaSobreFactura(lado, tipo) ? d.NUMERO.Clipped() : QString());
    // An N/DxFAC in purchases with MONTO 100 and RETIVA 12 has both negated by now, so column 12
    // shows -112. For other types it shows MONTO alone.
    const Decimal total = NotaConRetencion(lado, tipo) ? d.MONTO.Value() + d.RETIVA.Value() : d.MONTO.Value();
    Monto(excel, hoja, 12, total, kFormatoMonto);
    Monto(excel, hoja, 13, d.MONTOEXENTO, kFormatoMonto);
    Monto(excel, hoja, 14, d.BASEIMPONIBLE, kFormatoMonto);
    Monto(excel, hoja, 15, d.ALICUOTA, kFormatoTasa);
    Monto(excel, hoja, 16, d.MONTOIVA, kFormatoMonto);
    Monto(excel, hoja, 17, d.RETIVA, kFormatoMonto);
}

bool ExportaLibro(MSEXCELCLASS& excel, const DefinicionLibro& libro, Long desde, Long hasta) {
    const std::optional<QString> empresa = LeeNombreEmpresa();
    excel.NewWorkbook();
    PosicionHoja hoja;
    EscribeEncabezadoLibro(excel, hoja, libro.lado, libro.titulo, empresa, GLO::IDIMPUESTO.Clipped());
    Long operacion = 0;
    TiposProveedor proveedores;
    // Only a purchases book needs the suppliers. The workbook already exists here, so a failure
    // has to discard it.
    if (libro.lado == LadoLibro::Compras && !proveedores.Lee()) {
        MuestraErrorLectura(QStringLiteral("proveedores"));
        excel.Discard();
        return false;
    }
    const auto escribe = [&](const CPDOCUML& d) {
        const std::optional<Byte> tipoProveedor = libro.lado == LadoLibro::Compras ? proveedores.De(d) : std::nullopt;
        // Called only for documents taken, so the operation numbers run from 1 without gaps.
        EscribeDocumento(excel, hoja, libro.lado, d, ++operacion, tipoProveedor);
    };
    const Byte lado = libro.lado == LadoLibro::Compras ? 0 : 1;
    // The start of either walk: a cleared buffer, then the side and the first date. A value left
    // from an earlier read could start it too late.
    CPD = CPDOCUML();
    CPD.TIPOPRO = lado;
    CPD.FECHAEMI = desde;
    bool leido = false;
    // The second walk applies the purchases choice whatever the side, so only a purchases
    // definition may ask for it.
    if (libro.recorrido == RecorridoLibro::PorFecha) {
        leido = RecorreDocumentos(
            CPDOCUML::KEYCPD08, Con(VigentesEmitidosEntre(lado, desde, hasta), DeLosTipos(TiposDelLibro(libro.lado))),
            [&](const CPDOCUML& d) { return TomaPorFecha(libro.lado, d); }, escribe);
    } else {
        // A return is in this book whatever its status.
        leido = RecorreDocumentos(CPDOCUML::KEYCPD20, Con(EmitidosEntre(lado, desde, hasta), EleccionesCompras()),
                                  TomaLibroCompras, escribe);
    }
    // RecorreDocumentos has already shown the error; what remains is to drop the partial book.
    if (!leido) {
        excel.Discard();
        return false;
    }
    // An empty answer from Finish means no book was saved. A range without documents still gives a
    // book, with headings only.
    return !excel.Finish(libro.titulo, PeriodoLibro(desde, hasta)).isEmpty();
}

}  // namespace admin
