#include "common/ui/BrowseView.h"

#include "common/ui/BrowseModel.h"

#include <QHeaderView>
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
        if (first != 0) return;
        const int scrolled = verticalScrollBar()->value();
        Rescroll(std::max(0, scrolled - (last + 1)));
    });
}

void BrowseView::Highlight(int row, bool atTop) {
    if (!model() || row < 0 || row >= model()->rowCount()) return;
    const QModelIndex index = model()->index(row, std::max(0, currentIndex().column()));
    setCurrentIndex(index);
    scrollTo(index, atTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void BrowseView::keyboardSearch(const QString& search) {
    if (!search.trimmed().isEmpty()) emit StepLocate(search);
}

int BrowseView::VisibleRows() const {
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

// Reads the page above the loaded rows and keeps the same rows on screen.
void BrowseView::FetchBefore() {
    if (!browseModel_ || !browseModel_->HasMoreBefore()) return;
    const int scrolled = verticalScrollBar()->value();
    const int added = browseModel_->FetchBefore();
    if (added > 0) Rescroll(scrolled + added);
}

void BrowseView::Rescroll(int value) {
    rescrolling_ = true;
    updateGeometries();
    verticalScrollBar()->setValue(value);
    lastScroll_ = verticalScrollBar()->value();
    rescrolling_ = false;
}

QModelIndex BrowseView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    if (control && action == MoveHome) {
        emit FirstWanted();
        return currentIndex();
    }
    if (control && action == MoveEnd) {
        emit LastWanted();
        return currentIndex();
    }
    const int row = currentIndex().row();
    if ((action == MoveUp && row <= 0) || (action == MovePageUp && row < VisibleRows())) FetchBefore();
    if ((action == MoveDown || action == MovePageDown) && browseModel_ &&
        row + VisibleRows() >= browseModel_->rowCount() && browseModel_->canFetchMore({}))
        browseModel_->fetchMore({});
    return QTableView::moveCursor(action, modifiers);
}

void BrowseView::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0 && verticalScrollBar()->value() == verticalScrollBar()->minimum()) FetchBefore();
    QTableView::wheelEvent(event);
}

// Only the user scrolling up to the top reads the page before; the view
// reaching the top because rows changed under it does not.
void BrowseView::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    const bool movedUp = value < lastScroll_;
    lastScroll_ = value;
    if (!rescrolling_ && movedUp && value == verticalScrollBar()->minimum()) FetchBefore();
}
