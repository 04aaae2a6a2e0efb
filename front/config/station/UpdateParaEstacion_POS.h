#pragma once
// "Mantenimiento parámetros del POS": this station's point-of-sale
// settings in Meridan.ini (the products of Alt+F3 to Alt+F12, two pages of
// 25 quick-sale buttons, the cash-flow switch, the serial device) beside the
// company's name, address, telephone and tax number, read-only. Aceptar
// writes the form's keys and then every station key; Cancelar writes
// nothing. The company record is never written: the form edits none of it.
namespace admin {

namespace UpdateParaEstacion_POSFeq {
enum : int {
    Hoja = 1, Datos = 2, Teclas = 3, Pagina1 = 4, Pagina2 = 5,
    Aceptar = 6, Cancelar = 7,
    // Tab Datos.
    Nombre = 10, Direccion1 = 11, Direccion2 = 12, Telefono = 13, NumFiscal = 14,
    ControlFlujo = 15, ManejaPuntoVenta = 16, Modify = 17, SerialDevice = 18, SerialDeviceName = 19,
    SelectorProductos = 1,   // the product picker, as the form's procedure number
};

// Prompt, product code and description of the Alt+F<n> row (1 to 12; the
// rows of Alt+F1 and Alt+F2 are never shown).
constexpr int RotuloTecla(int n) { return 280 + n; }
constexpr int Tecla(int n) { return 300 + n; }
constexpr int DescripcionTecla(int n) { return 320 + n; }
// The label of page p (1 or 2) and the controls of its button b (1 to 25).
constexpr int Etiqueta(int p) { return 400 + p; }
constexpr int Imagen(int p, int b) { return 1000 + 100 * p + b; }
constexpr int BuscaImagen(int p, int b) { return 2000 + 100 * p + b; }
constexpr int Producto(int p, int b) { return 3000 + 100 * p + b; }
constexpr int Descripcion(int p, int b) { return 4000 + 100 * p + b; }
}  // namespace UpdateParaEstacion_POSFeq

void UpdateParaEstacion_POS();

}  // namespace admin
