/*
 * Turns records into the fixed-column lines of the Ostrel files and supplies, for a section, its
 * comment lines, the fields to read and the database filter. The section number, and an
 * ArchivoOstrel value where the two files differ, choose the result; for parties and documents the
 * line functions take the section from the record's own TIPO or TIPOPRO. Line functions begin with
 * Encabezado, which clears the caller's LineaTexto, so one object can serve many lines but its
 * bytes must be used before the next call. Captions and field widths are written separately and
 * have to change together.
 */
#include "front/specialops/SeccionesOstrel.h"

namespace admin {
namespace {

// Both pictures are parsed once here instead of once per line. The large one serves the documents'
// amounts, the short one the products' prices, IVA and stock.
const Picture::Spec kMontoGrande = Picture::Parse(QStringLiteral("n18.2"));
const Picture::Spec kMontoCorto = Picture::Parse(QStringLiteral("n14.2"));
// The generic party: the client that carries the company's name.
const QString kParteGenerica = QStringLiteral("..........");
// Shared by FiltroSeccion and TomaDocumentoConSaldo, so a type added or removed here changes the
// database condition and the exact check together.
const QStringList kTiposConSaldo = {QStringLiteral("FAC"),     QStringLiteral("GIRO"), QStringLiteral("N/C"),
                                    QStringLiteral("N/CxP/A"), QStringLiteral("N/D"),  QStringLiteral("N/DxP/A")};

// The order is title, ruler, captions. The ruler takes the title's width, while the captions have
// their own: the migration's balances use 190 and 189.
QByteArrayList Comentarios(const QString& titulo, std::initializer_list<MarcaTitulo> marcas, int anchoTitulo,
                           bool reglaB, std::initializer_list<Leyenda> leyendas, int anchoLeyendas) {
    return {LineaTitulo(titulo, marcas, anchoTitulo), reglaB ? ReglaB(anchoTitulo) : ReglaA(anchoTitulo),
            LineaLeyendas(leyendas, anchoLeyendas)};
}

// Gives an empty list for a section it does not know, 08 and 09 included, which ComentariosSeccion
// sends elsewhere. The caption columns follow from the line functions: the header fills 3 columns,
// so the code starts at 4; its 15 columns and a blank put the name at 20; 40 more and a blank put
// the address at 61.
QByteArrayList ComentariosComunes(int seccion) {
    constexpr int kAncho = 190;
    // A marker's text does not set its place: "200" ends at column 190, the last one of these
    // titles.
    const std::initializer_list<MarcaTitulo> marcas = {{"100", 100}, {"200", 190}};
    const std::initializer_list<Leyenda> partes = {{"Cod", 4},       {"Nombre", 20}, {"Direccion", 61}, {"Telefono", 102},
                                                   {"RIF", 143},     {"Precio", 164}, {"Credito", 171}};
    switch (seccion) {
    case 1: return Comentarios(QStringLiteral("Instancia 01"), marcas, kAncho, false, {{"Cod", 4}, {"Nombre", 20}}, kAncho);
    case 2:
        return Comentarios(QStringLiteral("Instancia 02----solo tiene el nombre"), marcas, kAncho, false, {{"Nombre", 20}},
                           kAncho);
    case 3:
        return Comentarios(QStringLiteral("Instancia 03----solo tiene el nombre"), marcas, kAncho, false, {{"Nombre", 20}},
                           kAncho);
    case 6: return Comentarios(QStringLiteral("Proveedores 06"), {{"100", 103}, {"200", 190}}, kAncho, false, partes, kAncho);
    case 7: return Comentarios(QStringLiteral("Clientes 07"), marcas, kAncho, false, partes, kAncho);
    case 10:
        return Comentarios(QStringLiteral("Inventario 10"), {{"100", 100}, {"200", 190}, {"300", 280}, {"400", 370}}, 370,
                           false,
                           {{"Insta 1", 4},      {"Insta 2", 20},    {"Insta 3", 36},  {"CodPro", 84},
                            {"Descrip 1", 100},  {"Descrip 2", 141}, {"Descrip 3", 182}, {"C.Prom", 231},
                            {"PVP.1", 253},      {"PVP.2", 274},     {"PVP.3", 295},   {"Exe", 307},
                            {"IVA", 322},        {"Existencia", 336}, {"S", 353}},
                           370);
    case 11: return Comentarios(QStringLiteral("Seriales 11"), {{"100", 100}}, 100, false, {{"CodProucto", 4}, {"Serial", 20}}, 100);
    default: return {};
    }
}

// "Saldo" starts at column 156, inside the amount's field, which runs from 143 to 182, and not at
// the field's first column.
QByteArrayList ComentariosSaldos(int seccion) {
    const bool proveedores = seccion == 8;
    return Comentarios(QString::fromLatin1(proveedores ? "CxP 08" : "CxC 09"), {{"100", 100}, {"200", 190}}, 190, false,
                       {{"Tipo", 4},
                        {proveedores ? "CodProveedor" : "CodCliente", 20},
                        {"Numero", 61},
                        {"Femis", 102},
                        {"Fvenc", 113},
                        {"Saldo", 156}},
                       189);
}

// The ten amount fields start at columns 143, 164, 185, 206, 227, 247, 268, 289, 310 and 331, and
// each caption stands inside its own field. A change of width in LineaFactura moves all the
// captions after it.
QByteArrayList ComentariosFacturas(int seccion) {
    const bool proveedores = seccion == 8;
    return Comentarios(QString::fromLatin1(proveedores ? "CxP 08" : "CxC 09"), {{"100", 100}, {"200", 200}, {"300", 300}}, 353,
                       true,
                       {{"Tipo", 4},     {proveedores ? "CodProveedor" : "Codcliente", 20},
                        {"Numero", 61},  {"Femis", 102}, {"Fvenc", 113}, {"Monto", 156},   {"EFE", 179},
                        {"CHE", 200},    {"TAR", 221},   {"OTR", 242},   {"PA", 263},      {"IVA", 283},
                        {"Ret IVA", 300}, {"Ret ISLR", 320}, {"Dsctos", 343}},
                       353);
}

// The two digits are appended separately to keep the leading zero: 6 gives "06" and 11 gives "11".
// With the blank they fill columns 1 to 3; a section above 99 would add a digit and shift every
// field.
void Encabezado(int seccion, LineaTexto& linea) {
    linea.Limpia();
    linea.Numero(seccion / 10).Numero(seccion % 10).Blancos(1);
}

// The 15 columns where other sections put a code stay blank, so the name still starts at column
// 20. It ends at 59, and the trailing blanks carry the line to column 75.
void SoloNombre(int seccion, const QString& nombre, LineaTexto& linea) {
    Encabezado(seccion, linea);
    linea.Blancos(15).Blancos(1).Texto(nombre, 40).Blancos(1).Blancos(15);
}

// Type, party, number and the two dates: columns 4 to 141.
void CabeceraDocumento(int seccion, const CPDOCUML& d, LineaTexto& linea) {
    Encabezado(seccion, linea);
    linea.Texto(d.TIPODOC, 15).Blancos(1).Texto(d.CODPROCLI, 40).Blancos(1).Texto(d.NUMERO, 40).Blancos(1);
    // The second date ends at column 122; the 20 blanks after it make the first amount start at
    // 143.
    linea.Fecha(d.FECHAEMI).Blancos(1).Fecha(d.FECHAVEN).Blancos(19).Blancos(1);
}

// The blanks are given per amount because not every amount has a separator before it.
struct MontoDeLinea {
    const char* leyenda;
    Decimal valor;
    int blancosAntes;
};

// Stops at the first amount that does not fit. By then the earlier amounts and the blanks before
// this one are in the line, so a caller must not write it out after a non-null answer. The pointer
// outlives the list because the callers fill `leyenda` with string literals.
const char* Montos(std::initializer_list<MontoDeLinea> montos, const Picture::Spec& imagen, int ancho,
                   LineaTexto& linea) {
    for (const MontoDeLinea& m : montos) {
        linea.Blancos(m.blancosAntes);
        if (!linea.Monto(imagen, m.valor, ancho)) return m.leyenda;
    }
    return nullptr;
}

}  // namespace

QByteArrayList ComentariosSeccion(ArchivoOstrel archivo, int seccion) {
    // Only the document sections have different comments in the two files: one balance for the
    // migration, ten amounts for the accounting file.
    if (seccion == 8 || seccion == 9)
        return archivo == ArchivoOstrel::Migracion ? ComentariosSaldos(seccion) : ComentariosFacturas(seccion);
    return ComentariosComunes(seccion);
}

// The lists are function statics, so the reference stays valid after the call. A field that a line
// function starts to use must be added to its list too, or the section's walk will not read it.
// Fields that only the database tests, such as TIPINV and EXCLUYE2, stay out.
const std::vector<QString>& CamposSeccion(ArchivoOstrel archivo, int seccion) {
    static const std::vector<QString> departamentos = {QStringLiteral("CODDEP"), QStringLiteral("DESCRIP")};
    // One list serves groups and lines, because both tables call the field DESCRIP and SoloNombre
    // shows nothing else.
    static const std::vector<QString> nombres = {QStringLiteral("DESCRIP")};
    static const std::vector<QString> partes = {QStringLiteral("TIPO"),    QStringLiteral("CODIGO"),
                                                QStringLiteral("DESCRIP"), QStringLiteral("DIRECC1"),
                                                QStringLiteral("NUMTEL"),  QStringLiteral("RIF"),
                                                QStringLiteral("PRECIO"),  QStringLiteral("CREDITO")};
    static const std::vector<QString> saldos = {QStringLiteral("TIPOPRO"),  QStringLiteral("TIPODOC"),
                                                QStringLiteral("CODPROCLI"), QStringLiteral("NUMERO"),
                                                QStringLiteral("FECHAEMI"), QStringLiteral("FECHAVEN"),
                                                QStringLiteral("SALDO")};
    static const std::vector<QString> facturas = {
        QStringLiteral("TIPOPRO"),  QStringLiteral("TIPODOC"),  QStringLiteral("CODPROCLI"), QStringLiteral("NUMERO"),
        QStringLiteral("FECHAEMI"), QStringLiteral("FECHAVEN"), QStringLiteral("MONTO"),     QStringLiteral("EFECTIVO"),
        QStringLiteral("CHEQUE"),   QStringLiteral("TARJETA"),  QStringLiteral("OTROS1"),    QStringLiteral("OTROS2"),
        QStringLiteral("MONTOPA"),  QStringLiteral("MONTOIVA"), QStringLiteral("RETIVA"),    QStringLiteral("RETISLR"),
        QStringLiteral("DESCUENTO1"), QStringLiteral("DESCUENTO2")};
    // The five EXISTEN fields are read one by one because LineaProducto adds them up.
    static const std::vector<QString> productos = {
        QStringLiteral("CODIGO"),   QStringLiteral("CODGRU"),   QStringLiteral("CODLIN"),   QStringLiteral("CODPRO"),
        QStringLiteral("DESCRIP1"), QStringLiteral("DESCRIP2"), QStringLiteral("DESCRIP3"), QStringLiteral("COSPRO"),
        QStringLiteral("PRECIO1"),  QStringLiteral("PRECIO2"),  QStringLiteral("PRECIO3"),  QStringLiteral("EXENTO"),
        QStringLiteral("IMPPOR"),   QStringLiteral("EXISTEN1"), QStringLiteral("EXISTEN2"), QStringLiteral("EXISTEN3"),
        QStringLiteral("EXISTEN4"), QStringLiteral("EXISTEN5"), QStringLiteral("USASERIAL")};
    static const std::vector<QString> seriales = {QStringLiteral("CODPRO"), QStringLiteral("SERIAL")};
    static const std::vector<QString> ninguno;
    switch (seccion) {
    case 1: return departamentos;
    case 2:
    case 3: return nombres;
    case 6:
    case 7: return partes;
    case 8:
    case 9: return archivo == ArchivoOstrel::Migracion ? saldos : facturas;
    case 10: return productos;
    case 11: return seriales;
    default: return ninguno;
    }
}

// An empty filter sets no condition. That is the answer for 01, 02, 03 and 11, and also for 08 and
// 09 of the accounting file, where side and dates are left for the caller to choose.
Filter FiltroSeccion(ArchivoOstrel archivo, int seccion) {
    const bool migracion = archivo == ArchivoOstrel::Migracion;
    switch (seccion) {
    case 6:
    case 7: {
        // Section 06 gives TIPO 0 and section 07 gives TIPO 1, the same reading LineaParte uses to
        // number the line.
        Filter partes = {Predicate(QStringLiteral("TIPO"), Op::Equal, seccion - 6)};
        if (migracion) partes.push_back(Predicate(QStringLiteral("CODIGO"), Op::NotEqual, kParteGenerica));
        return partes;
    }
    case 8:
    case 9: {
        if (!migracion) return {};
        std::vector<Filter> tipos;
        // Each type becomes a filter of one condition, and AnyOf joins them: a document needs to
        // match just one, while the conditions listed beside it must all hold.
        for (const QString& tipo : kTiposConSaldo) tipos.push_back({Predicate(QStringLiteral("TIPODOC"), Op::Equal, tipo)});
        // Here 08 gives TIPOPRO 0 and 09 gives 1. The balance is tested as different from zero, so
        // negative balances are taken as well.
        return {Predicate(QStringLiteral("TIPOPRO"), Op::Equal, seccion - 8), Predicate::AnyOf(std::move(tipos)),
                Predicate(QStringLiteral("SALDO"), Op::NotEqual, 0),
                Predicate(QStringLiteral("CODPROCLI"), Op::NotEqual, kParteGenerica)};
    }
    case 10:
        return {Predicate(QStringLiteral("TIPINV"), Op::NotEqual, 1), Predicate(QStringLiteral("EXCLUYE2"), Op::NotEqual, 1)};
    default: return {};
    }
}

// The whole type must match an entry, so "FAC" is taken and "Fac" is not. It is clipped first
// because the entries carry no padding.
bool TomaDocumentoConSaldo(const CPDOCUML& d) { return kTiposConSaldo.contains(d.TIPODOC.Clipped(), Qt::CaseSensitive); }

void LineaDepartamento(const DEPARTML& d, LineaTexto& linea) {
    Encabezado(1, linea);
    linea.Texto(d.CODDEP, 15).Blancos(1).Texto(d.DESCRIP, 40);
}

void LineaGrupo(const GRUPOS& g, LineaTexto& linea) { SoloNombre(2, g.DESCRIP, linea); }

void LineaLinea(const LINEAS& l, LineaTexto& linea) { SoloNombre(3, l.DESCRIP, linea); }

// A supplier has no price level, so 7 blanks fill columns 164 to 170. A client's one-digit PRECIO
// and 6 blanks fill the same space, and the credit starts at 171 in both. A PRECIO of two digits
// would push it to 172; the credit's own length moves nothing, being last.
void LineaParte(const PROCLIML& p, LineaTexto& linea) {
    Encabezado(p.TIPO == 0 ? 6 : 7, linea);
    linea.Texto(p.CODIGO, 15).Blancos(1).Texto(p.DESCRIP, 40).Blancos(1).Texto(p.DIRECC1, 40).Blancos(1);
    linea.Texto(p.NUMTEL, 40).Blancos(1).Texto(p.RIF, 20).Blancos(1);
    if (p.TIPO == 0)
        linea.Blancos(7).Numero(p.CREDITO);
    else
        linea.Numero(p.PRECIO).Blancos(6).Numero(p.CREDITO);
}

// The balance is the last field, 40 columns wide, so the line ends at column 182.
const char* LineaDocumentoConSaldo(const CPDOCUML& d, LineaTexto& linea) {
    CabeceraDocumento(d.TIPOPRO == 0 ? 8 : 9, d, linea);
    return Montos({{"Saldo", d.SALDO.Value(), 0}}, kMontoGrande, 40, linea);
}

const char* LineaFactura(const CPDOCUML& d, LineaTexto& linea) {
    CabeceraDocumento(d.TIPOPRO == 0 ? 8 : 9, d, linea);
    // "PA" follows "OTR" with no blank between them.
    return Montos({{"Monto", d.MONTO.Value(), 0},
                   {"EFE", d.EFECTIVO.Value(), 1},
                   {"CHE", d.CHEQUE.Value(), 1},
                   {"TAR", d.TARJETA.Value(), 1},
                   {"OTR", d.OTROS1.Value() + d.OTROS2.Value(), 1},
                   {"PA", d.MONTOPA.Value(), 0},
                   {"IVA", d.MONTOIVA.Value(), 1},
                   {"Ret IVA", d.RETIVA.Value(), 1},
                   {"Ret ISLR", d.RETISLR.Value(), 1},
                   {"Dsctos", d.DESCUENTO1.Value() + d.DESCUENTO2.Value(), 1}},
                  kMontoGrande, 20, linea);
}

const char* LineaProducto(const INVENTML& p, LineaTexto& linea) {
    Encabezado(10, linea);
    linea.Texto(p.CODIGO, 15).Blancos(1).Texto(p.CODGRU, 15).Blancos(1).Texto(p.CODLIN, 15).Blancos(1);
    // These two empty fields hold columns 52 to 66 and 68 to 82. Without them CODPRO would start
    // at 52 and not under its caption at 84.
    linea.Blancos(15).Blancos(1).Blancos(15).Blancos(1);
    linea.Texto(p.CODPRO, 15).Blancos(1).Texto(p.DESCRIP1, 40).Blancos(1).Texto(p.DESCRIP2, 40).Blancos(1);
    linea.Texto(p.DESCRIP3, 40).Blancos(1);
    // The amounts go in two groups because the EXENTO flag stands between them; either group can
    // end the function early with the caption that failed.
    if (const char* fuera = Montos({{"C.Prom", p.COSPRO.Value(), 0},
                                    {"PVP.1", p.PRECIO1.Value(), 1},
                                    {"PVP.2", p.PRECIO2.Value(), 1},
                                    {"PVP.3", p.PRECIO3.Value(), 1}},
                                   kMontoCorto, 20, linea))
        return fuera;
    // A one-digit flag falls on column 308 and the IVA field starts at 311; a second digit would
    // shift the rest of the line.
    linea.Blancos(2).Numero(p.EXENTO).Blancos(2);
    // The five stocks are written as one figure, so it is their total that has to fit the short
    // picture.
    const Decimal existencia = p.EXISTEN1.Value() + p.EXISTEN2.Value() + p.EXISTEN3.Value() + p.EXISTEN4.Value() +
                               p.EXISTEN5.Value();
    if (const char* fuera = Montos({{"IVA", p.IMPPOR.Value(), 0}, {"Existencia", existencia, 1}}, kMontoCorto, 20, linea))
        return fuera;
    // With one-digit flags this falls on column 353, under the caption "S".
    linea.Blancos(1).Numero(p.USASERIAL);
    return nullptr;
}

// The serial gets 15 columns, 20 to 34; Texto cuts a longer one.
void LineaSerial(const SERIALES& s, LineaTexto& linea) {
    Encabezado(11, linea);
    linea.Texto(s.CODPRO, 15).Blancos(1).Texto(s.SERIAL, 15);
}

}  // namespace admin
