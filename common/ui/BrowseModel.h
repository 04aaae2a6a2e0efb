#pragma once
// The rows a list shows: a window of rows read by pages from its source,
// never the whole table. Scrolling past the last row reads the next page,
// scrolling above the first reads the one before; rows far from the view
// are dropped so that the window stays small whatever the table's size.
#include "common/ui/BrowseSource.h"

#include <QAbstractTableModel>
#include <deque>

class BrowseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int field = -1;                     // index into the table's fields
        QString picture;                    // how the value shows; empty: as stored
        Qt::Alignment alignment = {};       // empty: numbers right, the rest left
        Qt::Alignment headerAlignment = {}; // empty: as the cells
    };

    explicit BrowseModel(BrowseSource& source, QObject* parent = nullptr);

    int AddColumn(const Column& column);
    const Column& ColumnAt(int column) const { return columns_.at(column); }
    // Rows read at a time (even, so that the shading of a row keeps its
    // colour when pages are added above) and rows kept at most.
    void SetPageSize(int rows);
    int PageSize() const { return pageSize_; }
    // The alternate row shading by position in the loaded page.
    void SetShading(bool on);

    // Loading. Each answers false, with the error status set, when the
    // database could not be read (the rows shown stay as they were).
    bool LoadFirst();
    bool LoadLast();
    // Reads the rows around a position; `*anchor` becomes the first row at
    // or beyond it (-1 when none is).
    bool LoadAround(const KeyPosition& position, int* anchor);
    // Reads the page above the loaded rows; answers how many rows it added there.
    int FetchBefore();
    bool HasMoreBefore() const { return moreBefore_; }
    bool HasMoreAfter() const { return moreAfter_; }

    const BrowseSource::Row& RowAt(int row) const { return rows_.at(row); }
    int RowOf(const BrowseSource::Row& row) const;
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // A page could not be read; the error status tells why.
    void ReadFailed();

private:
    void Reset(std::deque<BrowseSource::Row> rows, bool moreBefore, bool moreAfter);
    void TrimFront();
    void TrimBack();
    int MaxRows() const { return pageSize_ * 4; }
    Qt::Alignment AlignmentOf(const Column& column) const;

    BrowseSource& source_;
    std::vector<Column> columns_;
    std::deque<BrowseSource::Row> rows_;
    bool moreBefore_ = false;
    bool moreAfter_ = false;
    bool shading_ = false;
    int pageSize_ = 50;
};
