#pragma once
// The record forms of the logged-in user's own rows (agenda entries,
// contacts): one title whatever the request, a new row that belongs to the
// user, no key substitution left over from another window, and English
// captions when the portal runs in English.
#include "common/ui/CaptionTable.h"
#include "common/ui/FormManager.h"

namespace portal {

class FormularioDelUsuario : public FormManager {
protected:
    template <class T>
    FormularioDelUsuario(T& record, QString procedure, QString title, const CaptionTable& english)
        : FormManager(record), procedure_(std::move(procedure)), title_(std::move(title)), english_(english) {}

    // The fields, built into the window before the form takes its request.
    virtual void Build() = 0;
    // A new row's own values (its owner, at least).
    virtual void PrimeInsert() = 0;
    // The two buttons under the fields, as OK and Cancel of the form; a row
    // shown to be deleted has the keyboard on OK.
    void Buttons(int aceptar, int cancelar);
    const QString& Title() const { return title_; }

private:
    Level Init() override;
    void Open() override;

    QString procedure_;
    QString title_;
    const CaptionTable& english_;
};

}  // namespace portal
