#pragma once
// An icon engine that stands for an icon made only when it is first drawn,
// measured or asked whether it is empty: an icon a window sets but may
// never show (a button that stays hidden) costs nothing until then. Every
// answer is the made icon's own.
#include <QIcon>
#include <QIconEngine>

#include <optional>

class DeferredIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;

protected:
    // The icon this engine stands for.
    virtual QIcon Make() const = 0;

private:
    const QIcon& Made();
    // The made icon's own picture of `size` pixels at `scale` pixels per point.
    QPixmap MadePicture(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale);

    std::optional<QIcon> made_;
};
