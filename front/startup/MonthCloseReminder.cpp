/*
 * Works out the month that follows the last closing and words a reminder once that month is over.
 */
#include "front/startup/MonthCloseReminder.h"

namespace admin {

PendingClose MonthAfterClosing(Long lastClosing) {
    const CivilDate c = CivilOf(lastClosing);
    PendingClose pending;
    pending.fecProDes = DateOf(c.year, c.month + 1, 1);
    // A closing on 31 January gives 1 March less one day, the last day of February, leap year or
    // not.
    pending.fecProHas = DateOf(c.year, c.month + 2, 1) - 1;
    return pending;
}

std::optional<QString> MonthCloseReminder(const PendingClose& pending, Long today) {
    if (today <= pending.fecProHas) return std::nullopt;
    return QStringLiteral("Se le recuerda efectuar el cierre del mes ") + MonthName(MonthOf(pending.fecProHas)).toUpper() +
           QStringLiteral("|Verifique que el mismo no sea ejecutado en otra estación");
}

}  // namespace admin
