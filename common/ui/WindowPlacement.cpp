#include "common/ui/WindowPlacement.h"

#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// Where the desktop put it is final: it has its frame, or never gets one.
bool FrameSettled(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) || Framed(window);
}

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

// A window opened as its caller opens is placed before the desktop has framed
// the caller, whose centre then still lies half a title bar too high. Once
// both have their frames (a move before its own frame would place the
// window's inside, not its frame), the window is placed again, unless it has
// left the spot it was given (a person moved it).
class CallerFrameWatch final : public QObject {
public:
    static void Keep(QWidget& window, QWidget& caller, QPoint placedAt) {
        CallerFrameWatch* watch = nullptr;
        for (QObject* child : window.children()) {
            if (auto* found = dynamic_cast<CallerFrameWatch*>(child)) watch = found;
        }
        if (!watch) watch = new CallerFrameWatch(window, caller);
        watch->placedAt_ = placedAt;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (!caller_) {
            // The caller went before the desktop framed it: nothing to follow.
            window_.removeEventFilter(this);
            deleteLater();
        } else if ((watched == caller_ || watched == &window_) && moved && FrameSettled(*caller_) &&
                   FrameSettled(window_)) {
            caller_->removeEventFilter(this);
            window_.removeEventFilter(this);
            deleteLater();
            if (window_.pos() == placedAt_) PlaceCentredOver(window_, caller_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CallerFrameWatch(QWidget& window, QWidget& caller) : QObject(&window), window_(window), caller_(&caller) {
        caller.installEventFilter(this);
        window.installEventFilter(this);
    }

    QWidget& window_;
    QPointer<QWidget> caller_;
    QPoint placedAt_;
};

}  // namespace

void PlaceCentredOver(QWidget& window, const QWidget* caller) {
    window.ensurePolished();
    if (window.layout()) window.layout()->activate();
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    QWidget* over = caller && caller->isVisible() ? caller->window() : nullptr;
    const QRect area = (over ? over->screen() : window.screen())->availableGeometry();
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(ExpectedFrame(window, over));
    frame.moveCenter(over ? over->frameGeometry().center() : area.center());
    const QPoint at(Within(frame.left(), frame.width(), area.left(), area.width()),
                    Within(frame.top(), frame.height(), area.top(), area.height()));
    window.move(at);
    if (over && !Framed(*over) && !over->windowFlags().testFlag(Qt::FramelessWindowHint))
        CallerFrameWatch::Keep(window, *over, at);
}
