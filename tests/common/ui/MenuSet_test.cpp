/*
 * Plays a scripted user against a small frame window and compares the control numbers it accepted
 * with the expected sequence. The fixture supplies the menus through frame.build and logs accepted
 * numbers in chosen. A test queues its presses, keys and checks first, then frame.Run() plays
 * them, so the script has to be complete, closing step included, before Run. Checks inside Do see
 * the live window; those after Run see what the run left in chosen.
 */
#include "common/ui/MenuSet.h"

#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Events.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {

// Menus, items, the separator and the tool button draw on one set of numbers, because accepted,
// Hide, Find and Destroy are given nothing but a number.
enum : int { kDatos = 2, kUsuarios = 9, kZonas = 46, kReportes = 182, kSeparador = 3, kBoton = 300 };

class MenuSetTest : public WindowTest {
protected:
    MenuSetTest() {
        // Stored here and run later, when the frame builds its window, so a test can still put its
        // own build in place before Run.
        frame.build = [](TestWindow& w) {
            MenuSet& menus = w.Window().Menus();
            menus.Menu(kDatos, "&Datos generales");
            menus.Item(kUsuarios, "&Usuarios", kDatos, QKeySequence(Qt::CTRL | Qt::Key_U));
            menus.Separator(kSeparador, kDatos);
            menus.Item(kZonas, "&Zonas", kDatos, QKeySequence(Qt::CTRL | Qt::Key_Z));
            menus.Menu(kReportes, "&Reportes");
            // Five widths make zones 1 to 5: zone 4 is the 200 wide one and zone 5 the 90 wide
            // one. The status bar test relies on there being no sixth.
            w.Window().StatusZones({-1, 120, 160, 200, 90});
            w.Window().ToolButton(kBoton, QIcon::fromTheme("document-print"), "Imprimir");
        };
        frame.accepted = [this](TestWindow&, int feq) {
            chosen.push_back(feq);
            return Level::Benign;
        };
    }

    TestWindow frame{"Menu Administrativo"};
    // Keeps order and repeats, so an item that runs twice, or out of turn, fails the comparison
    // just as a missing one does.
    std::vector<int> chosen;
};

TEST_F(MenuSetTest, ItemsRunFromTheMenuAndFromTheirKey) {
    // Three ways to the same handler: an item by number, an item by its key and the tool button,
    // giving 9, 46 and 300.
    user.When("Menu Administrativo").Press(kUsuarios).Key(Qt::CTRL | Qt::Key_Z).Press(kBoton).Close();
    frame.Run();
    EXPECT_EQ(chosen, (std::vector<int>{kUsuarios, kZonas, kBoton}));
}

// Four keys are sent and one gets through. Ctrl+Z fails with its item hidden, then Ctrl+U and
// Ctrl+Z fail with their menu hidden, and the last Ctrl+U runs once the menu is back, leaving just
// kUsuarios in chosen.
TEST_F(MenuSetTest, NoHiddenItemNorAnyItemOfAHiddenMenuRunsFromItsKey) {
    user.When("Menu Administrativo")
        .Do([](WindowManager& w) {
            w.Window().Hide(kZonas);
            EXPECT_FALSE(w.Window().Menus().Reachable(kZonas));
        })
        .Key(Qt::CTRL | Qt::Key_Z)
        .Do([](WindowManager& w) {
            // The item is shown again before its menu is hidden, so from here on the menu alone
            // keeps kZonas from running.
            w.Window().Unhide(kZonas);
            w.Window().Hide(kDatos);
            EXPECT_FALSE(w.Window().Menus().Reachable(kUsuarios));
            EXPECT_FALSE(w.Window().Menus().Reachable(kZonas));
        })
        .Key(Qt::CTRL | Qt::Key_U)
        .Key(Qt::CTRL | Qt::Key_Z)
        .Do([](WindowManager& w) { w.Window().Unhide(kDatos); })
        .Key(Qt::CTRL | Qt::Key_U)
        .Close();
    frame.Run();
    EXPECT_EQ(chosen, std::vector<int>{kUsuarios});
}

TEST_F(MenuSetTest, MenusAndItemsCreatedAndDestroyedAtRunTime) {
    user.When("Menu Administrativo")
        .Do([](WindowManager& w) {
            MenuSet& menus = w.Window().Menus();
            // The new menus hang under kReportes, which starts empty, so the action counts below
            // include nothing but what this step adds.
            menus.Menu(-1001, "Ventas", kReportes);
            menus.Item(-2000, "Ventas por día", -1001);
            menus.Item(-2001, "Ventas por vendedor", -1001);
            menus.Menu(-1002, "Compras", kReportes);
            menus.Item(-2002, "Compras del mes", -1002);
        })
        .Press(-2001)
        .Press(-2002)
        .Do([](WindowManager& w) {
            w.Window().Destroy(-2000);
            EXPECT_EQ(w.Window().Find(-2000), nullptr);
            QMenu* ventas = w.Window().Find(-1001)->Action()->menu();
            // Ventas had two items; with -2000 destroyed, -2001 is left.
            EXPECT_EQ(ventas->actions().size(), 1);
            // Destroying a menu takes its items along: -2002 is gone too, though nobody destroyed
            // it by number. kReportes drops from two submenus to one, Ventas.
            w.Window().Destroy(-1002);
            EXPECT_EQ(w.Window().Find(-1002), nullptr);
            EXPECT_EQ(w.Window().Find(-2002), nullptr);
            EXPECT_EQ(w.Window().Find(kReportes)->Action()->menu()->actions().size(), 1);
            // A number freed by a destroyed item can be taken again.
            w.Window().Menus().Item(-2000, "Ventas del año", -1001);
            EXPECT_EQ(w.Window().TextOf(-2000), "Ventas del año");
        })
        .Press(-2000)
        .Close();
    frame.Run();
    // The first item numbered -2000 was never pressed, so the final entry comes from the one
    // created later under the same number.
    EXPECT_EQ(chosen, (std::vector<int>{-2001, -2002, -2000}));
}

// The text a menu draws for an item: its caption and, after a tab, its key.
QString DrawnText(QAction* item) {
    // initStyleOption is protected in QMenu; the using declaration makes it callable, so the text
    // comes from the routine the menu itself draws with. The item's parent has to be that menu.
    struct MenuPainter : QMenu {
        using QMenu::initStyleOption;
    };
    QStyleOptionMenuItem option;
    static_cast<MenuPainter*>(qobject_cast<QMenu*>(item->parent()))->initStyleOption(&option, item);
    return option.text;
}

TEST_F(MenuSetTest, AKeyNamedInTheCaptionIsShownOnceAndStillRunsTheItem) {
    struct Case {
        int feq;
        const char* caption;
        QKeyCombination key;
        // Must occur exactly once in the drawn text. The last case looks for "\tF1" because a
        // plain "F1" would also be found inside "[F12]" and count twice; the tab limits the match
        // to the key column.
        const char* keyText;
    };
    const Case cases[] = {
        {26, "Pro&veedores      [F3]", Qt::Key_F3, "F3"},
        {38, "&Inventario\t[F4]", Qt::Key_F4, "F4"},
        {61, "Devolución &ventas\t[Ctrl + F5]", Qt::CTRL | Qt::Key_F5, "F5"},
        {47, "C&lientes", Qt::Key_F2, "F2"},
        {190, "&Acerca de...  [F12]", Qt::Key_F1, "\tF1"},   // another key named: its own is shown
    };
    // Replaces the fixture's build. Holding cases by reference works because frame.Run() ends
    // within this test, while the array still exists.
    frame.build = [&cases](TestWindow& w) {
        w.Window().Menus().Menu(kDatos, "&Datos generales");
        for (const Case& c : cases) w.Window().Menus().Item(c.feq, c.caption, kDatos, QKeySequence(c.key));
    };
    // The reference lets the loop below append one key per case to the same script, after the
    // check of the drawn texts.
    Script& script = user.When("Menu Administrativo").Do([&cases](WindowManager& w) {
        for (const Case& c : cases) {
            const QString drawn = DrawnText(w.Window().Find(c.feq)->Action());
            EXPECT_EQ(drawn.count(c.keyText), 1) << drawn.toStdString();
        }
    });
    for (const Case& c : cases) script.Key(c.key);
    script.Close();
    frame.Run();
    EXPECT_EQ(chosen, (std::vector<int>{26, 38, 61, 47, 190}));
}

TEST_F(MenuSetTest, StatusBarZonesAreNumberedFromOne) {
    user.When("Menu Administrativo").Do([](WindowManager& w) {
        w.Window().SetStatus(4, "Friday, 15/Mar/2024");
        w.Window().SetStatus(5, "10:30AM");
        // One past the last zone: the text is dropped, and reading zone 6 gives an empty string.
        w.Window().SetStatus(6, "fuera de la barra");
        EXPECT_EQ(w.Window().StatusText(4), "Friday, 15/Mar/2024");
        EXPECT_EQ(w.Window().StatusText(5), "10:30AM");
        EXPECT_EQ(w.Window().StatusText(6), "");
    }).Close();
    frame.Run();
}

}  // namespace
