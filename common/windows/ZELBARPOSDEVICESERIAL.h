#pragma once
// The global library's selector of the point-of-sale serial devices
// (ZELBARPOSSERIALDEVICES) by serial control number. It always runs to
// choose: a choice leaves the device in ZPSD and GLOBALRESPONSE completed;
// closing answers cancelled and gives the buffer back as it was. The list
// starts at the device the buffer holds.
void ZELBARPOSDEVICESERIAL();
