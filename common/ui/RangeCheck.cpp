#include "common/ui/RangeCheck.h"

#include "common/ui/Message.h"
#include "common/ui/Window.h"

bool CheckRange(Window& window, const Decimal& start, const Decimal& end, int startFeq, RangeOf kind) {
    if (start.IsZero() || end.IsZero() || start <= end) return true;
    const QString refusal = kind == RangeOf::Dates
                                ? QStringLiteral("las fecha indicadas son erroneas.")
                                : QStringLiteral("El número inicial indicado es mayor que el número final.");
    Message(refusal, QStringLiteral("Mensaje de Advertencia"), Icon::Information);
    window.Select(startFeq);
    return false;
}
