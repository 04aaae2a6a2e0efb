#pragma once
// A list of a table's rows in a window (a browse): columns from the record's
// fields shown with pictures, sort orders chosen by the tabs of a sheet, a
// step locator (a character typed on the list) and an entry locator (a text
// typed in an entry), ranges and filters as typed predicates, sorting by a
// column header, the alternate row shading, a select mode that answers
// GLOBALRESPONSE, and insert, change and delete through the window's record
// form. The list reads pages by key, never the whole table.
//
//   class ZonasBrw final : public WindowManager {
//       BrowseClass browse_{*this, FEQ_LIST, ZON};
//       Level Init() override {
//           SetProcedureName("Zonas_Brw");
//           if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
//           ... Window().Sheet(FEQ_SHEET), Window().Tab(FEQ_TAB1, ...), place browse_.View() ...
//           browse_.AddColumn("Código", "CODIGO", "@s4");
//           const int byCode = browse_.AddSortOrder(ZONAS::KEYZON01);
//           browse_.SetEntryLocator(byCode, FEQ_BUSCAR, "CODIGO");
//           browse_.UseSheet(FEQ_SHEET);
//           browse_.SetTabOrder(FEQ_TAB1, byCode);
//           browse_.SetUpdateButtons(FORM_ZONA, FEQ_AGREGAR, FEQ_MODIFICAR, FEQ_BORRAR);
//           browse_.SetSelectButton(FEQ_SELECCIONAR);
//           browse_.SetCloseButton(FEQ_CERRAR);
//           return Level::Benign;
//       }
//       void CallProcedure(int number) override { if (number == FORM_ZONA) Zonas_Frm(); }
//   };
//
// The list fills its first page when the window opens; there it also takes
// the window's request and clears GLOBALREQUEST and GLOBALRESPONSE. The
// record buffer always holds the highlighted row.
#include "common/data/Filter.h"
#include "common/ui/BrowseModel.h"
#include "common/ui/BrowseSource.h"
#include "common/ui/BrowseView.h"
#include "common/ui/RecordHandle.h"
#include "common/ui/WindowItem.h"

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class INIClass;
class WindowManager;

class BrowseClass final : public WindowItem {
public:
    template <class T>
    BrowseClass(WindowManager& window, int listFeq, T& buffer, Database* db = nullptr)
        : BrowseClass(window, listFeq, RecordHandle(buffer, db)) {}
    BrowseClass(WindowManager& window, int listFeq, RecordHandle table);
    ~BrowseClass() override;
    BrowseClass(const BrowseClass&) = delete;
    BrowseClass& operator=(const BrowseClass&) = delete;

    // --- Building, before the window opens.
    // The list control (registered under the list's number) to place in a layout.
    BrowseView* View() const { return view_; }
    // A column showing a field of the record; `width` in characters (0: from
    // the picture). Answers the column's number (0 = first).
    int AddColumn(const QString& header, const QString& field, const QString& picture, int width = 0,
                  Qt::Alignment alignment = {}, Qt::Alignment headerAlignment = {});
    // A sort order by a key of the table, with the ranges and filters its
    // rows must pass. Answers the order's number (1 = first).
    int AddSortOrder(const KeyName& key, const Filter& filter = {});
    // Replaces an order's ranges and filters; shown from the next reset.
    void SetFilter(int order, const Filter& filter);
    // Locators of an order: a field of its key. A step locator moves to the
    // first row whose field is equal to or after the character typed on the
    // list; an entry locator to the one equal to or after the entry's text
    // when the entry is accepted (or Enter is pressed in it, which then
    // moves on as Tab does where the window's Enter does). Letter case
    // never matters.
    void SetStepLocator(int order, const QString& field);
    void SetEntryLocator(int order, int entryFeq, const QString& field);
    // The sheet whose tabs choose the order; `carried` (the list, or a panel
    // holding it) moves onto the chosen tab's page. A tab without an order
    // of its own shows the first order.
    void UseSheet(int sheetFeq, QWidget* carried = nullptr);
    void SetTabOrder(int tabFeq, int order);
    // Buttons: insert, change and delete run procedure `procedure` of the
    // window (its record form) with GLOBALREQUEST set; a procedure of 0 has
    // no form, and the list deletes on its own after asking. A feq of 0 means
    // no such button. Insert and Delete typed on the list press the insert
    // and delete buttons.
    void SetUpdateButtons(int procedure, int insertFeq, int changeFeq, int deleteFeq);
    // Closes the window with the highlighted row chosen (response completed).
    void SetSelectButton(int feq);
    // Closes the window: cancelled when it was opened to select, completed otherwise.
    void SetCloseButton(int feq);
    // The column that takes the room left (the last one unless named).
    void StretchColumn(int column);
    void SetAlternateShading(bool on) { model_->SetShading(on); }
    // Keeps the column sort the user chose by a header click in the
    // program's settings, section `section` (the procedure's name), and puts
    // it back when the list starts; back to the key order (a tab change
    // too), the kept sort is emptied.
    void RememberSort(INIClass& settings, const QString& section);
    void SetPageSize(int rows) { model_->SetPageSize(rows); }
    // Drag and drop between lists: a drag from this list carries `mark`;
    // a drop on it carrying `mark` runs `action` (the row dragged is the
    // other list's highlighted row). Marks no action names are refused.
    void SetDragMark(const QString& mark) { view_->SetDragMark(mark); }
    void OnDrop(const QString& mark, std::function<void()> action);

    // --- Running.
    int Request() const { return request_; }
    int CurrentOrder() const { return current_; }
    // The column whose header orders the list, -1 when the order is the tab's.
    int SortColumn() const { return sortColumn_; }
    // Orders the list by a column (as a header click does), or back to the
    // tab's order with -1.
    void SortByColumn(int column, bool descending = false);
    void ResetFromStart();
    void ResetToEnd();
    // Reads the page again, keeping the highlighted row.
    void Refresh();
    // The locator of the current order applied to `text`; false when the
    // order has no locator.
    bool Locate(const QString& text);
    // The highlighted row (-1: none) and its values.
    int Highlighted() const;
    std::optional<BrowseSource::Row> HighlightedRow() const;
    // Rows passing the current order's filter (a count, no rows read).
    long long Count() const { return source_.Count(); }
    long long RowsRead() const { return source_.RowsRead(); }
    BrowseModel& Model() { return *model_; }

    Level TakeEvent(WindowManager& window) override;

private:
    struct Order {
        QString key;
        Filter filter;
        int locatorField = -1;
        int entryFeq = 0;
        bool stepLocator = false;
    };

    void Start();
    void TakeAccepted(int feq);
    void ApplyOrder();
    void ApplyTab();
    void CarryToCurrentTab();
    int OrderOfCurrentTab() const;
    int LocatorField() const;
    // The entry that locates in the current order.
    bool IsEntryLocator(int feq) const;
    void LocateFromEntry(int feq);
    void HeaderClicked(int column);
    void RefreshAt(const KeyPosition& position, bool atTop = false);
    void OnHighlight(int row);
    QString SortKey() const;
    void RestoreSort();
    void KeepSort();
    void ShowReadError();

    void Insert();
    void Change();
    void Delete();
    void Select();
    void Leave(int response);
    bool Editable() const;
    bool Reget(const BrowseSource::Row& row);
    bool DeleteHere(const BrowseSource::Row& row);

    WindowManager& window_;
    int listFeq_;
    BrowseSource source_;
    BrowseView* view_;
    BrowseModel* model_;
    std::vector<Order> orders_;
    int current_ = 1;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    INIClass* sortSettings_ = nullptr;
    QString sortSection_;
    int sheetFeq_ = 0;
    QPointer<QWidget> carried_;
    std::map<int, int> tabOrders_;   // tab feq -> order
    int procedure_ = 0;
    int insertFeq_ = 0, changeFeq_ = 0, deleteFeq_ = 0, selectFeq_ = 0, closeFeq_ = 0;
    int request_ = 0;
    // A row was clicked since the search entry last had the focus: the
    // entry's text, accepted as the click took its focus, must not move the
    // list away from the row the person chose.
    bool rowClicked_ = false;
    std::map<QString, std::function<void()>> dropActions_;
};
