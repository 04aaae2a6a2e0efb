#pragma once
// ZELBARPOSSERIALDEVICES (prefix ZPSD): the devices of the point-of-sale
// serial family a station may drive, known by their serial control number;
// the station names its own in the key "deviceserial" of Meridan.ini.
#include "common/data/TableDef.h"

struct ZELBARPOSSERIALDEVICES {
    using Record = ZELBARPOSSERIALDEVICES;

    Long SERIALCONTROL = 0;
    String<19> SERIALDEVICE;
    String<25> DEVICENAME;

    static inline const KeyName KEY01_BYSERIALCONTROL{"KEY01_BYSERIALCONTROL"};   // SERIALCONTROL, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ZELBARPOSSERIALDEVICES>("ZELBARPOSSERIALDEVICES", "ZPSD")
            .Field("SERIALCONTROL", &ZELBARPOSSERIALDEVICES::SERIALCONTROL)
            .Field("SERIALDEVICE", &ZELBARPOSSERIALDEVICES::SERIALDEVICE)
            .Field("DEVICENAME", &ZELBARPOSSERIALDEVICES::DEVICENAME)
            .Key("KEY01_BYSERIALCONTROL", {"SERIALCONTROL"}, KeyKind::Unique);
        return def;
    }
    static ZELBARPOSSERIALDEVICES& Buffer();
};

inline thread_local ZELBARPOSSERIALDEVICES ZPSD;
inline ZELBARPOSSERIALDEVICES& ZELBARPOSSERIALDEVICES::Buffer() { return ZPSD; }
