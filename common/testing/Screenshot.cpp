#include "common/testing/Screenshot.h"

#include <QDir>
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

}  // namespace Screenshot
