#include "portal/PanelContactos.h"

#include "common/ProgramObjects.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/globals.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"
#include "portal/Main_Administrativo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace portal {
namespace {

namespace F = Main_AdministrativoFeq;

constexpr int kContactoForm = 2;   // the main window's procedure for the contact form

// The side panel is narrow: the list asks for the room its columns take,
// so that none is cut.
void AnchoDeSusColumnas(QTableView* lista) {
    int ancho = 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width();
    for (int columna = 0; columna < lista->model()->columnCount(); ++columna) ancho += lista->columnWidth(columna);
    lista->setMinimumWidth(ancho);
}

}  // namespace

PanelContactos::PanelContactos(WindowManager& window)
    : window_(window), lista_(window, F::ListContactos, VARDI) {}

QGroupBox* PanelContactos::Build(int groupFeq) {
    ::Window& w = window_.Window();
    const bool english = DCT::LANGUAGE == 1;
    QGroupBox* group = w.Group(groupFeq, english ? QStringLiteral("Contacts") : QStringLiteral("Contactos"));
    auto* layout = new QVBoxLayout(group);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(w.Prompt(F::PromptBuscar, english ? QStringLiteral("&Search:") : QStringLiteral("&Buscar:")));
    // The search has a text of its own: typing in it must not touch the
    // record buffer, which holds the highlighted contact.
    QLineEdit* buscar = w.Entry(F::Buscar, buscar_, QStringLiteral("@s60"));
    buscar->setPlaceholderText(QStringLiteral("Nombre Empresa"));
    w.SetTooltip(F::Buscar, QStringLiteral("Indique el Nombre"));
    busqueda->addWidget(buscar, 1);
    layout->addLayout(busqueda);

    // In English the list shows the name alone.
    lista_.AddColumn(english ? QStringLiteral("Name") : QStringLiteral("Nombre"), QStringLiteral("NOMBREDIR"),
                     QStringLiteral("@s60"), 24);
    if (!english) {
        lista_.AddColumn(QStringLiteral("Empresa"), QStringLiteral("EMPRESADIR"), QStringLiteral("@s60"), 20);
        lista_.AddColumn(QStringLiteral("Telf 1"), QStringLiteral("TELF_DIR1"), QStringLiteral("@s60"), 14);
        lista_.AddColumn(QStringLiteral("Telf 2"), QStringLiteral("TELF_DIR2"), QStringLiteral("@s60"), 14);
        lista_.AddColumn(QStringLiteral("Correo"), QStringLiteral("CORREO_DIR"), QStringLiteral("@s60"), 24);
    }
    AnchoDeSusColumnas(lista_.View());
    if (!english) lista_.StretchColumn(4);
    const int porNombre = lista_.AddSortOrder(VARDIRECTORIO::KEYVARDI01, Range());
    lista_.SetEntryLocator(porNombre, F::Buscar, QStringLiteral("NOMBREDIR"));
    lista_.SetUpdateButtons(kContactoForm, F::InsertContacto, F::ChangeContacto, F::DeleteContacto);
    if (INIClass* settings = ProgramSettings()) lista_.RememberSort(*settings, QStringLiteral("Main_Administrativo"));
    lista_.View()->setMinimumHeight(200);
    layout->addWidget(lista_.View(), 1);
    layout->addLayout(::Window::ButtonRow({
        w.Button(F::InsertContacto, QStringLiteral("Agregar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\incluir.ico"))),
        w.Button(F::ChangeContacto, QStringLiteral("Modificar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\modif.ico"))),
        w.Button(F::DeleteContacto, QStringLiteral("Eliminar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\borrar.ico"))),
    }));
    // The list was made with the window, ahead of every control: Tab goes
    // from the search to the list and on to its buttons.
    QWidget::setTabOrder(buscar, lista_.View());
    QWidget::setTabOrder(lista_.View(), w.Find(F::InsertContacto)->Widget());
    return group;
}

Filter PanelContactos::Range() const {
    return {Predicate(QStringLiteral("CODUSER"), Op::Equal, GLO::CODUSER.Clipped())};
}

void PanelContactos::Refresh() {
    lista_.SetFilter(1, Range());
    lista_.ResetFromStart();
}

void PanelContactos::Show() {
    Refresh();
    window_.Window().Select(F::ListContactos);
}

}  // namespace portal
