#include "common/ui/DesktopLook.h"

#include <QApplication>
#include <QFont>

void ApplyDesktopLook() {
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    QApplication::setFont(font);
}

QIcon ThemeIcon(const QString& name) { return QIcon::fromTheme(name); }
