#pragma once
// The main frame's button panel: a grid of tiles, each a picture with a
// caption and a button laid over it. The "ventas" tile carries the invoice
// buttons (of which the user's rights leave the right one shown) and the
// quotation button. Its control numbers are the frame's (Main_Administrativo.h).
#include <QColor>

class QLayout;
class Window;

namespace admin {

// The blue of the frame's title and of the tiles' names.
QColor AzulMarco();

// Builds the tiles into the window and answers their grid.
QLayout* ConstruyePanel(::Window& ventana);

}  // namespace admin
