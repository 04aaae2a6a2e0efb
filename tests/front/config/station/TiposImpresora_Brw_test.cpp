#include "front/config/station/TiposImpresora_Brw.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/TiposImpresora_Frm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

namespace Lista = admin::TiposImpresora_BrwFeq;
namespace Forma = admin::TiposImpresora_FrmFeq;

void AgregaTipoLista(Byte modelo, const char* nombre, const char* pais, const char* fabricante) {
    TIPOSIMPRESORA tipo;
    tipo.MODELOIMPFISCAL = modelo;
    tipo.NOMBREIMPFISCAL = QString::fromUtf8(nombre);
    tipo.PAISIMPFISCAL = QString::fromUtf8(pais);
    tipo.FABRICANTE = QString::fromUtf8(fabricante);
    EXPECT_EQ(Access<TIPOSIMPRESORA>(tipo).Insert(), Level::Benign);
}

QAbstractItemView* Vista(WindowManager& window) {
    return qobject_cast<QAbstractItemView*>(window.Window().Find(Lista::Lista)->Widget());
}

// The models of the rows shown, top to bottom.
QStringList Modelos(WindowManager& window) {
    QStringList modelos;
    QAbstractItemModel* model = Vista(window)->model();
    for (int row = 0; row < model->rowCount(); ++row) modelos << model->index(row, 3).data().toString().trimmed();
    return modelos;
}

QString ModeloResaltado(WindowManager& window) {
    const QModelIndex current = Vista(window)->currentIndex();
    return current.isValid() ? current.siblingAtColumn(3).data().toString().trimmed() : QString();
}

// A character typed on the list, as a keyboard sends it.
Script::Step TecleaEnLista(const QString& caracter) {
    return [caracter](WindowManager& window) {
        QWidget* lista = window.Window().Find(Lista::Lista)->Widget();
        lista->setFocus(Qt::OtherFocusReason);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caracter);
        QApplication::sendEvent(lista, &tecla);
    };
}

Script::Step PestanaLista(int pestana) {
    return [pestana](WindowManager& window) {
        auto* hoja = qobject_cast<QTabWidget*>(window.Window().Find(Lista::Hoja)->Widget());
        hoja->setCurrentWidget(window.Window().Find(pestana)->Widget());
    };
}

class TiposImpresoraBrwTest : public WorkstationTest {
protected:
    TiposImpresoraBrwTest() {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        CFI = CONFIGFISCAL();
        CFI.MODELOIMPFISCAL = 9;
        AgregaTipoLista(1, "Bematech MP-4000", "Brasil", "Zeta");
        AgregaTipoLista(2, "Aclas PP9", "Venezuela", "Aclas");
        AgregaTipoLista(3, "Xenon 220", "Argentina", "Hasar");
    }
};

TEST_F(TiposImpresoraBrwTest, EachTabHasItsOrderAndOnlyTheManufacturerAndCountryTabsALocator) {
    struct Caso {
        int pestana;
        QStringList orden;      // models, top to bottom
        QString tecla;
        QString resaltado;      // model highlighted after the key
    };
    const Caso casos[] = {
        {Lista::PorDescripcion, {"2", "1", "3"}, "x", "2"},
        {Lista::PorFabricante, {"2", "3", "1"}, "h", "3"},
        {Lista::PorPais, {"3", "1", "2"}, "V", "2"},
    };
    Script& script = user.When("TiposImpresora_Brw");
    script.Do([](WindowManager& window) {
        EXPECT_EQ(window.Window().Title(), "Impresoras disponibles");
        auto* vista = Vista(window);
        QStringList cabeceras;
        for (int c = 0; c < vista->model()->columnCount(); ++c)
            cabeceras << vista->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(cabeceras, QStringList({"Fabricante", "Pais", "Nombre", "Modelo"}));
        EXPECT_EQ(vista->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xD9, 0xF4, 0xFF));
        EXPECT_EQ(vista->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xBF, 0xDF, 0xFF));
    });
    script.Screenshot("TiposImpresora_Brw");
    for (const Caso& c : casos) {
        script.Do(PestanaLista(c.pestana))
            .Do([c](WindowManager& window) { EXPECT_EQ(Modelos(window), c.orden) << c.pestana; })
            .PickRow(Lista::Lista, 0)
            .Do(TecleaEnLista(c.tecla))
            .Do([c](WindowManager& window) { EXPECT_EQ(ModeloResaltado(window), c.resaltado) << c.pestana; });
    }
    script.Press(Lista::Cerrar);
    admin::TiposImpresora_Brw();
}

TEST_F(TiposImpresoraBrwTest, SeleccionarCopiesTheModelAndEachRequestGetsItsAnswer) {
    struct Caso {
        int pedido;
        int boton;
        int respuesta;
        Byte modelo;   // CFI's model afterwards
    };
    const Caso casos[] = {
        {SelectRecord, Lista::Seleccionar, RequestCompleted, 2},
        {SelectRecord, Lista::Cerrar, RequestCancelled, 9},
        {NoRequest, Lista::Seleccionar, RequestCompleted, 2},
        {NoRequest, Lista::Cerrar, RequestCompleted, 9},
    };
    for (const Caso& c : casos) {
        CFI.MODELOIMPFISCAL = 9;
        user.When("TiposImpresora_Brw").PickRow(Lista::Lista, 0).Press(c.boton);
        GLOBALREQUEST = c.pedido;
        admin::TiposImpresora_Brw();
        EXPECT_EQ(GLOBALRESPONSE, c.respuesta) << c.pedido << " " << c.boton;
        EXPECT_EQ(GLOBALREQUEST, NoRequest);
        EXPECT_EQ(CFI.MODELOIMPFISCAL, c.modelo) << c.pedido << " " << c.boton;
        EXPECT_EQ(TIMP.MODELOIMPFISCAL, 2) << "the buffer holds the row highlighted last";
        EXPECT_EQ(TIMP.FABRICANTE.Str(), "Aclas");
    }
}

TEST_F(TiposImpresoraBrwTest, ADoubleClickSelectsToo) {
    user.When("TiposImpresora_Brw").Do(PestanaLista(Lista::PorPais)).OpenRow(Lista::Lista, 0);
    GLOBALREQUEST = SelectRecord;
    admin::TiposImpresora_Brw();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(CFI.MODELOIMPFISCAL, 3);
}

// The list has no Enter-as-Tab of its own: with the station's setting on,
// Enter on a row still chooses it, as a double click does.
TEST_F(TiposImpresoraBrwTest, EnterOnARowSelectsItWhateverTheStationsEnterSetting) {
    for (const int enter : {0, 1}) {
        SCOPED_TRACE(enter);
        GLO::ENTER = enter;
        CFI.MODELOIMPFISCAL = 9;
        user.When("TiposImpresora_Brw").Do(PestanaLista(Lista::PorPais)).PickRow(Lista::Lista, 0).Key(Qt::Key_Return);
        GLOBALREQUEST = SelectRecord;
        admin::TiposImpresora_Brw();
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
        EXPECT_EQ(CFI.MODELOIMPFISCAL, 3);
    }
}

TEST_F(TiposImpresoraBrwTest, ViewedTheListOpensNoForm) {
    user.When("TiposImpresora_Brw")
        .Press(Lista::Agregar)
        .Press(Lista::Modificar)
        .Press(Lista::Borrar)
        .Press(Lista::Cerrar);
    GLOBALREQUEST = ViewRecord;
    admin::TiposImpresora_Brw();
    EXPECT_FALSE(user.OpenedWindows().contains("TiposImpresora_Frm"));
    TIPOSIMPRESORA cuenta;
    EXPECT_EQ(Access<TIPOSIMPRESORA>(cuenta).Records(), 3);
}

TEST_F(TiposImpresoraBrwTest, ATypeAddedInSelectModeCanBeChosenAtOnce) {
    user.When("TiposImpresora_Frm")
        .Type(Forma::Fabricante, "Rigazsa")
        .Type(Forma::Pais, "Venezuela")
        .Type(Forma::Modelo, "4")
        .Type(Forma::Nombre, "Rigazsa PF-220")
        .Press(Forma::Ok);
    user.When("TiposImpresora_Brw")
        .Do(PestanaLista(Lista::PorFabricante))
        .Press(Lista::Agregar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(Modelos(window), QStringList({"2", "3", "4", "1"}));
            EXPECT_EQ(ModeloResaltado(window), "4");
        })
        .Press(Lista::Seleccionar);
    GLOBALREQUEST = SelectRecord;
    admin::TiposImpresora_Brw();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(CFI.MODELOIMPFISCAL, 4);
}

TEST_F(TiposImpresoraBrwTest, AnEmptyListAnswersCancelledToASelector) {
    for (Byte modelo : {1, 2, 3}) {
        TIMP.MODELOIMPFISCAL = modelo;
        ASSERT_EQ(Access<TIPOSIMPRESORA>().Fetch(TIPOSIMPRESORA::KEYTIMP01), Level::Benign);
        ASSERT_EQ(Access<TIPOSIMPRESORA>().Delete(), Level::Benign);
    }
    user.When("TiposImpresora_Brw").Press(Lista::Seleccionar).Press(Lista::Cerrar);
    GLOBALREQUEST = SelectRecord;
    admin::TiposImpresora_Brw();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(CFI.MODELOIMPFISCAL, 9);
}

}  // namespace
