#pragma once
// Pictures of windows for review: saved as <name>.png in the folder named
// by MERIDAN_SCREENSHOT_DIR, and not at all when it is not set.
#include <QString>

class QWidget;

namespace Screenshot {
// The folder pictures go to (empty when screenshots are off).
QString Folder();
// Renders the widget off screen and saves it; false when off or failed.
bool Save(QWidget* widget, const QString& name);
// The whole screen as the desktop shows it (windows, frames, stacking).
bool SaveScreen(const QString& name);
}  // namespace Screenshot
