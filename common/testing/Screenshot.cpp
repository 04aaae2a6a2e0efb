#include "common/testing/Screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QPixmap>
#include <QWidget>

namespace Screenshot {

QString Folder() { return qEnvironmentVariable("MERIDAN_SCREENSHOT_DIR"); }

bool Save(QWidget* widget, const QString& name) {
    const QString folder = Folder();
    if (folder.isEmpty() || !widget) return false;
    QDir().mkpath(folder);
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

bool SaveScreen(const QString& name) {
    const QString folder = Folder();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen) return false;
    // The screen shows what the windows have painted: let them paint what
    // was just typed or opened first.
    QTest::qWait(200);
    QDir().mkpath(folder);
    return screen->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace Screenshot
