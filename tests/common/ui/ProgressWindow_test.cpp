#include "common/ui/ProgressWindow.h"

#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/Screenshot.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/testing/XDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <X11/keysym.h>
#include <algorithm>

namespace {

class ProgressWindowTest : public WindowTest {};

TEST_F(ProgressWindowTest, ShowsTheThreeLinesAsTheyStandAtEachRedisplay) {
    GLO::MENSAJE = "Iniciando sesión de Dravik....";
    GLO::MENSAJE2 = "";
    GLO::MENSAJE3 = "";
    WINDOW_MEN.Open();
    ASSERT_TRUE(WINDOW_MEN.IsOpen());
    EXPECT_TRUE(WINDOW_MEN.Widget()->isVisible());
    EXPECT_EQ(WINDOW_MEN.Line(1), "Iniciando sesión de Dravik....");
    GLO::MENSAJE2 = "Registro 1.250 de 4.000";
    GLO::MENSAJE3 = "Cliente: Distribuidora Añil, C.A.";
    EXPECT_EQ(WINDOW_MEN.Line(2), "");
    WINDOW_MEN.Display();
    EXPECT_EQ(WINDOW_MEN.Line(2), "Registro 1.250 de 4.000");
    EXPECT_EQ(WINDOW_MEN.Line(3), "Cliente: Distribuidora Añil, C.A.");
    Screenshot::Save(WINDOW_MEN.Widget(), "WINDOW_MEN");
    WINDOW_MEN.Close();
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_EQ(WINDOW_MEN.Line(1), "");
}

// A long process displays a line per row: the desktop is served at most
// once a frame's time, and at once when the first line names a new step.
TEST_F(ProgressWindowTest, RowsDisplayedInATightLoopServeTheDesktopAtMostOnceAFrame) {
    GLO::MENSAJE = "Procesando su información..";
    GLO::MENSAJE2 = "";
    GLO::MENSAJE3 = "";
    WINDOW_MEN.Open();
    int passes = 0;
    QTimer everyPass;   // fires once at every pass of the event loop
    everyPass.setInterval(0);
    QObject::connect(&everyPass, &QTimer::timeout, [&passes] { ++passes; });
    everyPass.start();
    QElapsedTimer elapsed;
    elapsed.start();
    constexpr int kRows = 20000;
    for (int row = 1; row <= kRows; ++row) {
        GLO::MENSAJE3 = QStringLiteral("Procesando...%1").arg(row);
        WINDOW_MEN.Display();
    }
    const qint64 milliseconds = elapsed.elapsed();
    EXPECT_LE(passes, milliseconds / 16 + 1) << passes << " passes in " << milliseconds << " ms";
    EXPECT_EQ(WINDOW_MEN.Line(3), "Procesando...20000");

    const int before = passes;
    GLO::MENSAJE = "Eliminando registros en tabla temporal...";
    WINDOW_MEN.Display();
    EXPECT_GT(passes, before);
    WINDOW_MEN.Close();
    GLO::MENSAJE = "";
    GLO::MENSAJE3 = "";
}

// The lines of a tight loop are shown anew at most ten times a second,
// whatever the rate of the rows; a new first line is shown at once.
TEST_F(ProgressWindowTest, LinesOfATightLoopAreShownAtMostTenTimesASecond) {
    GLO::MENSAJE = "Procesando su información..";
    GLO::MENSAJE2 = "";
    GLO::MENSAJE3 = "";
    WINDOW_MEN.Open();
    const QList<QLabel*> labels = WINDOW_MEN.Widget()->findChildren<QLabel*>();
    const auto shown = [&labels](const QString& text) {
        return std::any_of(labels.begin(), labels.end(), [&text](const QLabel* l) { return l->text() == text; });
    };
    int changes = 0;
    QString last;
    QTimer everyPass;   // looks at the third line at every pass of the event loop
    everyPass.setInterval(0);
    QObject::connect(&everyPass, &QTimer::timeout, [&] {
        for (const QLabel* l : labels)
            if (l->text().startsWith(QLatin1String("Fila ")) && l->text() != last) {
                last = l->text();
                ++changes;
            }
    });
    everyPass.start();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int row = 1; elapsed.elapsed() < 450; ++row) {
        GLO::MENSAJE3 = QStringLiteral("Fila %1").arg(row);
        WINDOW_MEN.Display();
    }
    const qint64 milliseconds = elapsed.elapsed();
    EXPECT_GE(changes, 1);
    EXPECT_LE(changes, milliseconds / 100 + 1) << changes << " lines shown in " << milliseconds << " ms";

    GLO::MENSAJE = "Eliminando registros en tabla temporal...";
    WINDOW_MEN.Display();
    EXPECT_TRUE(shown(QStringLiteral("Eliminando registros en tabla temporal...")));
    WINDOW_MEN.Close();
    GLO::MENSAJE = "";
    GLO::MENSAJE3 = "";
}

// The text files open the window first and set their lines after: a line
// longer than the window was opened for widens it, never cut at its edge.
TEST_F(ProgressWindowTest, LinesSetAfterOpeningAreShownWhole) {
    GLO::MENSAJE = "";
    GLO::MENSAJE2 = "";
    GLO::MENSAJE3 = "";
    WINDOW_MEN.Open();
    GLO::MENSAJE = "Un momento por favor procesando datos ";
    GLO::MENSAJE2 = "Este proceso puede demorar..no ejecute otra tarea en esta maquina..";
    WINDOW_MEN.Display();
    QWidget* window = WINDOW_MEN.Widget();
    QApplication::processEvents();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(label->contentsRect().width(), textWidth) << label->text().toStdString();
        EXPECT_LE(label->mapTo(window, QPoint(textWidth, 0)).x(), window->width()) << label->text().toStdString();
    }
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().width();
    Screenshot::Save(window, "WINDOW_MEN_Ostrel");
    WINDOW_MEN.Close();
    GLO::MENSAJE = "";
    GLO::MENSAJE2 = "";
}

// Centred over its caller at every width: a short line, a line wider than
// the window's least width when it opens, and one set after it opened, which
// widens it on both sides alike. The process starts as its window opens, as
// the portal's session does, before the desktop has framed that window.
void ExpectCentredAtEveryWidth(ScriptedUser& user, bool onTheDesktop) {
    const QByteArray ancha = "Este proceso puede demorar..no ejecute otra tarea en esta maquina..";
    const struct {
        const char* caso;
        QByteArray alAbrir, despues;
    } casos[] = {
        {"una linea corta", "Generando libro de ventas", "Generando libro de ventas"},
        {"una linea ancha al abrir", ancha, ancha},
        {"una linea ancha despues de abrir", "", ancha},
    };
    for (const auto& caso : casos) {
        TestWindow caller("Proceso");
        caller.build = [](TestWindow& w) {
            w.Window().resize(700, 500);
            w.Window().move(20, 30);
        };
        user.When("Proceso")
            .Do([&caso, onTheDesktop](WindowManager& w) {
                GLO::MENSAJE2 = caso.alAbrir.constData();
                WINDOW_MEN.Open();
                GLO::MENSAJE2 = caso.despues.constData();
                WINDOW_MEN.Display();
                QWidget* window = WINDOW_MEN.Widget();
                // Judged once the desktop has framed the caller, when it gets to it.
                if (onTheDesktop) {
                    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Window().frameGeometry() != w.Window().geometry(); }))
                        << caso.caso << ": the desktop never framed the caller";
                }
                QApplication::processEvents();
                const auto offset = [&] { return window->frameGeometry().center() - w.Window().frameGeometry().center(); };
                const bool centred = QTest::qWaitFor([&] { return offset().manhattanLength() <= 1; });
                EXPECT_TRUE(centred)
                    << caso.caso << ": " << offset().x() << "," << offset().y() << " off, " << window->width() << " px wide";
                WINDOW_MEN.Close();
            })
            .Close();
        caller.Run();
    }
    GLO::MENSAJE2 = "";
}

TEST_F(ProgressWindowTest, OpensCentredOverTheWindowWhoseOperationItTells) { ExpectCentredAtEveryWidth(user, false); }

class ProgressWindowOnTheDesktop : public WindowTest {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_F(ProgressWindowOnTheDesktop, OpensCentredOverTheWindowWhoseOperationItTells) {
    ExpectCentredAtEveryWidth(user, true);
}

// Counts the requests to close a window that come from the desktop.
class DesktopCloseRequests final : public QObject {
public:
    explicit DesktopCloseRequests(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous()) ++count;
        return false;
    }
    int count = 0;
};

// The window offers no way to stop the operation it tells of: closing it
// the way the desktop closes any window (Alt+F4, which the window manager
// turns into a close request) leaves it on the screen until the operation
// ends and closes it, never an operation running unseen.
TEST_F(ProgressWindowOnTheDesktop, StaysUntilItsOperationEndsWhenThePersonClosesIt) {
    GLO::MENSAJE = "Un momento por favor procesando datos ";
    user.When("Proceso")
        .WaitActive()
        .Do([](WindowManager&) {
            WINDOW_MEN.Open();
            const QPointer<QWidget> window = WINDOW_MEN.Widget();
            DesktopCloseRequests requests(*window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
                << "the desktop gave the keyboard elsewhere: Alt+F4 would close another window";
            ASSERT_TRUE(XDesktop::PressTogether({XK_Alt_L, XK_F4}));
            // The operation goes on, serving the desktop as it does.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                WINDOW_MEN.Serve();
                return requests.count > 0;
            })) << "the desktop's close never came";
            WINDOW_MEN.Serve();
            EXPECT_TRUE(WINDOW_MEN.IsOpen());
            EXPECT_TRUE(window && window->isVisible()) << "the operation runs on without its window";
            WINDOW_MEN.Close();
            EXPECT_FALSE(WINDOW_MEN.IsOpen());
        })
        .Close();
    TestWindow("Proceso").Run();
    GLO::MENSAJE = "";
}

}  // namespace
