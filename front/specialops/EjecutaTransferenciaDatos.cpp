#include "front/specialops/EjecutaTransferenciaDatos.h"

#include "common/globals.h"
#include "common/ui/Message.h"
#include "platform/ProgramLauncher.h"

namespace admin {

Byte EjecutaTransferenciaDatos() {
    if (Message(QStringLiteral("Fase II ¿Desea ejecutar el proceso de transferencia de datos al sistema Ostrel©.?"),
                QStringLiteral("Mensaje de Confirmación"), Icon::Exclamation, Button::Yes | Button::No,
                Button::No) != Button::Yes)
        return 0;
    StartProgram(GLO::RUTAPROG + QLatin1Char('/') + ExecutableName(QStringLiteral("Travon")), {}, GLO::RUTAPROG);
    return 0;
}

}  // namespace admin
