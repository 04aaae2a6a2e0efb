#pragma once
// The main frame's rights routine: reads the logged-in user (GLO::CODUSER),
// loads the rights and the user's options into the globals, applies the
// rules of PlanDerechosMenu to the frame's real menu and panel, takes the
// function keys of hidden commands over, records in Meridan.ini whether the
// user may change the daily-closing date and sets the category captions.
//
// A user whose record cannot be read gets no command that a right controls:
// every such control is hidden and the reason is shown (rights fail closed).
// A database server out of reach is said so, and the menu stays as it was.
class Window;

namespace admin {

// Answers the frame's stop flag, never raised. `usuarioLeido`, when given,
// tells whether the user's record could be read.
unsigned char AplicaDerechosMenu(::Window& ventana, bool* usuarioLeido = nullptr);

}  // namespace admin
