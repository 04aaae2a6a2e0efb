/*
 * Opens the electronic invoicing window with a scripted user and checks what it shows, what it
 * writes to the settings file and what stays in the globals. Most tests first fill Meridan.ini,
 * then queue the user's steps and the answers to messages, and only then call the procedure, which
 * returns when the window has closed. Two switches, Activa and ModoPrueba, decide which controls
 * are visible and whether the live or the demo section is loaded and saved. Position and focus are
 * checked twice, by calculation on a fixed screen size and again on a desktop with a window
 * manager.
 */
#include "front/config/station/FacturaElectronicaConfig.h"

#include "common/globals.h"
#include "common/globals_factelec.h"
#include "common/globals_station.h"
#include "common/settings/IniFile.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/ConfiguracionFacElec.h"

#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

using namespace admin::FacturaElectronicaConfigFeq;

// Activa and ModoPrueba are kept in the live section even in test mode; the demo section holds
// just the eighteen keys.
const QString kLive = QStringLiteral("Factura Electronica");
const QString kDemo = QStringLiteral("Factura Electronica demo");

// The eighteen keys in the order they are written, as the settings file
// names them.
const char* const kKeys[] = {"tokenEmpresa", "tokenPassword", "Url", "Usuario", "Clave", "email",
                             "Prefijo", "Desde", "Hasta", "UltCorrelativo", "Prefijo_NC", "Desde_NC",
                             "Hasta_NC", "UltCorrelativo_NC", "Prefijo_ND", "Desde_ND", "Hasta_ND",
                             "UltCorrelativo_ND"};

class FacturaElectronicaConfigTest : public WorkstationTest {
protected:
    QString Read(const QString& section, const QString& key) const {
        // The fallback text tells a key that is absent from one that is there but empty, which the
        // tests on unwritten keys depend on.
        return IniFile(PathOf("Meridan.ini")).Read(section, key, QStringLiteral("<none>"));
    }
    // A section of the file holding the eighteen keys, each value telling its
    // section and key apart.
    void FillSection(const QString& section, const QString& tag) {
        for (const char* key : kKeys) {
            const QString k = QString::fromLatin1(key);
            // These keys belong to numeric fields, so they get digits: the length of the key times
            // 100 plus the length of the tag. With the tag live, Desde becomes 504 and
            // UltCorrelativo 1404.
            const bool number = k.startsWith("Desde") || k.startsWith("Hasta") || k.startsWith("UltCorrelativo");
            // The key is stored as Email and read later as email, so the tests count on key names
            // being found whatever their case.
            SetStation(section, k == "email" ? "Email" : k, number ? QString::number(k.size() * 100 + tag.size()) : tag + "-" + k);
        }
    }
};

struct VisibilityCase {
    const char* activa;   // what the file holds; nullptr: no key
    const char* prueba;
    bool modoPrueba, ajustes, correo;
};

// Activa rules over ModoPrueba: with 0 and 1 in the file nothing but the activation box shows. The
// e-mail needs both switches on, and a missing key counts as off.
const VisibilityCase kVisibility[] = {
    {nullptr, nullptr, false, false, false},
    {"0", "1", false, false, false},
    {"1", nullptr, true, true, false},
    {"1", "0", true, true, false},
    {"1", "1", true, true, true},
};

TEST_F(FacturaElectronicaConfigTest, WhatShowsFollowsTheTwoSwitches) {
    for (const VisibilityCase& c : kVisibility) {
        SCOPED_TRACE(std::string(c.activa ? c.activa : "-") + "/" + (c.prueba ? c.prueba : "-"));
        // The file is removed for each case, or a key set by the case before would still be there
        // when this one wants it missing.
        QFile::remove(PathOf("Meridan.ini"));
        if (c.activa) SetStation(kLive, "Activa", c.activa);
        if (c.prueba) SetStation(kLive, "ModoPrueba", c.prueba);
        user.When("FacturaElectronicaConfig")
            .Do([c](WindowManager& window) {
                ::Window& w = window.Window();
                EXPECT_EQ(w.Title(), "Configuración de Facturación electrónica");
                EXPECT_FALSE(w.Hidden(Activa));
                EXPECT_EQ(w.Hidden(ModoPrueba), !c.modoPrueba);
                EXPECT_EQ(w.Hidden(Ajustes), !c.ajustes);
                EXPECT_EQ(w.Hidden(Correo), !c.correo);
                EXPECT_EQ(w.Hidden(CorreoPrompt), !c.correo);
            })
            .Press(Cancelar);
        admin::FacturaElectronicaConfig();
        EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
        // The same table is put to the function that works out the visibility, without a window;
        // only the text 1 counts as on.
        const admin::VisibilidadFacElec v =
            admin::VisibilidadPara(c.activa && QString(c.activa) == "1", c.prueba && QString(c.prueba) == "1");
        EXPECT_EQ(v.modoPrueba, c.modoPrueba);
        EXPECT_EQ(v.ajustes, c.ajustes);
        EXPECT_EQ(v.correo, c.correo);
    }
}

// A person opens the window and presses Space: the first field, the
// activation check box, has the focus and Space ticks or clears it. The
// window stands centred on the 1366x768 screen at the size it opens with
// (the title bar, which the desktop adds, on top of it).
TEST_F(FacturaElectronicaConfigTest, ItOpensCentredWithTheFocusOnTheActivationThatSpaceTicks) {
    struct Case {
        const char* activa;
        const char* prueba;
        Byte despues;   // GLO::IMPELECTRONICA after Space
        const char* picture;   // of the window as it opens; nullptr: none
    };
    // Space turns the stored state round: without a file the box starts clear and ends at 1, and
    // with Activa at 1 it ends at 0, in live and in test mode alike.
    const Case cases[] = {{nullptr, nullptr, 1, "FacturaElectronicaConfig_inactiva"},
                          {"1", "0", 0, "FacturaElectronicaConfig_activa"},
                          {"1", "1", 0, nullptr}};
    // A plain widget, needed only to ask the style for the title bar height, as the window under
    // test does not exist yet.
    QWidget probe;
    const int title = probe.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &probe);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.activa ? c.activa : "-") + "/" + (c.prueba ? c.prueba : "-"));
        QFile::remove(PathOf("Meridan.ini"));
        if (c.activa) SetStation(kLive, "Activa", c.activa);
        if (c.prueba) SetStation(kLive, "ModoPrueba", c.prueba);
        messages.Clear();
        // The script is kept by reference so that the picture can be queued first, before Space
        // changes what the window shows.
        Script& script = user.When("FacturaElectronicaConfig");
        if (c.picture) script.Screenshot(QString::fromLatin1(c.picture));
        script
            .Do([title](WindowManager& window) {
                const QPoint at = window.Window().pos();
                const QSize size = window.Window().size();
                // One pixel of difference is allowed for an odd remainder: a window 601 wide
                // leaves 765, which splits into 382 on the left and 383 on the right.
                EXPECT_LE(std::abs(at.x() - (1366 - (at.x() + size.width()))), 1) << "as much room left as right";
                // The title bar counts as part of the height. With a bar of 24 and a window of
                // 400, the top at 172 leaves 768 - 596 = 172 below.
                EXPECT_LE(std::abs(at.y() - (768 - (at.y() + title + size.height()))), 1)
                    << "as much room above as below";
            })
            .Key(Qt::Key_Space)
            .Do([this, c](WindowManager& window) {
                EXPECT_TRUE(window.Window().HasFocus(Activa));
                EXPECT_EQ(GLO::IMPELECTRONICA, c.despues);
                EXPECT_TRUE(messages.Messages().empty()) << "nothing was asked";
            })
            .Press(Cancelar);
        admin::FacturaElectronicaConfig();
    }
}

// The same on a desktop with a window manager: the window comes up active,
// its frame centred on the screen, and the first key a person presses goes
// to the activation check box.
class FacturaElectronicaConfigOnTheDesktop : public FacturaElectronicaConfigTest {
protected:
    // Done in SetUp because a skip raised there keeps the test body from running at all.
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_F(FacturaElectronicaConfigOnTheDesktop, OpensCentredAndSpaceTicksTheActivation) {
    user.When("FacturaElectronicaConfig")
        .WaitActive()
        .Do([](WindowManager& window) {
            // The frame includes the borders and title bar the window manager adds, so the script
            // waits for the window to be active before it measures. The available area leaves out
            // panels and docks.
            const QRect frame = window.Window().frameGeometry();
            const QRect area = window.Window().screen()->availableGeometry();
            // The allowance of 2 is the sum of both directions, one pixel of rounding across and
            // one down.
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2) << "centred on the screen";
        })
        .Key(Qt::Key_Space)
        .Do([this](WindowManager& window) {
            EXPECT_TRUE(window.Window().HasFocus(Activa));
            EXPECT_EQ(GLO::IMPELECTRONICA, 1);
            EXPECT_FALSE(window.Window().Hidden(Ajustes));
            EXPECT_TRUE(messages.Messages().empty()) << "nothing was asked";
        })
        .Press(Cancelar);
    admin::FacturaElectronicaConfig();
}

TEST_F(FacturaElectronicaConfigTest, WithoutTheSectionOnlyActivaIsWritten) {
    // The answer is set before the window opens, since the question comes up while the procedure
    // is still running.
    messages.AnswerCaption("Pregunta...", Button::Yes);
    user.When("FacturaElectronicaConfig").Press(Aceptar);
    admin::FacturaElectronicaConfig();
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& question = messages.Messages().front();
    EXPECT_EQ(question.text, "¿Desea salvar los valores modificados?");
    EXPECT_EQ(question.icon, Icon::Exclamation);
    EXPECT_EQ(question.buttons, Button::Yes | Button::No);
    // With No as the default button, pressing Enter on the question does not save.
    EXPECT_EQ(question.defaultButton, Button::No);
    EXPECT_EQ(Read(kLive, "Activa"), "0");
    EXPECT_EQ(Read(kLive, "ModoPrueba"), "<none>");
    // Accepting with invoicing inactive must not create the other keys, not even as empty ones.
    for (const char* key : kKeys) EXPECT_EQ(Read(kLive, key), "<none>") << key;
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

TEST_F(FacturaElectronicaConfigTest, LiveModeKeepsTheHiddenEmailAndWritesItBack) {
    SetStation(kLive, "Activa", "1");
    FillSection(kLive, "live");
    FillSection(kDemo, "demo");
    messages.AnswerCaption("Pregunta...", Button::Yes);
    // The first argument of Documento picks the group of numbering fields: 0 stands for the keys
    // without a suffix, 1 for those ending in _NC and 2 for those ending in _ND.
    user.When("FacturaElectronicaConfig")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Token).trimmed(), "live-tokenEmpresa");
            EXPECT_TRUE(window.Window().Hidden(Correo));
        })
        .Type(Documento(0, Prefijo), "FE")
        .Type(Documento(0, Ultima), "1234")
        .Press(Aceptar);
    admin::FacturaElectronicaConfig();
    // The e-mail field is hidden in live mode but is loaded and written with the rest, so saving
    // must not blank it.
    EXPECT_EQ(Read(kLive, "email"), "live-email");
    EXPECT_EQ(Read(kLive, "Prefijo"), "FE");
    EXPECT_EQ(Read(kLive, "UltCorrelativo"), "1234");
    // The file had no ModoPrueba key at the start; saving with invoicing active writes it out as
    // 0.
    EXPECT_EQ(Read(kLive, "ModoPrueba"), "0");
    EXPECT_EQ(Read(kDemo, "Prefijo"), "demo-Prefijo");
}

TEST_F(FacturaElectronicaConfigTest, TestModeShowsAndSavesTheDemoSectionOnly) {
    SetStation(kLive, "Activa", "1");
    SetStation(kLive, "ModoPrueba", "0");
    FillSection(kLive, "live");
    FillSection(kDemo, "demo");
    messages.AnswerCaption("Pregunta...", Button::Yes);
    // Pressing ModoPrueba loads the fields again from the demo section. What was typed into
    // Usuario before that is dropped and must turn up in neither section.
    user.When("FacturaElectronicaConfig")
        .Type(Usuario, "typed and lost")
        .Press(ModoPrueba)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Usuario).trimmed(), "demo-Usuario");
            EXPECT_EQ(window.Window().TextOf(Correo).trimmed(), "demo-email");
            EXPECT_FALSE(window.Window().Hidden(Correo));
        })
        .Type(Correo, "pruebas@empresa.com.ve")
        .Type(Documento(2, Hasta), "987654321")
        .Screenshot("FacturaElectronicaConfig")
        .Press(Aceptar);
    admin::FacturaElectronicaConfig();
    EXPECT_EQ(Read(kLive, "ModoPrueba"), "1");
    EXPECT_EQ(Read(kDemo, "email"), "pruebas@empresa.com.ve");
    EXPECT_EQ(Read(kDemo, "Hasta_ND"), "987654321");   // nine digits
    EXPECT_EQ(Read(kDemo, "Usuario"), "demo-Usuario");
    for (const char* key : kKeys) {
        const QString k = QString::fromLatin1(key);
        // The number keys were filled with digits and not with tag and key, so the comparison
        // below does not apply to them.
        if (k.startsWith("Desde") || k.startsWith("Hasta") || k.startsWith("UltCorrelativo")) continue;
        EXPECT_EQ(Read(kLive, key), "live-" + k) << key;
    }
}

TEST_F(FacturaElectronicaConfigTest, SwitchingOffWritesActivaAndLeavesTheRest) {
    SetStation(kLive, "Activa", "1");
    SetStation(kLive, "ModoPrueba", "1");
    FillSection(kDemo, "demo");
    messages.AnswerCaption("Pregunta...", Button::Yes);
    // The address is typed while the settings are still showing, then Activa is cleared. Saving in
    // that state writes Activa alone, so neither the new address nor a change of ModoPrueba may
    // reach the file.
    user.When("FacturaElectronicaConfig")
        .Type(Url, "https://otra")
        .Press(Activa)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(window.Window().Hidden(Ajustes));
            EXPECT_TRUE(window.Window().Hidden(ModoPrueba));
        })
        .Press(Aceptar);
    admin::FacturaElectronicaConfig();
    EXPECT_EQ(Read(kLive, "Activa"), "0");
    EXPECT_EQ(Read(kLive, "ModoPrueba"), "1");
    EXPECT_EQ(Read(kDemo, "Url"), "demo-Url");
}

TEST_F(FacturaElectronicaConfigTest, NoOrCancelWriteNothingButKeepWhatWasTyped) {
    SetStation(kLive, "Activa", "1");
    FillSection(kLive, "live");
    // The file is kept as raw bytes, so that even a change in the order of keys or in the line
    // breaks would show at the end.
    const QByteArray before = [&] {
        QFile f(PathOf("Meridan.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    messages.AnswerCaption("Pregunta...", Button::No);
    // Two scripts for the same window serve its two openings in turn. The first has no step after
    // Aceptar, so answering No has to close the window too.
    user.When("FacturaElectronicaConfig").Type(Usuario, "NUEVO").Press(Aceptar);
    user.When("FacturaElectronicaConfig").Type(Documento(1, Desde), "77").Press(Cancelar);
    admin::FacturaElectronicaConfig();
    // The field writes straight into the global, which keeps the new text although the file was
    // not touched.
    EXPECT_EQ(DCT::USUARIOFACTELECT.Str(), "NUEVO");
    admin::FacturaElectronicaConfig();
    // Checked after the second call, as Cancelar also leaves the typed number in its variable.
    EXPECT_EQ(DCT::DESDEFACTELECT_NC, 77);
    QFile f(PathOf("Meridan.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(FacturaElectronicaConfigTest, PasswordsAreMasked) {
    SetStation(kLive, "Activa", "1");
    FillSection(kLive, "live");
    user.When("FacturaElectronicaConfig")
        .Do([](WindowManager& window) {
            for (const int feq : {TokenPassword, Clave}) {
                auto* entry = qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget());
                // A failed assertion leaves only this lambda; the script goes on to Cancelar, so
                // the window still closes.
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->echoMode(), QLineEdit::Password) << feq;
            }
            // The token itself stays readable; only its password and Clave are masked.
            auto* token = qobject_cast<QLineEdit*>(window.Window().Find(Token)->Widget());
            EXPECT_EQ(token->echoMode(), QLineEdit::Normal);
        })
        .Press(Cancelar);
    admin::FacturaElectronicaConfig();
}

TEST_F(FacturaElectronicaConfigTest, AFailedWriteIsToldAndTheWindowStaysOpen) {
    SetStation(kLive, "Activa", "1");
    messages.AnswerCaption("Pregunta...", Button::Yes);
    // A folder in the place of the settings file: the file cannot be written.
    user.When("FacturaElectronicaConfig")
        .Type(Usuario, "VENTAS")
        .Do([this](WindowManager&) {
            // The file has to go first, since a folder cannot be made under a name in use. It
            // happens as a step of the script because the window must already have read its
            // settings by then.
            QFile::remove(PathOf("Meridan.ini"));
            QDir(Folder()).mkdir("Meridan.ini");
        })
        .Press(Aceptar)
        .Do([this](WindowManager& window) {
            // The first message is the question whether to save and the second the error. The
            // typed text must still be in the field, so that the person can try again or leave.
            ASSERT_EQ(messages.Messages().size(), 2u);
            EXPECT_EQ(messages.Messages().back().caption, "Mensaje de Error");
            EXPECT_TRUE(messages.Messages().back().text.startsWith("No se pudo grabar"));
            EXPECT_EQ(window.Window().TextOf(Usuario).trimmed(), "VENTAS");
        })
        .Press(Cancelar);
    admin::FacturaElectronicaConfig();
    // Cancelling after the failed write counts as cancelled, although Yes had been answered
    // before.
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(FacturaElectronicaConfigTest, EnterMovesOnOnceOpenedActiveForTheRestOfTheRun) {
    // The two openings belong in one test: opening with Activa at 1 turns on a switch that the
    // second opening relies on.
    SetStation(kLive, "Activa", "1");
    user.When("FacturaElectronicaConfig")
        .Focus(Token)
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(TokenPassword)); })
        .Press(Cancelar);
    admin::FacturaElectronicaConfig();
    // The switch stays on: Enter still moves on with invoicing now inactive.
    SetStation(kLive, "Activa", "0");
    // Activa is the starting point because the settings fields are hidden with invoicing inactive.
    // The check asks only that the focus has left it, not where it went.
    user.When("FacturaElectronicaConfig")
        .Focus(Activa)
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_FALSE(window.Window().HasFocus(Activa)); })
        .Press(Cancelar);
    admin::FacturaElectronicaConfig();
}

}  // namespace
