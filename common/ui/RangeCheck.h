#pragma once
// A range whose end comes before its start selects nothing. Every window
// that asks for one refuses it and selects its start, so that the user
// mends it before anything runs: a range of dates in the words every window
// of dates uses, a range of numbers in words about numbers.
#include "common/decimal/Decimal.h"

class Window;

enum class RangeOf { Dates, Numbers };

// True when the range can be used: its end is not before its start, or one
// of its limits is left empty (0). Otherwise the user has been told and the
// start control `startFeq` is selected.
bool CheckRange(Window& window, const Decimal& start, const Decimal& end, int startFeq,
                RangeOf kind = RangeOf::Dates);
