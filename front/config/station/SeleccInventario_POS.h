#pragma once
// "Productos y servicios disponibles": the point-of-sale product picker.
// Opened with the select request, choosing a row leaves the product in the
// INVENTML buffer (INV.CODPRO its code) and GLOBALRESPONSE completed;
// "&Salir" answers cancelled, and the buffer is then not to be used. Enter
// moves on in this window whatever the station's setting, so Enter on the
// list chooses the highlighted row.
namespace admin {

namespace SeleccInventario_POSFeq {
enum : int {
    Lista = 1, BuscarPrompt = 2, Buscar = 3,
    Hoja = 4, SuSeleccion = 5, SoloServicios = 6, SoloProductos = 7,
    Seleccionar = 8, Salir = 9,
};
}  // namespace SeleccInventario_POSFeq

void SeleccInventario_POS();

}  // namespace admin
