/*
 * Turns the user's record into what the main window shows. The record is fetched into the shared
 * SEC buffer, its rights and options go to the globals, and PlanDerechosMenu then works out a plan
 * from SEC and a snapshot of a few globals. Nothing on the window changes until Aplica carries
 * that plan out. A failed fetch leaves before any of this.
 */
#include "front/menu/AplicaDerechosMenu.h"

#include "common/GlobalLibrary.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "common/ui/Window.h"
#include "front/menu/PlanDerechosMenu.h"
#include "front/startup/CargaDerechosUsuario.h"

namespace admin {
namespace {

void CopiaOpcionesUsuario() {
// The list macro expands this once per listed option. One spelled differently on the two sides
// needs its own line below, as CLIRAPPERCRED from CLIRAPPERCREDIT.
#define ADMIN_COPIA_OPCION(Type, Name) GLO::Name = SEC.Name;
    GLO_USER_OPTIONS_SAME_NAME(ADMIN_COPIA_OPCION)
#undef ADMIN_COPIA_OPCION
    GLO::CLIRAPPERCRED = SEC.CLIRAPPERCREDIT;
    GLO::CLIRAPMTOCRED = SEC.CLIRAPMTOCREDI;
    GLO::CLIRAPDIASCRED = SEC.CLIRAPDIASCRED;
    GLO::CLIRAPCODZONA = SEC.CLIRAPCODZONA;
    GLO::CLIRAPTIPOCLIEN = SEC.CLIRAPTIPOCLIENT;
    GLO::DEFAULTZOOM = SEC.ZOMMRPTDEFAULT;
}

RightsInputs Entradas() {
    RightsInputs in;
    in.impFiscal = GLO::IMPFISCAL;
    in.actMsn = DCT::ACT_MSN;
    in.language = DCT::LANGUAGE;
    in.nomCat1 = DCT::NOMCAT1;
    in.nomCat2 = DCT::NOMCAT2;
    in.nomCat3 = DCT::NOMCAT3;
    return in;
}

// Taken keys are numbered from 1: 1 becomes Qt::Key_F1 + 0, and 5 becomes Key_F1 + 4, which is F5.
void Aplica(const RightsPlan& plan, ::Window& ventana) {
    for (const VisibilityChange& c : plan.changes) c.shown ? ventana.Unhide(c.feq) : ventana.Hide(c.feq);
    // A key taken over reaches the frame as an alert instead of the menu.
    for (int tecla : plan.takenKeys) ventana.Alert(Qt::Key_F1 + (tecla - 1));
    for (const auto& [feq, titulo] : plan.captions) ventana.SetText(feq, titulo);
}

// Hides first, so the commands are already gone when the message appears.
void CierraTodo(::Window& ventana) {
    for (int feq : RightsControlledControls()) ventana.Hide(feq);
    Message(QStringLiteral("Error leyendo usuario. Error: ") + LastErrorText(), QStringLiteral("Mensaje de Error"),
            Icon::Stop);
}

}  // namespace

unsigned char AplicaDerechosMenu(::Window& ventana, bool* usuarioLeido) {
    SEC.CODUSER = GLO::CODUSER;
    const bool leido = Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01) == Level::Benign;
    // Set before the failure exits: the function returns 0 on every path, so only this tells the
    // caller of a failed read.
    if (usuarioLeido) *usuarioLeido = leido;
    if (!leido && DatabaseUnreachable()) {
        // The server is out of reach, not the user out of rights: the menu
        // stays as it was, and every command the user tries says the same.
        Message(QStringLiteral("Error leyendo usuario. Error: ") + LastErrorAndReason(), QStringLiteral("Mensaje de Error"),
                Icon::Stop);
        return 0;
    }
    if (!leido) {
        CierraTodo(ventana);
        return 0;
    }
    CargaDerechosUsuario();
    CopiaOpcionesUsuario();
    const RightsPlan plan = PlanDerechosMenu(SEC, Entradas());
    Aplica(plan, ventana);
    DCT::VERCIERREDIARIO = SEC.VERCIERREDIARIO;
    // The plan's answer, not a raw SEC field, goes both here and to the ini file, so the two
    // agree.
    DCT::CAMBIAFECCIERRED = plan.cambiaFecCierreD;
    IniFile(ArchivoMeridanIni())
        .Write(SeccionSistemas, ClaveModFecCD, qint64(DCT::CAMBIAFECCIERRED));
    ventana.Display();
    return 0;
}

}  // namespace admin
