#include "common/ui/DeferredIconEngine.h"

const QIcon& DeferredIconEngine::Made() {
    if (!made_) made_ = Make();
    return *made_;
}

QPixmap DeferredIconEngine::MadePicture(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
    // At a scale above one the icon is asked at the size in points the size
    // in pixels came from, as a window asks it.
    if (scale > 1.0)
        return Made().pixmap(QSize(qRound(size.width() / scale), qRound(size.height() / scale)), scale, mode, state);
    return Made().pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return MadePicture(size, mode, state, 1.0);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
    return MadePicture(size, mode, state, scale);
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Made().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Made().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull() { return Made().isNull(); }
