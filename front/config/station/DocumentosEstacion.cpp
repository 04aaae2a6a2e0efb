/*
 * Holds the table of printable documents and links its settings keys to the variables behind them.
 * The table knows only captions and key names; the variables are found by looking the key up in
 * the station's own reading list. A format or printer key thus leads two ways: to its row in the
 * table through DocumentoDeClave, and to its variable through VariableDeClave or ImpresoraDeClave.
 * The printer lookup also depends on the order of the reading list, because a printer's companions
 * are found by position and not by name.
 */
#include "front/config/station/DocumentosEstacion.h"

#include "front/startup/ClavesEstacion.h"

#include <variant>

namespace admin {
namespace {

// The captions hold accented letters, so the literals are decoded as UTF-8 explicitly.
DocumentoEstacion Doc(PestanaEstacion pestana, const char* formato, const char* impresora, const char* claveFormato,
                      const char* claveImpresora) {
    return {pestana, QString::fromUtf8(formato), QString::fromUtf8(impresora), QString::fromUtf8(claveFormato),
            QString::fromUtf8(claveImpresora)};
}

// Rows are grouped by tab, and their order is both the order shown and the numbering
// DocumentoDeClave returns: nine sales rows take positions 0 to 8, so "compra" is 9. An empty
// caption goes with an empty key, as in the bank rows that have a printer but no format, and the
// daily closing report that has a format but no printer. The "%1" of the tax row is left for the
// user of the table to fill in.
QList<DocumentoEstacion> ArmaDocumentos() {
    using P = PestanaEstacion;
    return {
        Doc(P::Ventas, "Factura:", "Factura:", "factura", "impfactura"),
        Doc(P::Ventas, "Factura 2:", "Factura 2:", "factura2", "impfactura2"),
        Doc(P::Ventas, "Formato NE Fac.:", "NE Factura:", "nefac", "impnefac"),
        Doc(P::Ventas, "Devolución factura:", "Devolución factura:", "devolucionfactura", "impdevolucionfactura"),
        Doc(P::Ventas, "Factura en espera:", "Factura en espera:", "facturaespera", "impfacturaespera"),
        Doc(P::Ventas, "Nota entrega:", "Nota entrega:", "notaentrega", "impnotaentrega"),
        Doc(P::Ventas, "Devolución nota entrega:", "Devolución nota entrega:", "devolucionneventas",
            "impdevolucionneventas"),
        Doc(P::Ventas, "Pedidos de clientes:", "Pedidos de clientes:", "pedidosdecliente", "imppedidosdecliente"),
        Doc(P::Ventas, "Presup/Cotiz.:", "Presup/Cotiz:", "presupuesto", "imppresupuesto"),
        Doc(P::Compras, "Compra:", "Compra:", "compra", "impcompra"),
        Doc(P::Compras, "Devolución compra:", "Devolución compra:", "devolucioncompra", "impdevolucioncompra"),
        Doc(P::Compras, "Nota de entrega o remisión compra:", "Nota de entrega o remisión compra:",
            "notaentregacompra", "impnotaentregacompra"),
        Doc(P::Compras, "Devolución nota de entrega o remisión compra:",
            "Devolución nota de entrega o remisión compra:", "devolucionnecompras", "impdevolucionnecompras"),
        Doc(P::Compras, "Orden de compra a proveedor:", "Orden de compra a proveedor:", "ordendecompra",
            "impordendecompra"),
        Doc(P::Compras, "Solicitud de precios:", "Solicitud de precios:", "solicitud", "impsolicitud"),
        Doc(P::Compras, "Retención sobre %1:", "Retención sobre %1:", "proretimp", "impproretimp"),
        Doc(P::Inventario, "Cargos al  inventario:", "Cargos al  inventario:", "cargosalinventario",
            "impcargosalinventario"),
        Doc(P::Inventario, "Descargos del inventario:", "Descargos del inventario:", "descargosdelinventario",
            "impdescargosdelinventario"),
        Doc(P::Inventario, "Traslados o traspasos entre depósitos:", "Traslados o traspasos entre depósitos:",
            "trasladosentredepositos", "imptrasladosentredepositos"),
        Doc(P::CxcCxp, "Edo. cuenta CxC:", "Edo. cuenta CxC:", "edocuentacxc", "impedocuentacxc"),
        Doc(P::CxcCxp, "Edo. cuenta CxP:", "Edo. cuenta CxP:", "edocuentacxp", "impedocuentacxp"),
        Doc(P::CxcCxp, "Giros o letras de cambio:", "Giros o letras de cambio:", "giros", "impgiros"),
        Doc(P::CxcCxp, "Notas de crédito:", "Notas de crédito:", "nc", "impnc"),
        Doc(P::CxcCxp, "Notas de débito:", "Notas de débito:", "nd", "impnd"),
        Doc(P::CxcCxp, "Recibo de nota de crédito:", "Recibo de nota de crédito:", "recibonc", "imprecibonc"),
        Doc(P::CxcCxp, "Recibo de caja:", "Recibo de caja:", "recibodecaja", "imprecibodecaja"),
        Doc(P::CxcCxp, "Notas de Débito CxP:", "Notas de débito CxP:", "ndcxp", "IMPNDCXP"),
        Doc(P::CxcCxp, "Retención en la fuente CxP:", "Retención en la fuente CxP:", "retfuentecom",
            "impretfuentecom"),
        Doc(P::CxcCxp, "Programador de pagos:", "Programador de pagos:", "propago", "imppropago"),
        Doc(P::CxcCxp, "Programador de cobros:", "Programador de cobros:", "procobro", "impprocobro"),
        Doc(P::BancosCaja, "", "Cheque que se cobra:", "", "impchequecobro"),
        Doc(P::BancosCaja, "", "Cheque que se paga:", "", "impchequepago"),
        Doc(P::BancosCaja, "", "Depósito banco:", "", "impcombandp"),
        Doc(P::BancosCaja, "", "Nota débito banco:", "", "impcombannd"),
        Doc(P::BancosCaja, "", "Nota crédito banco:", "", "impcombannc"),
        Doc(P::BancosCaja, "Reporte de cierre diario:", "", "RptCierreD", ""),
    };
}

// Position of a key among the station keys (case ignored), -1 when absent.
int PosicionDeClave(const QString& clave) {
    const QList<ClaveEstacion>& claves = ClavesEnOrdenDeLectura();
    // Only keys of the "Sistemas" section count, so a key of the same name in another section is
    // passed over.
    for (int i = 0; i < claves.size(); ++i)
        if (claves.at(i).seccion == SeccionSistemas && claves.at(i).clave.compare(clave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Gives the text variable at a position of the reading list, or null when the position lies
// outside the list or its key fills a variable of another type. Callers have to test for null.
CString<125>* TextoDe(int posicion) {
    // The upper bound matters because ImpresoraDeClave asks for up to three positions past the key
    // it found.
    if (posicion < 0 || posicion >= ClavesEnOrdenDeLectura().size()) return nullptr;
    const GlobalEstacion& global = ClavesEnOrdenDeLectura().at(posicion).global;
    // The variant itself stores a pointer, so get_if returns a pointer to that pointer, or null
    // when another type is held.
    auto* const* texto = std::get_if<CString<125>*>(&global);
    return texto ? *texto : nullptr;
}

}  // namespace

const QList<DocumentoEstacion>& DocumentosEstacion() {
    static const QList<DocumentoEstacion> documentos = ArmaDocumentos();
    return documentos;
}

int DocumentoDeClave(const QString& clave) {
    // Some rows have an empty key, so without this test an empty text would match the first of
    // them, the collected cheque at position 30, instead of giving -1.
    if (clave.isEmpty()) return -1;
    const QList<DocumentoEstacion>& documentos = DocumentosEstacion();
    // Either key leads to the same row, and case is ignored: "ndcxp" and "impndcxp" both give 26,
    // although the table spells the latter in capitals.
    for (int i = 0; i < documentos.size(); ++i)
        if (documentos.at(i).claveFormato.compare(clave, Qt::CaseInsensitive) == 0 ||
            documentos.at(i).claveImpresora.compare(clave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Binding VariableDeClave(const QString& clave) {
    const int posicion = PosicionDeClave(clave);
    // An unknown key gives a default Binding, tied to no station variable.
    if (posicion < 0) return Binding();
    // The generic lambda wraps whichever type the key fills, so callers need not know whether it
    // is a text or a number.
    return std::visit([](auto* global) { return Binding(*global); }, ClavesEnOrdenDeLectura().at(posicion).global);
}

// Relies on the reading list keeping printer, port, copies and paper next to each other in that
// order: a printer key at position 40 takes 40, 41, 42 and 43. A key inserted between them would
// shift the companions without an error. An unknown key leaves all four pointers null, and a
// single one is null where TextoDe finds no text variable.
ImpresoraDocumento ImpresoraDeClave(const QString& clave) {
    const int posicion = PosicionDeClave(clave);
    if (posicion < 0) return {};
    return {TextoDe(posicion), TextoDe(posicion + 1), TextoDe(posicion + 2), TextoDe(posicion + 3)};
}

}  // namespace admin
