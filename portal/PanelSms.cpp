/*
 * Builds the SMS form, loads the logged-in user's SMS account into it and answers its clear and
 * send buttons. The controls are tied to cuenta_, prefijo_, numero_ and texto_, so methods change
 * those variables and then call Display to show them. Build must run before the other methods,
 * which work on its controls. Sending checks the text and asks for confirmation, then ends in a
 * notice that messages are not available; nothing is transmitted.
 */
#include "portal/PanelSms.h"

#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "portal/Main_Administrativo.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace portal {
namespace {

namespace F = Main_AdministrativoFeq;

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Its order is the order of the drop list, and it must keep "414", which Show selects.
const QStringList& PrefijosMoviles() {
    static const QStringList prefijos = {
        "414", "424", "212", "234", "235", "237", "238", "239", "240", "241", "242", "243", "244", "245", "246",
        "247", "248", "249", "251", "252", "253", "255", "256", "257", "258", "259", "261", "262", "263", "264",
        "265", "266", "267", "268", "269", "271", "272", "273", "274", "275", "276", "277", "278", "279", "281",
        "282", "283", "284", "285", "286", "287", "288", "289", "291", "292", "293", "294",
    };
    return prefijos;
}

QGroupBox* PanelSms::Build(int groupFeq) {
    ::Window& w = window_.Window();
    QGroupBox* group = w.Group(groupFeq, QStringLiteral("SMS"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(w.Prompt(F::PromptUsuarioSms, QStringLiteral("Usuario SMS:")), 0, 0);
    grid->addWidget(w.Entry(F::UsuarioSms, cuenta_.USUARIO_SMS, QStringLiteral("@s20")), 0, 1);
    grid->addWidget(w.Prompt(F::PromptClaveSms, QStringLiteral("Clave SMS:")), 1, 0);
    grid->addWidget(w.Password(F::ClaveSms, cuenta_.CLAVE_SMS, QStringLiteral("@s20")), 1, 1);
    QLabel* enviarA = w.String(F::EnviarA, QStringLiteral("Enviar a..."));
    QFont negrita = enviarA->font();
    negrita.setBold(true);
    enviarA->setFont(negrita);
    grid->addWidget(enviarA, 2, 0, 1, 2);
    DropItems prefijos;
    // The same text serves as both halves of the item.
    for (const QString& prefijo : PrefijosMoviles()) prefijos.append({prefijo, prefijo});
    grid->addWidget(w.Prompt(F::PromptPrefijo, QStringLiteral("Prefijo movil:")), 3, 0);
    grid->addWidget(w.DropList(F::PrefijoMovil, prefijo_, prefijos), 3, 1, Qt::AlignLeft);
    grid->addWidget(w.Prompt(F::PromptNumero, QStringLiteral("Numero movil:")), 4, 0);
    grid->addWidget(w.Entry(F::NumeroMovil, numero_, QStringLiteral("@s19")), 4, 1);
    grid->addWidget(w.Prompt(F::PromptTexto, QStringLiteral("Texto SMS:")), 5, 0, Qt::AlignTop);
    QPlainTextEdit* texto = w.TextBox(F::TextoSms, texto_);
    texto->setMaximumHeight(90);
    grid->addWidget(texto, 5, 1);
    grid->addLayout(::Window::ButtonRow({
                        w.Button(F::LimpiarSms, QStringLiteral("Limpiar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\borrar.ico"))),
                        w.Button(F::EnviarSms, QStringLiteral("Enviar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\proximo.ico"))),
                    }),
                    6, 0, 1, 2);
    // The empty row 7 takes the spare height, which keeps the form together at the top.
    grid->setRowStretch(7, 1);
    return group;
}

void PanelSms::LeeCuenta() {
    // Starting from an empty record keeps the previous user's account name and password from
    // lingering. The key field must be filled before the fetch, whose result is not tested: a user
    // with no account is no error here.
    cuenta_ = SECUSUML{};
    cuenta_.CODUSER = GLO::CODUSER;
    Access(cuenta_).TryFetch(SECUSUML::KEYSEC01);
}

// Each showing rereads the account and puts the prefix back to 414, but leaves the number and text
// already typed.
void PanelSms::Show() {
    LeeCuenta();
    prefijo_ = QStringLiteral("414");
    window_.Window().Display();
    window_.Window().Select(F::PrefijoMovil);
}

// Drops what the previous user typed, number and text alike, so that it does not pass to the next
// one. The prefix and the focus are left alone.
void PanelSms::NuevoUsuario() {
    LeeCuenta();
    numero_ = QString();
    texto_ = QString();
    window_.Window().Display();
}

// Clearing empties the text only; the number and prefix stay for another message. False leaves the
// control to the caller.
bool PanelSms::TakeAccepted(int feq) {
    if (feq == F::LimpiarSms) {
        texto_ = QString();
        window_.Window().Display();
        window_.Window().Select(F::TextoSms);
        return true;
    }
    if (feq == F::EnviarSms) {
        Enviar();
        return true;
    }
    return false;
}

void PanelSms::Enviar() {
    ::Window& w = window_.Window();
    // Brings the typed values into the variables first, since the test below reads texto_ and not
    // the control.
    w.Update();
    if (texto_.Blank()) {
        Message(QStringLiteral("No indicó ningún mensaje para enviar.."), QStringLiteral("Mensaje al usuarios"),
                Icon::Information);
        w.Select(F::TextoSms);
        return;
    }
    // No is the default button, so confirming takes a deliberate choice. Any answer but Yes skips
    // to the end, where the focus returns to the text.
    if (Message(QStringLiteral("Esta seguro de enviar mensaje de texto al numero indicado ?"),
                QStringLiteral("Mensaje de confirmación"), Icon::Exclamation, Button::Yes | Button::No,
                Button::No) == Button::Yes) {
        // Lets pending events, such as repainting, run before the next message opens.
        QApplication::processEvents();
        // Both values go into one arg call, so a "%2" typed in the prefix or number is shown as it
        // is and not replaced in turn.
        Message(QStringLiteral("El envío de mensajes de texto no está disponible en esta instalación.|"
                               "No se envió el mensaje al %1 %2.")
                    .arg(prefijo_.Clipped(), numero_.Clipped()),
                QStringLiteral("Mensaje al usuario"), Icon::Information);
    }
    QApplication::processEvents();
    w.Select(F::TextoSms);
}

}  // namespace portal
