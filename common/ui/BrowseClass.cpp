/*
 * Keeps a list of table rows in step with its window's tabs, header clicks, search entries and
 * buttons. The building calls only record orders, columns and control numbers; the OpenWindow
 * event then runs Start, and later events come through TakeEvent. ApplyOrder hands the current
 * order to source_ without showing any rows, so a reset or RefreshAt must follow to load a page
 * through model_ and set the highlight. While sortColumn_ is 0 or more it takes the place of the
 * order's key. Each move of the highlight copies that row into the table's buffer, which the
 * record form and Select work with.
 */
#include "common/ui/BrowseClass.h"

#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/settings/INIClass.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/TextWidth.h"
#include "common/ui/WindowManager.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kErrorCaption = QStringLiteral("Mensaje de Error");

// Default column width in characters when the caller gives none.
int DefaultWidth(const QString& picture, const FieldDef& field) {
    // A picture that gives no width falls back to the field's length, and both are held to 4 to 40
    // characters: a field of 2 gets 4, one of 100 gets 40.
    const int width = Picture::PictureWidth(picture);
    return std::clamp(width > 0 ? width : field.length, 4, 40);
}

}  // namespace

// The model is built from source_ and view_, so the class must go on declaring those two before
// model_.
BrowseClass::BrowseClass(WindowManager& window, int listFeq, RecordHandle table)
    : window_(window),
      listFeq_(listFeq),
      source_(std::move(table)),
      view_(new BrowseView(&window.Window())),
      model_(new BrowseModel(source_, view_)) {
    // The model goes in before the connections below, because a Qt view has no selection model
    // until it has a model.
    view_->SetBrowseModel(model_);
    window.Window().List(listFeq, view_);
    window.Window().WatchListSelection(listFeq);
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, view_,
                     [this](const QModelIndex& current) { OnHighlight(current.row()); });
    QObject::connect(view_, &BrowseView::StepLocate, view_, [this](const QString& text) {
        // current_ counts from 1 and is 1 even while there are no orders, so it is checked against
        // the list before it is used as an index.
        const Order* order = current_ >= 1 && current_ <= int(orders_.size()) ? &orders_[current_ - 1] : nullptr;
        if (order && order->stepLocator) Locate(text.left(1));
    });
    QObject::connect(view_, &QAbstractItemView::pressed, view_, [this] { rowClicked_ = true; });
    QObject::connect(view_, &BrowseView::FirstWanted, view_, [this] { ResetFromStart(); });
    QObject::connect(view_, &BrowseView::LastWanted, view_, [this] { ResetToEnd(); });
    // The keys do what the window's own buttons do, and nothing where the
    // window has no such button or it is hidden or disabled.
    QObject::connect(view_, &BrowseView::InsertWanted, view_, [this] { window_.Window().Press(insertFeq_); });
    QObject::connect(view_, &BrowseView::DeleteWanted, view_, [this] { window_.Window().Press(deleteFeq_); });
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, view_,
                     [this](int column) { HeaderClicked(column); });
    // Told once the view has finished what it was doing when the read failed.
    QObject::connect(model_, &BrowseModel::ReadFailed, view_, [this] { ShowReadError(); }, Qt::QueuedConnection);
    window.AddItem(*this);
}

BrowseClass::~BrowseClass() = default;

void BrowseClass::OnDrop(const QString& mark, std::function<void()> action) {
    // One connection, made with the first mark, serves all marks through the map. Connecting again
    // for each mark would run the found action once per connection. Giving a mark a second time
    // replaces its action.
    if (dropActions_.empty())
        QObject::connect(view_, &BrowseView::Dropped, view_, [this](const QString& dropped) {
            if (const auto found = dropActions_.find(dropped); found != dropActions_.end()) found->second();
        });
    dropActions_[mark] = std::move(action);
    view_->AcceptDropMark(mark);
}

int BrowseClass::AddColumn(const QString& header, const QString& field, const QString& picture, int width,
                           Qt::Alignment alignment, Qt::Alignment headerAlignment) {
    // The name must be a field of the record: its index goes into the column, and it also picks
    // the field whose length may set the width.
    const int index = source_.Table().Def().FieldIndex(field);
    Q_ASSERT_X(index >= 0, "BrowseClass::AddColumn", "no such field");
    const int column = model_->AddColumn({header, index, picture, alignment, headerAlignment});
    const int characters = width > 0 ? width : DefaultWidth(picture, source_.Table().Def().Fields()[index]);
    // The cell keeps a few pixels on each side of its text.
    view_->setColumnWidth(column, CharactersWidth(*view_, characters) + 12);
    return column;
}

void BrowseClass::StretchColumn(int column) {
    QHeaderView* header = view_->horizontalHeader();
    // With the last section still stretching, it would share the free room with the chosen column.
    header->setStretchLastSection(false);
    // Only columns that already exist get a resize mode, so call this after the AddColumn calls.
    for (int c = 0; c < model_->columnCount(); ++c)
        header->setSectionResizeMode(c, c == column ? QHeaderView::Stretch : QHeaderView::Interactive);
}

int BrowseClass::AddSortOrder(const KeyName& key, const Filter& filter) {
    Q_ASSERT_X(source_.Table().Def().FindKey(QString::fromLatin1(key.name)), "BrowseClass::AddSortOrder", "no such key");
    orders_.push_back({QString::fromLatin1(key.name), filter});
    // current_ starts at 1, so the first order added is the one in force and goes to the source at
    // once.
    if (orders_.size() == 1) ApplyOrder();
    return int(orders_.size());
}

void BrowseClass::SetFilter(int order, const Filter& filter) {
    // Orders are numbered from 1; at() throws for 0 or for a number past the last order.
    orders_.at(order - 1).filter = filter;
    // Another order's filter waits in orders_ until ApplyOrder runs for that order.
    if (order == current_) ApplyOrder();
}

void BrowseClass::SetStepLocator(int order, const QString& field) {
    Order& o = orders_.at(order - 1);
    // Step and entry locators of one order share this field, so where an order has both, the field
    // set last serves both.
    o.locatorField = source_.Table().Def().FieldIndex(field);
    o.stepLocator = true;
}

void BrowseClass::SetEntryLocator(int order, int entryFeq, const QString& field) {
    Order& o = orders_.at(order - 1);
    o.locatorField = source_.Table().Def().FieldIndex(field);
    o.entryFeq = entryFeq;
    // Enter typed in the entry then reaches TakeEvent as an AlertKey event, apart from the entry's
    // acceptance.
    window_.Window().Alert(Keys::Enter, entryFeq);
}

void BrowseClass::UseSheet(int sheetFeq, QWidget* carried) {
    sheetFeq_ = sheetFeq;
    carried_ = carried;
    // The sheet must already be registered in the window, otherwise nothing is connected or
    // carried here. This connection only moves the carried widget; the change of order comes with
    // the sheet's NewSelection event in TakeEvent.
    Control* sheet = window_.Window().Find(sheetFeq);
    auto* tabs = sheet ? qobject_cast<QTabWidget*>(sheet->Widget()) : nullptr;
    if (!tabs) return;
    QObject::connect(tabs, &QTabWidget::currentChanged, view_, [this] { CarryToCurrentTab(); });
    CarryToCurrentTab();
}

void BrowseClass::SetTabOrder(int tabFeq, int order) { tabOrders_[tabFeq] = order; }

void BrowseClass::SetUpdateButtons(int procedure, int insertFeq, int changeFeq, int deleteFeq) {
    procedure_ = procedure;
    insertFeq_ = insertFeq;
    changeFeq_ = changeFeq;
    deleteFeq_ = deleteFeq;
}

void BrowseClass::SetSelectButton(int feq) { selectFeq_ = feq; }
void BrowseClass::SetCloseButton(int feq) {
    closeFeq_ = feq;
    window_.Window().SetCancel(feq);   // Esc closes the list as its button does
}

// --- Orders and tabs.

int BrowseClass::OrderOfCurrentTab() const {
    Control* sheet = window_.Window().Find(sheetFeq_);
    auto* tabs = sheet ? qobject_cast<QTabWidget*>(sheet->Widget()) : nullptr;
    // Without a tab sheet the order in force stays. The callers clamp the answer, since a tab may
    // have been given a number with no order behind it.
    if (!tabs) return current_;
    for (const auto& [tabFeq, order] : tabOrders_) {
        Control* tab = window_.Window().Find(tabFeq);
        if (tab && tab->Widget() == tabs->currentWidget()) return order;
    }
    return 1;
}

void BrowseClass::CarryToCurrentTab() {
    Control* sheet = window_.Window().Find(sheetFeq_);
    auto* tabs = sheet ? qobject_cast<QTabWidget*>(sheet->Widget()) : nullptr;
    QWidget* page = tabs ? tabs->currentWidget() : nullptr;
    // carried_ is a QPointer, so it is null once the widget has been destroyed. A widget already
    // on the page is left alone, which lets Start call this again after UseSheet.
    if (!carried_ || !page || carried_->parentWidget() == page) return;
    if (QWidget* old = carried_->parentWidget(); old && old->layout()) old->layout()->removeWidget(carried_);
    QLayout* layout = page->layout();
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(6, 6, 6, 6);
    }
    layout->addWidget(carried_);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    carried_->show();
}

void BrowseClass::ApplyOrder() {
    if (orders_.empty()) return;
    // The filter always comes from the tab's order; a header sort replaces only the key. With
    // order 2 current and column 0 sorted descending, the source gets order 2's filter, column 0's
    // field and descending set, and no key.
    const Order& order = orders_.at(current_ - 1);
    BrowseSource::Order read;
    read.filter = order.filter;
    if (sortColumn_ < 0) {
        read.key = order.key;
    } else {
        read.field = model_->ColumnAt(sortColumn_).field;
        read.descending = sortDescending_;
    }
    source_.SetOrder(read);
    view_->ShowSortIndicator(sortColumn_, sortDescending_);
}

// A new tab shows its own order from the start; a header order does not
// follow the user to another tab.
void BrowseClass::ApplyTab() {
    // std::clamp needs an upper bound no lower than the lower one, hence the inner max: with no
    // orders the result is 1, and a tab given order 5 of 3 shows order 3.
    current_ = std::clamp(OrderOfCurrentTab(), 1, std::max(1, int(orders_.size())));
    // Only a sort that was there is forgotten: the sheet also reports its
    // first tab while the window is being built.
    if (sortColumn_ >= 0) {
        sortColumn_ = -1;
        KeepSort();
    }
    ApplyOrder();
    ResetFromStart();
}

void BrowseClass::SortByColumn(int column, bool descending) {
    // Any column number outside the list, not just -1, means the tab's own order, and the
    // descending flag is dropped with it.
    sortColumn_ = column >= 0 && column < model_->columnCount() ? column : -1;
    sortDescending_ = sortColumn_ >= 0 && descending;
    KeepSort();
    ApplyOrder();
    ResetFromStart();
}

void BrowseClass::RememberSort(INIClass& settings, const QString& section) {
    sortSettings_ = &settings;
    sortSection_ = section;
}

// One key per list of the window: "Orden<list>" holds the column (0 = first)
// with "D" when descending, empty for the key order.
QString BrowseClass::SortKey() const { return QStringLiteral("Orden%1").arg(listFeq_); }

void BrowseClass::RestoreSort() {
    if (!sortSettings_) return;
    // With five columns, "2D" gives column 2 descending and "2" the same column ascending, while
    // "9" or an empty text gives -1, the key order. The range check needs the columns in place, so
    // this runs from Start and not from RememberSort.
    QString kept = sortSettings_->Fetch(sortSection_, SortKey()).trimmed();
    const bool descending = kept.endsWith(QLatin1Char('D'));
    if (descending) kept.chop(1);
    bool number = false;
    const int column = kept.toInt(&number);
    sortColumn_ = number && column >= 0 && column < model_->columnCount() ? column : -1;
    sortDescending_ = sortColumn_ >= 0 && descending;
}

void BrowseClass::KeepSort() {
    if (!sortSettings_) return;
    const QString value = sortColumn_ < 0 ? QString()
                                          : QString::number(sortColumn_) + (sortDescending_ ? QStringLiteral("D") : QString());
    sortSettings_->Update(sortSection_, SortKey(), value);
}

// Each click on a header goes ascending, descending, and back to the tab's order.
void BrowseClass::HeaderClicked(int column) {
    // A click on another column starts over with ascending, whatever the direction of the last
    // one.
    if (column != sortColumn_) SortByColumn(column, false);
    else if (!sortDescending_) SortByColumn(column, true);
    else SortByColumn(-1);
}

// --- Loading and locating.

void BrowseClass::ResetFromStart() {
    if (model_->LoadFirst()) view_->Highlight(0);
}

void BrowseClass::ResetToEnd() {
    if (model_->LoadLast()) view_->Highlight(model_->rowCount() - 1);
}

void BrowseClass::RefreshAt(const KeyPosition& position, bool atTop) {
    // An anchor still below 0 after the load means no row was found to highlight at the position,
    // and the list shows its end instead.
    int anchor = -1;
    if (!model_->LoadAround(position, &anchor)) return;
    if (anchor >= 0) view_->Highlight(anchor, atTop);
    else ResetToEnd();
}

void BrowseClass::Refresh() {
    // The row is a copy, so its position can still be worked out while the model's page is being
    // replaced.
    const auto row = HighlightedRow();
    if (row) RefreshAt(source_.At(*row));
    else ResetFromStart();
}

int BrowseClass::LocatorField() const {
    if (orders_.empty()) return -1;
    const Order& order = orders_.at(current_ - 1);
    // This test comes before the header sort, so an order without a locator has none under a
    // header order either.
    if (order.locatorField < 0) return -1;
    // Under a header order the locator searches the column the list is sorted by.
    return sortColumn_ >= 0 ? model_->ColumnAt(sortColumn_).field : order.locatorField;
}

bool BrowseClass::Locate(const QString& text) {
    const int field = LocatorField();
    if (field < 0) return false;
    const FieldValue value = BrowseSource::ValueFromText(source_.Table().Def().Fields()[field], text);
    const auto context = HighlightedRow();
    const auto position = source_.AtFieldValue(field, value, context ? *context : source_.Table().Blank());
    // When no position is found, the page and the highlight stay as they were.
    if (!position) return false;
    RefreshAt(*position, true);
    return true;
}

bool BrowseClass::IsEntryLocator(int feq) const {
    // Orders without an entry hold 0 here, so callers must rule out a feq of 0 first or it would
    // match them.
    return !orders_.empty() && orders_.at(current_ - 1).entryFeq == feq;
}

void BrowseClass::LocateFromEntry(int feq) {
    window_.Window().Update(feq);
    Locate(window_.Window().TextOf(feq));
}

int BrowseClass::Highlighted() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::optional<BrowseSource::Row> BrowseClass::HighlightedRow() const {
    const int row = Highlighted();
    // The view's current index is checked against the rows the model holds now; callers take an
    // empty answer as no row to act on.
    if (row < 0 || row >= model_->rowCount()) return std::nullopt;
    return model_->RowAt(row);
}

void BrowseClass::OnHighlight(int row) {
    // When the view has no current row, Qt reports an invalid index whose row is -1, and the
    // buffer then keeps the last row it was given.
    if (row < 0 || row >= model_->rowCount()) return;
    source_.Table().Set(source_.Table().Buffer(), model_->RowAt(row));
}

void BrowseClass::ShowReadError() {
    Message(QStringLiteral("Error leyendo registros. Error: ") + LastErrorText(), kErrorCaption, Icon::Stop);
}

// --- Events.

Level BrowseClass::TakeEvent(WindowManager& window) {
    const int feq = window.Field();
    switch (window.Event()) {
    case Event::OpenWindow: Start(); break;
    case Event::Accepted: TakeAccepted(feq); break;
    case Event::AlertKey:
        // Enter searches even when a row was clicked before; rowClicked_ holds back only the
        // search that comes with the entry's acceptance.
        if (feq != 0 && window.Keycode() == Keys::Enter && IsEntryLocator(feq)) {
            LocateFromEntry(feq);
            // Where Enter moves on as Tab does, it takes the person on from
            // the search to the row it found.
            if (window.Window().EnterMovesOn()) window.Window().EnterAsTab();
        }
        break;
    case Event::Selected:
        // Without this reset, a single click on a row would stop every later search made by
        // accepting the entry.
        if (feq != 0 && IsEntryLocator(feq)) rowClicked_ = false;
        break;
    case Event::NewSelection:
        // sheetFeq_ is 0 when no sheet is used, so events without a field are ruled out first.
        if (feq != 0 && feq == sheetFeq_) ApplyTab();
        break;
    case Event::CloseWindow: {
        // Closing this way chooses no row, so a list opened to select answers cancelled, the same
        // as its close button does.
        const int response = request_ == SelectRecord ? RequestCancelled : RequestCompleted;
        window.SetResponse(response);
        GLOBALRESPONSE = response;
        break;
    }
    default: break;
    }
    return Level::Benign;
}

void BrowseClass::Start() {
    request_ = window_.Request();
    // The request is kept in request_ first and then cleared, so that a procedure run later does
    // not find this list's request still standing.
    GLOBALREQUEST = NoRequest;
    GLOBALRESPONSE = 0;
    // ApplyTab is not used here because it would forget the kept header sort. The order of the
    // steps matters: RestoreSort sets the column that ApplyOrder reads, and ApplyOrder sets what
    // ResetFromStart loads.
    if (sheetFeq_ != 0) current_ = std::clamp(OrderOfCurrentTab(), 1, std::max(1, int(orders_.size())));
    RestoreSort();
    ApplyOrder();
    ResetFromStart();
    CarryToCurrentTab();
    // The list is made with its window, before the window's own controls, so
    // it would come first in the Tab order: Tab from the search entry goes to
    // the rows it looks for instead.
    const auto withEntry = std::find_if(orders_.begin(), orders_.end(), [](const Order& o) { return o.entryFeq != 0; });
    // Only the first order that has an entry is linked to the list; without one the Tab order
    // stays as it is.
    Control* entry = withEntry != orders_.end() ? window_.Window().Find(withEntry->entryFeq) : nullptr;
    if (entry && entry->Widget()) QWidget::setTabOrder(entry->Widget(), view_);
}

void BrowseClass::TakeAccepted(int feq) {
    // Buttons the window does not have are held as 0, so an event without a field would otherwise
    // match the first of them and start an insert.
    if (feq == 0) return;
    if (feq == insertFeq_) Insert();
    else if (feq == changeFeq_) Change();
    else if (feq == deleteFeq_) Delete();
    else if (feq == selectFeq_) Select();
    else if (feq == closeFeq_) Leave(request_ == SelectRecord ? RequestCancelled : RequestCompleted);
    else if (feq == listFeq_) {
        // A double click chooses the row where the list can choose, and
        // opens it for a change otherwise.
        if (selectFeq_ != 0) Select();
        else if (changeFeq_ != 0) Change();
    } else if (IsEntryLocator(feq) && !rowClicked_) {
        // Leaving the entry with Tab gets here and searches. Leaving it by clicking a row does
        // not: the press has set rowClicked_, so the clicked row keeps the highlight.
        LocateFromEntry(feq);
    }
}

// --- Choosing and updating.

void BrowseClass::Leave(int response) {
    window_.SetResponse(response);
    GLOBALRESPONSE = response;
    window_.End();
}

void BrowseClass::Select() {
    const auto row = HighlightedRow();
    if (!row) return;
    // Written again although the highlight already did so, since whatever shares the buffer may
    // have changed it since; the caller must find the chosen row there.
    source_.Table().Set(source_.Table().Buffer(), *row);
    Leave(RequestCompleted);
}

// A list opened to view changes nothing.
bool BrowseClass::Editable() const { return request_ != ViewRecord; }

// The row as it is now in the database goes into the buffer, so that the
// form edits the current row and its update is checked against it.
bool BrowseClass::Reget(const BrowseSource::Row& row) {
    const RecordHandle& table = source_.Table();
    // The row goes into the scratch record, which tells the read what to look for, while the
    // buffer receives the result.
    table.Set(table.Scratch(), row);
    if (table.OnBuffer().Reget(table.Scratch()) == Level::Benign) return true;
    Message(QStringLiteral("Error leyendo registro. Error: ") + LastErrorText(), kErrorCaption, Icon::Stop);
    // The row may no longer exist, so the list is read again; callers go no further on false.
    Refresh();
    return false;
}

void BrowseClass::Insert() {
    if (!Editable() || procedure_ == 0) return;
    const int response = window_.Run(procedure_, InsertRecord);
    // After a completed insert the position comes from the record left in the buffer, so the
    // highlight goes to the new row and not back to the earlier one.
    if (response == RequestCompleted) RefreshAt(source_.At(source_.Table().Get(source_.Table().Buffer())));
    else Refresh();
}

void BrowseClass::Change() {
    const auto row = HighlightedRow();
    // The tests run from left to right: the row is known to exist before it is used, and Reget
    // comes last because it reads the database and may show an error.
    if (!Editable() || procedure_ == 0 || !row || !Reget(*row)) return;
    const int response = window_.Run(procedure_, ChangeRecord);
    // The buffer is read after the form has run, so the highlight follows a changed key: a row
    // whose code went from 05 to 20 is looked for at 20.
    if (response == RequestCompleted) RefreshAt(source_.At(source_.Table().Get(source_.Table().Buffer())));
    else Refresh();
}

void BrowseClass::Delete() {
    const auto row = HighlightedRow();
    if (!Editable() || !row) return;
    // The row after the deleted one takes the highlight.
    const KeyPosition position = source_.At(*row);
    bool deleted = false;
    if (procedure_ != 0) {
        // The form gets the row as the database has it now, and only its completed answer counts
        // as a deletion. Without a form, DeleteHere asks and deletes.
        if (!Reget(*row)) return;
        deleted = window_.Run(procedure_, DeleteRecord) == RequestCompleted;
    } else {
        deleted = DeleteHere(*row);
    }
    // The position was taken while the row still existed. With 02 deleted from 01, 02, 03 the
    // highlight lands on 03; with 03 deleted nothing follows, and RefreshAt falls back to the end
    // of the list.
    if (deleted) RefreshAt(position);
    else Refresh();
}

bool BrowseClass::DeleteHere(const BrowseSource::Row& row) {
    const int answer = Message(QStringLiteral("¿Está seguro de que desea borrar el registro seleccionado?"),
                               QStringLiteral("Mensaje de Confirmación"), Icon::Question, Button::Yes | Button::No,
                               Button::No);
    // The row is read again only after a Yes, so the delete is checked against the row as it is
    // then, not as it was when the question came up.
    if (answer != Button::Yes || !Reget(row)) return false;
    if (source_.Table().OnBuffer().TryDelete() == Level::Benign) return true;
    Message(QStringLiteral("Error borrando registro. Error: ") + LastErrorText(), kErrorCaption, Icon::Stop);
    return false;
}
