/*
 * Feeds a Qt table from a deque of rows that grows by a page at one end and, past four pages, is
 * trimmed at the other. The Load methods replace the whole deque, while fetchMore and FetchBefore
 * extend it from a key position built out of its last or first row. moreBefore_ and moreAfter_
 * decide whether a further read in that direction is tried at all. A failed read leaves the rows
 * alone and emits ReadFailed. Cell text is not stored: it is formatted on request from the row's
 * value and the column's picture.
 */
#include "common/ui/BrowseModel.h"

#include "common/picture/Picture.h"
#include "common/text/FixedText.h"
#include "common/ui/Colors.h"

#include <algorithm>

namespace {

bool IsNumeric(const FieldDef& field) { return field.kind != FieldKind::Text; }

// Decimal fields hold a whole count of their smallest unit: 1234 with two places stands for 12.34.
// A text field is parsed, so that a number picture can be laid over it too.
Decimal NumberOf(const FieldDef& field, const FieldValue& value) {
    if (field.kind == FieldKind::Decimal) return Decimal::FromUnits(value.toLongLong(), field.places);
    if (field.kind == FieldKind::Integer) return Decimal(value.toLongLong());
    return Decimal::FromText(value.toString());
}

// The picture's kind decides the format, not the field's. Only an Invalid picture leaves the
// switch and falls back to the plain value.
QString Shown(const FieldDef& field, const FieldValue& value, const QString& picture) {
    switch (Picture::KindOf(picture)) {
    case Picture::Kind::Number: return Picture::FormatNumber(picture, NumberOf(field, value)).trimmed();
    case Picture::Kind::Date: return Picture::FormatDate(picture, static_cast<Long>(value.toLongLong()));
    case Picture::Kind::Time: return Picture::FormatTime(picture, static_cast<Long>(value.toLongLong()));
    case Picture::Kind::Text: return Clip(Picture::FormatText(picture, value.toString()));
    case Picture::Kind::Invalid: break;
    }
    return IsNumeric(field) ? NumberOf(field, value).ToString() : value.toString();
}

}  // namespace

BrowseModel::BrowseModel(BrowseSource& source, QObject* parent) : QAbstractTableModel(parent), source_(source) {}

int BrowseModel::AddColumn(const Column& column) {
    // The new column goes last, so the old size is its index, and that index is what the caller
    // gets back.
    beginInsertColumns({}, int(columns_.size()), int(columns_.size()));
    columns_.push_back(column);
    endInsertColumns();
    return int(columns_.size()) - 1;
}

// Rounds up to an even number of at least 2: 25 becomes 26, and 0 or less becomes 2. LoadAround
// halves the size, so it reads at least one row before its position.
void BrowseModel::SetPageSize(int rows) { pageSize_ = std::max(2, rows + rows % 2); }

void BrowseModel::SetShading(bool on) {
    shading_ = on;
    // Naming only the background role tells views that the text has not changed. With no rows
    // there is no valid corner index to send.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// The flags change before endResetModel, because a view reacting to the reset may ask canFetchMore
// at once and must not see the old answer.
void BrowseModel::Reset(std::deque<BrowseSource::Row> rows, bool moreBefore, bool moreAfter) {
    beginResetModel();
    rows_ = std::move(rows);
    moreBefore_ = moreBefore;
    moreAfter_ = moreAfter;
    endResetModel();
}

bool BrowseModel::LoadFirst() {
    auto rows = source_.Read(KeyPosition::Start(), true, pageSize_);
    if (!rows) {
        emit ReadFailed();
        return false;
    }
    // A full page is taken to mean that more may follow. With exactly 50 rows in the table and a
    // page of 50, the flag is set, and the next fetch reads nothing and clears it.
    const bool full = int(rows->size()) == pageSize_;
    Reset({rows->begin(), rows->end()}, false, full);
    return true;
}

bool BrowseModel::LoadLast() {
    auto rows = source_.Read(KeyPosition::Start(), false, pageSize_);
    if (!rows) {
        emit ReadFailed();
        return false;
    }
    const bool full = int(rows->size()) == pageSize_;
    // Reading backwards from Start begins at the end of the order and yields the last row first,
    // so the page is reversed into list order.
    Reset({rows->rbegin(), rows->rend()}, full, false);
    return true;
}

bool BrowseModel::LoadAround(const KeyPosition& position, int* anchor) {
    // Half a page goes above the position and a full page from it onwards. With a page of 50 and
    // enough rows on both sides, 25 rows lie above and the anchor is 25; with only 3 rows above,
    // the anchor is 3 and moreBefore_ becomes false.
    const int before = pageSize_ / 2;
    KeyPosition earlier = position;
    earlier.kind = KeyPosition::Kind::After;   // read backwards: strictly before the position
    auto head = source_.Read(earlier, false, before);
    // The second read is skipped when the first failed. On failure `*anchor` keeps the value the
    // caller gave it.
    auto tail = head ? source_.Read(position, true, pageSize_) : std::nullopt;
    if (!head || !tail) {
        emit ReadFailed();
        return false;
    }
    std::deque<BrowseSource::Row> rows(head->rbegin(), head->rend());
    *anchor = tail->empty() ? -1 : int(rows.size());
    rows.insert(rows.end(), tail->begin(), tail->end());
    Reset(std::move(rows), int(head->size()) == before, int(tail->size()) == pageSize_);
    return true;
}

bool BrowseModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && moreAfter_; }

void BrowseModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !moreAfter_) return;
    // Without a last row there is no position to continue from, so the window starts again at the
    // first page.
    if (rows_.empty()) {
        LoadFirst();
        return;
    }
    auto rows = source_.Read(source_.After(rows_.back()), true, pageSize_);
    if (!rows) {
        // Clearing the flag stops the view from repeating a failing read each time it asks for
        // more rows. A later load or TrimBack can set it again.
        moreAfter_ = false;
        emit ReadFailed();
        return;
    }
    moreAfter_ = int(rows->size()) == pageSize_;
    // An empty page must not reach beginInsertRows, whose last row would then lie before its
    // first.
    if (rows->empty()) return;
    beginInsertRows({}, rowCount(), rowCount() + int(rows->size()) - 1);
    rows_.insert(rows_.end(), rows->begin(), rows->end());
    endInsertRows();
    TrimFront();
}

int BrowseModel::FetchBefore() {
    if (!moreBefore_ || rows_.empty()) return 0;
    // Reading backwards from After gives the rows strictly before the first one, nearest first,
    // hence the reversed insertion below.
    auto rows = source_.Read(source_.After(rows_.front()), false, pageSize_);
    if (!rows) {
        moreBefore_ = false;
        emit ReadFailed();
        return 0;
    }
    moreBefore_ = int(rows->size()) == pageSize_;
    if (rows->empty()) return 0;
    beginInsertRows({}, 0, int(rows->size()) - 1);
    rows_.insert(rows_.begin(), rows->rbegin(), rows->rend());
    endInsertRows();
    TrimBack();
    // TrimBack drops rows only at the end, so this count is still how far the older rows moved
    // down; the view scrolls by it.
    return int(rows->size());
}

// Rows are dropped in even numbers, so that the rows that stay keep their shade.
void BrowseModel::TrimFront() {
    int extra = rowCount() - MaxRows();
    if (extra <= 0) return;
    // With a page of 50 the limit is 200 rows: at 225 the excess of 25 becomes 26, and 199 rows
    // stay.
    extra += extra % 2;
    beginRemoveRows({}, 0, extra - 1);
    rows_.erase(rows_.begin(), rows_.begin() + extra);
    endRemoveRows();
    // The rows just dropped can be read again, so this must be set even if an earlier FetchBefore
    // had reached the start.
    moreBefore_ = true;
}

void BrowseModel::TrimBack() {
    // No rounding is needed here, since removing rows at the end leaves the positions of the
    // others unchanged.
    const int extra = rowCount() - MaxRows();
    if (extra <= 0) return;
    beginRemoveRows({}, rowCount() - extra, rowCount() - 1);
    rows_.erase(rows_.end() - extra, rows_.end());
    endRemoveRows();
    moreAfter_ = true;
}

// Searches only the loaded window, so -1 does not mean that the row is gone from the table.
int BrowseModel::RowOf(const BrowseSource::Row& row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (source_.SameRow(rows_[i], row)) return int(i);
    return -1;
}

QString BrowseModel::CellText(int row, int column) const {
    const Column& c = columns_.at(column);
    // One index serves for both the field's definition and its value in the row, so rows must hold
    // their values in the order of the table's fields.
    const FieldDef& field = source_.Table().Def().Fields().at(c.field);
    return Shown(field, rows_.at(row).at(c.field), c.picture);
}

Qt::Alignment BrowseModel::AlignmentOf(const Column& column) const {
    if (column.alignment) return column.alignment;
    const FieldDef& field = source_.Table().Def().Fields().at(column.field);
    // A picture outweighs the field's type: an integer field shown through a date picture goes
    // left, and a text field with a number picture goes right.
    const bool right = Picture::IsNumberPicture(column.picture) || (column.picture.isEmpty() && IsNumeric(field));
    return right ? Qt::AlignRight : Qt::AlignLeft;
}

// Qt asks for the children of cells as well; a table has none, so a valid parent gets 0.
int BrowseModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int BrowseModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant BrowseModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole: return int(AlignmentOf(columns_[index.column()]) | Qt::AlignVCenter);
    // The shade follows the row's position in the window, counted from 1, so a shift by an odd
    // number of rows would change it.
    case Qt::BackgroundRole: return shading_ ? QVariant(RowShade(index.row() + 1)) : QVariant();
    default: return {};
    }
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = columns_[section];
    if (role == Qt::DisplayRole) return column.header;
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment alignment = column.headerAlignment ? column.headerAlignment : AlignmentOf(column);
        return int(alignment | Qt::AlignVCenter);
    }
    return {};
}
