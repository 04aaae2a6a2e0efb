#include "common/ui/DesktopLook.h"
#include "common/ui/DeferredIconEngine.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/TextWidth.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QSizePolicy>
#include <QWidget>

namespace {

// A standard icon of the style, asked of the style when first drawn.
class StandardIconWhenDrawn final : public DeferredIconEngine {
public:
    StandardIconWhenDrawn(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}
    QIconEngine* clone() const override { return new StandardIconWhenDrawn(*this); }

protected:
    QIcon Make() const override { return style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon(); }

private:
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
};

// An icon of the theme, looked up when first drawn: among the icons drawn
// ahead into the installation (those the programs show as they start, so
// that a start reads neither breeze's index nor its SVG drawings), else in
// the theme.
class ThemeIconWhenDrawn final : public DeferredIconEngine {
public:
    explicit ThemeIconWhenDrawn(const QString& name) : name_(name) {}
    QString iconName() override { return name_; }
    QIconEngine* clone() const override { return new ThemeIconWhenDrawn(*this); }

protected:
    QIcon Make() const override {
        const QIcon drawn = ImageLocator::DrawnThemeIcon(name_);
        return drawn.isNull() ? QIcon::fromTheme(name_) : drawn;
    }

private:
    QString name_;
};

// The desktop's own style, but for the icon of the button a menu bar or a
// tool bar shows when its items do not fit: every menu bar makes it when it
// is made, and the style reads its pictures by asking every image plugin
// installed whether it knows them, loading them all, for a button that most
// windows never show. The icon is asked of the style when first drawn.
class DesktopStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        const bool extension = which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
        if (!extension || option) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new StandardIconWhenDrawn(baseStyle(), which, widget));
    }
};

}  // namespace

void ApplyDesktopLook() {
    if (!dynamic_cast<const DesktopStyle*>(QApplication::style())) QApplication::setStyle(new DesktopStyle);
    // Headless and minimal desktops name no theme of their own; the suite's
    // icons come from breeze wherever it runs.
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral("/usr/share/icons"))) {
        paths.append(QStringLiteral("/usr/share/icons"));
        QIcon::setThemeSearchPaths(paths);
    }
    QIcon::setThemeName(QStringLiteral("breeze"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QIcon ThemeIcon(const QString& name) { return QIcon(new ThemeIconWhenDrawn(name)); }

void SizeForDate(QWidget* entry) {
    entry->setFixedWidth(WidthFor(*entry, QStringLiteral("00/00/00000")));
}

void TextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy politica = widget->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politica);
}
