/*
 * Lays out the button panel from a fixed table that gives a grid position, a caption and the
 * buttons for each tile. ConstruyePanel scales the background picture once and passes it to Tile
 * for each table entry. Tile has the window create the buttons and the caption under their control
 * numbers, then stacks them over the picture. Two invoice buttons are hidden at the end, after the
 * loop that creates them.
 */
#include "front/menu/PanelBotones.h"

#include "common/ui/DesktopLook.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Window.h"
#include "front/menu/Main_Administrativo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace admin {
namespace {

namespace F = Main_AdministrativoFeq;

const QString kFondo = QStringLiteral("..\\Imagenes\\HYBRID_MENU_AZULWORD_1.jpg");
constexpr int kIcono = 48;
constexpr QSize kMosaico(232, 135);

// The strings may be empty but not null: Tile reads the first character of tip and texto to decide
// on the tooltip and the stretch.
struct Boton {
    int feq;
    const char* icono;
    const char* tip;    // "" for none
    const char* texto;  // shown on the button
};

struct Mosaico {
    int fila, columna;
    int etiqueta;
    const char* titulo;
    std::vector<Boton> botones;
};

// Built on the first call and kept, so the reference stays valid. Within a tile the buttons run in
// list order along one row.
const std::vector<Mosaico>& Mosaicos() {
    static const std::vector<Mosaico> mosaicos = {
        {0, 0, F::LblClientes, "clientes", {{F::BtnClientes, "system-users", "Mantenimiento de Clientes", ""}}},
        {0, 1, F::LblVentas, "ventas",
         {{F::BtnFact, "amarok_cart_view", "Facturación", ""},
          {F::BtnFact2, "amarok_cart_view", "Facturación", ""},
          {F::BtnFactPos, "view-financial-account-cash", "", ""},
          {F::BtnCotizar, "document-edit", "", "Cotizar"}}},
        {0, 2, F::LblCxc, "cuentas por cobrar", {{F::BtnCxc, "view-categories-incomes", "Módulo de Cuentas por Cobrar.", ""}}},
        {0, 3, F::LblProductos, "productos", {{F::BtnInventario, "package", "Mantenimiento de inventario", ""}}},
        {1, 0, F::LblProveedores, "proveedores",
         {{F::BtnProveedores, "user-group-properties", "Mantenimiento de proveedores", ""}}},
        {1, 1, F::LblCompras, "compras",
         {{F::BtnCompras, "amarok_cart_add", "Módulo de Compras\nRecepción de Facturas o Notas de Entrega", ""}}},
        {1, 2, F::LblCxp, "cuentas por pagar", {{F::BtnCxp, "view-categories-expenditures", "Módulo de Cuentas por Pagar", ""}}},
        {2, 0, F::LblBancos, "bancos", {{F::BtnBancos, "view-bank", "", ""}}},
        {2, 1, F::LblMovBanco, "movimiento banco", {{F::BtnMovBanco, "view-financial-transfer-reconcile", "", ""}}},
    };
    return mosaicos;
}

// The tiles' picture smoothed to their size once for all of them, as a
// label that scales its picture does it for itself at its first paint: the
// labels then find it at their size and leave it as it is.
QPixmap FondoMosaico(const ::Window& ventana) {
    // The size is in device pixels: at a pixel ratio of 2 the picture is made 464 x 270 for a tile
    // of 232 x 135.
    return ImageLocator::Scaled(kFondo, kMosaico * ventana.devicePixelRatio());
}

QWidget* Tile(::Window& ventana, const Mosaico& m, const QPixmap& fondoMosaico) {
    auto* tile = new QWidget(&ventana);
    tile->setFixedSize(kMosaico);
    auto* capas = new QGridLayout(tile);
    capas->setContentsMargins(0, 0, 0, 0);
    auto* fondo = new QLabel(tile);
    fondo->setPixmap(fondoMosaico);
    fondo->setScaledContents(true);
    capas->addWidget(fondo, 0, 0);

    auto* frente = new QVBoxLayout;
    frente->setContentsMargins(10, 8, 10, 10);
    frente->setSpacing(0);
    auto* fila = new QHBoxLayout;
    for (const Boton& b : m.botones) {
        QPushButton* boton = ventana.Button(b.feq, QString::fromUtf8(b.texto), ThemeIcon(QString::fromLatin1(b.icono)));
        boton->setIconSize(QSize(kIcono, kIcono));
        boton->setFlat(true);
        boton->setCursor(Qt::PointingHandCursor);
        boton->setMinimumHeight(kIcono + 24);
        if (*b.tip) boton->setToolTip(QString::fromUtf8(b.tip));
        // A button with text gets stretch 0 and keeps its natural width; icon-only buttons get 1
        // and share the rest of the row. In "ventas" the quotation button is the one with text.
        fila->addWidget(boton, *b.texto ? 0 : 1);
    }
    // Stretch 1 gives the button row the spare height, which keeps the caption at the bottom edge.
    frente->addLayout(fila, 1);
    QLabel* etiqueta = ventana.String(m.etiqueta, QString::fromUtf8(m.titulo));
    etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont letra = etiqueta->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    TextColour(etiqueta, AzulMarco());
    frente->addWidget(etiqueta);
    // Same cell as the picture, so the two overlap. Adding the layout makes the buttons and
    // caption children of the tile, above the picture label created earlier; in the other order
    // the picture would cover them.
    capas->addLayout(frente, 0, 0);
    return tile;
}

}  // namespace

QColor AzulMarco() { return QColor(0x1f, 0x4e, 0x8c); }

// The grid is returned without a parent, so the caller has to install it in a widget or another
// layout.
QLayout* ConstruyePanel(::Window& ventana) {
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    const QPixmap fondo = FondoMosaico(ventana);
    for (const Mosaico& m : Mosaicos()) grid->addWidget(Tile(ventana, m, fondo), m.fila, m.columna);
    // No rule of the rights shows the second invoice button: it waits hidden.
    ventana.Hide(F::BtnFact2);
    // Stays hidden until a rights plan shows it, which happens when FACTIPPOS is not 0 and
    // invoicing is allowed.
    ventana.Hide(F::BtnFactPos);
    return grid;
}

}  // namespace admin
