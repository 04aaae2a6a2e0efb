#pragma once
// The moves both login windows make alike on their own controls: which
// buttons come and go as the focus travels from the user to the password to
// the login button, when ControlAcceso's checks run, and how the login ends.
// Each program's window adds its look and what it does with a user it found
// or let in (the administrative program loads the user's rights, the portal
// takes the user's accesses).
#include "common/LoginRules.h"
#include "common/text/FixedText.h"
#include "common/ui/WindowManager.h"

#include <initializer_list>

class LoginWindowBase : public WindowManager {
public:
    // 1 when a user got in, 0 otherwise.
    long Resultado() const { return resultado_; }

protected:
    // The window's own numbers of the controls the shared moves touch.
    struct Controles {
        int usuario;   // the user entry
        int clave;     // the password entry
        int entrar;    // the button whose focus or press runs the checks
        int cambiar;   // "change password": shown once the password is accepted
        int olvido;    // "forgot password": shown once the user is known
    };
    LoginWindowBase(Controles controles, Icon iconoAviso, Icon iconoPregunta);

    // Every login starts with nobody in: no request pending, Enter as Tab
    // (the password entry's Enter must lead to the login button), and today
    // as the processing date.
    static void EmpiezaSinUsuario();
    // Tab leads through `controles` in that order.
    void EncadenaTabulacion(std::initializer_list<int> controles);

    Level TakeSelected(int feq) override;
    // The window getting the keyboard back with the focus on the password
    // (a message just closed, say) is the focus arriving there: the desktop
    // hands the focus back without selecting the field again.
    Level TakeWindowEvent() override;
    Level TakeAccepted(int feq) override;

    // Looks up the typed user as leaving the user entry does; true when found.
    bool DejaUsuario();
    // Follows the accepted password's ageing: in, change it now, or stay.
    void CompruebaVencimiento();
    void Entra();

    // A known user was read into SEC.
    virtual void UsuarioEncontrado() {}
    // The password of the user in SEC was accepted; its ageing comes next.
    virtual void ClaveAceptada() {}
    // The user chose to change the password.
    virtual void CambiaLaClave() = 0;

    ControlAcceso& Acceso() { return acceso_; }

    CString<11> clave_;
    long resultado_ = 0;

private:
    // The focus has come to the password: "forgot password" is offered for
    // a known user, and an unknown one is told.
    void LlegaALaClave();

    Controles controles_;
    ControlAcceso acceso_;
};
