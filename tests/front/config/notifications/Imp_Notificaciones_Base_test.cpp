/*
 * Prints the catalogue of notification events and checks the report through its progress window,
 * its preview and the files it leaves on disk. A test inserts rows with Evento, queues a script
 * for the progress window, Imp_Notificaciones_Base, and one for the preview, PROCESOS, if that
 * should open, and then calls admin::Imp_Notificaciones_Base. The preview's pages are read from
 * its PDF document while the window is open, so those checks sit inside Do steps. The last test
 * also runs the same report in other programs, to see whose temporary folders are removed.
 */
#include "front/config/notifications/Imp_Notificaciones_Base.h"

#include "common/ProgramObjects.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/globals.h"
#include "platform/testing/ScriptedPrinterChooser.h"
#include "common/testing/PausedProgram.h"
#include "common/testing/TemporariesIn.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/ReportManager.h"
#include "platform/ReportRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#include <QRandomGenerator>

namespace {

namespace Vista = QORREPORTES::PROCESOSFeq;
namespace Progreso = ReportProgressFeq;

// Inserts one row of the catalogue. Module and number are what the report sorts by; the text is
// what the tests look for on the pages.
void Evento(const QString& modulo, long numero, const QString& texto) {
    SECUSUBNOTIFY fila;
    fila.TIPOMODULO = modulo;
    fila.NROSUSCRIPCION = static_cast<Long>(numero);
    fila.EVENTOSUSCRIPCION = texto;
    // A failed assertion leaves this function only: the calling test goes on without the row.
    ASSERT_EQ(Access(fila).Insert(), Level::Benign);
}

// Finds the view by its object name and gives null if the window has none, so callers assert on
// the result before using it. The document belongs to the view and is not to be kept after the
// window closes.
QPdfDocument* Documento(WindowManager& window) {
    auto* vista = window.Window().findChild<QPdfView*>(QStringLiteral("VistaPdf"));
    return vista ? vista->document() : nullptr;
}

// Pages count from 0. Without a document the text is empty, so a check for expected words fails
// instead of crashing.
QString TextoPagina(WindowManager& window, int pagina) {
    QPdfDocument* documento = Documento(window);
    return documento ? documento->getAllText(pagina).text() : QString();
}

class ImpNotificacionesBaseTest : public WorkstationTest {
protected:
    // Cleared so that a response left by an earlier test in the same process cannot pass for this
    // one's.
    ImpNotificacionesBaseTest() { GLOBALRESPONSE = 0; }

    // Another program printing the catalogue: it pauses while its progress
    // window is open, to be killed there or let cancel the run.
    std::unique_ptr<PausedProgram> OtroProgramaImprime() {
        // The function given here is the other program's whole run. It captures the fixture by
        // `this`, so the returned object must not outlive the test.
        auto programa = std::make_unique<PausedProgram>([this](const std::function<bool()>& pausa) {
            // Stays false unless the pause inside the progress window was reached and its call
            // returned true.
            bool siguio = false;
            user.When("Imp_Notificaciones_Base")
                .Do([&](WindowManager&) { siguio = pausa(); })
                .Press(Progreso::Cancelar);
            admin::Imp_Notificaciones_Base();
            // True only if the run went on after the pause and then ended by Cancel; a run that
            // never paused or that completed gives false.
            return siguio && GLOBALRESPONSE == RequestCancelled;
        });
        // A forked program starts from the test's random numbers: they move
        // on, so that the test names its folders otherwise, as two programs do.
        QRandomGenerator::global()->generate();
        return programa;
    }
};

TEST_F(ImpNotificacionesBaseTest, ListsEveryModuleInCodeOrderThenNumber) {
    // The rows go in out of order in both module and number, so neither insertion order nor number
    // order alone would give the expected list.
    Evento("VENTAS", 2, "Venta anulada");
    Evento("BANCOS", 9, "Saldo bajo");
    Evento("CXC", 12, "Factura vencida");
    Evento("BANCOS", 5, "Cheque devuelto");
    Evento("CXC", 3, "Cobro recibido");
    // The progress window gets a script without steps: it is expected to open and is left to
    // finish by itself.
    user.When("Imp_Notificaciones_Base");
    QString texto;
    user.When("PROCESOS")
        .Do([&texto](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "SecUsuDNotify Report");
            EXPECT_TRUE(window.Window().windowState() & Qt::WindowMaximized);
            // Inside a step a failed assertion ends only the step; `texto` then stays empty and
            // the checks after the run fail as well.
            ASSERT_TRUE(Documento(window));
            EXPECT_EQ(Documento(window)->pageCount(), 1);
            texto = TextoPagina(window, 0);
        })
        .Screenshot("Imp_Notificaciones_Base")
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_TRUE(texto.contains("Notificaciones de la tabla base"));
    EXPECT_TRUE(texto.contains("Nro.Suscripción"));
    // The catalogue's own order, written out: BANCOS 5, 9; CXC 3, 12; VENTAS 2.
    const QStringList orden{"Cheque devuelto", "Saldo bajo", "Cobro recibido", "Factura vencida", "Venta anulada"};
    // Starting at -1 makes the first event pass at any position, even 0.
    qsizetype anterior = -1;
    for (const QString& evento : orden) {
        // An event that is not on the page gives -1, which is never greater than `anterior`, so a
        // missing event fails like a misplaced one.
        const qsizetype donde = texto.indexOf(evento);
        EXPECT_GT(donde, anterior) << evento.toStdString();
        anterior = donde;
    }
    EXPECT_TRUE(texto.contains("Fecha:"));
    EXPECT_TRUE(texto.contains("15/03/2024")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Pagina:"));
}

TEST_F(ImpNotificacionesBaseTest, ALongCatalogueRunsOverPagesEachWithItsNumber) {
    // Seventy rows are more than one page holds and fit on two.
    for (long n = 1; n <= 70; ++n) Evento("TABLAS", n, QStringLiteral("Evento número %1").arg(n));
    user.When("Imp_Notificaciones_Base");
    user.When("PROCESOS")
        .Do([](WindowManager& window) {
            ASSERT_TRUE(Documento(window));
            ASSERT_EQ(Documento(window)->pageCount(), 2);
            const QString primera = TextoPagina(window, 0);
            const QString segunda = TextoPagina(window, 1);
            // "Evento número 1" also begins 10 to 19, so the character after it is checked too: a
            // line break or a space.
            EXPECT_TRUE(primera.contains("Evento número 1\n") || primera.contains("Evento número 1 "))
                << primera.toStdString();
            EXPECT_TRUE(segunda.contains("Evento número 70"));
            EXPECT_FALSE(primera.contains("Evento número 70"));
            EXPECT_TRUE(segunda.contains("Notificaciones de la tabla base")) << "every page has its header";
            // The extracted text may have several blanks or a line break between label and number;
            // simplified() makes them one space.
            EXPECT_TRUE(segunda.simplified().contains("Pagina: 2"));
        })
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
}

TEST_F(ImpNotificacionesBaseTest, CancelStopsTheRunAndNothingIsShown) {
    // With 200 rows the run is still under way when the progress window's steps are played.
    for (long n = 1; n <= 200; ++n) Evento("COMPRAS", n, QStringLiteral("Compra %1").arg(n));
    user.When("Imp_Notificaciones_Base")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Notificaciones base");
            EXPECT_EQ(window.Window().TextOf(Progreso::Cancelar), "Cancel");
            // 25 of 200 is 12.5 percent; the window shows it cut to 12, not rounded to 13.
            EXPECT_EQ(window.Window().TextOf(Progreso::Porcentaje), "12%") << "25 of 200 rows read";
        })
        .Press(Progreso::Cancelar);
    admin::Imp_Notificaciones_Base();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    // The rows already read are dropped: a cancelled run gives no partial preview.
    EXPECT_FALSE(user.OpenedWindows().contains("PROCESOS"));
}

TEST_F(ImpNotificacionesBaseTest, AnEmptyCatalogueIsToldAndNotPreviewed) {
    // No rows are inserted, and none is queued for the preview, which must not open.
    user.When("Imp_Notificaciones_Base");
    admin::Imp_Notificaciones_Base();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No hay registros para imprimir.");
    EXPECT_FALSE(user.OpenedWindows().contains("PROCESOS"));
}

TEST_F(ImpNotificacionesBaseTest, ThePreviewZoomsAndPrintsOnTheChosenPrinter) {
    Evento("CXP", 1, "Pago vencido");
    ScriptedPrinterChooser impresoras;
    const QString archivo = PathOf("impreso.pdf");
    // The chooser's answer is prepared before the run, because the dialog comes up while the
    // preview's script is being played. The second value sends the output to a file that can be
    // opened afterwards.
    impresoras.Confirm({"", archivo, "1", "Letter"});
    user.When("Imp_Notificaciones_Base");
    qreal antes = 0;
    const auto vista = [](WindowManager& window) {
        return window.Window().findChild<QPdfView*>(QStringLiteral("VistaPdf"));
    };
    user.When("PROCESOS")
        .Do([&](WindowManager& window) { antes = vista(window)->zoomFactor(); })
        .Press(Vista::Acercar)
        .Do([&](WindowManager& window) {
            // QPdfView heeds its zoom factor only in Custom mode; in the modes that fit the page a
            // larger factor would change nothing on screen.
            EXPECT_EQ(vista(window)->zoomMode(), QPdfView::ZoomMode::Custom);
            EXPECT_GT(vista(window)->zoomFactor(), antes);
        })
        .Press(Vista::Alejar)
        .Press(Vista::Imprimir)
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
    // A single entry also shows that the chooser was asked just once, with the report's title.
    EXPECT_EQ(impresoras.Titles(), (QStringList{"SecUsuDNotify Report"}));
    ASSERT_TRUE(QFileInfo(archivo).size() > 0);
    // Loading the output as a PDF proves more than its size does: the file is complete and has the
    // one page.
    QPdfDocument impreso;
    ASSERT_EQ(impreso.load(archivo), QPdfDocument::Error::None);
    EXPECT_EQ(impreso.pageCount(), 1);
}

TEST_F(ImpNotificacionesBaseTest, ThePreviewOpensAtTheZoomTheUserLeftItAt) {
    Evento("CXP", 1, "Pago vencido");
    // Both reports run between Start and End, so the zoom is carried from one preview to the next
    // within the same running program.
    ProgramObjects program;
    program.Make();
    program.Start(QStringLiteral(".\\Lumbrex.INI"));
    // Filled by the first preview's last step and compared in the second, so it is declared
    // outside both scripts.
    qreal dejado = 0;
    const auto vista = [](WindowManager& window) {
        return window.Window().findChild<QPdfView*>(QStringLiteral("VistaPdf"));
    };
    user.When("Imp_Notificaciones_Base");
    user.When("PROCESOS")
        .Press(Vista::Acercar)
        .Press(Vista::Acercar)
        .Do([&](WindowManager& window) { dejado = vista(window)->zoomFactor(); })
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
    user.When("Imp_Notificaciones_Base");
    user.When("PROCESOS")
        .Do([&](WindowManager& window) {
            EXPECT_EQ(vista(window)->zoomMode(), QPdfView::ZoomMode::Custom);
            EXPECT_DOUBLE_EQ(vista(window)->zoomFactor(), dejado);
        })
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
    // Guards the comparison above: two previews that both ignored the zoom would also have equal
    // factors, but not above 1.5.
    EXPECT_GT(dejado, 1.5);
    program.End();
    program.Free();
}

// A program killed while it prints leaves its pages' folder in the system's
// temporary folder; the next report removes it, and its own folder goes
// when its preview closes. The folder of a report another program is still
// printing stays, and so do folders whose names only look like a report's.
TEST_F(ImpNotificacionesBaseTest, TheNextReportRemovesTheFolderAKilledProgramLeft) {
    for (long n = 1; n <= 200; ++n) Evento("COMPRAS", n, QStringLiteral("Compra %1").arg(n));
    QTemporaryDir temporales;
    // From here on temporary files go to the test's own folder, so the counts below are not
    // disturbed by other programs. It is declared after the folder and is therefore destroyed
    // before it.
    const TemporariesIn enLaCarpetaDeLaPrueba(temporales.path());
    const QDir carpeta(temporales.path());
    // Lists hidden entries too and leaves out "." and "..", so that sizes can be compared exactly.
    const auto entradas = [&carpeta] {
        return carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QString programa = QCoreApplication::applicationName();
    // Each name misses the form of a report's folder in one way: five or seven characters at the
    // end, a hyphen among the six, no "reporte", another word in its place, another program's
    // name, or an added extension.
    QStringList parecidas = {programa + "-reporte-abc12",  programa + "-reporte-abc1234", programa + "-reporte-abc-12",
                             programa + "-abc123",         programa + "-libro-abc123",    "Otro-reporte-abc123",
                             programa + "-reporte-abc123.pdf"};
    for (const QString& nombre : parecidas) ASSERT_TRUE(carpeta.mkdir(nombre));
    // entradas() lists by name, and the last check compares both lists as joined text, so this one
    // needs the same order.
    parecidas.sort();

    const auto imprimiendo = OtroProgramaImprime();
    ASSERT_TRUE(imprimiendo->Paused());
    // Seven lookalikes and the folder of the paused program make eight entries.
    const QStringList mientrasImprime = entradas();
    ASSERT_EQ(mientrasImprime.size(), parecidas.size() + 1) << "the printing program's folder";
    // A second program is started while the first stays paused and is killed inside its progress
    // window, so it has no chance to clean up.
    OtroProgramaImprime()->Kill();
    QStringList dejadas = entradas();
    // Taking away the eight known entries leaves the killed program's folder, whatever its random
    // name is. The assertion after it also makes dejadas[0] valid below.
    for (const QString& nombre : mientrasImprime) dejadas.removeOne(nombre);
    ASSERT_EQ(dejadas.size(), 1) << "the killed program left its folder";

    QStringList duranteLaVista;
    user.When("Imp_Notificaciones_Base");
    user.When("PROCESOS")
        .Do([&](WindowManager&) { duranteLaVista = entradas(); })
        .Press(Vista::Cerrar);
    admin::Imp_Notificaciones_Base();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    // The leftover is already gone while the preview is open, so it is removed during the run and
    // not when the preview closes.
    EXPECT_FALSE(duranteLaVista.contains(dejadas[0])) << dejadas[0].toStdString();
    for (const QString& nombre : mientrasImprime) EXPECT_TRUE(duranteLaVista.contains(nombre)) << nombre.toStdString();
    // Eight entries plus the report's own folder make nine; once the preview has closed there are
    // eight again.
    EXPECT_EQ(duranteLaVista.size(), mientrasImprime.size() + 1) << "its own folder while the preview is open";
    EXPECT_EQ(entradas().join(", ").toStdString(), mientrasImprime.join(", ").toStdString());

    // The paused program now goes on to its Cancel and removes its folder, which leaves just the
    // seven lookalikes.
    EXPECT_TRUE(imprimiendo->Finish());
    EXPECT_EQ(entradas().join(", ").toStdString(), parecidas.join(", ").toStdString());
}

}  // namespace
