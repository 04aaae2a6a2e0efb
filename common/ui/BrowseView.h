#pragma once
// The table view of a list. Its rows are a window of the table, so moving
// above the first loaded row reads the page before, Home and End (with Ctrl
// or without) go to the real start and end of the table, and a character
// typed on the list is handed to the list's step locator instead of
// searching only the rows on screen. Insert and Delete typed on the list ask
// for the window's own insert and delete. Lists may pass rows to one another by drag and drop: a
// drag carries the mark of the list it started from, and a list takes a drop
// only when it carries a mark the list accepts.
#include <QPoint>
#include <QStringList>
#include <QTableView>

class QMimeData;

class BrowseModel;

class BrowseView : public QTableView {
    Q_OBJECT
public:
    explicit BrowseView(QWidget* parent = nullptr);

    void SetBrowseModel(BrowseModel* model);
    // Highlights a row and scrolls it into view (at the top when asked).
    void Highlight(int row, bool atTop = false);
    // The first column stays in place when the list scrolls sideways, so
    // the row's code is always in sight.
    void KeepFirstColumnInPlace();
    // The header's sort mark on `column` (-1: none).
    void ShowSortIndicator(int column, bool descending);
    // Drag and drop between lists: the mark this list's drags carry, and a
    // mark whose drops it takes.
    void SetDragMark(const QString& mark);
    void AcceptDropMark(const QString& mark);
    // What a drag from this list carries.
    QMimeData* DragData() const;

signals:
    void Dropped(const QString& mark);
    void StepLocate(const QString& text);
    void FirstWanted();
    void LastWanted();
    void InsertWanted();
    void DeleteWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void verticalScrollbarValueChanged(int value) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    void FetchBefore();
    // Scrolls to `value` after rows changed above the view.
    void Rescroll(int value);
    int VisibleRows() const;
    // The first column in place: a view of that column alone over the list's left edge.
    void BuildFixedColumn();
    void HideMovingColumns();
    void PlaceFixedColumn();
    static QString MarkOf(const QMimeData* data);

    BrowseModel* browseModel_ = nullptr;
    int lastScroll_ = 0;
    bool rescrolling_ = false;
    QTableView* fixed_ = nullptr;
    QPoint pressedAt_;
    QString dragMark_;
    QStringList dropMarks_;
};
