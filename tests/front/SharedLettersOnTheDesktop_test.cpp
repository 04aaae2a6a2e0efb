// Alt letters as a person meets them on a desktop. A letter two controls
// of one window hold moves the focus from one to the other and presses
// neither; Space then presses the button. A letter one control holds alone
// presses it. A letter that is one of the window's own keys is the window's.
// On the real display alone (OnTheDesktop.h).
#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/company/ConceptosRet_brw.h"
#include "front/config/company/UpdateParameML.h"
#include "front/config/users/Usuarios.h"
#include "front/config/users/Usuarios_Frm.h"
#include "front/menu/Main_Administrativo.h"
#include "front/startup/LaunchArguments.h"

#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

struct SharedLetter {
    const char* window;
    std::function<void()> open;
    Qt::Key letter;
    int button;   // the button that holds it, which it must not press
    int other;    // the entry or the tab that holds it too
    int close;    // the window's way out
};

const SharedLetter kShared[] = {
    {"ConceptosRet_brw", [] { Request(0); admin::ConceptosRet_brw(); }, Qt::Key_B, admin::ConceptosRet_brwFeq::Borrar,
     admin::ConceptosRet_brwFeq::Buscar, admin::ConceptosRet_brwFeq::Salir},
    {"Usuarios", [] { Request(0); admin::Usuarios(); }, Qt::Key_B, admin::UsuariosFeq::Borrar,
     admin::UsuariosFeq::Buscar, admin::UsuariosFeq::Salir},
    {"UpdateParameML", [] { Request(0); admin::UpdateParameML(LeeInstalacion()); }, Qt::Key_C,
     admin::UpdateParameMLFeq::Cancelar, admin::UpdateParameMLFeq::TabCorrelativos, admin::UpdateParameMLFeq::Cancelar},
    {"Usuarios_Frm", [] { Request(InsertRecord); admin::Usuarios_Frm(); }, Qt::Key_A, admin::Usuarios_FrmFeq::Aceptar,
     admin::Usuarios_FrmFeq::TabAccesos, admin::Usuarios_FrmFeq::Cancelar},
};

void PrintTo(const SharedLetter& c, std::ostream* out) { *out << c.window; }

// Whether the control holds the keyboard's place: an entry or a button with
// the focus, a tab shown.
bool Reached(WindowManager& w, int feq) {
    if (w.Window().HasFocus(feq)) return true;
    Control* control = w.Window().Find(feq);
    QWidget* page = control ? control->Widget() : nullptr;
    for (QWidget* sheet = page ? page->parentWidget() : nullptr; sheet; sheet = sheet->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(sheet)) return tabs->currentWidget() == page;
    }
    return false;
}

class QuillonLetters : public WorkstationTest {
protected:
    QuillonLetters() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

class SharedLettersOnTheDesktop : public QuillonLetters, public ::testing::WithParamInterface<SharedLetter> {};

TEST_P(SharedLettersOnTheDesktop, MoveTheFocusBetweenTheirControlsAndPressNeither) {
    const SharedLetter& c = GetParam();
    bool buttonReached = false;
    bool otherReached = false;
    Script& s = user.When(QString::fromLatin1(c.window)).WaitActive();
    for (int press = 0; press < 2; ++press) {
        s.Key(QKeyCombination(Qt::AltModifier, c.letter)).Do([&c, &buttonReached, &otherReached](WindowManager& w) {
            EXPECT_FALSE(w.Ending()) << "the letter pressed a button that closes the window";
            const bool button = w.Window().HasFocus(c.button);
            const bool other = Reached(w, c.other);
            EXPECT_TRUE(button || other) << "each press goes to one of the two controls";
            // A tab's page stays shown when the letter takes the focus on.
            if (button && !buttonReached) buttonReached = true;
            else if (other) otherReached = true;
        });
    }
    s.Do([&buttonReached, &otherReached](WindowManager&) {
         EXPECT_TRUE(buttonReached) << "the button took the focus";
         EXPECT_TRUE(otherReached) << "the other control was reached by the letter";
     }).Click(c.close);
    c.open();
    EXPECT_EQ(user.OpenedWindows(), QStringList{QString::fromLatin1(c.window)}) << "no other window opened";
}

INSTANTIATE_TEST_SUITE_P(Quillon, SharedLettersOnTheDesktop, ::testing::ValuesIn(kShared),
                         [](const auto& info) { return std::string(info.param.window); });

// Space then presses the button the letter reached: the users list's
// "&Borrar" opens the delete form of the highlighted user.
TEST_F(QuillonLetters, SpaceThenPressesTheButtonTheSharedLetterReached) {
    namespace U = admin::UsuariosFeq;
    const QKeyCombination altB(Qt::AltModifier, Qt::Key_B);
    user.When("Usuarios")
        .WaitActive()
        .Key(altB)
        .Do([altB](WindowManager& w) {
            if (!w.Window().HasFocus(U::Borrar))
                QTest::keyClick(w.Window().windowHandle(), altB.key(), altB.keyboardModifiers());
            EXPECT_TRUE(w.Window().HasFocus(U::Borrar));
        })
        .Key(Qt::Key_Space)
        .Click(U::Salir);
    user.When("Usuarios_Frm")
        .WaitActive()
        .Do([](WindowManager& w) { EXPECT_EQ(w.Request(), DeleteRecord) << "the delete form"; })
        .Key(Qt::Key_Escape);
    Request(0);
    admin::Usuarios();
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Usuarios", "Usuarios_Frm"}));
}

// A letter one control holds alone presses it: "&Agregar" opens the form to
// add a concept.
TEST_F(QuillonLetters, ALetterOneButtonHoldsAlonePressesIt) {
    namespace C = admin::ConceptosRet_brwFeq;
    user.When("ConceptosRet_brw")
        .WaitActive()
        .Key(QKeyCombination(Qt::AltModifier, Qt::Key_A))
        // Qt shows the button going down before it presses it.
        .Do([this](WindowManager&) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return user.OpenedWindows().contains("Conceptosret_Frm"); }));
        })
        .Click(C::Salir);
    user.When("Conceptosret_Frm")
        .WaitActive()
        .Do([](WindowManager& w) { EXPECT_EQ(w.Request(), InsertRecord) << "the form to add"; })
        .Key(Qt::Key_Escape);
    Request(0);
    admin::ConceptosRet_brw();
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"ConceptosRet_brw", "Conceptosret_Frm"}));
}

// The frame's Alt+M is its own key, which the Part gives to the currency
// selector: every press opens it, none opens the "&Movimientos" menu that
// shows the same letter.
TEST_F(QuillonLetters, TheFramesOwnKeyWinsOverItsMenusLetterAtEveryPress) {
    SetStation("Instalacion", "CodigoA", "K4T9Q2WX");
    SetStation("Instalacion", "ModoPortal", "1");
    DCT::MODOPORTAL = 1;
    const QKeyCombination altM(Qt::AltModifier, Qt::Key_M);
    user.When("Main_Administrativo").WaitActive().Key(altM).Key(altM).Press(admin::Main_AdministrativoFeq::Salir);
    for (int opening = 0; opening < 2; ++opening) user.When("CambioMoneda").WaitActive().Key(Qt::Key_Escape);
    const QString linea = LeeInstalacion().codigoA + " ADMIN Clave123,0,1";
    admin::Main_Administrativo(admin::SplitLaunchArguments(linea.split(QLatin1Char(' '))), LeeInstalacion(),
                               LeeConexion());
    DCT::MODOPORTAL = 0;
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Main_Administrativo", "CambioMoneda", "CambioMoneda"}));
}

}  // namespace
