#include "common/ui/DesktopLook.h"
#include "common/ui/TextWidth.h"

#include <QApplication>
#include <QFont>
#include <QSizePolicy>
#include <QWidget>

void ApplyDesktopLook() {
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

QIcon ThemeIcon(const QString& name) { return QIcon::fromTheme(name); }

void SizeForDate(QWidget* entry) {
    entry->setFixedWidth(WidthFor(*entry, QStringLiteral("00/00/00000")));
}

void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy politica = widget->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politica);
}
