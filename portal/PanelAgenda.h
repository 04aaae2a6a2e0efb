#pragma once
// The agenda panel of the portal's main window: a month of 42 day buttons
// with month and year navigation, and the logged-in user's entries of the
// agenda date with add, change and delete through the entry form (the main
// window's procedure 1).
#include "common/date/Date.h"
#include "common/ui/BrowseClass.h"

class QGroupBox;
class QPushButton;
class WindowManager;

namespace portal {

class PanelAgenda {
public:
    explicit PanelAgenda(WindowManager& window);

    // The panel's group, built into the window (hidden until shown).
    QGroupBox* Build(int groupFeq);
    // The grid for the month of the agenda date, made today if unset.
    void Prepare();
    // Rebuilds the grid for the month and year shown, focuses the agenda
    // date's day and reads the list again.
    void LlenaCalendario();
    // Reads the list again: the range follows GLO::CODUSER and the agenda date.
    void RefreshList();
    // Handles the panel's own controls; false for any other control.
    bool TakeAccepted(int feq);

    int Month() const { return mes_; }
    int Year() const { return anio_; }

private:
    void LimpiaCalendario();
    void DesactivaDiasVacios();
    QPushButton* BotonDia(int feq);
    Filter Range() const;

    WindowManager& window_;
    BrowseClass lista_;
    Byte mes_ = 0;
    Short anio_ = 0;
};

}  // namespace portal
