// Tab 1 lists products and services together in code order; tabs 2 and 3
// only services (TIPINV 1) or only products (TIPINV 0), in the order of
// their internal code (CODIGO), which is what "&Buscar:" looks for there.
#include "front/config/station/SeleccInventario_POS.h"

#include "common/ProgramObjects.h"
#include "common/data/tables/INVENTML.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace SeleccInventario_POSFeq;

// Serves as the procedure name and also as the key under which the header sort is remembered, so
// changing it would lose sorts already saved.
const QString kProcedimiento = QStringLiteral("SeleccInventario_POS");
constexpr int kServicio = 1;
constexpr int kProducto = 0;

// One list serves all three tabs: Orders gives each tab its own sort order and locator, and the
// row chosen reaches the caller through the INV buffer the list is built on.
class SeleccInventarioPOSWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(kProcedimiento);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // Build comes before Orders, which hands lista_ to the sheet and attaches locators to the
        // Buscar entry; both exist only once Build has run.
        Build();
        Columns();
        Orders();
        browse_.SetSelectButton(Seleccionar);
        browse_.SetCloseButton(Salir);
        Window().SetDefault(Seleccionar);
        Window().SetEnterMode(EnterMode::AlwaysTab);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Productos y servicios disponibles"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QTabWidget* hoja = w.Sheet(Hoja);
        // The list and its search line share one container so that Orders can hand both to the
        // sheet together. The window is its Qt parent and deletes it, so lista_ is a plain
        // pointer.
        lista_ = new QWidget(&w);
        auto* contenido = new QVBoxLayout(lista_);
        contenido->setContentsMargins(0, 0, 0, 0);
        contenido->addWidget(browse_.View(), 1);
        auto* locator = new QHBoxLayout;
        locator->addWidget(w.Prompt(BuscarPrompt, QStringLiteral("&Buscar:")));
        // The entry is bound to INV.CODPRO, but what a typed text is looked up in depends on the
        // tab: Orders points the same entry at CODIGO for services and products.
        locator->addWidget(Layout::Make(w, Layout::Entry(Buscar, INV.CODPRO, "@s40")));
        locator->addStretch(1);
        contenido->addLayout(locator);
        w.Tab(SuSeleccion, Hoja, QStringLiteral("&1) Su Selección"));
        w.Tab(SoloServicios, Hoja, QStringLiteral("&2) Solo Servicios"));
        w.Tab(SoloProductos, Hoja, QStringLiteral("&3) Solo Productos"));
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow(
            {w.Button(Seleccionar, QStringLiteral("S&eleccionar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
             w.Button(Salir, QStringLiteral("&Salir"), ThemeIcon(QStringLiteral("window-close")))}));
        w.resize(720, 520);
    }

    void Columns() {
        const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
        browse_.AddColumn(QStringLiteral("Código"), QStringLiteral("CODPRO"), QStringLiteral("@s15"), 17, izquierda,
                          Qt::AlignCenter);
        browse_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("DESCRIP1"), QStringLiteral("@s60"), 62,
                          izquierda);
        browse_.AddColumn(QStringLiteral("Referencia"), QStringLiteral("CODREF"), QStringLiteral("@s25"), 18, izquierda,
                          Qt::AlignCenter);
        browse_.View()->KeepFirstColumnInPlace();
    }

    void Orders() {
        // Both filtered orders run on KEYINV04 and differ only in the fixed TIPINV value. The
        // number AddSortOrder returns ties an order to its locator and tab, so the orders need not
        // be added in tab sequence: the services order is added first but belongs to the second
        // tab.
        const int servicios = browse_.AddSortOrder(INVENTML::KEYINV04, {{QStringLiteral("TIPINV"), Op::Equal, kServicio}});
        browse_.SetEntryLocator(servicios, Buscar, QStringLiteral("CODIGO"));
        const int productos = browse_.AddSortOrder(INVENTML::KEYINV04, {{QStringLiteral("TIPINV"), Op::Equal, kProducto}});
        browse_.SetEntryLocator(productos, Buscar, QStringLiteral("CODIGO"));
        const int porCodigo = browse_.AddSortOrder(INVENTML::KEYINV01);
        browse_.SetEntryLocator(porCodigo, Buscar, QStringLiteral("CODPRO"));
        browse_.UseSheet(Hoja, lista_);
        browse_.SetTabOrder(SuSeleccion, porCodigo);
        browse_.SetTabOrder(SoloServicios, servicios);
        browse_.SetTabOrder(SoloProductos, productos);
    }

    // The header sort is kept from the opening on: choosing the first tab
    // while the window is built would forget it.
    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) {
            // Without program settings the window still opens; it just has no remembered sort.
            if (INIClass* settings = ProgramSettings()) browse_.RememberSort(*settings, kProcedimiento);
            // Posted instead of selecting the list at once, because the base class has yet to
            // handle OpenWindow below; the focus moves when the message comes back through this
            // method.
            Post(kFocoEnLista);
        }
        if (Event() == kFocoEnLista) Select(Lista);
        return WindowManager::TakeWindowEvent();
    }

    // Sent to itself when the window opens, once the list holds its rows.
    static constexpr int kFocoEnLista = Event::User;

    BrowseClass browse_{*this, Lista, INV};
    QWidget* lista_ = nullptr;
};

}  // namespace

// The window is a temporary that lives as long as Run; the caller reads the outcome from the
// global buffers, as nothing is returned.
void SeleccInventario_POS() { SeleccInventarioPOSWindow().Run(); }

}  // namespace admin
