#pragma once
// The month-close reminder of the start: the month after the company's last
// closing must be closed once it has passed.
#include "common/date/Date.h"

#include <QString>
#include <optional>

namespace admin {
struct PendingClose {
    Long fecProDes = 0;   // first day of the month after the last closing
    Long fecProHas = 0;   // last day of that month
};
PendingClose MonthAfterClosing(Long lastClosing);
// The reminder to show today, if the pending month has passed.
std::optional<QString> MonthCloseReminder(const PendingClose& pending, Long today);
}  // namespace admin
