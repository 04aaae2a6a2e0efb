/*
 * Seeds the transaction-type table from a fixed list held in code. One function owns the list and
 * hands it out read-only; the other walks it in order, copies each entry into the global TIP
 * record and inserts it. The progress window and its two global message texts frame the loop, set
 * up before it and cleared after it. The transaction-types window runs this on opening when it
 * finds the table empty.
 */
#include "front/config/catalogues/CreaTiposTransaccion.h"

#include "common/data/FileManager.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/globals.h"
#include "common/ui/ProgressWindow.h"

namespace admin {

// The reference stays valid until the program ends, because the vector is a function-local static
// filled on the first call. It is const, so callers can read the list but not alter it for others.
const std::vector<TipoTransaccionInicial>& TiposTransaccionIniciales() {
    // Each row is code, name and TIPDOC. The number has to be set by hand for every row, as the
    // code's shape does not decide it: PEDxCLI and N/CxP/A contain an x and are 1, while PAGxFAC
    // and DEVxFAC are 2. It decides the tab on which the type is listed.
    static const std::vector<TipoTransaccionInicial> tipos = {
        {QStringLiteral("CAR"), QStringLiteral("Cargos al Inventario"), 1},
        {QStringLiteral("DES"), QStringLiteral("Descargos del Inventario"), 1},
        {QStringLiteral("AJU"), QStringLiteral("Ajustes al Inventario"), 1},
        {QStringLiteral("TRA"), QStringLiteral("Traslados del Inventario"), 1},
        {QStringLiteral("PRE"), QStringLiteral("Cotización a Clientes"), 1},
        {QStringLiteral("FAC"), QStringLiteral("Facturas Compra - Venta"), 1},
        {QStringLiteral("N/E"), QStringLiteral("Notas de Entrega Compra - Venta"), 1},
        {QStringLiteral("DEVxFAC"), QStringLiteral("Devolución Facturas Compra - Venta"), 2},
        {QStringLiteral("DEVxN/E"), QStringLiteral("Devolución Notas de Entrega Compra - Venta"), 2},
        {QStringLiteral("PEDxCLI"), QStringLiteral("Pedidos de Clientes"), 1},
        {QStringLiteral("FACxESP"), QStringLiteral("Facturas en Espera sin reserva"), 1},
        {QStringLiteral("FACxRES"), QStringLiteral("Facturas en Espera con reserva"), 1},
        {QStringLiteral("N/CxP/A"), QStringLiteral("Nota de Crédito por Pago Anticipado"), 1},
        {QStringLiteral("P/AxFAC"), QStringLiteral("Pago Factura con Anticipo"), 2},
        {QStringLiteral("PAGxFAC"), QStringLiteral("Pago o Abono Factura"), 2},
        {QStringLiteral("N/CxGIRO"), QStringLiteral("Nota de Crédito a Giro (LC)"), 2},
        {QStringLiteral("PAGxGIRO"), QStringLiteral("Pago Giro (LC)"), 2},
        {QStringLiteral("N/D"), QStringLiteral("Nota de Débito"), 1},
        {QStringLiteral("GIRO"), QStringLiteral("Giro (LC)"), 1},
        {QStringLiteral("N/CxFAC"), QStringLiteral("Nota de Crédito a Factura"), 2},
        {QStringLiteral("PAGxN/D"), QStringLiteral("Pago Nota de Débito"), 2},
        {QStringLiteral("N/CxN/D"), QStringLiteral("Nota de Crédito a Nota de Débito"), 2},
        {QStringLiteral("P/AxN/D"), QStringLiteral("Pago Nota de Débito con Anticipo"), 2},
        {QStringLiteral("P/AxGIRO"), QStringLiteral("Pago Giro (LC)con Anticipo"), 2},
        {QStringLiteral("N/DxP/A"), QStringLiteral("Nota de Débito por Pago Anticipado"), 1},
        {QStringLiteral("PED"), QStringLiteral("Pedidos(Ordene de Compra) a Proveedores"), 1},
        {QStringLiteral("N/C"), QStringLiteral("Notas de Crédito"), 1},
        {QStringLiteral("N/DxFAC"), QStringLiteral("Nota de Débito a Factura"), 2},
        {QStringLiteral("PAGxN/C"), QStringLiteral("Pago a Nota de Crédito"), 2},
        {QStringLiteral("N/DxN/C"), QStringLiteral("Nota de Débito a Nota de Crédito"), 2},
        {QStringLiteral("N/DxGIRO"), QStringLiteral("Nota de Débito a Giro (LC)"), 2},
        {QStringLiteral("N/CxIMP"), QStringLiteral("Nota de Crédito retención impuesto"), 2},
        {QStringLiteral("N/DxIMP"), QStringLiteral("Nota de Débito retención impuesto"), 2},
        {QStringLiteral("SOL"), QStringLiteral("Solicitud de precios a proveedor"), 1},
        {QStringLiteral("N/CxRETIMP"), QStringLiteral("Nota de Crédito ret. sobre impuesto"), 2},
        {QStringLiteral("N/DxRETIMP"), QStringLiteral("Nota de Débito ret. sobre impuesto"), 2},
    };
    return tipos;
}

void CreaTiposTransaccion() {
    // The texts are globals, so they are set before the progress window opens and emptied again
    // below; otherwise they would stay behind after this function ends.
    GLO::MENSAJE = QStringLiteral("Un momento por favor ......");
    GLO::MENSAJE2 = QStringLiteral("Actualizando la información Solicitada.");
    WINDOW_MEN.Open();
    WINDOW_MEN.Display();
    for (const TipoTransaccionInicial& tipo : TiposTransaccionIniciales()) {
        // A fresh record replaces the whole buffer, so columns not assigned below start from their
        // defaults instead of keeping values from the previous row. Whatever the caller had in TIP
        // is lost, and after the loop it holds the last type tried, N/DxRETIMP.
        TIP = TIPTRAN();
        TIP.TIPTRAN_ = tipo.codigo;
        TIP.NOMBRE = tipo.nombre;
        TIP.TIPDOC = tipo.tipdoc;
        // Without a record argument, the access object works on the global TIP filled above. The
        // result is not looked at, so the loop goes on after a refusal and the caller is not told
        // of it.
        Access<TIPTRAN>().TryInsert();
    }
    GLO::MENSAJE = QString();
    GLO::MENSAJE2 = QString();
    WINDOW_MEN.Close();
}

}  // namespace admin
