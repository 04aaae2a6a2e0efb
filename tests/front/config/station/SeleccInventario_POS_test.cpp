#include "front/config/station/SeleccInventario_POS.h"

#include "common/ProgramObjects.h"
#include "common/data/FileManager.h"
#include "common/data/tables/INVENTML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

using namespace admin::SeleccInventario_POSFeq;

struct Articulo {
    const char* codpro;
    const char* codigo;
    Byte tipinv;
    const char* descripcion;
    const char* referencia;
};
// Services are TIPINV 1, products 0; a row of another kind shows in tab 1 only.
const Articulo kArticulos[] = {
    {"A001", "Z9", 0, "Harina de maíz precocida", "REF-HAR"},
    {"a002", "B1", 1, "Servicio de entrega", "REF-ENT"},
    {"B003", "a5", 0, "Arroz blanco", "REF-ARR"},
    {"C004", "C2", 1, "Instalación de equipos", "REF-INS"},
    {"D005", "M1", 2, "Bono de regalo", "REF-BON"},
};

QTableView* ListaDe(WindowManager& window) { return qobject_cast<QTableView*>(window.Window().Find(Lista)->Widget()); }

QStringList Columna(WindowManager& window, int columna) {
    QStringList celdas;
    auto* model = ListaDe(window)->model();
    for (int row = 0; row < model->rowCount(); ++row) celdas << model->data(model->index(row, columna)).toString().trimmed();
    return celdas;
}

QString CodigoResaltado(WindowManager& window) {
    const QModelIndex current = ListaDe(window)->currentIndex();
    return current.isValid() ? ListaDe(window)->model()->data(current.siblingAtColumn(0)).toString().trimmed() : QString();
}

class SeleccInventarioPOSTest : public WorkstationTest {
protected:
    SeleccInventarioPOSTest() {
        for (const Articulo& a : kArticulos) {
            INVENTML fila;
            fila.CODPRO = a.codpro;
            fila.CODIGO = a.codigo;
            fila.TIPINV = a.tipinv;
            fila.DESCRIP1 = QString::fromUtf8(a.descripcion);
            fila.CODREF = a.referencia;
            EXPECT_EQ(Access<INVENTML>(fila).Insert(), Level::Benign) << a.codpro;
        }
        INV = INVENTML();
    }
    void Abre() {
        GLOBALREQUEST = SelectRecord;
        admin::SeleccInventario_POS();
    }
};

TEST_F(SeleccInventarioPOSTest, EachTabShowsItsRowsInItsOrder) {
    struct Caso {
        int pestana;
        QStringList codigos;
    };
    const Caso casos[] = {
        {SuSeleccion, {"A001", "a002", "B003", "C004", "D005"}},
        {SoloServicios, {"a002", "C004"}},
        {SoloProductos, {"B003", "A001"}},
    };
    for (const Caso& c : casos) {
        user.When("SeleccInventario_POS")
            .Do([c](WindowManager& window) { window.Window().Select(c.pestana); })
            .Do([c](WindowManager& window) { EXPECT_EQ(Columna(window, 0), c.codigos) << c.pestana; })
            .Press(Salir);
        Abre();
    }
}

TEST_F(SeleccInventarioPOSTest, TheWindowShowsCodeDescriptionAndReference) {
    user.When("SeleccInventario_POS")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Productos y servicios disponibles");
            auto* model = ListaDe(window)->model();
            EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Código");
            EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Descripción");
            EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Referencia");
            EXPECT_EQ(Columna(window, 1).first(), "Harina de maíz precocida");
            EXPECT_EQ(Columna(window, 2).first(), "REF-HAR");
            EXPECT_EQ(QApplication::focusWidget(), ListaDe(window));
        })
        .Screenshot("SeleccInventario_POS")
        .Press(Salir);
    Abre();
}

// In tabs 2 and 3 the search looks in the internal code, not in the code shown.
TEST_F(SeleccInventarioPOSTest, TheSearchLooksInTheTabsOwnField) {
    struct Caso {
        int pestana;
        const char* buscado;
        const char* encontrado;
    };
    const Caso casos[] = {
        {SuSeleccion, "b0", "B003"},
        {SuSeleccion, "A002", "a002"},
        {SoloServicios, "c", "C004"},
        {SoloProductos, "b", "A001"},   // after "a5" comes "Z9"
        {SoloProductos, "A", "B003"},
    };
    for (const Caso& c : casos) {
        user.When("SeleccInventario_POS")
            .Do([c](WindowManager& window) { window.Window().Select(c.pestana); })
            .Type(Buscar, QString::fromLatin1(c.buscado))
            .Key(Qt::Key_Return)
            .Do([c](WindowManager& window) {
                EXPECT_EQ(CodigoResaltado(window), QString::fromLatin1(c.encontrado)) << c.pestana << c.buscado;
            })
            .Press(Salir);
        Abre();
    }
}

TEST_F(SeleccInventarioPOSTest, EnterOnTheListChoosesTheRowWhateverTheStationsEnterSetting) {
    for (const Byte enter : {Byte(0), Byte(1)}) {
        GLO::ENTER = enter;
        user.When("SeleccInventario_POS").PickRow(Lista, 2).Focus(Lista).Key(Qt::Key_Return);
        Abre();
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted) << int(enter);
        EXPECT_EQ(INV.CODPRO.Str(), "B003") << int(enter);
        EXPECT_EQ(INV.CODIGO.Str(), "a5");
    }
}

TEST_F(SeleccInventarioPOSTest, EnterInTheSearchFindsTheCodeTyped) {
    user.When("SeleccInventario_POS")
        .Type(Buscar, "C0")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_EQ(CodigoResaltado(window), "C004"); })
        .Press(Seleccionar);
    Abre();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(INV.CODPRO.Str(), "C004");
}

// Enter in the search moves on as Tab does, since this window follows
// Enter-as-Tab always: a code typed and Enter takes the person to the row
// found, and Enter there chooses it.
TEST_F(SeleccInventarioPOSTest, EnterInTheSearchGoesToTheRowFoundAndEnterThereChoosesIt) {
    for (const Byte enter : {Byte(0), Byte(1)}) {
        GLO::ENTER = enter;
        user.When("SeleccInventario_POS")
            .Type(Buscar, "C0")
            .Key(Qt::Key_Return)
            .Do([enter](WindowManager& window) {
                EXPECT_EQ(CodigoResaltado(window), "C004") << int(enter);
                EXPECT_TRUE(window.Window().HasFocus(Lista)) << int(enter);
            })
            .Key(Qt::Key_Return);
        Abre();
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted) << int(enter);
        EXPECT_EQ(INV.CODPRO.Str(), "C004") << int(enter);
    }
}

TEST_F(SeleccInventarioPOSTest, SalirAnswersCancelledWhenChoosingAndCompletedOtherwise) {
    user.When("SeleccInventario_POS").Press(Salir);
    Abre();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(GLOBALREQUEST, NoRequest);

    GLOBALREQUEST = NoRequest;
    user.When("SeleccInventario_POS").Press(Salir);
    admin::SeleccInventario_POS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

TEST_F(SeleccInventarioPOSTest, TheCodeColumnStaysInSightWhenTheListScrollsSideways) {
    user.When("SeleccInventario_POS")
        .Do([](WindowManager& window) {
            window.Window().resize(420, 420);
            QTableView* lista = ListaDe(window);
            lista->horizontalScrollBar()->setValue(lista->horizontalScrollBar()->maximum());
            ASSERT_GT(lista->horizontalScrollBar()->value(), 0);
            auto* fija = lista->findChild<QTableView*>(QStringLiteral("columnaFija"));
            ASSERT_NE(fija, nullptr);
            EXPECT_TRUE(fija->isVisible());
            EXPECT_EQ(fija->x(), lista->frameWidth());
            EXPECT_EQ(fija->columnWidth(0), lista->columnWidth(0));
            EXPECT_EQ(fija->model()->data(fija->model()->index(0, 0)).toString().trimmed(), "A001");
            EXPECT_TRUE(fija->isColumnHidden(1));
            EXPECT_EQ(fija->selectionModel(), lista->selectionModel());
            // Scrolled to the end, the last column shows whole beside the code.
            EXPECT_GE(lista->columnViewportPosition(2), fija->width());
        })
        .Screenshot("SeleccInventario_POS_desplazada")
        .Press(Salir);
    Abre();
}

TEST_F(SeleccInventarioPOSTest, AHeaderSortIsKeptInTheProgramsSettingsUnderTheProcedure) {
    ProgramObjects program;
    program.Make();
    program.Start(QStringLiteral(".\\Lumbrex.INI"));
    const QString clave = QStringLiteral("Orden%1").arg(Lista);
    user.When("SeleccInventario_POS")
        .Do([](WindowManager& window) { emit ListaDe(window)->horizontalHeader()->sectionClicked(1); })
        .Do([](WindowManager& window) { EXPECT_EQ(Columna(window, 0).first(), "B003"); })
        .Press(Salir);
    Abre();
    EXPECT_EQ(program.Settings().Fetch("SeleccInventario_POS", clave), "1");
    user.When("SeleccInventario_POS")
        .Do([](WindowManager& window) {
            EXPECT_EQ(Columna(window, 1).first(), "Arroz blanco");
            EXPECT_TRUE(ListaDe(window)->horizontalHeader()->isSortIndicatorShown());
        })
        .Press(Salir);
    Abre();
    program.End();
    program.Free();
}

}  // namespace
