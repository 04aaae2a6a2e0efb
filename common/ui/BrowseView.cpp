/*
 * Shows a BrowseModel and turns scrolling, keys and drags into page reads or signals. Cursor
 * moves, the wheel and the scroll bar can each lead to FetchBefore, which adds a page above and
 * then moves the scroll bar down by the rows added. Rescroll makes that move under the
 * rescrolling_ flag, so that it does not set off another read. An optional second table, fixed_,
 * lies over the first column and shares the list's model, selection and vertical scrolling; it can
 * only be built once the model is set.
 */
#include "common/ui/BrowseView.h"

#include "common/ui/BrowseModel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

BrowseView::BrowseView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(false);
    verticalHeader()->hide();
    // All rows have one fixed height. VisibleRows divides by it, and the fixed column copies it so
    // that its rows line up with the list's.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
}

void BrowseView::SetBrowseModel(BrowseModel* model) {
    browseModel_ = model;
    setModel(model);
    // Rows dropped above the view (the model keeps a window of rows) must
    // not move the rows on screen.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // Rows removed elsewhere, as when the model trims its end, leave the rows above them where
        // they were.
        if (first != 0) return;
        const int scrolled = verticalScrollBar()->value();
        // Scroll values are taken as row numbers: at 180, losing rows 0 to 49 gives 130. The floor
        // of 0 covers a view that stood within the dropped rows.
        Rescroll(std::max(0, scrolled - (last + 1)));
    });
}

namespace {
const QString kMarkType = QStringLiteral("application/x-meridan-drag-mark");
}  // namespace

void BrowseView::SetDragMark(const QString& mark) { dragMark_ = mark; }

void BrowseView::AcceptDropMark(const QString& mark) {
    // Each call adds a mark to those accepted before. The viewport needs the setting too, since it
    // is the widget that drops land on.
    dropMarks_.append(mark);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

QMimeData* BrowseView::DragData() const {
    // The caller owns the returned object; in mouseMoveEvent the QDrag takes it over.
    auto* data = new QMimeData;
    data->setData(kMarkType, dragMark_.toUtf8());
    return data;
}

QString BrowseView::MarkOf(const QMimeData* data) {
    // Data from elsewhere lacks this format and gives an empty mark.
    return data && data->hasFormat(kMarkType) ? QString::fromUtf8(data->data(kMarkType)) : QString();
}

void BrowseView::mousePressEvent(QMouseEvent* event) {
    // Kept in the same coordinates as the later move events, so that the two points can be
    // subtracted. The base call then makes the pressed row current, which is the row a drag starts
    // from.
    pressedAt_ = event->position().toPoint();
    QTableView::mousePressEvent(event);
}

// The drag starts from the row the press highlighted, once the mouse has
// moved far enough with the button held.
void BrowseView::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = !dragMark_.isEmpty() && (event->buttons() & Qt::LeftButton) &&
                          (event->position().toPoint() - pressedAt_).manhattanLength() >=
                              QApplication::startDragDistance();
    // A list without a drag mark, or with no current row, keeps Qt's usual mouse handling.
    if (!dragging || !currentIndex().isValid()) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    // Returns only when the drag has ended. The base class does not see this move, so it does not
    // also extend the selection.
    drag->exec(Qt::CopyAction);
}

void BrowseView::dragEnterEvent(QDragEnterEvent* event) {
    if (dropMarks_.contains(MarkOf(event->mimeData()))) event->acceptProposedAction();
    else event->ignore();
}

void BrowseView::dragMoveEvent(QDragMoveEvent* event) {
    // The base class is not called, as it would judge the drag by the formats the model accepts
    // and not by the marks.
    if (dropMarks_.contains(MarkOf(event->mimeData()))) event->acceptProposedAction();
    else event->ignore();
}

void BrowseView::dropEvent(QDropEvent* event) {
    const QString mark = MarkOf(event->mimeData());
    if (!dropMarks_.contains(mark)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit Dropped(mark);
}

void BrowseView::Highlight(int row, bool atTop) {
    // A row of -1, as LoadAround and RowOf give when nothing is found, is ignored here.
    if (!model() || row < 0 || row >= model()->rowCount()) return;
    // Keeps the current column; with no current cell the column is -1 and becomes 0.
    const QModelIndex index = model()->index(row, std::max(0, currentIndex().column()));
    setCurrentIndex(index);
    scrollTo(index, atTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void BrowseView::KeepFirstColumnInPlace() {
    // A second call does nothing, which keeps the connections below from being made twice.
    if (fixed_ || !model()) return;
    BuildFixedColumn();
    // Scrolling by item would move the list a whole column at a time.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Columns keep their widths: a last column stretched to a wide window
    // would start under the fixed one once the list scrolls to its end.
    horizontalHeader()->setStretchLastSection(false);
    // The viewport and the fixed column are both children of this widget, and the viewport would
    // otherwise be able to cover the column.
    viewport()->stackUnder(fixed_);
    HideMovingColumns();
    // Columns may be added to the model after this call, and each would show up in the fixed view
    // if it were not hidden there.
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { HideMovingColumns(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column != 0) return;
        fixed_->setColumnWidth(0, size);
        PlaceFixedColumn();
    });
    // Both views show the same rows: scrolling either scrolls the other.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(), &QScrollBar::setValue);
    // The two connections do not loop, because a scroll bar emits valueChanged only when its value
    // really changes.
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    // The fixed column's header and cells act as the list's own.
    connect(fixed_->horizontalHeader(), &QHeaderView::sectionClicked, horizontalHeader(), &QHeaderView::sectionClicked);
    connect(fixed_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    fixed_->show();
    PlaceFixedColumn();
}

void BrowseView::BuildFixedColumn() {
    fixed_ = new QTableView(this);
    fixed_->setObjectName(QStringLiteral("columnaFija"));
    fixed_->setModel(model());
    // Has to follow setModel, which gives the view a selection model of its own. Sharing the
    // list's makes a row chosen in either view highlighted in both.
    fixed_->setSelectionModel(selectionModel());
    // The keyboard stays with the list, whose key and cursor handling reads pages and emits the
    // signals.
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fixed_->setSelectionMode(QAbstractItemView::SingleSelection);
    fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixed_->setWordWrap(false);
    fixed_->setShowGrid(showGrid());
    fixed_->setFrameShape(QFrame::NoFrame);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A hidden scroll bar still holds a value, so it can go on following the list's.
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->verticalHeader()->hide();
    fixed_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->horizontalHeader()->setSectionsClickable(true);
    fixed_->horizontalHeader()->setHighlightSections(false);
    fixed_->horizontalHeader()->setStretchLastSection(false);
}

void BrowseView::HideMovingColumns() {
    if (!fixed_) return;
    for (int column = 1; column < model()->columnCount(); ++column) fixed_->setColumnHidden(column, true);
    fixed_->setColumnWidth(0, columnWidth(0));
    PlaceFixedColumn();
}

void BrowseView::PlaceFixedColumn() {
    if (!fixed_) return;
    // The headers must be equally high, or the rows of the two views would not line up.
    fixed_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // The height takes in the list's header as well as its viewport, because the fixed view draws
    // its own header on top.
    fixed_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                        viewport()->height() + horizontalHeader()->height());
}

void BrowseView::ShowSortIndicator(int column, bool descending) {
    const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    for (QTableView* view : {static_cast<QTableView*>(this), fixed_}) {
        // fixed_ is null until the first column has been put in place.
        if (!view) continue;
        view->horizontalHeader()->setSortIndicatorShown(column >= 0);
        if (column >= 0) view->horizontalHeader()->setSortIndicator(column, order);
    }
}

// With the first column in place, bringing a row into view never scrolls
// sideways for that column: it is always in sight.
void BrowseView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!fixed_ || index.column() != 0) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The base class may scroll both ways, so the sideways position is saved and put back, leaving
    // only the vertical move.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void BrowseView::updateGeometries() {
    QTableView::updateGeometries();
    // Qt calls this when the view is resized or laid out again, which keeps the fixed column at
    // the right size.
    PlaceFixedColumn();
}

void BrowseView::keyboardSearch(const QString& search) {
    // The base search is not called, so typing moves no highlight here; blank text is dropped.
    if (!search.trimmed().isEmpty()) emit StepLocate(search);
}

int BrowseView::VisibleRows() const {
    const int height = verticalHeader()->defaultSectionSize();
    // Counts whole rows, 400 pixels at 22 each giving 18, and never less than 1, so that a tiny
    // view still pages.
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

void BrowseView::keyPressEvent(QKeyEvent* event) {
    // Keys on the numeric keypad carry their own modifier. Removing it lets them count as plain
    // Insert and Delete, while combinations with Shift or Ctrl go to the base class.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier && event->key() == Qt::Key_Insert) {
        emit InsertWanted();
        return;
    }
    if (held == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        emit DeleteWanted();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Reads the page above the loaded rows and keeps the same rows on screen.
void BrowseView::FetchBefore() {
    if (!browseModel_ || !browseModel_->HasMoreBefore()) return;
    // Read before the fetch, since inserting rows may change the scroll bar. From 0 with 50 rows
    // added the view goes to 50, where the former top row now is.
    const int scrolled = verticalScrollBar()->value();
    const int added = browseModel_->FetchBefore();
    if (added > 0) Rescroll(scrolled + added);
}

void BrowseView::Rescroll(int value) {
    rescrolling_ = true;
    // The scroll bar's range must take in the new number of rows first, or setValue would be cut
    // off at the old maximum.
    updateGeometries();
    verticalScrollBar()->setValue(value);
    // Read back from the scroll bar because it may have limited the value.
    lastScroll_ = verticalScrollBar()->value();
    rescrolling_ = false;
}

// Rows are chosen whole, so Home and End move between rows, not columns.
QModelIndex BrowseView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome) {
        emit FirstWanted();
        // Evaluated after the signal, so if a directly connected slot has loaded and highlighted
        // another row, that row is the one returned.
        return currentIndex();
    }
    if (action == MoveEnd) {
        emit LastWanted();
        return currentIndex();
    }
    const int row = currentIndex().row();
    // Rows are read before the base class moves, so that it finds somewhere to go. The current
    // index shifts with the insertion: Page Up from row 10 continues from row 60 once 50 rows are
    // added. A row of -1, no current row, also counts as the top.
    if ((action == MoveUp && row <= 0) || (action == MovePageUp && row < VisibleRows())) FetchBefore();
    // Reads ahead when less than a screenful is left below the current row.
    if ((action == MoveDown || action == MovePageDown) && browseModel_ &&
        row + VisibleRows() >= browseModel_->rowCount() && browseModel_->canFetchMore({}))
        browseModel_->fetchMore({});
    return QTableView::moveCursor(action, modifiers);
}

void BrowseView::wheelEvent(QWheelEvent* event) {
    // At the top the scroll bar cannot move further and reports no change, so turning the wheel
    // upwards has to be caught here.
    if (event->angleDelta().y() > 0 && verticalScrollBar()->value() == verticalScrollBar()->minimum()) FetchBefore();
    QTableView::wheelEvent(event);
}

// Only the user scrolling up to the top reads the page before; the view
// reaching the top because rows changed under it does not.
void BrowseView::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    const bool movedUp = value < lastScroll_;
    // Updated before the fetch, because FetchBefore comes back into this method through Rescroll.
    lastScroll_ = value;
    if (!rescrolling_ && movedUp && value == verticalScrollBar()->minimum()) FetchBefore();
}
