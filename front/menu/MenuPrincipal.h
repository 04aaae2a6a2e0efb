#pragma once
// The main frame's menu bar as data: every menu, item and separator with its
// control number, use label, caption, accelerator key, status-bar text,
// visibility when the window opens and standard action, in the order of the
// tree. The frame builds its bar from it; the command groups are its menus.
#include <QKeySequence>
#include <QString>
#include <vector>

class Window;

namespace admin {

enum class TipoEntrada { Menu, Item, Separador };

// Actions the window platform carries out itself.
enum class AccionEstandar {
    Ninguna,
    ConfigurarImpresora,
    CerrarVentana,
    Cortar,
    Copiar,
    Pegar,
    Mosaico,
    Cascada,
    OrganizarIconos,
    AyudaContenido,
    AyudaBuscar,
    AyudaComoUsar,
};

struct EntradaMenu {
    int feq;
    int menu;              // the menu it is in: 1 for the menu bar
    TipoEntrada tipo;
    const char* uso;       // use label, "?ARCHIVOS"
    QString titulo;        // caption
    QKeySequence tecla;    // accelerator
    QString textoEstado;   // status-bar text
    bool ocultoAlAbrir;
    AccionEstandar estandar = AccionEstandar::Ninguna;
};

inline constexpr int MNU_BARRA = 1;

// The whole tree, each menu before its entries.
const std::vector<EntradaMenu>& ArbolMenu();
const EntradaMenu* EntradaDe(int feq);

// Builds the bar into the window's menus, with status texts and the
// visibility of the opening.
void ConstruyeMenu(::Window& ventana);

}  // namespace admin
