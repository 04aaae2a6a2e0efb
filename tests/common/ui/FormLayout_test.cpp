#include "common/ui/FormLayout.h"

#include "common/text/FixedText.h"
#include "common/ui/TextWidth.h"
#include "common/ui/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using namespace Layout;

enum : int {
    NOMBRE = 1, NOMBRE_PROMPT = 2, CODIGO = 3, CODIGO_PROMPT = 4, CLAVE = 5, CLAVE_PROMPT = 6, ECO = 7,
    ACTIVO = 8, VISIBLE = 9, FIJO = 10, HOJA = 11, PAGINA = 12, TOTAL = 13, TOTAL_PROMPT = 14,
};

struct Registro {
    CString<41> nombre;
    CString<9> codigo;
    CString<11> clave;
    Byte activo = 0, visible = 0, fijo = 0;
    Long total = 0;
};

QWidget* WidgetOf(::Window& w, int feq) { return w.Find(feq)->Widget(); }

// Shown and laid out, so that places on screen can be compared.
void Muestra(QWidget& page) {
    page.resize(900, 500);
    page.show();
    QApplication::processEvents();
}

TEST(FormLayout, AFieldRowIsAPromptLeadingToItsEntryAsWideAsItsPictureWithItsTip) {
    ::Window w;
    Registro r;
    QWidget page;
    Fill(w, &page, {Field(NOMBRE, NOMBRE_PROMPT, "&Nombre:", r.nombre, "@s40", "El nombre completo")});
    auto* prompt = qobject_cast<QLabel*>(WidgetOf(w, NOMBRE_PROMPT));
    auto* entry = qobject_cast<QLineEdit*>(WidgetOf(w, NOMBRE));
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(prompt->text(), "&Nombre:");
    EXPECT_EQ(prompt->buddy(), entry);
    EXPECT_EQ(entry->toolTip(), "El nombre completo");
    EXPECT_EQ(entry->maximumWidth(), WidthForPicture(*entry, "@s40"));
    EXPECT_EQ(w.Find(NOMBRE)->Picture(), "@s40");
    r.nombre = "Ana";
    w.Display();
    EXPECT_EQ(entry->text().trimmed(), "Ana");
}

// The keyboard goes through the controls in the order the table lists them,
// row by row across the pairs of columns.
TEST(FormLayout, TheKeyboardFollowsTheTablesOrder) {
    ::Window w;
    Registro r;
    QWidget page;
    Fill(w, &page,
         {Field(NOMBRE, NOMBRE_PROMPT, "Nombre:", r.nombre, "@s40"),
          Labelled(CODIGO_PROMPT, "&Código:", {Echo(ECO, r.nombre, "@s8"), Entry(CODIGO, r.codigo, "@s8")}),
          Check(ACTIVO, "¿Activo?", r.activo), Secret(CLAVE, CLAVE_PROMPT, "Clave:", r.clave, "@s10")},
         2);
    std::vector<QWidget*> recorrido;
    const std::vector<QWidget*> esperado = {WidgetOf(w, NOMBRE), WidgetOf(w, CODIGO), WidgetOf(w, ACTIVO),
                                            WidgetOf(w, CLAVE)};
    QWidget* actual = esperado.front();
    do {
        if (std::find(esperado.begin(), esperado.end(), actual) != esperado.end()) recorrido.push_back(actual);
        actual = actual->nextInFocusChain();
    } while (actual != esperado.front() && recorrido.size() < esperado.size());
    EXPECT_EQ(recorrido, esperado);
    // The echo stands between the prompt and the entry; the prompt's letter
    // still leads to the entry.
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(w, CODIGO_PROMPT))->buddy(), WidgetOf(w, CODIGO));
}

TEST(FormLayout, PairsOfColumnsFillRowByRowAndNothingLeavesACellEmpty) {
    ::Window w;
    Registro r;
    QWidget page;
    QGridLayout* grid = Fill(w, &page,
                             {Field(NOMBRE, NOMBRE_PROMPT, "Nombre:", r.nombre, "@s40"), Nothing(),
                              Field(CODIGO, CODIGO_PROMPT, "Código:", r.codigo, "@s8"),
                              Field(TOTAL, TOTAL_PROMPT, "Total:", r.total, "@n9")},
                             2);
    const auto celda = [&](int feq) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(WidgetOf(w, feq)), &row, &column, &rows, &columns);
        return std::pair{row, column};
    };
    EXPECT_EQ(celda(NOMBRE_PROMPT), (std::pair{0, 0}));
    EXPECT_EQ(celda(NOMBRE), (std::pair{0, 1}));
    EXPECT_EQ(celda(CODIGO_PROMPT), (std::pair{1, 0}));
    EXPECT_EQ(celda(TOTAL_PROMPT), (std::pair{1, 2}));
    EXPECT_EQ(celda(TOTAL), (std::pair{1, 3}));
}

// A grid of check boxes: columns of `rows` boxes side by side, and a
// column break where the table asks for one.
TEST(FormLayout, CheckBoxesFillColumnsOfTheirRowsSideBySide) {
    ::Window w;
    Registro r;
    QWidget page;
    Fill(w, &page,
         {Columns(2, {Check(ACTIVO, "¿Activo?", r.activo), Check(VISIBLE, "¿Visible?", r.visible), NextColumn(),
                      Check(FIJO, "¿Fijo?", r.fijo)})});
    Muestra(page);
    const QPoint activo = WidgetOf(w, ACTIVO)->pos(), visible = WidgetOf(w, VISIBLE)->pos(),
                 fijo = WidgetOf(w, FIJO)->pos();
    EXPECT_EQ(visible.x(), activo.x());
    EXPECT_GT(visible.y(), activo.y());
    EXPECT_GT(fijo.x(), activo.x());
    EXPECT_EQ(fijo.y(), activo.y());
}

TEST(FormLayout, APageIsATabOfItsSheetAndAGroupHoldsItsOwnTable) {
    ::Window w;
    Registro r;
    auto* hoja = w.Sheet(HOJA);
    Page(w, PAGINA, HOJA, "&Datos", {Group(0, "Identidad", {Field(NOMBRE, NOMBRE_PROMPT, "Nombre:", r.nombre, "@s40")})});
    ASSERT_EQ(hoja->count(), 1);
    EXPECT_EQ(hoja->tabText(0), "&Datos");
    EXPECT_EQ(hoja->widget(0), WidgetOf(w, PAGINA));
    EXPECT_TRUE(WidgetOf(w, PAGINA)->isAncestorOf(WidgetOf(w, NOMBRE)));
    EXPECT_NE(WidgetOf(w, NOMBRE)->parentWidget(), WidgetOf(w, PAGINA)) << "inside the group box";
}

}  // namespace
