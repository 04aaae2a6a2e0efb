#pragma once
// The record form of a fiscal printer type: adds, changes, deletes or shows
// the TIMP buffer as GLOBALREQUEST asks, and answers in GLOBALRESPONSE.
namespace admin {

namespace TiposImpresora_FrmFeq {
enum : int {
    Hoja = 1, General = 2,
    FabricantePrompt = 3, Fabricante = 4, PaisPrompt = 5, Pais = 6,
    ModeloPrompt = 7, Modelo = 8, NombrePrompt = 9, Nombre = 10,
    Ok = 11, Cancel = 12, Help = 13,
};
}

void TiposImpresora_Frm();

}  // namespace admin
