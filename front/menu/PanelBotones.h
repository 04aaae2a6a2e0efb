#pragma once
// The main frame's button panel: a grid of tiles, each a picture with a
// caption and a button laid over it. The "ventas" tile carries the invoice
// buttons (of which the user's rights leave the right one shown) and the
// quotation button.
class QLayout;
class Window;

namespace admin {

enum PanelBotones : int {
    LBL_CLIENTES = 201, BTN_CLIENTES = 202,
    LBL_VENTAS = 204, BTN_FACT = 205, BTN_FACT2 = 206, BTN_FACTPOS = 207, BTN_COTIZAR = 208,
    LBL_CXC = 210, BTN_CXC = 211,
    LBL_PRODUCTOS = 213, BTN_INVENTARIO = 214,
    LBL_PROVEEDORES = 216, BTN_PROVEEDORES = 217,
    LBL_COMPRAS = 219, BTN_COMPRAS = 220,
    LBL_CXP = 222, BTN_CXP = 223,
    LBL_BANCOS = 225, BTN_BANCOS = 226,
    LBL_MOVBANCO = 228, BTN_MOVBANCO = 229,
};

// Builds the tiles into the window and answers their grid.
QLayout* ConstruyePanel(::Window& ventana);

}  // namespace admin
