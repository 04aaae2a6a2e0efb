/*
 * Sets GLOBALREQUEST to SelectRecord before opening the shared selector on the global ZPSD buffer,
 * so a request left by the caller is overwritten. The definition, built once, lists control
 * number, serial and device name under KEY01_BYSERIALCONTROL.
 */
#include "common/windows/ZELBARPOSDEVICESERIAL.h"

#include "common/data/tables/ZELBARPOSSERIALDEVICES.h"
#include "common/globals.h"
#include "common/ui/SelectorCodigos.h"

void ZELBARPOSDEVICESERIAL() {
    static const SelectorCodigosDef def{
        QStringLiteral("ZELBARPOSDEVICESERIAL"),
        QStringLiteral("Seleccione el dispositivo"),
        ZELBARPOSSERIALDEVICES::KEY01_BYSERIALCONTROL,
        QStringLiteral("SERIALCONTROL"),
        {{QStringLiteral("Control"), QStringLiteral("SERIALCONTROL"), QStringLiteral("@n10"), 12},
         {QStringLiteral("Serial"), QStringLiteral("SERIALDEVICE"), QStringLiteral("@s19"), 21},
         {QStringLiteral("Dispositivo"), QStringLiteral("DEVICENAME"), QStringLiteral("@s25"), 27}},
    };
    GLOBALREQUEST = SelectRecord;
    SelectorCodigos(def, RecordHandle(ZPSD));
}
