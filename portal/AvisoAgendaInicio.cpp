#include "portal/AvisoAgendaInicio.h"

#include "common/data/FileManager.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/ui/Message.h"

namespace portal {
namespace {

bool DelUsuario(const VARAGENDA& entrada) {
    return QString::compare(entrada.CODUSER.Clipped(), GLO::CODUSER.Clipped(), Qt::CaseInsensitive) == 0;
}

void Ofrece(const VARAGENDA& entrada) {
    if (Message(QStringLiteral("Tiene notificación de mensaje. Desea verlo?"), QStringLiteral("Solicitud de confirmación"),
                Icon::Exclamation, Button::Yes | Button::No, Button::No) != Button::Yes)
        return;
    Message(QStringLiteral("Fecha: ") + FormatDate(QStringLiteral("@d06b"), entrada.FECHAAGENDA) +
                QStringLiteral("|Mensaje: ") + entrada.TEXTOAGENDA.Clipped(),
            QStringLiteral("Notificación del centro de mensajes"), Icon::Information);
}

}  // namespace

void AvisoAgendaInicio() {
    VARAGENDA entrada;
    entrada.CODUSER = GLO::CODUSER;
    entrada.NOTIFICAR = 1;
    auto agenda = Access(entrada);
    if (agenda.Set(VARAGENDA::KEYVARAG02) != Level::Benign) return;
    const Long hoy = Clock::Today();
    while (agenda.Next() == Level::Benign) {
        if (!DelUsuario(entrada) || entrada.NOTIFICAR != 1) break;
        if (hoy < entrada.FECHAAGENDA) continue;
        Ofrece(entrada);
    }
}

}  // namespace portal
