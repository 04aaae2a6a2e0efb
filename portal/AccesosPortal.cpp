#include "portal/AccesosPortal.h"

#include "common/globals.h"

#include <QDir>

namespace portal {
QString ArchivoMeridanIni() { return QDir(GLO::RUTAPROG).filePath(QStringLiteral("Meridan.ini")); }
}  // namespace portal
