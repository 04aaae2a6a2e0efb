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
    if (added == 0) return;
    updateGeometries();
    verticalScrollBar()->setValue(scrolled + added);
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

void BrowseView::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    if (value == verticalScrollBar()->minimum() && value != verticalScrollBar()->maximum()) FetchBefore();
}
