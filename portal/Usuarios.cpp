/*
 * Lists the users by name with a locator and a running total, and leaves adding, changing and
 * deleting to Usuarios_Frm. Init makes the controls, ties the list to them by number and then
 * opens the window. The list and the form share the SEC record buffer, which is how the chosen
 * user passes between them. A reset of the list's model makes the window count the users again.
 * The headings follow DCT::LANGUAGE as it stands when the window is made.
 */
#include "portal/Usuarios.h"

#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"
#include "portal/Usuarios_Frm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace portal {
namespace {

using namespace UsuariosFeq;

// Only 1 selects the English headings; any other value gives the Spanish ones.
bool EnIngles() { return DCT::LANGUAGE == 1; }

// The column headings are not here: Columnas picks their language as it adds them.
const CaptionTable& TextosIngles() {
    static const CaptionTable tabla(QStringLiteral("Users"), {
                                                                 {BuscarPrompt, QStringLiteral("Search by name:")},
                                                                 {Agregar, QStringLiteral("Add")},
                                                                 {Modificar, QStringLiteral("Modify")},
                                                                 {Borrar, QStringLiteral("Delete")},
                                                                 {Cerrar, QStringLiteral("Cancel")},
                                                             });
    return tabla;
}

class UsuariosWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Usuarios"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // Build comes before the calls on the list because those refer by number to controls it
        // makes: the search entry, the sheet and the buttons.
        Build();
        Columnas();
        // The number returned for this sort order ties both the search entry and the tab to it.
        const int porNombre = lista_.AddSortOrder(SECUSUML::KEYSEC02);
        lista_.SetEntryLocator(porNombre, Buscar, QStringLiteral("DESCRIP"));
        lista_.UseSheet(Hoja, lista_.View());
        lista_.SetTabOrder(PestanaNombre, porNombre);
        lista_.SetUpdateButtons(FormularioUsuario, Agregar, Modificar, Borrar);
        lista_.SetCloseButton(Cerrar);
        lista_.SetAlternateShading(true);
        // Connected before Open, so that a reset during opening is counted too. With the window as
        // context object, Qt drops the connection when the window is destroyed, and the lambda
        // cannot run after that.
        QObject::connect(&lista_.Model(), &QAbstractItemModel::modelReset, &Window(), [this] { Cuenta(); });
        Open();
        TextosIngles().Apply(Window());
        Window().ClearAliases();
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Usuarios "));
        w.setWindowIcon(ThemeIcon(QStringLiteral("system-users")));
        w.Sheet(Hoja);
        w.Tab(PestanaNombre, Hoja, QStringLiteral("&1) Por Nombre"));

        auto* fila = new QHBoxLayout;
        // The stretch of 1 gives the list the spare width, while the buttons keep their own.
        fila->addWidget(w.Find(Hoja)->Widget(), 1);
        auto* botones = new QVBoxLayout;
        botones->addWidget(w.Button(Agregar, QStringLiteral("Agregar"), ThemeIcon(QStringLiteral("list-add"))));
        botones->addWidget(
            w.Button(Modificar, QStringLiteral("Modificar"), ThemeIcon(QStringLiteral("document-edit"))));
        botones->addWidget(w.Button(Borrar, QStringLiteral("Borrar"), ThemeIcon(QStringLiteral("list-remove"))));
        // The stretch keeps the three record buttons at the top and pushes Cerrar to the bottom.
        botones->addStretch(1);
        botones->addWidget(w.Button(Cerrar, QStringLiteral("Cerrar"), ThemeIcon(QStringLiteral("window-close"))));
        w.SetTooltip(Cerrar, QStringLiteral("Salir"));
        fila->addLayout(botones);
        w.Body()->addLayout(fila, 1);

        auto* pie = new QHBoxLayout;
        pie->addWidget(w.String(TotalPrompt, QStringLiteral("Total:")));
        pie->addWidget(w.String(Total, contador_, QStringLiteral("@n6")));
        pie->addSpacing(24);
        pie->addWidget(w.Prompt(BuscarPrompt, QStringLiteral("&Buscar nombre:")));
        pie->addWidget(Layout::Make(w, Layout::Entry(Buscar, buscado_, "@s60")), 1);
        w.Body()->addLayout(pie);
        w.resize(760, 520);
    }

    // StretchColumn takes a column by its number, so check that number when adding or reordering
    // columns here.
    void Columnas() {
        const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
        lista_.AddColumn(EnIngles() ? QStringLiteral("User") : QStringLiteral("Usuario"), QStringLiteral("CODUSER"),
                         QStringLiteral("@s10"), 12, izquierda, izquierda);
        lista_.AddColumn(EnIngles() ? QStringLiteral("Name") : QStringLiteral("Nombre"), QStringLiteral("DESCRIP"),
                         QStringLiteral("@s60"), 60, izquierda, izquierda);
        lista_.StretchColumn(1);
    }

    // The count covers the whole table, not only the rows on screen, and is
    // read again each time the list reads its rows afresh, so that the total
    // always goes with the rows shown: a failed read changes neither, and
    // the next read that works brings both. A count that could not be read
    // leaves the last one shown.
    void Cuenta() {
        const long long usuarios = lista_.Count();
        if (usuarios < 0) return;
        // The total on screen is bound to contador_, so the new value is stored first and then
        // displayed.
        contador_ = Long(usuarios);
        Window().Display(Total);
    }

    // Receives the procedure number given to SetUpdateButtons. FormularioUsuario is 1, as is the
    // sheet Hoja, but the two belong to separate numberings: this one is never a control.
    void CallProcedure(int number) override {
        if (number == FormularioUsuario) Usuarios_Frm();
    }

    // The list works on SEC, the same buffer Usuarios_Frm edits.
    BrowseClass lista_{*this, Lista, SEC};
    Long contador_ = 0;
    String<60> buscado_;
};

}  // namespace

void Usuarios() { UsuariosWindow().Run(); }

}  // namespace portal
