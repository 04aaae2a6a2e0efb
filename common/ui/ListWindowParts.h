// The controls the record lists build alike: the search entry that
// locates a row, the add/change/delete buttons, the closing button and the
// column headers in the program's language. Each list still lays them out
// its own way (beside the list, under it, inside a tab), so these add into
// a layout the list chooses instead of building a whole window.
#pragma once

#include <QString>

class Binding;
class QBoxLayout;
class QLineEdit;
class QPushButton;
class Window;

// "&Buscar:" and its entry on a row of their own, added to `into`. The
// entry is as wide as its picture shows, so a short code does not get a
// field across the whole window. The entry is returned for a list that adds
// its own tips.
QLineEdit* AddSearchRow(Window& w, QBoxLayout* into, int promptFeq, int entryFeq, const Binding& buscado,
                        const QString& picture);

// "&Agregar", "&Modificar" and "&Borrar", in that order, added to `into`.
void AddUpdateButtons(Window& w, QBoxLayout* into, int agregar, int modificar, int borrar);

// The button that closes a list; `caption` is the list's own ("&Salir",
// "&Cerrar").
QPushButton* CloseButton(Window& w, int feq, const QString& caption);

// Column headers are no controls of their own, so no caption table reaches
// them: a list takes them in the program's language when it is built.
QString ListHeader(const char* spanish, const char* english);
