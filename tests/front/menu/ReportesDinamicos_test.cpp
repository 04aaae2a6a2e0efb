/*
 * Opens a test main frame, lets it build the dynamic reports menu from rows of the menu table, and
 * checks the controls by number. A row reaches the screen in steps: it is inserted, a station
 * setting limits how many menus there are, Abre builds headings and items, and a press on an item
 * number comes back through the frame's accepted hook to EligeItem. `reportes` is created when the
 * frame's window is built, so the steps that use it run while the frame is open. Rows and settings
 * that Abre is to see have to be stored before it is called.
 */
#include "front/menu/ReportesDinamicos.h"

#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WorkstationTest.h"
#include "front/menu/Main_Administrativo.h"
#include "platform/ReportKit.h"
#include "platform/ReportRunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <memory>

using namespace admin;

namespace {

namespace F = admin::Main_AdministrativoFeq;
namespace R = QORREPORTES::PROCESOSFeq;

// In the tables used here a row with `segundo` "1" and no `codigo` is a heading, and the other
// rows are items of the heading with the same `grupo`. File order matters: in kTabla "Nota de
// entrega" of group 2 stands after the rows of group 4.
struct Fila {
    Long grupo;
    const char* segundo;
    const char* titulo;
    const char* codigo;
    QString archivo;
    const char* tipo = "";
};

// The table as the report designer leaves it, in file order.
const std::vector<Fila> kTabla = {
    {1, "1", "Ventas", "", ""},
    {1, "2", "Ventas por día", "VTA01", "Ventas/Diario.txt", "TXT"},
    {1, "3", "Ventas por vendedor", "VTA02", "Ventas\\Vendedor.txt"},
    {2, "1", "Formatos especiales", "", ""},
    {2, "2", "Factura", "FMT01", "Factura.frm"},
    {3, "1", "Compras", "", ""},
    {4, "1", "Inventario", "", ""},
    {4, " 7", "Existencias por formato", "INV01", "Inventario/Existencias.txt"},
    {2, "3", "Nota de entrega", "FMT02", "Nota.frm"},
    {5, "1", "Caja", "", ""},
    {5, "2", "Formato de cierre", "CAJ01", "Caja/Formato.txt"},
    {5, "3", "Cierre diario", "CAJ02", "Caja/Cierre.txt"},
};

class ReportesDinamicosTest : public WorkstationTest {
protected:
    ReportesDinamicosTest() {
        GLO::RUTAREPORTES = ".\\Reportes";
        FRB::REPORTSEARCHPATH = "";
        FRB::REPORTFILENAME = "";
        // A marker value. Running a report sets it to 0, so a test that still finds 5 knows that
        // the report kit was not prepared.
        FRB::REPORTEDITACTION = 5;
        QDir(Folder()).mkpath("Reportes/Ventas");
        // The Reportes menu is placed before ReportesDinamicos is constructed on the window; the
        // headings are later looked up under it.
        frame.build = [this](TestWindow& w) {
            w.Window().Menus().Menu(F::MnuDatosGenerales, "&Datos generales");
            w.Window().Menus().Menu(F::MnuReportes, "&Reportes");
            reportes = std::make_unique<ReportesDinamicos>(w.Window());
        };
        // As the frame hands on its accepted controls.
        frame.accepted = [this](TestWindow&, int feq) {
            // Numbers outside the item range, such as those of the fixed menus, are accepted
            // without further action.
            if (ReportesDinamicos::EsItemReportes(feq)) reportes->EligeItem(feq);
            return Level::Benign;
        };
    }

    // Each row starts from a cleared PFM, the shared record, so nothing carries over from the row
    // before. The ASSERT macros return from the function they stand in, which is why this helper
    // returns void and why a failed insert ends the helper but not the calling test.
    void Agrega(const std::vector<Fila>& filas) {
        for (const Fila& f : filas) {
            PFM = PFMENRPT();
            PFM.NIVELM = f.grupo;
            PFM.NIVELP = f.segundo;
            PFM.NOMPROC = f.titulo;
            PFM.CODIGO = f.codigo;
            PFM.NOMRPTLARGO = f.archivo;
            PFM.TIPORPT = f.tipo;
            ASSERT_EQ(Access<PFMENRPT>().Insert(), Level::Benign);
        }
    }

    // `nombre` may contain a subfolder, but that subfolder has to exist: the fixture creates only
    // Reportes/Ventas.
    void EscribeReporte(const QString& nombre) {
        QFile f(PathOf("Reportes/" + nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Reporte de prueba\n");
    }

    // Runs the frame; `pasos` act on it once it is open, then it closes.
    void ConElMarco(const std::function<void(::Window&)>& pasos) {
        // The script is registered before Run, which works through it. The lambda refers to
        // `pasos` by reference, and that holds because the frame runs inside this same call.
        user.When("Menu Administrativo").Do([&](WindowManager& w) { pasos(w.Window()); }).Close();
        frame.Run();
    }

    // Gives null for an unknown number, for a control without an action and for an entry without a
    // submenu. Titulos turns all three into an empty list, so an empty list alone does not show
    // that a menu exists; EsperaMenuCompleto therefore checks the heading's caption as well.
    static QMenu* MenuDe(::Window& w, int feq) {
        Control* c = w.Find(feq);
        return c && c->Action() ? c->Action()->menu() : nullptr;
    }

    // Captions of a menu's entries, in the order shown.
    static QStringList Titulos(::Window& w, int feq) {
        QStringList titulos;
        if (QMenu* menu = MenuDe(w, feq))
            for (QAction* a : menu->actions()) titulos << a->text();
        return titulos;
    }

    static QString TituloDe(::Window& w, int feq) {
        Control* c = w.Find(feq);
        return c && c->Action() ? c->Action()->text() : QString();
    }

    // Every control of the reports menu, checked number by number.
    static void EsperaMenuCompleto(::Window& w) {
        // Group 2, "Formatos especiales", gets no menu, and the numbers follow the menus shown
        // rather than the groups: group 3 becomes -1002, group 4 -1003 and group 5 -1004.
        EXPECT_EQ(Titulos(w, F::MnuReportes), (QStringList{"Ventas", "Compras", "Inventario", "Caja"}));
        EXPECT_EQ(TituloDe(w, -1001), "Ventas");
        EXPECT_EQ(TituloDe(w, -1002), "Compras");
        EXPECT_EQ(TituloDe(w, -1003), "Inventario");
        EXPECT_EQ(TituloDe(w, -1004), "Caja");
        EXPECT_EQ(Titulos(w, -1001), (QStringList{"Ventas por día", "Ventas por vendedor"}));
        EXPECT_EQ(Titulos(w, -1002), QStringList{});
        EXPECT_EQ(Titulos(w, -1003), QStringList{"Existencias por formato"});
        // Caja has its heading, but its two rows, "Formato de cierre" and "Cierre diario", give no
        // items.
        EXPECT_EQ(Titulos(w, -1004), QStringList{});
        EXPECT_EQ(TituloDe(w, -2000), "Ventas por día");
        EXPECT_EQ(TituloDe(w, -2001), "Ventas por vendedor");
        // Item numbers run on across the menus: Ventas takes -2000 and -2001, so the first item of
        // Inventario is -2002.
        EXPECT_EQ(TituloDe(w, -2002), "Existencias por formato");
        // The next number of each range must be free, which catches an extra item or heading that
        // the lists above would not show.
        EXPECT_EQ(w.Find(-2003), nullptr);
        EXPECT_EQ(w.Find(-1005), nullptr);
        for (int feq : {-1001, -1002, -1003, -1004, -2000, -2001, -2002}) EXPECT_TRUE(w.Menus().Reachable(feq)) << feq;
    }

    TestWindow frame{"Menu Administrativo"};
    std::unique_ptr<ReportesDinamicos> reportes;
};

TEST_F(ReportesDinamicosTest, ConstruyeLosMenusYLosItemsEnElOrdenDeLaTabla) {
    Agrega(kTabla);
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window& w) {
        reportes->Abre();
        EsperaMenuCompleto(w);
        const auto& cola = reportes->ColaMenuReportes();
        ASSERT_EQ(cola.size(), 3u);
        // The queue keeps the item number without its sign: the entry with 2000 belongs to control
        // -2000.
        EXPECT_EQ(cola[0].NIVELPE, 2000);
        EXPECT_EQ(cola[0].NIVELM, 1);
        EXPECT_EQ(cola[0].NIVELP, 2);
        EXPECT_EQ(cola[0].NOMPROC.Str(), "Ventas por día");
        EXPECT_EQ(cola[0].NOMRPTLARGO.Clipped(), "Ventas/Diario.txt");
        EXPECT_EQ(cola[0].TIPORPT.Clipped(), "TXT");
        EXPECT_EQ(cola[1].NIVELPE, 2001);
        EXPECT_EQ(cola[2].NIVELPE, 2002);
        EXPECT_EQ(cola[2].NIVELM, 4);
        // The table holds " 7" with a leading space; the queue holds the number 7.
        EXPECT_EQ(cola[2].NIVELP, 7);
    });
}

TEST_F(ReportesDinamicosTest, SinCantidadDeMenusElMenuReportesQuedaVacio) {
    Agrega(kTabla);
    ConElMarco([this](::Window& w) {
        for (const char* cantidad : {"", "0"}) {
            SCOPED_TRACE(cantidad);
            // In the first round the setting is not written at all, in the second it is "0"; both
            // must read as no menus. Abre runs twice on the same object.
            if (*cantidad) SetStation("Sistemas", "CanTMenu", cantidad);
            reportes->Abre();
            EXPECT_EQ(reportes->CantidadMenus(), 0);
            EXPECT_EQ(Titulos(w, F::MnuReportes), QStringList{});
            EXPECT_TRUE(reportes->ColaMenuReportes().empty());
        }
    });
}

TEST_F(ReportesDinamicosTest, LosItemsSinMenuNoSeCrean) {
    // Group 9 has no heading. Its row comes first in the table, so if it used up a number, "Ventas
    // por día" would no longer be -2000.
    Agrega({{9, "1", "Suelto", "SUE01", "Suelto.txt"}});
    Agrega(kTabla);
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window& w) {
        reportes->Abre();
        EsperaMenuCompleto(w);
        // Only the two menus that the frame places itself are on the bar, so the item without a
        // menu did not land there either.
        EXPECT_EQ(w.Menus().Bar()->actions().size(), 2);
        EXPECT_EQ(reportes->ColaMenuReportes().size(), 3u);
    });
}

TEST_F(ReportesDinamicosTest, DestruirQuitaLosItemsYElEvento0x401LosDevuelve) {
    Agrega(kTabla);
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window& w) {
        reportes->Abre();
        reportes->DestruyeItemsReportes();
        for (int feq : {-2000, -2001, -2002}) EXPECT_EQ(w.Find(feq), nullptr) << feq;
        EXPECT_EQ(Titulos(w, F::MnuReportes), (QStringList{"Ventas", "Compras", "Inventario", "Caja"}));
        EXPECT_EQ(Titulos(w, -1001), QStringList{});
        // Destroying again when the items are already gone must leave the rebuild below
        // unaffected.
        reportes->DestruyeItemsReportes();

        reportes->Reconstruye();
        EsperaMenuCompleto(w);
        // Without the designer's destroy first, the rebuild still gives each
        // number to one control only.
        reportes->Reconstruye();
        EsperaMenuCompleto(w);
    });
}

TEST_F(ReportesDinamicosTest, OtraCantidadDeMenusReconstruyeLosMenusSinRepetirlos) {
    Agrega(kTabla);
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window& w) {
        reportes->Abre();
        reportes->DestruyeItemsReportes();
        Agrega({{6, "1", "Bancos", "", ""}, {6, "2", "Saldos", "BAN01", "Bancos/Saldos.txt"}});
        SetStation("Sistemas", "CanTMenu", "5");
        // The second pass must give the same menus, not a second set. Bancos takes -1005 after the
        // four headings, and Saldos -2003 after the three items.
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            reportes->Reconstruye();
            EXPECT_EQ(Titulos(w, F::MnuReportes), (QStringList{"Ventas", "Compras", "Inventario", "Caja", "Bancos"}));
            EXPECT_EQ(Titulos(w, -1001), (QStringList{"Ventas por día", "Ventas por vendedor"}));
            EXPECT_EQ(Titulos(w, -1005), QStringList{"Saldos"});
            EXPECT_EQ(TituloDe(w, -2003), "Saldos");
            EXPECT_EQ(reportes->ColaMenuReportes().size(), 4u);
        }
        // Still 4 although the setting says 5, so the second pass above again met a setting that
        // differs from this count.
        EXPECT_EQ(reportes->CantidadMenus(), 4);
    });
}

TEST_F(ReportesDinamicosTest, ConLaMismaCantidadUnMenuNuevoNoRecibeItems) {
    Agrega(kTabla);
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window& w) {
        reportes->Abre();
        Agrega({{6, "1", "Bancos", "", ""}, {6, "2", "Saldos", "BAN01", "Bancos/Saldos.txt"}});
        // The setting is still 4, so the headings stay as they are. Bancos gets no menu, and
        // Saldos is left out like any item whose group has none.
        reportes->Reconstruye();
        EsperaMenuCompleto(w);
        EXPECT_EQ(w.Menus().Bar()->actions().size(), 2);
        EXPECT_EQ(reportes->ColaMenuReportes().size(), 3u);
    });
}

TEST_F(ReportesDinamicosTest, ElegirUnItemPasaElReporteAlKitYLoCorre) {
    Agrega(kTabla);
    // The file is written with a forward slash while the table names it with a backslash, so the
    // run has to find it under either separator.
    EscribeReporte("Ventas/Vendedor.txt");
    SetStation("Sistemas", "CanTMenu", "4");
    user.When("Menu Administrativo").Do([this](WindowManager&) { reportes->Abre(); }).Press(-2001).Close();
    user.When("PROCESOS")
        .Do([](WindowManager& w) {
            EXPECT_EQ(FRB::REPORTSEARCHPATH, ".\\Reportes");
            // The name reaches the kit as the table has it, backslash included; the window title
            // shows just its last part.
            EXPECT_EQ(FRB::REPORTFILENAME, "Ventas\\Vendedor.txt");
            EXPECT_EQ(FRB::REPORTEDITACTION, 0);
            EXPECT_EQ(w.Window().Title(), "Reporte 1 - Vendedor.txt");
        })
        .Press(R::Cerrar);
    frame.Run();
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Menu Administrativo", "PROCESOS"}));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReportesDinamicosTest, ElKitRecibeLos80PrimerosCaracteresDelNombre) {
    // "Ventas/" has 7 characters and 73 more make 80. The table's name adds the 13 of
    // ".txt.anterior", 93 in all, and the file exists only under the first 80, so the report runs
    // only if the name is cut before the file is looked for.
    const QString nombre = "Ventas/" + QString(73, QLatin1Char('v'));
    ASSERT_EQ(nombre.size(), 80);
    Agrega({{1, "1", "Ventas", "", ""}, {1, "2", "Largo", "VTA09", nombre + ".txt.anterior"}});
    EscribeReporte(nombre);
    SetStation("Sistemas", "CanTMenu", "1");
    user.When("Menu Administrativo").Do([this](WindowManager&) { reportes->Abre(); }).Press(-2000).Close();
    user.When("PROCESOS").Press(R::Cerrar);
    frame.Run();
    EXPECT_EQ(FRB::REPORTFILENAME, nombre);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReportesDinamicosTest, UnReporteFueraDeLaCarpetaSeRechaza) {
    // One name climbs out of the folder with "..\" and the other is an absolute path. Each press
    // must give its own message and open no window.
    Agrega({{1, "1", "Ventas", "", ""},
            {1, "2", "Configuración", "VTA08", "..\\Meridan.ini"},
            {1, "3", "Claves", "VTA09", "/etc/passwd"}});
    SetStation("Sistemas", "CanTMenu", "1");
    user.When("Menu Administrativo")
        .Do([this](WindowManager&) { reportes->Abre(); })
        .Press(-2000)
        .Press(-2001)
        .Close();
    frame.Run();
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Menu Administrativo"});
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, "El reporte \"..\\Meridan.ini\" no está dentro de la carpeta de reportes " +
                                               PathOf("Reportes") + ".");
    EXPECT_TRUE(messages.Messages()[1].text.startsWith("El reporte \"/etc/passwd\""));
    // Both globals keep the fixture's values, so the refusal comes before the kit is touched.
    EXPECT_EQ(FRB::REPORTFILENAME, "");
    EXPECT_EQ(FRB::REPORTEDITACTION, 5);
}

TEST_F(ReportesDinamicosTest, SinCarpetaDeReportesNoCorreNingunReporteYSeDicePorQue) {
    GLO::RUTAREPORTES = "";
    // The name itself is plain and relative. What stops it is the empty folder, and the message is
    // a different one from that for a report outside the folder.
    Agrega({{1, "1", "Ventas", "", ""}, {1, "2", "Configuración", "VTA08", "Meridan.ini"}});
    SetStation("Sistemas", "CanTMenu", "1");
    user.When("Menu Administrativo").Do([this](WindowManager&) { reportes->Abre(); }).Press(-2000).Close();
    frame.Run();
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Menu Administrativo"});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("No se ha indicado la carpeta de reportes"))
        << messages.Messages()[0].text.toStdString();
    EXPECT_EQ(FRB::REPORTFILENAME, "");
}

TEST_F(ReportesDinamicosTest, UnNumeroSinEntradaEnLaColaNoHaceNada) {
    Agrega(kTabla);
    // The first entry's file exists, so a number wrongly matched to that entry would open a window
    // and be noticed.
    EscribeReporte("Ventas/Diario.txt");
    SetStation("Sistemas", "CanTMenu", "4");
    ConElMarco([this](::Window&) {
        reportes->Abre();
        for (int feq : {-2003, 2003, -2999, 1999}) {
            // The range test ignores the sign: 2003 and -2003 both count as item numbers, and 1999
            // lies just below the range. EligeItem is called for all four regardless, so it has to
            // cope with numbers that have no entry.
            EXPECT_EQ(ReportesDinamicos::EsItemReportes(feq), feq != 1999) << feq;
            reportes->EligeItem(feq);
        }
    });
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Menu Administrativo"});
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(FRB::REPORTFILENAME, "");
}

}  // namespace
