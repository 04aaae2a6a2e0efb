#pragma once
// The "&Reportes" menu of the main frame, built while the frame runs from
// the table PFMENRPT (in file order): a sub-menu for each menu record, an
// item for each report record. Sub-menus take the numbers -1001, -1002 ...;
// items the numbers -2000, -2001 ..., and the queue ColaMenuReportes holds,
// for each item, the report it runs. Choosing an item hands the report's
// file to the report kit and runs it.
//
// The frame keeps one of these and calls it:
//   when its window opens       Abre()
//   on the event 0x401          Reconstruye()
//   before the report designer  DestruyeItemsReportes()
//   on an accepted control      EsItemReportes(feq) ? EligeItem(feq)
#include "common/data/tables/PFMENRPT.h"
#include "common/ui/Events.h"

#include <vector>

class Window;

namespace admin {

// Posted to the frame by the report designer when the reports table changed.
inline constexpr int EVENT_RECONSTRUYE_REPORTES = Event::User + 1;   // 0x401

// One report item of the menu.
struct ItemMenuReportes {
    Long NIVELPE = 0;           // the item's number n; its control is -n
    Long NIVELM = 0;            // the record's group
    Long NIVELP = 0;
    CString<65> NOMPROC;
    String<255> NOMRPTLARGO;
    String<32> TIPORPT;
};

class ReportesDinamicos {
public:
    static constexpr int MNU_REPORTES = 182;
    static constexpr int PrimerMenu = -1000;    // the counter before the first sub-menu
    static constexpr int PrimerItem = 2000;

    explicit ReportesDinamicos(::Window& ventana) : ventana_(ventana) {}

    // The frame's opening: keeps the menu count ([Sistemas] "CanTMenu" of
    // Meridan.ini) and builds the menu unless it is 0.
    void Abre();
    // The rebuild after the report designer changed the table. With another
    // count than the one kept at opening the sub-menus are built afresh,
    // otherwise only the items under the sub-menus already there.
    void Reconstruye();

    // Builds sub-menus and items (those of an earlier build are removed first).
    void CreaMenuReportes();
    // Builds the items only, under the sub-menus of the last full build.
    void CreaItemsReportes();
    // Removes every item built; the sub-menus stay.
    void DestruyeItemsReportes();

    // A control number in the items' range (-2000 and beyond).
    static bool EsItemReportes(int feq);
    // Runs the report of the chosen item; an item without a queue entry
    // does nothing, and a report file outside the reports folder is refused.
    void EligeItem(int feq);

    const std::vector<ItemMenuReportes>& ColaMenuReportes() const { return cola_; }
    Long CantidadMenus() const { return cantidadMenus_; }

private:
    void Construye(bool creaMenus);
    void DestruyeMenus();
    void AgregaItem(const PFMENRPT& registro);
    static Long LeeCantidadMenus();

    ::Window& ventana_;
    std::vector<ItemMenuReportes> cola_;
    Long cantidadMenus_ = 0;
    int contadorMenus_ = PrimerMenu;
    int contadorItems_ = PrimerItem;
    int ultimoItem_ = 0;       // number of the last item built, 0 before any
    int ultimoMenu_ = 0;       // number of the last sub-menu built, 0 before any
};

}  // namespace admin
