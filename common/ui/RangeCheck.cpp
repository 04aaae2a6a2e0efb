#include "common/ui/RangeCheck.h"

#include "common/ui/Message.h"
#include "common/ui/Window.h"

bool CheckRange(Window& window, const Decimal& start, const Decimal& end, int startFeq) {
    if (start.IsZero() || end.IsZero() || start <= end) return true;
    Message(QStringLiteral("las fecha indicadas son erroneas."), QStringLiteral("Mensaje de Advertencia"),
            Icon::Information);
    window.Select(startFeq);
    return false;
}
