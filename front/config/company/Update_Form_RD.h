#pragma once
// "Correlativos RD": the fiscal numbering of the Dominican Republic receipt
// categories kept in the company record (PARAMEML record 1). Whatever the
// request, it edits that record; only the fields edited are written, checked
// against the record as read.

namespace admin {

namespace Update_Form_RDFeq {
enum : int { NombrePrompt = 1, Nombre = 2, Hoja = 3, Correlativos = 4, Aceptar = 95, Cancelar = 96 };

// Each category (0 "Consumidor final", 1 "Contribuyente (Crédito Fiscal)",
// 2 "Gubernamental", 3 "Regimen Especial") has its group and eight entries,
// each with its prompt at Prompt(entry).
enum Campo : int {
    PrefijoFactura = 1, ProximaFactura = 2, DesdeFactura = 3, HastaFactura = 4,
    PrefijoNC = 5, ProximaNC = 6, DesdeNC = 7, HastaNC = 8,
};
constexpr int Grupo(int categoria) { return 10 + 20 * categoria; }
constexpr int Entrada(int categoria, Campo campo) { return Grupo(categoria) + campo; }
constexpr int Prompt(int entrada) { return entrada + 10; }
}  // namespace Update_Form_RDFeq

void Update_Form_RD();

}  // namespace admin
