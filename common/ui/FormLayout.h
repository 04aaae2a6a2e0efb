#pragma once
// A small declarative vocabulary for forms: a form is written as a table of
// its fields (a prompt, the entry bound to its field with its picture, a tip),
// grouped in boxes, pages of a sheet and grids of check boxes, and built in
// one go. Controls are made in the order the table lists them, so the table's
// order is the keyboard's order.
//
//   Layout::Fill(w, page, {
//       Layout::Field(FEQ_NOMBRE, FEQ_NOMBRE_PROMPT, "&Nombre:", EJE.NOMBRE, "@s40", "El nombre completo"),
//       Layout::Group(FEQ_GRUPO, "Opciones", {Layout::Check(FEQ_ACTIVO, "¿Activo?", EJE.ACTIVO)}),
//       Layout::Stretch(),
//   });
#include "common/ui/Binding.h"
#include "common/ui/ControlSet.h"

#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QLayout;
class QWidget;
class Window;

namespace Layout {

// What an item makes: a prompt with its field (side by side in a pair of
// columns), or one widget or layout standing alone across `pairs` pairs.
struct Piece {
    QWidget* prompt = nullptr;
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int pairs = 1;
    bool stretch = false;   // the room left below goes here
    bool wide = false;      // takes the room left on the right
    bool newColumn = false; // what follows starts a new column
};

// One entry of a form's table; it makes its controls when the form is built.
class Item {
public:
    using Make = std::function<Piece(::Window&)>;
    Item(Make make) : make_(std::move(make)) {}
    Piece Build(::Window& w) const { return make_(w); }

private:
    Make make_;
};
using Items = std::vector<Item>;

// A prompt and the entry bound to its variable, as wide as its picture shows
// (SizeToPicture).
Item Field(int feq, int promptFeq, const QString& prompt, const Binding& variable, const QString& picture,
           const QString& tip = {});
// The same with the typing hidden.
Item Secret(int feq, int promptFeq, const QString& prompt, const Binding& variable, const QString& picture,
            const QString& tip = {});
// A prompt followed by a line of controls (an echo, the entry, a remark);
// a prompt numbered 0 is a plain text. The first control the user types
// into becomes the prompt's buddy, so the prompt's letter leads to it.
// `tip`, when given, is the first control's.
Item Labelled(int promptFeq, const QString& prompt, Items line, const QString& tip = {});
// Controls in the prompt's place (a prompt and an echo) beside a field.
Item Pair(Items caption, Item field);
// A prompt on its own.
Item Caption(int promptFeq, const QString& prompt);
// Any other control the form makes itself, standing alone.
Item Widget(std::function<QWidget*(::Window&)> make, int pairs = 1);
// A control that takes all the room of its row (a list).
Item Wide(std::function<QWidget*(::Window&)> make);
// A prompt-less entry bound to its variable, as wide as its picture shows.
Item Entry(int feq, const Binding& variable, const QString& picture);
// The same with the typing hidden.
Item SecretEntry(int feq, const Binding& variable, const QString& picture);
// A shown value (an echo of another field) with its picture.
Item Echo(int feq, const Binding& variable, const QString& picture);
// A value shown in a box that takes no typing, as wide as its picture shows.
Item Shown(int feq, const Binding& variable, const QString& picture);
// `item` (a field most often) across `pairs` pairs of columns.
Item Across(int pairs, Item item);
// A fixed text, numbered when feq is not 0, across `pairs` pairs of columns.
Item Text(const QString& text, int feq = 0, int pairs = 1);
// A number typed or stepped between low and high, as wide as they are.
Item Spin(int feq, const Binding& variable, int low, int high);
// A drop list of (shown, stored) items.
Item DropList(int feq, const Binding& variable, const DropItems& items);
// A push button with a theme icon.
Item PushButton(int feq, const QString& caption, const QString& iconName = {}, const QString& tip = {});
// An empty cell: the next item takes the next pair of columns.
Item Nothing();
// A check box storing "1" and "0".
Item Check(int feq, const QString& caption, const Binding& variable, const QString& tip = {});
// Radio buttons (value, caption) in a captioned box.
struct Radio {
    int feq;
    QString caption;
    QString value;
};
Item Option(int feq, const QString& caption, const Binding& variable, std::vector<Radio> radios,
            Qt::Orientation orientation = Qt::Vertical);
// A box (numbered when feq is not 0) holding its own table in `pairs` pairs.
Item Group(int feq, const QString& title, Items items, int pairs = 1, int span = 1);
// Items side by side on one line, with the room left at the end unless the
// line says where it goes (a Stretch among its items).
Item Line(Items items, int indent = 0);
// Items (check boxes most often) one under the other in columns of `rows`
// each, side by side, close together.
Item Columns(int rows, Items items);
// In Columns: what follows starts a new column.
Item NextColumn();
// A page's heading: a numbered text in bold.
Item Heading(int feq, const QString& text);
// A table of its own in `pairs` pairs of columns, across the whole row.
Item Table(Items items, int pairs = 1);
// Tables side by side, each in its own grid of prompt/field pairs.
Item Beside(std::vector<Items> columns);
// Where the room left below goes.
Item Stretch();

// Fills `page` (or the layout `grid`) with `items`, row by row in `pairs`
// pairs of prompt and field columns; the room left stays on the right.
QGridLayout* Fill(::Window& w, QWidget* page, const Items& items, int pairs = 1);
void Fill(::Window& w, QGridLayout* grid, const Items& items, int pairs = 1);
// The widget `item` makes, for a place the vocabulary does not fill.
QWidget* Make(::Window& w, const Item& item);
// A page of sheet `sheetFeq` filled with `items`.
QWidget* Page(::Window& w, int feq, int sheetFeq, const QString& caption, const Items& items, int pairs = 1);

}  // namespace Layout
