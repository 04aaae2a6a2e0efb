#include "common/ui/WindowPlacement.h"

#include <QLayout>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The desktop frames every framed window alike: a shown caller's frame tells what
// the new window's will be; without one, a title bar as tall as the style
// draws it.
QMargins ExpectedFrame(const QWidget& window, const QWidget* caller) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (caller) {
        const QRect inner = caller->geometry();
        const QRect outer = caller->frameGeometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (!frame.isNull()) return frame;
    }
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0);
}

int Within(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

void PlaceCentredOver(QWidget& window, const QWidget* caller) {
    window.ensurePolished();
    if (window.layout()) window.layout()->activate();
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QWidget* over = caller && caller->isVisible() ? caller->window() : nullptr;
    const QRect area = (over ? over->screen() : window.screen())->availableGeometry();
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(ExpectedFrame(window, over));
    frame.moveCenter(over ? over->frameGeometry().center() : area.center());
    window.move(Within(frame.left(), frame.width(), area.left(), area.width()),
                Within(frame.top(), frame.height(), area.top(), area.height()));
}
