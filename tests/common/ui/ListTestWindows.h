/*
 * Keeps one sales-zone table, its edit form and its list on a single record buffer, ZNA, so what
 * the list fetches is what the form shows. ZonasList::Init lays out the controls, binds the browse
 * to them and hands it a form number; that number comes back through CallProcedure, which runs a
 * new ZonaForm. Tests fill in the public fields before Run, because both Init methods call setUp
 * while the window opens. RunZonasList then reads the answer that the list leaves in a global.
 */
#pragma once
// What the list and record-form tests share: a small table of sales zones,
// its record form and its list window, written the way the programs write
// theirs.
#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormManager.h"
#include "common/ui/WindowManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <ostream>

// Texts read as texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

struct TSTZONAS {
    using Record = TSTZONAS;

    // The sizes are one more than the pictures used for them: CString<11> goes with @s10,
    // CString<41> with @s40 and CString<21> with @s20. Change a size and its pictures together, in
    // the form and in the list columns.
    CString<11> CODIGO;
    CString<41> NOMBRE;
    CString<21> REGION;
    Long GRUPO = 0;
    Dec<5, 2> COMISION;   // at most 999.99
    Long FECHA = 0;

    // The text of these names is repeated in the Key() calls of Def(), so a key has to be renamed
    // in both places.
    static inline const KeyName KEYZON01{"KEYZON01"};   // CODIGO, unique
    static inline const KeyName KEYZON02{"KEYZON02"};   // NOMBRE
    static inline const KeyName KEYZON03{"KEYZON03"};   // REGION, NOMBRE

    static const TableDef& Def() {
        // Built on the first call and then shared: the static local is initialised once, even with
        // several threads, and later calls return the same definition.
        static const TableDef def = TableDef::Of<TSTZONAS>("TSTZONAS", "ZNA")
                                        .Field("CODIGO", &TSTZONAS::CODIGO)
                                        .Field("NOMBRE", &TSTZONAS::NOMBRE)
                                        .Field("REGION", &TSTZONAS::REGION)
                                        .Field("GRUPO", &TSTZONAS::GRUPO)
                                        .Field("COMISION", &TSTZONAS::COMISION)
                                        .Field("FECHA", &TSTZONAS::FECHA)
                                        .Key("KEYZON01", {"CODIGO"}, KeyKind::Unique)
                                        .Key("KEYZON02", {"NOMBRE"}, KeyKind::Duplicates)
                                        .Key("KEYZON03", {"REGION", "NOMBRE"}, KeyKind::Duplicates);
        return def;
    }
    // Defined below ZNA, because a ZNA object can exist only once this struct is complete, and the
    // body has to name it.
    static TSTZONAS& Buffer();
};
// Being thread_local, a row loaded on one thread is not seen on another; being inline, the sources
// that include this header share one ZNA per thread.
inline thread_local TSTZONAS ZNA;
inline TSTZONAS& TSTZONAS::Buffer() { return ZNA; }

// Inserts from a local row, so adding zones leaves the contents of ZNA alone, even with a form or
// list open on it. COMISION and FECHA are not parameters and keep their initial values. The Level
// is the one Insert gives, so the caller has to look at it to learn that a row did not go in, for
// instance one that repeats a CODIGO.
inline Level AddZone(const QString& code, const QString& name, const QString& region = {}, Long group = 0,
                     Database* db = nullptr) {
    TSTZONAS row;
    row.CODIGO = code;
    row.NOMBRE = name;
    row.REGION = region;
    row.GRUPO = group;
    // A null db means the database that is current at the moment of the call.
    return Access<TSTZONAS>(row, db ? db : Database::Current()).Insert();
}

// The record form of a zone.
namespace zonaform {
// The entries leave a gap before them for their prompts, which take the entry's number minus one:
// 1, 3 and 5. A new control must not use those numbers.
enum : int { FEQ_CODIGO = 2, FEQ_NOMBRE = 4, FEQ_COMISION = 6, FEQ_OK = 10, FEQ_CANCEL = 11 };
}

class ZonaForm final : public FormManager {
public:
    explicit ZonaForm(QString name = QStringLiteral("Zonas_Frm")) : FormManager(ZNA), name_(std::move(name)) {}
    std::function<void(ZonaForm&)> setUp;   // the form's own choices, before it opens

    using FormManager::Disallow;
    using FormManager::SetRequestTitle;
    using FormManager::SetWriteErrorText;
    using FormManager::SetAfterWrite;

private:
    // The controls, the OK and Cancel numbers and the test's choices are all in place before the
    // base Init runs, so that call stays last. The list does the opposite and calls its base
    // first.
    Level Init() override {
        using namespace zonaform;
        SetProcedureName(name_);
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Zona"));
        auto* grid = new QGridLayout;
        grid->addWidget(w.Prompt(FEQ_CODIGO - 1, QStringLiteral("&Código:")), 0, 0);
        grid->addWidget(w.Entry(FEQ_CODIGO, ZNA.CODIGO, QStringLiteral("@s10")), 0, 1);
        grid->addWidget(w.Prompt(FEQ_NOMBRE - 1, QStringLiteral("&Nombre:")), 1, 0);
        grid->addWidget(w.Entry(FEQ_NOMBRE, ZNA.NOMBRE, QStringLiteral("@s40")), 1, 1);
        grid->addWidget(w.Prompt(FEQ_COMISION - 1, QStringLiteral("Co&misión:")), 2, 0);
        grid->addWidget(w.Entry(FEQ_COMISION, ZNA.COMISION, QStringLiteral("@n9.2")), 2, 1);
        w.Body()->addLayout(grid);
        w.Body()->addLayout(::Window::ButtonRow({w.Button(FEQ_OK, QStringLiteral("&Aceptar")),
                                                 w.Button(FEQ_CANCEL, QStringLiteral("&Cancelar"))}));
        SetOkControl(FEQ_OK);
        SetCancelControl(FEQ_CANCEL);
        // Called once the controls exist, so a test can refer to them, and before the base Init,
        // so its choices are there when the base starts.
        if (setUp) setUp(*this);
        return FormManager::Init();
    }

    // The form's own check comes before the base's handling. With FEQ_CODIGO (2) accepted and
    // CODIGO blank, the method returns through Refuse and the base never sees the entry;
    // FEQ_NOMBRE (4) goes straight to the base. A read-only form skips the check, since the person
    // could not correct the code there.
    Level TakeAccepted(int feq) override {
        if (feq == zonaform::FEQ_CODIGO && !ReadOnly() && ZNA.CODIGO.Blank())
            return Refuse(feq, QStringLiteral("No ha indicado el código"));
        return FormManager::TakeAccepted(feq);
    }

    QString name_;
};

// The list of zones: three tabs (code, name, region), a locator entry,
// the update buttons, select and close.
namespace zonaslist {
// FORM_ZONA is a procedure number for CallProcedure, not a control, so sharing the value 1 with
// FEQ_SHEET causes no clash.
enum : int {
    FEQ_SHEET = 1, FEQ_TAB_CODIGO = 2, FEQ_TAB_NOMBRE = 3, FEQ_TAB_REGION = 4, FEQ_LIST = 5,
    FEQ_BUSCAR_PROMPT = 6, FEQ_BUSCAR = 7, FEQ_SELECCIONAR = 8, FEQ_AGREGAR = 9, FEQ_MODIFICAR = 10,
    FEQ_BORRAR = 11, FEQ_CERRAR = 12, FORM_ZONA = 1,
};
}

class ZonasList final : public WindowManager {
public:
    // Choices a test makes before the list opens (filters, shading, page size).
    std::function<void(BrowseClass&)> setUp;
    // The record form's procedure; 0: the list deletes on its own and has no form.
    int formNumber = zonaslist::FORM_ZONA;
    // Read when CallProcedure opens the form, not in Init, so a change made while the list is open
    // applies to the next form.
    QString formName = QStringLiteral("Zonas_Frm");
    // Zero until Init stores what AddSortOrder returns. They are filled before setUp is called, so
    // a setUp that captures the list can use them.
    int orderByCode = 0, orderByName = 0, orderByRegion = 0;

    BrowseClass& Browse() { return browse_; }

private:
    Level Init() override {
        using namespace zonaslist;
        SetProcedureName(QStringLiteral("Zonas_Brw"));
        // The base goes first, and a level other than Benign ends Init before a control is
        // created.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Zonas de venta"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        // The sheet is created before its tabs, which refer to it by number.
        auto* sheet = w.Sheet(FEQ_SHEET);
        w.Tab(FEQ_TAB_CODIGO, FEQ_SHEET, QStringLiteral("&1) Por Código"));
        w.Tab(FEQ_TAB_NOMBRE, FEQ_SHEET, QStringLiteral("&2) Por Nombre"));
        w.Tab(FEQ_TAB_REGION, FEQ_SHEET, QStringLiteral("&3) Por Región"));
        auto* row = new QHBoxLayout;
        row->addWidget(sheet, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(w.Button(FEQ_SELECCIONAR, QStringLiteral("&Seleccionar"), ThemeIcon("dialog-ok-apply")));
        buttons->addSpacing(8);
        buttons->addWidget(w.Button(FEQ_AGREGAR, QStringLiteral("&Agregar"), ThemeIcon("list-add")));
        buttons->addWidget(w.Button(FEQ_MODIFICAR, QStringLiteral("&Modificar"), ThemeIcon("document-edit")));
        buttons->addWidget(w.Button(FEQ_BORRAR, QStringLiteral("&Borrar"), ThemeIcon("list-remove")));
        buttons->addStretch(1);
        buttons->addWidget(w.Button(FEQ_CERRAR, QStringLiteral("&Cerrar"), ThemeIcon("window-close")));
        row->addLayout(buttons);
        w.Body()->addLayout(row);
        auto* locator = new QHBoxLayout;
        locator->addWidget(w.Prompt(FEQ_BUSCAR_PROMPT, QStringLiteral("&Buscar:")));
        // The entry edits locatorText_ and not a field of ZNA, so typing a search does not alter
        // the current record.
        QLineEdit* search = w.Entry(FEQ_BUSCAR, locatorText_, QStringLiteral("@s40"));
        search->setMaximumWidth(search->fontMetrics().averageCharWidth() * 30);
        locator->addWidget(search);
        locator->addStretch(1);
        w.Body()->addLayout(locator);

        browse_.AddColumn(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("@s10"), 10);
        browse_.AddColumn(QStringLiteral("Nombre"), QStringLiteral("NOMBRE"), QStringLiteral("@s40"), 26);
        browse_.AddColumn(QStringLiteral("Región"), QStringLiteral("REGION"), QStringLiteral("@s20"), 14);
        browse_.AddColumn(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), QStringLiteral("@n3"), 6,
                          Qt::AlignCenter, Qt::AlignCenter);
        browse_.StretchColumn(1);
        // The numbers returned here tie the locators and tabs below to their orders, so these
        // three calls must come before them.
        orderByCode = browse_.AddSortOrder(TSTZONAS::KEYZON01);
        orderByName = browse_.AddSortOrder(TSTZONAS::KEYZON02);
        orderByRegion = browse_.AddSortOrder(TSTZONAS::KEYZON03);
        // The code order searches through the entry at FEQ_BUSCAR; the other two use step
        // locators. Each locator names the leading field of its order's key, which for KEYZON03 is
        // REGION and not NOMBRE.
        browse_.SetEntryLocator(orderByCode, FEQ_BUSCAR, QStringLiteral("CODIGO"));
        browse_.SetStepLocator(orderByName, QStringLiteral("NOMBRE"));
        browse_.SetStepLocator(orderByRegion, QStringLiteral("REGION"));
        // One view serves the three tabs: a tab stands for a sort order, not for a list of its
        // own.
        browse_.UseSheet(FEQ_SHEET, browse_.View());
        browse_.SetTabOrder(FEQ_TAB_CODIGO, orderByCode);
        browse_.SetTabOrder(FEQ_TAB_NOMBRE, orderByName);
        browse_.SetTabOrder(FEQ_TAB_REGION, orderByRegion);
        // formNumber is handed over here, so a test sets it before Run. With 0 there is no form to
        // call.
        browse_.SetUpdateButtons(formNumber, FEQ_AGREGAR, FEQ_MODIFICAR, FEQ_BORRAR);
        browse_.SetSelectButton(FEQ_SELECCIONAR);
        browse_.SetCloseButton(FEQ_CERRAR);
        // Comes after the list's own settings, so a test can add to them or replace them with the
        // browse fully described.
        if (setUp) setUp(browse_);
        w.resize(720, 420);
        return Level::Benign;
    }

    // Runs a new form for each call, which lives until Run returns and works on the same ZNA as
    // the list. A number other than FORM_ZONA does nothing.
    void CallProcedure(int number) override {
        if (number == zonaslist::FORM_ZONA) ZonaForm(formName).Run();
    }

    // Receives *this while the list is still being constructed. The WindowManager base is complete
    // by then, but locatorText_, declared after it, is not, which is why the entry is bound later,
    // in Init.
    BrowseClass browse_{*this, zonaslist::FEQ_LIST, ZNA};
    String<40> locatorText_;
};

// A list procedure leaves its response for its caller.
inline int RunZonasList(ZonasList& list) {
    // The response is global, so it is read straight after Run, before another procedure can
    // replace it. The list belongs to the caller, who can still examine it afterwards.
    list.Run();
    return GLOBALRESPONSE;
}
