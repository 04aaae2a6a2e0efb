#include "front/config/notifications/BorraDestinatario.h"

#include "common/SuscripcionesUsuario.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/ui/Message.h"
#include "front/config/notifications/ReglasNotificacion.h"

namespace admin {

// The subscriptions go first: a recipient is never left gone with rows of
// its own behind it. The recipient is read again by its key, so that the
// row deleted is the one the buffer names.
Level BorraDestinatario() {
    const SECUSUNOTIFY destinatario = SECN;
    auto file = Access<SECUSUNOTIFY>();
    if (BorraSuscripciones(destinatario.CODUSER.Str()) != Level::Benign || file.Reget(destinatario) != Level::Benign ||
        file.TryDelete() != Level::Benign) {
        Message(QStringLiteral("Error eliminando el destinatario. Error: ") + LastErrorText(),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return Level::Notify;
    }
    return Level::Benign;
}

}  // namespace admin
