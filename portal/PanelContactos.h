#pragma once
// The contact panel of the portal's main window: the logged-in user's
// directory, searched by name, sorted by a column header (the sort is kept
// in the program's settings), with add, change and delete through the
// contact form (the main window's procedure 2).
#include "common/text/FixedText.h"
#include "common/ui/BrowseClass.h"

class QGroupBox;
class WindowManager;

namespace portal {

class PanelContactos {
public:
    explicit PanelContactos(WindowManager& window);

    QGroupBox* Build(int groupFeq);
    // Reads the list again for GLO::CODUSER.
    void Refresh();
    // Refreshes it and gives it the focus.
    void Show();

private:
    Filter Range() const;

    WindowManager& window_;
    BrowseClass lista_;
    CString<61> buscar_;
};

}  // namespace portal
