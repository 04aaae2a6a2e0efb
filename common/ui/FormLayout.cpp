/*
 * Turns a written table of items into the controls and layouts of a window. An item is a recipe
 * that captures its arguments by value and makes nothing until it is built with a window; building
 * gives a Piece, which holds a prompt, a widget or a layout and says how much room it takes.
 * Containers build their items in the order written and place the pieces in a grid of prompt/field
 * pairs, in a line or in columns. Fill, Make and Page are where a window hands its items over to
 * be built.
 */
#include "common/ui/FormLayout.h"

#include "common/ui/DesktopLook.h"
#include "common/ui/TextWidth.h"
#include "common/ui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace Layout {
namespace {

// More pairs of columns than any grid has: the piece takes its whole row.
constexpr int kWholeRow = 256;

// A piece that places nothing but says how what follows is placed.
Piece Marker(bool Piece::*mark) {
    // The mark is chosen by pointer to member, so one helper serves both the stretch and the new
    // column; whoever places the piece acts on the mark.
    Piece piece;
    piece.*mark = true;
    return piece;
}

Piece Alone(QWidget* widget, int pairs = 1) { return Piece{nullptr, widget, nullptr, pairs}; }
Piece Alone(QLayout* layout, int pairs = 1) { return Piece{nullptr, nullptr, layout, pairs}; }

QLineEdit* Sized(QLineEdit* entry, const QString& picture) {
    SizeToPicture(entry, picture);
    return entry;
}

// An empty tip leaves the control's present tooltip untouched.
void Tip(::Window& w, int feq, const QString& tip) {
    if (!tip.isEmpty()) w.SetTooltip(feq, tip);
}

// Where the vocabulary's own boxes and texts start life: inside the window,
// as its controls do. A control moved between widgets of one window keeps
// its place in the keyboard's order, so that order stays the table's; a box
// made outside would take its controls out of the window and back in at the
// end when it is placed.
QWidget* Home(::Window& w) { return w.Body()->parentWidget(); }

// Number 0 means a text nobody addresses: it becomes a plain label that is not registered, so the
// operations by control number cannot reach it.
QLabel* PromptLabel(::Window& w, int feq, const QString& text) {
    return feq != 0 ? w.Prompt(feq, text) : new QLabel(text, Home(w));
}

// Places pieces in a grid of prompt/field pairs, row by row; a field keeps
// to the left of its cell, no wider than it shows.
class Grid {
public:
    // Pair p takes columns 2p (prompt) and 2p + 1 (field). The column after the last pair takes
    // the spare width, which keeps the fields to the left: with 2 pairs the controls use columns 0
    // to 3 and column 4 stretches.
    Grid(QGridLayout* grid, int pairs) : grid_(grid), pairs_(pairs) { grid_->setColumnStretch(2 * pairs_, 1); }

    void Place(const Piece& piece) {
        // A stretch goes to the first row that is still empty: the current one when nothing is in
        // it, else the one below. It does not move the position, so pieces that follow would land
        // in the stretched row.
        if (piece.stretch) {
            grid_->setRowStretch(row_ + (column_ > 0 ? 1 : 0), 1);
            return;
        }
        // Cuts kWholeRow down to the grid's own width. A piece that does not fit in what is left
        // of the row starts the next one: with 2 pairs, a piece of 2 arriving at pair 1 leaves
        // that pair empty and goes below.
        const int span = std::min(piece.pairs, pairs_);
        if (column_ + span > pairs_) NextRow();
        if (piece.wide) {
            // The spare column must give up its stretch, or it would share the extra width with
            // the wide field.
            grid_->setColumnStretch(2 * pairs_, 0);
            grid_->setColumnStretch(2 * column_ + 1, 1);
        }
        // The field covers what its pairs leave after the prompt: a span of 2 gives it 3 columns.
        // A piece with a prompt needs a widget, since its layout is not looked at here.
        if (piece.prompt) {
            grid_->addWidget(piece.prompt, row_, 2 * column_);
            grid_->addWidget(piece.widget, row_, 2 * column_ + 1, 1, 2 * span - 1);
        } else if (piece.layout) {
            grid_->addLayout(piece.layout, row_, 2 * column_, 1, 2 * span);
        } else if (piece.widget) {
            grid_->addWidget(piece.widget, row_, 2 * column_, 1, 2 * span);
        }
        // A full row is closed at once, so a stretch that follows finds column 0 and goes to the
        // new row.
        column_ += span;
        if (column_ >= pairs_) NextRow();
    }

private:
    void NextRow() {
        column_ = 0;
        ++row_;
    }
    QGridLayout* grid_;
    int pairs_;
    int row_ = 0;
    int column_ = 0;
};

// The prompt goes in ahead of its field, which puts it to the left in a line and above in a
// column.
void AddTo(QBoxLayout* box, const Piece& piece) {
    if (piece.stretch) box->addStretch(1);
    if (piece.prompt) box->addWidget(piece.prompt);
    if (piece.layout) box->addLayout(piece.layout);
    if (piece.widget) box->addWidget(piece.widget, piece.wide ? 1 : 0);
}

// Pieces side by side in a box with no margins of its own.
QWidget* LineOf(::Window& w, const std::vector<Piece>& pieces, int indent = 0) {
    auto* box = new QWidget(Home(w));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(indent, 0, 0, 0);
    // When no piece claims the spare width, a closing stretch takes it and keeps the pieces
    // together at the left.
    bool saysWhereRoomGoes = false;
    for (const Piece& piece : pieces) {
        AddTo(line, piece);
        saysWhereRoomGoes |= piece.stretch || piece.wide;
    }
    if (!saysWhereRoomGoes) line->addStretch(1);
    return box;
}

bool AnyWide(const std::vector<Piece>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.wide; });
}

// The piece of a line of pieces; a line with a wide piece is wide itself.
Piece LinePiece(::Window& w, QWidget* prompt, const std::vector<Piece>& pieces, int pairs = 1, int indent = 0) {
    Piece piece{prompt, LineOf(w, pieces, indent), nullptr, pairs};
    piece.wide = AnyWide(pieces);
    if (piece.wide) piece.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return piece;
}

std::vector<Piece> BuildAll(::Window& w, const Items& items) {
    std::vector<Piece> pieces;
    for (const Item& item : items) pieces.push_back(item.Build(w));
    return pieces;
}

// A minus sign counts as a digit: -15 gives 3.
int Digits(int number) { return QString::number(number).size(); }

}  // namespace

Item Field(int feq, int promptFeq, const QString& prompt, const Binding& variable, const QString& picture,
           const QString& tip) {
    return Labelled(promptFeq, prompt, {Entry(feq, variable, picture)}, tip);
}

Item Secret(int feq, int promptFeq, const QString& prompt, const Binding& variable, const QString& picture,
            const QString& tip) {
    return Labelled(promptFeq, prompt, {SecretEntry(feq, variable, picture)}, tip);
}

Item Labelled(int promptFeq, const QString& prompt, Items line, const QString& tip) {
    return Item([=, line = std::move(line)](::Window& w) {
        QLabel* label = PromptLabel(w, promptFeq, prompt);
        const std::vector<Piece> pieces = BuildAll(w, line);
        // The tip goes to the first widget of the line only.
        if (!tip.isEmpty() && !pieces.empty() && pieces.front().widget) pieces.front().widget->setToolTip(tip);
        // A lone widget becomes the field itself, without a box around it, and keeps its wide
        // mark; its pairs drop to 1 even if it asked for the whole row. Several pieces, or one
        // that is a layout or has its own prompt, go into a box.
        if (pieces.size() == 1 && pieces.front().widget && !pieces.front().prompt) {
            Piece piece = pieces.front();
            piece.prompt = label;
            piece.pairs = 1;
            return piece;
        }
        return LinePiece(w, label, pieces);
    });
}

// The caption is built before the field, so its controls come first in the keyboard's order. A
// caption of one widget serves as the prompt itself; otherwise its pieces share a box. The field
// should be a bare item with a widget: any prompt it brings is replaced here and never placed.
Item Pair(Items caption, Item field) {
    return Item([caption = std::move(caption), field = std::move(field)](::Window& w) {
        const std::vector<Piece> left = BuildAll(w, caption);
        QWidget* prompt = left.size() == 1 && left.front().widget ? left.front().widget : LineOf(w, left);
        Piece piece = field.Build(w);
        piece.prompt = prompt;
        piece.pairs = 1;
        return piece;
    });
}

Item Caption(int promptFeq, const QString& prompt) {
    return Item([=](::Window& w) { return Alone(PromptLabel(w, promptFeq, prompt)); });
}

Item Wide(std::function<QWidget*(::Window&)> make) {
    return Item([=](::Window& w) {
        Piece piece = Alone(make(w), kWholeRow);
        piece.wide = true;
        return piece;
    });
}

Item Widget(std::function<QWidget*(::Window&)> make, int pairs) {
    return Item([=](::Window& w) { return Alone(make(w), pairs); });
}

Item Entry(int feq, const Binding& variable, const QString& picture) {
    return Item([=](::Window& w) { return Alone(Sized(w.Entry(feq, variable, picture), picture)); });
}

Item SecretEntry(int feq, const Binding& variable, const QString& picture) {
    return Item([=](::Window& w) { return Alone(Sized(w.Password(feq, variable, picture), picture)); });
}

Item Echo(int feq, const Binding& variable, const QString& picture) {
    return Item([=](::Window& w) { return Alone(w.String(feq, variable, picture)); });
}

Item Shown(int feq, const Binding& variable, const QString& picture) {
    return Item([=](::Window& w) { return Alone(Sized(w.DisplayBox(feq, variable, picture), picture)); });
}

// Overrides the pairs the item chose for itself. Across 2 pairs, a field with a prompt keeps the
// prompt in its column and runs over the next three.
Item Across(int pairs, Item item) {
    return Item([=, item = std::move(item)](::Window& w) {
        Piece piece = item.Build(w);
        piece.pairs = pairs;
        return piece;
    });
}

Item Text(const QString& text, int feq, int pairs) {
    return Item([=](::Window& w) { return Alone(feq != 0 ? w.String(feq, text) : new QLabel(text, Home(w)), pairs); });
}

Item Spin(int feq, const Binding& variable, int low, int high) {
    return Item([=](::Window& w) {
        QSpinBox* spin = w.Spin(feq, variable, low, high);
        // Takes the longer of the two bounds: 0 to 100 needs 3 digits, and so does -10 to 5
        // because of its sign.
        spin->setMaximumWidth(WidthFor(*spin, std::max(Digits(low), Digits(high)), Glyph::Digit));
        return Alone(spin);
    });
}

// As wide as its longest item and no wider.
Item DropList(int feq, const Binding& variable, const DropItems& items) {
    return Item([=](::Window& w) {
        QComboBox* list = w.DropList(feq, variable, items);
        list->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        return Alone(list);
    });
}

Item PushButton(int feq, const QString& caption, const QString& iconName, const QString& tip) {
    return Item([=](::Window& w) {
        QPushButton* button = w.Button(feq, caption, iconName.isEmpty() ? QIcon() : ThemeIcon(iconName));
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        Tip(w, feq, tip);
        return Alone(button);
    });
}

// Shows nothing but still uses up its place: a grid moves on by the piece's pairs, and Columns
// counts it as one of the rows.
Item Nothing() {
    return Item([](::Window&) { return Piece{}; });
}

Item Check(int feq, const QString& caption, const Binding& variable, const QString& tip) {
    return Item([=](::Window& w) {
        QWidget* check = w.Check(feq, caption, variable);
        Tip(w, feq, tip);
        return Alone(check);
    });
}

Item Option(int feq, const QString& caption, const Binding& variable, std::vector<Radio> radios,
            Qt::Orientation orientation) {
    return Item([=, radios = std::move(radios)](::Window& w) {
        // The option comes first, because each radio names it by number as the group it belongs
        // to.
        QGroupBox* box = w.Option(feq, caption, variable, orientation);
        for (const Radio& radio : radios) w.Radio(radio.feq, feq, radio.caption, radio.value);
        return Alone(box);
    });
}

// The two counts are for different grids: `pairs` divides the inside of the box, `span` is how
// many pairs the box covers in the grid around it.
Item Group(int feq, const QString& title, Items items, int pairs, int span) {
    return Item([=, items = std::move(items)](::Window& w) {
        QGroupBox* box = feq != 0 ? w.Group(feq, title) : new QGroupBox(title, Home(w));
        Fill(w, box, items, pairs);
        return Alone(box, span);
    });
}

Item Line(Items items, int indent) {
    return Item([=, items = std::move(items)](::Window& w) {
        return LinePiece(w, nullptr, BuildAll(w, items), kWholeRow, indent);
    });
}

Item Columns(int rows, Items items) {
    return Item([=, items = std::move(items)](::Window& w) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(18);
        QVBoxLayout* column = nullptr;
        int count = 0;
        for (const Item& item : items) {
            const Piece piece = item.Build(w);
            // Filled downwards: 7 items with 3 rows give columns of 3, 3 and 1. A NextColumn met
            // just as a column is full opens one column, not two, since both reasons share this
            // test.
            if (!column || count == rows || piece.newColumn) {
                column = new QVBoxLayout;
                column->setSpacing(2);
                columns->addLayout(column);
                // The alignment can only be set once the column is in the row. It makes shorter
                // columns start at the top instead of spreading over the height of the tallest.
                columns->setAlignment(column, Qt::AlignTop);
                count = 0;
            }
            // The marker is not counted, so the new column still has all its rows.
            if (piece.newColumn) continue;
            AddTo(column, piece);
            ++count;
        }
        columns->addStretch(1);
        return Alone(columns, kWholeRow);
    });
}

Item NextColumn() {
    return Item([](::Window&) { return Marker(&Piece::newColumn); });
}

Item Heading(int feq, const QString& text) {
    return Item([=](::Window& w) {
        QLabel* heading = w.String(feq, text);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        return Alone(heading, kWholeRow);
    });
}

// The items get a grid of their own inside one row of the outer grid, so their column widths do
// not depend on the fields around them.
Item Table(Items items, int pairs) {
    return Item([=, items = std::move(items)](::Window& w) {
        auto* grid = new QGridLayout;
        Fill(w, grid, items, pairs);
        return Alone(grid, kWholeRow);
    });
}

Item Beside(std::vector<Items> tables) {
    return Item([tables = std::move(tables)](::Window& w) {
        auto* row = new QHBoxLayout;
        for (const Items& table : tables) {
            auto* grid = new QGridLayout;
            Fill(w, grid, table);
            row->addLayout(grid);
        }
        return Alone(row, kWholeRow);
    });
}

Item Stretch() {
    return Item([](::Window&) { return Marker(&Piece::stretch); });
}

// The position lives only for this call and starts at row 0, so a grid is to be filled once, with
// all its items together.
void Fill(::Window& w, QGridLayout* grid, const Items& items, int pairs) {
    Grid places(grid, pairs);
    for (const Item& item : items) places.Place(item.Build(w));
}

QGridLayout* Fill(::Window& w, QWidget* page, const Items& items, int pairs) {
    auto* grid = new QGridLayout(page);
    Fill(w, grid, items, pairs);
    return grid;
}

// A bare widget is returned as it is; a layout, or a widget with a prompt, is put in a box so that
// the caller gets a single widget.
QWidget* Make(::Window& w, const Item& item) {
    const Piece piece = item.Build(w);
    if (piece.widget && !piece.prompt) return piece.widget;
    return LineOf(w, {piece});
}

QWidget* Page(::Window& w, int feq, int sheetFeq, const QString& caption, const Items& items, int pairs) {
    QWidget* page = w.Tab(feq, sheetFeq, caption);
    Fill(w, page, items, pairs);
    return page;
}

}  // namespace Layout
