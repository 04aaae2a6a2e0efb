#pragma once
// The SMS panel of the portal's main window: the logged-in user's SMS
// account, a mobile prefix and number and a text to send. No SMS service is
// part of the suite, so "Enviar" says that sending is not available and
// nothing leaves the workstation; the text stays in the panel.
#include "common/data/tables/SECUSUML.h"
#include "common/text/FixedText.h"

#include <QStringList>

class QGroupBox;
class WindowManager;

namespace portal {

// The mobile prefixes offered, in their order ("414" first, "294" last).
const QStringList& PrefijosMoviles();

class PanelSms {
public:
    explicit PanelSms(WindowManager& window) : window_(window) {}

    QGroupBox* Build(int groupFeq);
    // Reads the logged-in user's account and chooses "414".
    void Show();
    // After a change of user: the new user's account, and nothing the
    // previous user typed.
    void NuevoUsuario();
    bool TakeAccepted(int feq);

private:
    void LeeCuenta();
    void Enviar();

    WindowManager& window_;
    SECUSUML cuenta_;   // the logged-in user's record, read when the panel shows
    CString<5> prefijo_;
    CString<20> numero_;
    CString<100> texto_;
};

}  // namespace portal
