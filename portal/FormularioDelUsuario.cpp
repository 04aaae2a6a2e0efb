/*
 * Gives the forms of a user's own rows one shared start. Init lets the derived class build its
 * controls before the base takes the request, and Open applies the English captions once the base
 * has opened the window.
 */
#include "portal/FormularioDelUsuario.h"

#include "common/globals.h"

#include <QPushButton>

namespace portal {

Level FormularioDelUsuario::Init() {
    SetProcedureName(procedure_);
    Window().SetTitle(title_);
    Build();
    for (int request : {InsertRecord, ChangeRecord, DeleteRecord, ViewRecord}) SetRequestTitle(request, title_);
    if (const Level level = FormManager::Init(); level != Level::Benign) return level;
    if (Request() == InsertRecord) {
        // The new row's values are set after the base's Init, so Display is needed to show them.
        PrimeInsert();
        Window().Display();
    }
    Window().ClearAliases();
    return Level::Benign;
}

void FormularioDelUsuario::Open() {
    FormManager::Open();
    english_.Apply(Window());
}

void FormularioDelUsuario::Buttons(int aceptar, int cancelar) {
    ::Window& w = Window();
    w.Body()->addLayout(::Window::ButtonRow(
        {w.Button(aceptar, QStringLiteral("Aceptar")), w.Button(cancelar, QStringLiteral("Cancelar"))}));
    SetOkControl(aceptar);
    SetCancelControl(cancelar);
    KeyboardOnOkWhenReadOnly();
}

}  // namespace portal
