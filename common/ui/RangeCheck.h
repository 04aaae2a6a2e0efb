#pragma once
// A range whose end comes before its start selects nothing. Every window
// that asks for one, of dates or of numbers, refuses it in the same words
// and selects its start, so that the user mends it before anything runs.
#include "common/decimal/Decimal.h"

class Window;

// True when the range can be used: its end is not before its start, or one
// of its limits is left empty (0). Otherwise the user has been told and the
// start control `startFeq` is selected.
bool CheckRange(Window& window, const Decimal& start, const Decimal& end, int startFeq);
