#include "front/menu/ReportesDinamicos.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/Window.h"
#include "platform/ReportKit.h"
#include "platform/ReportRunner.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace admin {
namespace {

// The report kit takes file names of up to 80 characters.
constexpr int kLargoNombreReporte = 80;

// Menus whose caption names report formats belong to the format designer,
// not to the reports menu.
bool EsGrupoDeFormatos(const PFMENRPT& registro) {
    return registro.NOMPROC.Str().contains(QStringLiteral("Formato"), Qt::CaseSensitive);
}

}  // namespace

Long ReportesDinamicos::LeeCantidadMenus() {
    Long cantidad = 0;
    IniFile(ArchivoMeridanIni())
        .Read(SeccionSistemas, ClaveCanTMenu, cantidad);
    return cantidad;
}

void ReportesDinamicos::Abre() {
    cantidadMenus_ = LeeCantidadMenus();
    contadorMenus_ = PrimerMenu;
    contadorItems_ = PrimerItem;
    if (cantidadMenus_ != 0) CreaMenuReportes();
}

// The count kept at opening is left as it was, so that every later rebuild
// after a change of count builds the sub-menus afresh.
void ReportesDinamicos::Reconstruye() {
    const Long cantidad = LeeCantidadMenus();
    contadorMenus_ = PrimerMenu;
    contadorItems_ = PrimerItem;
    if (cantidad != cantidadMenus_) {
        CreaMenuReportes();
    } else {
        CreaItemsReportes();
    }
}

void ReportesDinamicos::CreaMenuReportes() { Construye(true); }

void ReportesDinamicos::CreaItemsReportes() { Construye(false); }

void ReportesDinamicos::DestruyeItemsReportes() {
    if (ultimoItem_ == 0) return;
    for (int feq = -PrimerItem; feq >= ultimoItem_; --feq) ventana_.Destroy(feq);
}

void ReportesDinamicos::DestruyeMenus() {
    if (ultimoMenu_ == 0) return;
    for (int feq = PrimerMenu - 1; feq >= ultimoMenu_; --feq) ventana_.Destroy(feq);
    ultimoMenu_ = 0;
}

// What an earlier build left is removed first, so that no number is ever
// given to two controls.
void ReportesDinamicos::Construye(bool creaMenus) {
    DestruyeItemsReportes();
    if (creaMenus) DestruyeMenus();
    ultimoItem_ = 0;
    cola_.clear();

    std::optional<Long> grupoOmitido;
    FileManager<PFMENRPT> tabla = Access<PFMENRPT>();
    if (tabla.Set(PFMENRPT::KEYID, From::Start) != Level::Benign) return;
    while (tabla.Next() == Level::Benign) {
        if (EsGrupoDeFormatos(PFM)) {
            grupoOmitido = PFM.NIVELM;
            continue;
        }
        if (grupoOmitido == PFM.NIVELM) continue;
        if (PFM.CODIGO.Blank()) {
            --contadorMenus_;
            if (!creaMenus) continue;
            ventana_.Menus().Menu(contadorMenus_, PFM.NOMPROC.Str(), MNU_REPORTES);
            ventana_.Unhide(contadorMenus_);
            ultimoMenu_ = contadorMenus_;
        } else {
            AgregaItem(PFM);
        }
    }
}

// An item goes into the last sub-menu read. When that sub-menu is not there
// (an item before the table's first menu, or a menu added since the last
// full build) the item is left out rather than put on the menu bar.
void ReportesDinamicos::AgregaItem(const PFMENRPT& registro) {
    const Control* menu = ventana_.Find(contadorMenus_);
    if (contadorMenus_ == PrimerMenu || !menu || !menu->Action() || !menu->Action()->menu()) return;
    const int feq = -contadorItems_;
    ventana_.Menus().Item(feq, registro.NOMPROC.Str(), contadorMenus_);
    ItemMenuReportes item;
    item.NIVELPE = contadorItems_;
    item.NIVELM = registro.NIVELM;
    item.NIVELP = registro.NIVELP.Clipped().trimmed().toInt();
    item.NOMPROC = registro.NOMPROC;
    item.NOMRPTLARGO = registro.NOMRPTLARGO;
    item.TIPORPT = registro.TIPORPT;
    cola_.push_back(item);
    ++contadorItems_;
    ultimoItem_ = feq;
    ventana_.Unhide(feq);
}

bool ReportesDinamicos::EsItemReportes(int feq) { return std::abs(feq) > PrimerItem - 1; }

void ReportesDinamicos::EligeItem(int feq) {
    const Long numero = std::abs(feq);
    const auto item = std::lower_bound(cola_.begin(), cola_.end(), numero,
                                       [](const ItemMenuReportes& i, Long n) { return i.NIVELPE < n; });
    if (item == cola_.end() || item->NIVELPE != numero) return;
    const QString carpeta = GLO::RUTAREPORTES.Clipped();
    const QString archivo = item->NOMRPTLARGO.Clipped().left(kLargoNombreReporte);
    if (!AcceptedReportPath(carpeta, archivo)) return;
    FRB::REPORTSEARCHPATH = carpeta;
    FRB::REPORTFILENAME = archivo;
    FRB::REPORTEDITACTION = 0;
    QORREPORTES::PROCESOS(QString::number(item->NIVELM));
}

}  // namespace admin
