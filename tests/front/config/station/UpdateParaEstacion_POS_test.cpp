/*
 * Exercises the settings form of a point-of-sale station: what it shows, which product codes it
 * looks up, and what it writes to Meridan.ini when accepted. The fixture fills the company, three
 * products and two devices; a test then sets keys or DCT variables, queues the steps of the user
 * and of the pickers that will open, and calls the form. Results are read back from the file on
 * disk, from the DCT variables and from the messages. Pickers must be queued before the form runs,
 * one for each time they are expected to open.
 */
#include "front/config/station/UpdateParaEstacion_POS.h"

#include "common/data/FileManager.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/ZELBARPOSSERIALDEVICES.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/SelectorCodigos.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/SeleccInventario_POS.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>

namespace {

using namespace admin::UpdateParaEstacion_POSFeq;
namespace Picker = admin::SeleccInventario_POSFeq;
namespace Dispositivos = SelectorCodigosFeq;

// Longer than the 40 characters the form shows beside an Alt key; cut there it reads "Harina de
// maíz precocida blanca, paquete". The accented letter takes two bytes in UTF-8, so the tests
// convert to QString before they cut.
const char* const kDescripcionLarga = "Harina de maíz precocida blanca, paquete de un kilogramo, marca";

// Compares the application's focused widget with the one behind the field number, so it also
// answers false when the focus is in another window or nowhere.
bool TieneFoco(WindowManager& window, int feq) {
    return QApplication::focusWidget() == window.Window().Find(feq)->Widget();
}

// Finds the tab by its page widget rather than by a fixed index, so the captions are checked
// whatever the order of the pages in the sheet.
QString TabCaption(WindowManager& window, int tab) {
    auto* hoja = qobject_cast<QTabWidget*>(window.Window().Find(Hoja)->Widget());
    return hoja->tabText(hoja->indexOf(window.Window().Find(tab)->Widget()));
}

class UpdateParaEstacionPOSTest : public WorkstationTest {
protected:
    // The order of the codes matters to the scripts: rows in the pickers count from 0, so row 1 of
    // the products is B003 and row 2 is C004, and row 1 of the devices is number 9. A record added
    // in between would shift the rows the tests pick.
    UpdateParaEstacionPOSTest() {
        AddCompany();
        AgregaProducto("A001", kDescripcionLarga);
        AgregaProducto("B003", "Arroz blanco");
        AgregaProducto("C004", "Café molido");
        AgregaDispositivo(7, "SN-0007-ZX", "Lector de barras caja 1");
        AgregaDispositivo(9, "SN-0009-QR", "Balanza de mostrador");
    }

    static void AgregaProducto(const char* codigo, const char* descripcion) {
        INVENTML fila;
        fila.CODPRO = codigo;
        fila.CODIGO = codigo;
        fila.DESCRIP1 = QString::fromUtf8(descripcion);
        EXPECT_EQ(Access<INVENTML>(fila).Insert(), Level::Benign);
    }
    static void AgregaDispositivo(Long control, const char* serial, const char* nombre) {
        ZELBARPOSSERIALDEVICES fila;
        fila.SERIALCONTROL = control;
        fila.SERIALDEVICE = serial;
        fila.DEVICENAME = QString::fromUtf8(nombre);
        EXPECT_EQ(Access<ZELBARPOSSERIALDEVICES>(fila).Insert(), Level::Benign);
    }

    void Estacion(const QString& clave, const QString& valor) { SetStation(QStringLiteral("Sistemas"), clave, valor); }
    // Opens the file afresh on each call, so it sees what is on disk. The default "(sin clave)"
    // tells a key that was never written from one written empty, a difference several tests rely
    // on.
    QString Clave(const QString& clave) const {
        return IniFile(PathOf("Meridan.ini")).Read(QStringLiteral("Sistemas"), clave, QStringLiteral("(sin clave)"));
    }
    // The raw bytes, for tests that must show the file untouched. A file that cannot be opened
    // gives an empty array, the same as an empty file.
    QByteArray Archivo() const {
        QFile file(PathOf("Meridan.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Position of a key's line in the settings file, -1 when missing.
    int Linea(const QString& clave) const {
        const QStringList lineas = QString::fromUtf8(Archivo()).split('\n');
        // The '=' belongs to the comparison: without it the search for Imagen_pos_1_1 would also
        // accept the line of Imagen_pos_1_10.
        for (int i = 0; i < lineas.size(); ++i)
            if (lineas.at(i).startsWith(clave + '=')) return i;
        return -1;
    }
};

// The keys are picked to catch a mix-up of page or position: button 7 has a product on page 1 and
// must stay blank on page 2, and pictures 24 and 25 of page 2 hold different files.
TEST_F(UpdateParaEstacionPOSTest, EachFieldShowsItsOwnKeyAndTheCompanyReadOnly) {
    Estacion("Imagen_pos_2_24", "/imagenes/jugo.jpg");
    Estacion("Imagen_pos_2_25", "/imagenes/torta.jpg");
    Estacion("Producto_pos_1_7", "B003");
    Estacion("Descrip_pos_2_3", "Cafecito");
    Estacion("Etiqueta1", "Bebidas");
    Estacion("Etiqueta2", "Postres");
    Estacion("CONTROLFLUJOEFECTIVO", "1");
    DCT::AF5 = "A001";
    // A code the inventory lacks: its description must come out blank, where AF5 shows the first
    // 40 characters of its product's.
    DCT::AF6 = "NOEXISTE";
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) {
            ::Window& w = window.Window();
            EXPECT_EQ(w.Title(), "Parámetros Locales para la Estación");
            EXPECT_EQ(TabCaption(window, Datos), "  &Datos  ");
            EXPECT_EQ(TabCaption(window, Teclas), "  Teclas programadas ([Alt]");
            EXPECT_EQ(TabCaption(window, Pagina1), "Pelorin");
            EXPECT_EQ(TabCaption(window, Pagina2), "Pelorin (cont..)");
            EXPECT_EQ(w.TextOf(Nombre), "Comercial Los Andes, C.A.");
            EXPECT_EQ(w.TextOf(NumFiscal), "J-30123456-7");
            // The company's fields are display only, so the Tab key must not stop on them; the
            // test looks at the Tab bit of the focus policy, since other bits may be set.
            for (int feq : {Nombre, Direccion1, Direccion2, Telefono, NumFiscal})
                EXPECT_FALSE(w.Find(feq)->Widget()->focusPolicy() & Qt::TabFocus) << feq;
            EXPECT_EQ(w.TextOf(Imagen(2, 24)), "/imagenes/jugo.jpg");
            EXPECT_EQ(w.TextOf(Imagen(2, 25)), "/imagenes/torta.jpg");
            EXPECT_EQ(w.TextOf(Producto(1, 7)), "B003");
            EXPECT_EQ(w.TextOf(Producto(2, 7)), "");
            EXPECT_EQ(w.TextOf(Descripcion(2, 3)), "Cafecito");
            EXPECT_EQ(w.TextOf(Etiqueta(1)), "Bebidas");
            EXPECT_TRUE(qobject_cast<QCheckBox*>(w.Find(ControlFlujo)->Widget())->isChecked());
            EXPECT_EQ(w.TextOf(DescripcionTecla(5)), QString::fromUtf8(kDescripcionLarga).left(40));
            EXPECT_EQ(w.TextOf(DescripcionTecla(6)), "");
            for (int n = 1; n <= 2; ++n) {
                EXPECT_TRUE(w.Hidden(Tecla(n))) << n;
                EXPECT_TRUE(w.Hidden(DescripcionTecla(n))) << n;
            }
            // The station starts without the device family, so the controls for its serial device
            // stay hidden until the box is checked.
            for (int feq : {Modify, SerialDevice, SerialDeviceName}) EXPECT_TRUE(w.Hidden(feq)) << feq;
            w.Select(Pagina1);
        })
        .Screenshot("UpdateParaEstacion_POS_Pelorin")
        .Do([](WindowManager& window) { window.Window().Select(Pagina2); })
        .Screenshot("UpdateParaEstacion_POS_Pelorin_cont")
        .Do([](WindowManager& window) { window.Window().Select(Teclas); })
        .Screenshot("UpdateParaEstacion_POS_Teclas")
        .Press(Cancelar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

// Which entries look their product up, and what the picker's answer does.
TEST_F(UpdateParaEstacionPOSTest, OnlyTheAltKeysAndButtonsOneToTwentyLookTheirProductUp) {
    // What the picker is expected to do: not open, open and give B003, or open and be closed
    // without a choice. The value decides both which answer is queued and what is expected
    // afterwards.
    enum Respuesta { NoSeAbre, Elige, Sale };
    struct Caso {
        const char* nombre;
        int pestana;
        int feq;
        const char* tecleado;
        Respuesta picker;
        const char* queda;
    };
    // Buttons 20 and 21 mark the boundary: the code of button 20 is looked up, that of button 21
    // is stored as typed. The lower-case "c004" counts as known and keeps its spelling, so the
    // search ignores case but does not rewrite the text.
    const Caso casos[] = {
        {"Alt+F5 desconocido, elegido", Teclas, Tecla(5), "ZZZ", Elige, "B003"},
        {"Alt+F5 desconocido, sin elegir", Teclas, Tecla(5), "ZZZ", Sale, "ZZZ"},
        {"Alt+F5 conocido", Teclas, Tecla(5), "c004", NoSeAbre, "c004"},
        {"Alt+F5 en blanco", Teclas, Tecla(5), "", NoSeAbre, ""},
        {"botón 20 página 2", Pagina2, Producto(2, 20), "ZZZ", Elige, "B003"},
        {"botón 1 página 1 sin elegir", Pagina1, Producto(1, 1), "ZZZ", Sale, "ZZZ"},
        {"botón 21 página 1", Pagina1, Producto(1, 21), "ZZZ", NoSeAbre, "ZZZ"},
        {"botón 22 página 2", Pagina2, Producto(2, 22), "QQQ", NoSeAbre, "QQQ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // An accepted code stays in DCT::AF5 even when the form is cancelled, so each round puts
        // back a known product before it starts.
        DCT::AF5 = "A001";
        // The list of opened windows grows over the whole loop; the count taken here lets the
        // round check only the pickers it opened itself.
        const auto pickers = user.OpenedWindows().count("SeleccInventario_POS");
        if (c.picker == Elige) user.When("SeleccInventario_POS").PickRow(Picker::Lista, 1).Press(Picker::Seleccionar);
        if (c.picker == Sale) user.When("SeleccInventario_POS").Press(Picker::Salir);
        user.When("UpdateParaEstacion_POS")
            .Do([c](WindowManager& window) { window.Window().Select(c.pestana); })
            .Focus(c.feq)
            .Key(Qt::Key_Delete)   // the key's product, selected on arrival
            .TypeKeys(QString::fromLatin1(c.tecleado))
            .Key(Qt::Key_Tab)
            .Do([c](WindowManager& window) {
                EXPECT_EQ(window.Window().TextOf(c.feq), QString::fromLatin1(c.queda));
                // The focus stays on the field only when the picker was closed without a choice. A
                // known, blank, chosen or unchecked code lets Tab move on.
                EXPECT_EQ(TieneFoco(window, c.feq), c.picker == Sale);
            })
            .Press(Cancelar);
        admin::UpdateParaEstacion_POS();
        EXPECT_EQ(user.OpenedWindows().count("SeleccInventario_POS") - pickers, c.picker == NoSeAbre ? 0 : 1);
        // The variable follows the field in each of the four Alt+F5 cases, including the unknown
        // "ZZZ" left after the picker was closed.
        if (c.feq == Tecla(5)) {
            EXPECT_EQ(DCT::AF5.Str(), QString::fromLatin1(c.queda));
        }
    }
}

// The description beside an Alt key follows the code as soon as it is
// accepted, whether typed or chosen in the picker: the product's, cut to 40
// characters, or none for a blank code or one the inventory does not hold.
TEST_F(UpdateParaEstacionPOSTest, TheDescriptionBesideAnAltKeyFollowsItsCodeAtOnce) {
    enum Respuesta { NoSeAbre, Elige, Sale };
    struct Caso {
        const char* nombre;
        const char* tecleado;
        Respuesta picker;
        const char* codigo;
        const char* descripcion;
    };
    // The last case separates code and description: "ZZZ" remains in the field, but the
    // description of the earlier product must go, or the user would read the wrong name beside it.
    const Caso casos[] = {
        {"elegido en el selector", "ZZZ", Elige, "B003", "Arroz blanco"},
        {"conocido", "c004", NoSeAbre, "c004", "Café molido"},
        {"en blanco", "", NoSeAbre, "", ""},
        {"desconocido, sin elegir", "ZZZ", Sale, "ZZZ", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DCT::AF5 = "A001";
        if (c.picker == Elige) user.When("SeleccInventario_POS").PickRow(Picker::Lista, 1).Press(Picker::Seleccionar);
        if (c.picker == Sale) user.When("SeleccInventario_POS").Press(Picker::Salir);
        user.When("UpdateParaEstacion_POS")
            .Do([](WindowManager& window) {
                window.Window().Select(Teclas);
                // Confirms that a description is there before the code changes, so that a blank
                // one afterwards means it was cleared and not that it was never shown.
                EXPECT_EQ(window.Window().TextOf(DescripcionTecla(5)), QString::fromUtf8(kDescripcionLarga).left(40));
            })
            .Focus(Tecla(5))
            .Key(Qt::Key_End)
            .Key(Qt::SHIFT | Qt::Key_Home)
            .Key(Qt::Key_Delete)
            .TypeKeys(QString::fromLatin1(c.tecleado))
            .Key(Qt::Key_Tab)
            .Do([c](WindowManager& window) {
                EXPECT_EQ(window.Window().TextOf(Tecla(5)), QString::fromLatin1(c.codigo));
                EXPECT_EQ(window.Window().TextOf(DescripcionTecla(5)), QString::fromUtf8(c.descripcion));
            })
            .Press(Cancelar);
        admin::UpdateParaEstacion_POS();
    }
}

TEST_F(UpdateParaEstacionPOSTest, AceptarWritesTheFormsKeysInOrderThenEveryStationKey) {
    // Alt+F1 is hidden in this form, yet its value must survive the save; the check on "AF1" below
    // would fail if the station's keys were written only for visible fields.
    DCT::AF1 = "RESERVADO";
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) { window.Window().Select(Pagina1); })
        .Type(Etiqueta(1), "Bebidas")
        .Type(Producto(1, 3), "A001")
        .Type(Descripcion(1, 3), "Harina")
        .Type(Producto(1, 22), "SINCHEQUEO")
        .Do([](WindowManager& window) { window.Window().Select(Pagina2); })
        .Type(Producto(2, 3), "C004")
        .Do([](WindowManager& window) { window.Window().Select(Datos); })
        .Press(ControlFlujo)
        .Press(Aceptar);
    admin::UpdateParaEstacion_POS();

    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(Clave("zelbarpos"), "0");
    // No device was chosen, so the key must not appear, not even empty.
    EXPECT_EQ(Clave("deviceserial"), "(sin clave)");
    EXPECT_EQ(Clave("Producto_pos_1_3"), "A001");
    EXPECT_EQ(Clave("Descrip_pos_1_3"), "Harina");
    EXPECT_EQ(Clave("Producto_pos_2_3"), "C004");
    EXPECT_EQ(Clave("Producto_pos_1_22"), "SINCHEQUEO");
    EXPECT_EQ(Clave("Etiqueta1"), "Bebidas");
    EXPECT_EQ(Clave("CONTROLFLUJOEFECTIVO"), "1");
    EXPECT_EQ(Clave("AF1"), "RESERVADO");
    // Blank fields are written, empty.
    EXPECT_EQ(Clave("Imagen_pos_2_25"), "");
    EXPECT_EQ(Clave("Descrip_pos_2_25"), "");
    EXPECT_EQ(Clave("Etiqueta2"), "");
    const QStringList orden = {"zelbarpos",        "Imagen_pos_1_1",   "Imagen_pos_1_25",  "Imagen_pos_2_1",
                               "Imagen_pos_2_25",  "Producto_pos_1_1", "Producto_pos_1_25", "Descrip_pos_1_1",
                               "Descrip_pos_1_25", "Producto_pos_2_1", "Producto_pos_2_25", "Descrip_pos_2_1",
                               "Descrip_pos_2_25", "Etiqueta1",        "Etiqueta2",        "CONTROLFLUJOEFECTIVO",
                               "Impfiscal",        "AF12"};
    // Compares each key with the one before it, 17 pairs for 18 keys. A missing key has position
    // -1 and fails as the later one of its pair; the first key has no such pair, but its value was
    // already checked above.
    for (int i = 1; i < orden.size(); ++i)
        EXPECT_LT(Linea(orden.at(i - 1)), Linea(orden.at(i))) << orden.at(i - 1).toStdString() << " / "
                                                               << orden.at(i).toStdString();
}

TEST_F(UpdateParaEstacionPOSTest, TheCompanyRecordIsNeverWrittenSoOtherStationsChangesStay) {
    // The change comes from a separate record while the form is open, so the form still holds the
    // old name and counter. If it saved the company on Aceptar, the new name and 555 would be
    // overwritten or a message would appear.
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager&) {
            PARAMEML otra;
            otra.NUMEMPRESA = 1;
            ASSERT_EQ(Access<PARAMEML>(otra).Fetch(PARAMEML::KEYPAR01), Level::Benign);
            otra.NOMBRE = "Comercial Los Andes II, C.A.";
            otra.NROINIFAC = 555;
            ASSERT_EQ(Access<PARAMEML>(otra).Update(), Level::Benign);
        })
        .Press(Aceptar);
    admin::UpdateParaEstacion_POS();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    PARAMEML guardada;
    guardada.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>(guardada).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(guardada.NOMBRE.Str(), "Comercial Los Andes II, C.A.");
    EXPECT_EQ(guardada.NROINIFAC, 555);
}

// "deviceserial" is written only for a device chosen here while the
// station drives the device family.
TEST_F(UpdateParaEstacionPOSTest, TheDeviceIsStoredOnlyWhenChosenHereWithTheBoxChecked) {
    struct Caso {
        const char* nombre;
        Byte zelbarpos;          // DCT::ZELBARPOS when the form opens
        bool marca;              // the user clicks "¿Maneja punto de venta?"
        int eleccion;            // -1: no Modify; 0: Modify and Cerrar; 1: Modify and the second row
        const char* dispositivo; // "deviceserial" afterwards
        const char* zelbarposEscrito;
    };
    // The last case is the subtle one: device 9 is chosen while the box is checked, then the box
    // is cleared, so "deviceserial" keeps its earlier 7 and "zelbarpos" becomes 0.
    const Caso casos[] = {
        {"marcada y elegido", 0, true, 1, "9", "1"},
        {"ya marcada, sin elegir", 1, false, -1, "7", "1"},
        {"marcada, elegir cancelado", 0, true, 0, "7", "1"},
        {"elegido y luego desmarcada", 1, true, 1, "7", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Put back in each round, because the first one leaves 9 in the file and the others expect
        // to find 7 untouched.
        Estacion("deviceserial", "7");
        DCT::ZELBARPOS = c.zelbarpos;
        if (c.eleccion == 1)
            user.When("ZELBARPOSDEVICESERIAL").PickRow(Dispositivos::Lista, 1).Press(Dispositivos::Seleccionar);
        // Row 1 is highlighted before closing, so a form that read the highlighted row instead of
        // the answer would wrongly take device 9.
        if (c.eleccion == 0) user.When("ZELBARPOSDEVICESERIAL").PickRow(Dispositivos::Lista, 1).Press(Dispositivos::Cerrar);
        Script& script = user.When("UpdateParaEstacion_POS");
        // Modify is hidden while the box is clear, so a station that starts unchecked has to be
        // checked before the device can be chosen.
        if (c.zelbarpos == 0 && c.marca) script.Press(ManejaPuntoVenta);
        if (c.eleccion >= 0) {
            script.Press(Modify).Do([c](WindowManager& window) {
                EXPECT_EQ(window.Window().TextOf(SerialDevice).trimmed(), c.eleccion == 1 ? "SN-0009-QR" : "SN-0007-ZX");
                EXPECT_EQ(window.Window().TextOf(SerialDeviceName).trimmed(),
                          c.eleccion == 1 ? "Balanza de mostrador" : "Lector de barras caja 1");
            });
            if (c.eleccion == 1 && c.zelbarpos == 0) script.Screenshot("UpdateParaEstacion_POS_Datos");
        } else {
            script.Do([](WindowManager& window) {
                EXPECT_FALSE(window.Window().Hidden(Modify));
                EXPECT_EQ(window.Window().TextOf(SerialDevice).trimmed(), "SN-0007-ZX");
            });
        }
        // When the box starts checked, the click clears it, and it comes last so that the device
        // has already been chosen by then.
        if (c.zelbarpos == 1 && c.marca) script.Press(ManejaPuntoVenta);
        script.Press(Aceptar);
        admin::UpdateParaEstacion_POS();
        EXPECT_EQ(Clave("deviceserial"), QString::fromLatin1(c.dispositivo));
        EXPECT_EQ(Clave("zelbarpos"), QString::fromLatin1(c.zelbarposEscrito));
        EXPECT_EQ(DCT::ZELBARPOS, QString::fromLatin1(c.zelbarposEscrito).toInt());
    }
}

TEST_F(UpdateParaEstacionPOSTest, CancelarWritesNothingButAcceptedAltCodesStayInForce) {
    Estacion("Producto_pos_1_2", "A001");
    Estacion("AF7", "A001");
    DCT::AF7 = "A001";
    // Taken after the keys are set up and before the form runs, so the comparison below covers the
    // form alone.
    const QByteArray antes = Archivo();
    user.When("UpdateParaEstacion_POS")
        .Press(ManejaPuntoVenta)
        .Do([](WindowManager& window) { window.Window().Select(Teclas); })
        .Type(Tecla(7), "C004")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) { window.Window().Select(Pagina1); })
        .Type(Producto(1, 2), "B003")
        .Press(Cancelar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(Archivo(), antes);
    EXPECT_EQ(DCT::ZELBARPOS, 0);
    // The code went into the variable when Tab accepted it, and Cancelar does not take it back,
    // although the file still says A001. The point-of-sale box behaves differently: DCT::ZELBARPOS
    // is still 0 after the click.
    EXPECT_EQ(DCT::AF7.Str(), "C004");
}

TEST_F(UpdateParaEstacionPOSTest, ACancelledPictureDialogLeavesThePictureAsItWas) {
    Estacion("Imagen_pos_1_1", "/imagenes/viejo.jpg");
    // The answers are used in order, one per dialog: an empty name stands for a cancelled dialog,
    // the second is for the same button pressed again, the third for button 23 of page 2.
    files.Answer(QString());
    files.Answer(QStringLiteral("/imagenes/nuevo.jpg"));
    files.Answer(QStringLiteral("/imagenes/postre.png"));
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) { window.Window().Select(Pagina1); })
        .Press(BuscaImagen(1, 1))
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Imagen(1, 1)), "/imagenes/viejo.jpg"); })
        .Press(BuscaImagen(1, 1))
        .Do([](WindowManager& window) { window.Window().Select(Pagina2); })
        .Press(BuscaImagen(2, 23))
        .Press(Aceptar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(Clave("Imagen_pos_1_1"), "/imagenes/nuevo.jpg");
    EXPECT_EQ(Clave("Imagen_pos_2_23"), "/imagenes/postre.png");
    ASSERT_EQ(files.Requests().size(), 3u);
    EXPECT_EQ(files.Requests().at(0).title, "Seleccionar Imagen");
    EXPECT_EQ(files.Requests().at(0).filters.size(), 4);
    // The dialog of button 23 on page 2 has its own title and opens in the folder Imagenes_pos,
    // unlike the one of button 1 on page 1.
    EXPECT_EQ(files.Requests().at(2).title, "Seleccione imagen");
    EXPECT_EQ(files.Requests().at(2).folder, QDir(Folder()).filePath("Imagenes_pos"));
}

// A code left unknown after the picker was closed is looked up again:
// nothing is written until the picker gives a product.
TEST_F(UpdateParaEstacionPOSTest, AceptarWithAnUnknownCodeOpensThePickerBeforeWritingAnything) {
    const QByteArray antes = Archivo();
    // Three answers for three openings: one when Tab leaves the field, one on the first Aceptar
    // and one on the second. Only the third gives a product, row 2, which is C004, and only then
    // may the form save.
    user.When("SeleccInventario_POS").Press(Picker::Salir);
    user.When("SeleccInventario_POS").Press(Picker::Salir);
    user.When("SeleccInventario_POS").PickRow(Picker::Lista, 2).Press(Picker::Seleccionar);
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) { window.Window().Select(Pagina2); })
        .Type(Producto(2, 5), "NOHAY")
        .Key(Qt::Key_Tab)
        .Press(Aceptar)
        .Do([&](WindowManager& window) {
            EXPECT_TRUE(TieneFoco(window, Producto(2, 5)));
            EXPECT_EQ(Archivo(), antes);
        })
        .Press(Aceptar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(Clave("Producto_pos_2_5"), "C004");
}

// The company is only shown here: a record that cannot be read is told,
// and the station's settings open all the same.
TEST_F(UpdateParaEstacionPOSTest, ACompanyRecordThatCannotBeReadIsToldAndTheFormStillOpens) {
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    // The record has to be fetched before it is deleted. From here on the company table has
    // nothing for the form to read.
    ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
    user.When("UpdateParaEstacion_POS").Press(Cancelar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(user.OpenedWindows(), QStringList{"UpdateParaEstacion_POS"});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Error leyendo los parámetros de la empresa. Error: El registro no se encuentra");
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
}

TEST_F(UpdateParaEstacionPOSTest, AFailedWriteIsToldAndTheWindowStaysOpen) {
    // A folder where the settings file should be: nothing can be written there.
    QFile::remove(PathOf("Meridan.ini"));
    ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));
    user.When("UpdateParaEstacion_POS")
        .Press(ManejaPuntoVenta)
        .Press(Aceptar)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); })
        .Press(Cancelar);
    admin::UpdateParaEstacion_POS();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
    EXPECT_TRUE(messages.Messages().front().text.startsWith("No se pudo grabar la configuración de la estación."));
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    // The box was checked before the failed save. The variable must still be 0, or the program
    // would run with a setting the file does not hold.
    EXPECT_EQ(DCT::ZELBARPOS, 0);
}

TEST_F(UpdateParaEstacionPOSTest, TabSkipsThePicturesAndArrowsMoveThroughTheAltKeys) {
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) { window.Window().Select(Pagina1); })
        .Focus(Producto(1, 1))
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Descripcion(1, 1))); })
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Producto(1, 2))); })
        .Do([](WindowManager& window) { window.Window().Select(Teclas); })
        .Focus(Tecla(5))
        .Key(Qt::Key_Down)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Tecla(6))); })
        .Key(Qt::Key_Up)
        .Key(Qt::Key_Up)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Tecla(4))); })
        .Press(Cancelar);
    admin::UpdateParaEstacion_POS();
}

}  // namespace

namespace {

TEST_F(UpdateParaEstacionPOSTest, WithTheStationsEnterSettingEnterMovesOnAndLooksTheCodeUp) {
    GLO::ENTER = 1;
    // Enter itself chooses the highlighted row here, so the picker must treat it as a choice even
    // while the station uses Enter to move between fields. Row 2 is C004.
    user.When("SeleccInventario_POS").PickRow(Picker::Lista, 2).Key(Qt::Key_Return);
    user.When("UpdateParaEstacion_POS")
        .Do([](WindowManager& window) { window.Window().Select(Teclas); })
        .Type(Tecla(8), "NOHAY")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Tecla(8)), "C004");
            // One Enter moves one field, from 8 to 9, even though the picker opened and closed in
            // between and received an Enter of its own.
            EXPECT_TRUE(TieneFoco(window, Tecla(9)));
        })
        .Press(Aceptar);
    admin::UpdateParaEstacion_POS();
    EXPECT_EQ(Clave("AF8"), "C004");
}

}  // namespace
