/*
 * Drives the browser of geographical entities and its entry form against three linked tables, and
 * checks the lists, the stored rows and the messages. A child row names its parent by text alone:
 * level 2 holds a level 1 name, level 3 a level 2 name. A test queues scripts by window name and
 * then calls the window's function, which plays them. When a button in the browser opens a form,
 * the form's script runs before the browser's next step. Requests and record buffers are globals,
 * so they must be set before the call.
 */
#include "front/config/catalogues/Regiones_Geograficas_Brw.h"

#include "common/data/FileManager.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/globals.h"
#include "common/globals_station.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/MantenimientoRegion.h"
#include "front/config/catalogues/ReglasRegiones.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace admin::Regiones_Geograficas_BrwFeq;
namespace Forma = admin::MantenimientoRegionFeq;

// Inserts from a local row, so the global buffer ENG1 keeps whatever the test put there. The
// helpers for levels 2 and 3 do the same.
void AddLevel1(const QString& name) {
    ENTIDADGEO1 row;
    row.NOMBREEGEO1 = name;
    EXPECT_EQ(Access<ENTIDADGEO1>(row).Insert(), Level::Benign);
}
void AddLevel2(const QString& parent, const QString& name) {
    ENTIDADGEO2 row;
    row.NOMBREEGEO1 = parent;
    row.NOMBREEGEO2 = name;
    EXPECT_EQ(Access<ENTIDADGEO2>(row).Insert(), Level::Benign);
}
// The row stores the level 2 name but not the state above it, so two cities with the same name own
// the same children.
void AddLevel3(const QString& parent, const QString& name) {
    ENTIDADGEO3 row;
    row.NOMBREEGEO2 = parent;
    row.NOMBREEGEO3 = name;
    EXPECT_EQ(Access<ENTIDADGEO3>(row).Insert(), Level::Benign);
}

QAbstractItemView* ListOf(WindowManager& window, int feq) {
    return qobject_cast<QAbstractItemView*>(window.Window().Find(feq)->Widget());
}
QStringList Names(WindowManager& window, int feq) {
    QStringList names;
    auto* model = ListOf(window, feq)->model();
    for (int row = 0; row < model->rowCount(); ++row) names << model->data(model->index(row, 0)).toString().trimmed();
    return names;
}
// Gives an empty string when the list has no current row, for instance because it is empty.
QString Highlighted(WindowManager& window, int feq) {
    const QModelIndex current = ListOf(window, feq)->currentIndex();
    return current.isValid() ? ListOf(window, feq)->model()->data(current).toString().trimmed() : QString();
}
// Sends one key press straight to the list, carrying the character as the event's text because the
// key code is unknown. sendEvent returns after the event has been handled, so the caller can check
// the highlight at once, and it leaves the event object on the stack to its owner.
void TypeOnList(WindowManager& window, int feq, const QString& character) {
    QWidget* list = ListOf(window, feq);
    list->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(list, &press);
}
// The rows a table holds: "parent/name" (the name alone on level 1).
QStringList Level2Rows() {
    QStringList rows;
    ENTIDADGEO2 row;
    auto file = Access<ENTIDADGEO2>(row);
    // Set places the file at the start of the key, and each Next then overwrites row with the
    // following record. The first result other than Benign ends the loop, so the rows come out in
    // key order.
    file.Set(ENTIDADGEO2::KEYENG201, From::Start);
    while (file.Next() == Level::Benign) rows << row.NOMBREEGEO1.Str() + "/" + row.NOMBREEGEO2.Str();
    return rows;
}
QStringList Level3Rows() {
    QStringList rows;
    ENTIDADGEO3 row;
    auto file = Access<ENTIDADGEO3>(row);
    file.Set(ENTIDADGEO3::KEYENG301, From::Start);
    while (file.Next() == Level::Benign) rows << row.NOMBREEGEO2.Str() + "/" + row.NOMBREEGEO3.Str();
    return rows;
}

// Starts each test with cleared global buffers, names for the three levels and a small tree of
// states, cities and parishes. The row numbers used in the tests count in the sorted lists, so a
// name added here can shift them.
class RegionesTest : public WorkstationTest {
protected:
    RegionesTest() {
        ENG1 = ENTIDADGEO1();
        ENG2 = ENTIDADGEO2();
        ENG3 = ENTIDADGEO3();
        // These texts serve as headings over the three lists and as the prompt of the form, which
        // is how a test tells the level it is on.
        DCT::NOMDETDIR1 = "Estado";
        DCT::NOMDETDIR2 = "Ciudad";
        DCT::NOMDETDIR3 = "Parroquia";
        AddLevel1("Carabobo");
        AddLevel1("Miranda");
        AddLevel1("Zulia");
        AddLevel2("Carabobo", "Valencia");
        // Goes in after Valencia although it sorts before it, so a list that shows it first proves
        // that the order comes from the key and not from insertion.
        AddLevel2("Carabobo", "Puerto Cabello");
        AddLevel2("Miranda", "Los Teques");
        AddLevel2("Miranda", "Guarenas");
        AddLevel2("Zulia", "Maracaibo");
        AddLevel2("Zulia", "Valencia");   // a namesake under another state
        AddLevel3("Valencia", "San José");
        AddLevel3("Valencia", "Catedral");
        AddLevel3("Los Teques", "Guaicaipuro");
    }
};

// Walks the highlight through the tree. After each move of a parent the lists to its right must be
// filled anew, down to level 3.
TEST_F(RegionesTest, EachListFollowsTheHighlightOfTheListToItsLeft) {
    user.When("Regiones_Geograficas_Brw")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Entidades geográficas");
            EXPECT_EQ(window.Window().TextOf(Nivel1).trimmed(), "Estado");
            EXPECT_EQ(window.Window().TextOf(Nivel2).trimmed(), "Ciudad");
            EXPECT_EQ(window.Window().TextOf(Nivel3).trimmed(), "Parroquia");
            EXPECT_EQ(Names(window, Lista1), (QStringList{"Carabobo", "Miranda", "Zulia"}));
            EXPECT_EQ(Names(window, Lista2), (QStringList{"Puerto Cabello", "Valencia"}));
            // The browser opens on the first row of each list: Carabobo, then Puerto Cabello,
            // which has no parishes.
            EXPECT_EQ(Names(window, Lista3), QStringList{});
        })
        .PickRow(Lista2, 1)
        .Do([](WindowManager& window) { EXPECT_EQ(Names(window, Lista3), (QStringList{"Catedral", "San José"})); })
        .Screenshot("Regiones_Geograficas_Brw")
        .PickRow(Lista1, 1)
        .Do([](WindowManager& window) {
            EXPECT_EQ(Names(window, Lista2), (QStringList{"Guarenas", "Los Teques"}));
            // Row 1 was picked in the second list before, yet a new parent puts its highlight back
            // on the first row. That is Guarenas, without children; had row 1 been kept, Los
            // Teques would show Guaicaipuro here.
            EXPECT_EQ(Names(window, Lista3), QStringList{});
        })
        .PickRow(Lista2, 1)
        .Do([](WindowManager& window) { EXPECT_EQ(Names(window, Lista3), QStringList{"Guaicaipuro"}); })
        .PickRow(Lista1, 2)
        .PickRow(Lista2, 1)
        // The namesake under Zulia shares the children of Carabobo's Valencia.
        .Do([](WindowManager& window) {
            EXPECT_EQ(Highlighted(window, Lista2), "Valencia");
            EXPECT_EQ(Names(window, Lista3), (QStringList{"Catedral", "San José"}));
        })
        .Press(Cerrar);
    admin::Regiones_Geograficas_Brw();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

// Typing a letter on a list jumps to the next name that begins with it. In the second list the
// search has to stay among Miranda's cities, even though Valencia exists under two other states.
TEST_F(RegionesTest, AStepLocatorMovesOnlyWithinTheChildrenShown) {
    user.When("Regiones_Geograficas_Brw")
        .Do([](WindowManager& window) {
            TypeOnList(window, Lista1, "m");
            EXPECT_EQ(Highlighted(window, Lista1), "Miranda");
        })
        .Do([](WindowManager& window) {
            TypeOnList(window, Lista2, "l");
            EXPECT_EQ(Highlighted(window, Lista2), "Los Teques");
            TypeOnList(window, Lista2, "v");   // Valencia is not Miranda's: nothing after "Los Teques"
            EXPECT_EQ(Names(window, Lista2), (QStringList{"Guarenas", "Los Teques"}));
        })
        .Press(Cerrar);
    admin::Regiones_Geograficas_Brw();
}

// Adds a city under Miranda and then a parish under that new city. The forms ask for a name only,
// so the parent has to come from the rows highlighted in the browser.
TEST_F(RegionesTest, NewEntitiesBelongToTheHighlightedParent) {
    user.When("Regiones_Geograficas_Brw")
        .PickRow(Lista1, 1)
        .Press(Agregar2)
        .Do([](WindowManager& window) {
            EXPECT_EQ(Names(window, Lista2), (QStringList{"Guarenas", "Los Teques", "Ocumare"}));
            // The highlight must move to the row just added, because the Agregar3 that follows
            // takes it as the parent of the new parish.
            EXPECT_EQ(Highlighted(window, Lista2), "Ocumare");
        })
        .Press(Agregar3)
        .Do([](WindowManager& window) { EXPECT_EQ(Names(window, Lista3), QStringList{"Ocumare del Tuy"}); })
        .PickRow(Lista1, 0)
        .Do([](WindowManager& window) {
            EXPECT_EQ(Names(window, Lista2), (QStringList{"Puerto Cabello", "Valencia"}));
        })
        .Press(Cerrar);
    // Queued after the browser's script but played in the middle of it, when Agregar2 opens the
    // form.
    user.When("Update_Regiones2")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Mantenimiento región");
            EXPECT_EQ(window.Window().TextOf(Forma::NombrePrompt), "Ciudad");
        })
        .Type(Forma::Nombre, "Ocumare")
        .Screenshot("Update_Regiones2")
        .Press(Forma::Aceptar);
    user.When("Update_Regiones3")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::NombrePrompt), "Parroquia"); })
        .Type(Forma::Nombre, "Ocumare del Tuy")
        .Press(Forma::Aceptar);
    admin::Regiones_Geograficas_Brw();
    EXPECT_TRUE(Level2Rows().contains("Miranda/Ocumare"));
    EXPECT_TRUE(Level3Rows().contains("Ocumare/Ocumare del Tuy"));
}

// Agregar2 is pressed twice, and the two scripts for the same form are used in the order queued.
// The first adds a Valencia under Miranda, which is accepted although Carabobo and Zulia have one.
// The second tries "guarenas", which clashes with Miranda's Guarenas because case is ignored, so
// the form stays open and has to be cancelled.
TEST_F(RegionesTest, ANameIsUniqueUnderItsParentOnly) {
    user.When("Regiones_Geograficas_Brw").PickRow(Lista1, 1).Press(Agregar2).Press(Agregar2).Press(Cerrar);
    user.When("Update_Regiones2").Type(Forma::Nombre, "Valencia").Press(Forma::Aceptar);
    user.When("Update_Regiones2")
        .Type(Forma::Nombre, "guarenas")
        .Press(Forma::Aceptar)
        .Do([this](WindowManager&) {
            ASSERT_FALSE(messages.Messages().empty());
            EXPECT_EQ(messages.Messages().back().caption, "Mensaje de Error");
        })
        .Press(Forma::Cancelar);
    admin::Regiones_Geograficas_Brw();
    // Two from the fixture, under Carabobo and Zulia, plus the one just added under Miranda.
    EXPECT_EQ(Level2Rows().filter("Valencia").size(), 3);
    EXPECT_EQ(Level2Rows().filter("Guarenas", Qt::CaseInsensitive).size(), 1);
}

// One attempt to change or delete an entity through its form, with the outcome expected.
struct ParentCase {
    const char* name;
    int list;
    int row;            // in its list, with the first entities highlighted
    int button;
    const char* form;
    const char* typed;  // the new name of a change; nullptr for a delete
    bool refused;
};

// The cases run in this order on the same tables, so later ones build on earlier ones. "Pto.
// Cabello" still sorts before Valencia after its renaming, so row 0 in the last case deletes that
// same city.
const ParentCase kParents[] = {
    {"Level1WithChildrenIsNotDeleted", Lista1, 0, Borrar1, "Update_Regiones1", nullptr, true},
    {"Level1WithChildrenIsNotRenamed", Lista1, 0, Modificar1, "Update_Regiones1", "Carabobo Norte", true},
    {"Level1WithChildrenTakesACaseChange", Lista1, 0, Modificar1, "Update_Regiones1", "CARABOBO", false},
    {"Level2WithChildrenIsNotDeleted", Lista2, 1, Borrar2, "Update_Regiones2", nullptr, true},
    {"Level2WithChildrenIsNotRenamed", Lista2, 1, Modificar2, "Update_Regiones2", "Valencia Sur", true},
    {"Level2WithoutChildrenIsRenamed", Lista2, 0, Modificar2, "Update_Regiones2", "Pto. Cabello", false},
    {"Level2WithoutChildrenIsDeleted", Lista2, 0, Borrar2, "Update_Regiones2", nullptr, false},
};

TEST_F(RegionesTest, AParentWithChildrenKeepsItsNameAndStays) {
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    for (const ParentCase& c : kParents) {
        SCOPED_TRACE(c.name);
        // Emptied for every case, since a refusal is checked by finding exactly one message.
        messages.Clear();
        const QStringList level2Before = Level2Rows();
        const QStringList level3Before = Level3Rows();
        user.When("Regiones_Geograficas_Brw").PickRow(c.list, c.row).Press(c.button).Press(Cerrar);
        // Kept by reference because the script is built in parts: the name is typed only for a
        // change, and the cancel is added only for a refusal.
        Script& form = user.When(c.form);
        if (c.typed) form.Type(Forma::Nombre, c.typed);
        form.Press(Forma::Aceptar);
        if (c.refused) {
            // A refused form stays open after Aceptar, so it needs Cancelar to close; an accepted
            // one has already closed.
            form.Do([this](WindowManager&) {
                    ASSERT_EQ(messages.Messages().size(), 1u);
                    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
                    EXPECT_TRUE(messages.Messages().front().text.contains("nivel siguiente"));
                })
                .Press(Forma::Cancelar);
        }
        admin::Regiones_Geograficas_Brw();
        // Holds for the accepted cases too: they touch a city without parishes or change only the
        // case of a state's name.
        EXPECT_EQ(Level3Rows(), level3Before);
        if (c.refused) {
            EXPECT_EQ(Level2Rows(), level2Before);
        }
    }
    EXPECT_EQ(Level2Rows().filter("Cabello").size(), 0);
    // The key ignores case, so the lower case name finds the row, and the fetch replaces it in the
    // buffer with the stored spelling, CARABOBO.
    ENG1.NOMBREEGEO1 = "carabobo";
    ASSERT_EQ(Access<ENTIDADGEO1>().Fetch(ENTIDADGEO1::KEYENG101), Level::Benign);
    EXPECT_EQ(ENG1.NOMBREEGEO1.Str(), "CARABOBO");
    // The change of case is not carried down: the city still holds its parent as Carabobo, and the
    // link survives because names match without regard to case.
    EXPECT_TRUE(Level2Rows().contains("Carabobo/Valencia"));
}

// All nine update buttons are pressed under a view request, and the browser must remain the only
// window opened.
TEST_F(RegionesTest, AWindowOpenedToViewOpensNoForm) {
    GLOBALREQUEST = ViewRecord;
    user.When("Regiones_Geograficas_Brw")
        .Press(Agregar1).Press(Modificar1).Press(Borrar1)
        .Press(Agregar2).Press(Modificar2).Press(Borrar2)
        .Press(Agregar3).Press(Modificar3).Press(Borrar3)
        .Press(Cerrar);
    admin::Regiones_Geograficas_Brw();
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Regiones_Geograficas_Brw"});
}

TEST_F(RegionesTest, TheFormShowsTheLevelNameEvenWhenEmptyAndOnlyClosesWhenViewing) {
    DCT::NOMDETDIR1 = "";
    ENG1.NOMBREEGEO1 = "Zulia";
    // Loads the record into ENG1 beforehand, since the form is given nothing but the level number.
    ASSERT_EQ(Access<ENTIDADGEO1>().Fetch(ENTIDADGEO1::KEYENG101), Level::Benign);
    GLOBALREQUEST = ViewRecord;
    user.When("Update_Regiones1")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Mantenimiento región");
            EXPECT_EQ(window.Window().TextOf(Forma::NombrePrompt), "");
            // With Aceptar hidden the form can be left through Cancelar, and the response is then
            // a cancelled request.
            EXPECT_TRUE(window.Window().Hidden(Forma::Aceptar));
        })
        .Press(Forma::Cancelar);
    admin::MantenimientoRegion(1);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

// Runs the insert form directly on each level with a name of blanks, which must count as no name.
// The form warns, stays open and puts the focus back on the field, and the record count must be
// the same before and after.
TEST_F(RegionesTest, AnEntityWithoutANameIsNotWritten) {
    for (int nivel : {1, 2, 3}) {
        SCOPED_TRACE(nivel);
        messages.Clear();
        // The level is a run-time number but the table is a template argument, so each level needs
        // its own branch.
        const long long antes = nivel == 1 ? Access<ENTIDADGEO1>().Records()
                                : nivel == 2 ? Access<ENTIDADGEO2>().Records()
                                             : Access<ENTIDADGEO3>().Records();
        GLOBALREQUEST = InsertRecord;
        user.When(QStringLiteral("Update_Regiones%1").arg(nivel))
            .Type(Forma::Nombre, "   ")
            .Press(Forma::Aceptar)
            .Do([this](WindowManager& window) {
                EXPECT_FALSE(window.Ending());
                ASSERT_EQ(messages.Messages().size(), 1u);
                EXPECT_EQ(messages.Messages()[0].text, "No ha indicado el nombre.");
                EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
                EXPECT_TRUE(window.Window().HasFocus(Forma::Nombre));
            })
            .Press(Forma::Cancelar);
        admin::MantenimientoRegion(nivel);
        EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
        const long long despues = nivel == 1 ? Access<ENTIDADGEO1>().Records()
                                  : nivel == 2 ? Access<ENTIDADGEO2>().Records()
                                               : Access<ENTIDADGEO3>().Records();
        EXPECT_EQ(despues, antes);
    }
}

TEST(ReglasRegiones, TheMessagesNameTheEntity) {
    // The name is passed with a leading blank, and the quotes must still close tightly around it.
    EXPECT_TRUE(admin::TextoNoBorrarConHijas(" SELECCIONE").contains("\"SELECCIONE\""));
    EXPECT_TRUE(admin::TextoNoRenombrarConHijas("Valencia").contains("\"Valencia\""));
}

}  // namespace
