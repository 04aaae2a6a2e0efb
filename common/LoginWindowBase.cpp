/*
 * Drives a login window's shared controls from its focus and button events. Reaching the password
 * looks the user up, reaching the login button checks the password, and pressing that button
 * checks again before following the ageing to entry, a password change or staying. The user code
 * travels in GLO::CODUSER and the password in clave_, while the record read lands in SEC. Derived
 * windows add their part through UsuarioEncontrado, ClaveAceptada and CambiaLaClave.
 */
#include "common/LoginWindowBase.h"

#include "common/globals.h"
#include "common/ui/Events.h"
#include "common/ui/Window.h"

#include <QApplication>
#include <QWidget>

using Momento = ControlAcceso::Momento;

// The callbacks capture this and read controles_ only when called, so the object must stay where
// it was built.
LoginWindowBase::LoginWindowBase(Controles controles, Icon iconoAviso, Icon iconoPregunta)
    : controles_(controles),
      acceso_({iconoAviso, iconoPregunta, [this] { Select(controles_.usuario); },
               [this] { Select(controles_.clave); }, [this] { End(); }}) {
    Window().SetEnterMode(EnterMode::Station);
}

void LoginWindowBase::EmpiezaSinUsuario() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    GLO::ENTER = 1;
    DCT::FECHAPROCESO = Clock::Today();
    GLO::CODUSER = QString();
}

void LoginWindowBase::EncadenaTabulacion(std::initializer_list<int> controles) {
    const int* orden = controles.begin();
    // Links neighbours pairwise: {a, b, c} gives a to b, then b to c. A list of one or none links
    // nothing.
    for (std::size_t i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(Window().Find(orden[i - 1])->Widget(), Window().Find(orden[i])->Widget());
}

// A control that lost the focus again before its selection was handled
// (a check of the control before it sent the focus back) is not selected.
Level LoginWindowBase::TakeSelected(int feq) {
    if (!Window().HasFocus(feq)) return Level::Benign;
    if (feq == controles_.usuario) {
        Window().Hide(controles_.cambiar);
        Window().Hide(controles_.olvido);
    } else if (feq == controles_.clave) {
        LlegaALaClave();
    } else if (feq == controles_.entrar) {
        Window().Hide(controles_.olvido);
        // Arriving at the button already runs the full check, so a wrong password spends an
        // attempt here without a press.
        if (acceso_.CompruebaClave(GLO::CODUSER, clave_)) {
            // Enter-as-Tab consumed the Enter that brought the focus here,
            // so no typed-ahead Enter can press the button.
            Window().Unhide(controles_.cambiar);
            Window().ClearAliases();
        }
    }
    return Level::Benign;
}

Level LoginWindowBase::TakeWindowEvent() {
    const Level level = WindowManager::TakeWindowEvent();
    // The base class handles the event first, and its level is what the caller gets, whatever the
    // look-up finds.
    if (Event() == Event::GainFocus && Window().HasFocus(controles_.clave)) LlegaALaClave();
    return level;
}

void LoginWindowBase::LlegaALaClave() {
    // Back at the password, an earlier acceptance no longer counts, so the change button goes
    // until the check passes again.
    Window().Hide(controles_.cambiar);
    if (acceso_.BuscaUsuario(GLO::CODUSER, Momento::AlEntrarClave)) {
        // The same user can be announced more than once, on leaving the user entry and on reaching
        // the password, so overrides must bear repetition.
        UsuarioEncontrado();
        Window().Unhide(controles_.olvido);
    }
}

Level LoginWindowBase::TakeAccepted(int feq) {
    if (feq == controles_.usuario) {
        DejaUsuario();
    } else if (feq == controles_.entrar) {
        // The click whose focus check failed has already been answered.
        if (Window().HasFocus(controles_.entrar) && acceso_.CompruebaClave(GLO::CODUSER, clave_)) {
            // Comes before the ageing, which may end the window through Entra.
            ClaveAceptada();
            CompruebaVencimiento();
        }
    } else if (feq == controles_.cambiar) {
        CambiaLaClave();
    } else {
        return WindowManager::TakeAccepted(feq);
    }
    return Level::Benign;
}

bool LoginWindowBase::DejaUsuario() {
    if (!acceso_.BuscaUsuario(GLO::CODUSER, Momento::AlDejarUsuario)) return false;
    UsuarioEncontrado();
    return true;
}

void LoginWindowBase::CompruebaVencimiento() {
    switch (acceso_.Vencimiento(Clock::Today())) {
    case PasoTrasVencimiento::Entrar: Entra(); break;
    case PasoTrasVencimiento::CambiarClave: CambiaLaClave(); break;
    case PasoTrasVencimiento::Quedarse: Select(controles_.entrar); break;
    }
}

void LoginWindowBase::Entra() {
    resultado_ = 1;
    QApplication::beep();
    End();
}
