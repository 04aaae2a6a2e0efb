#include "platform/SpreadsheetOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

QString SpreadsheetOpener::Folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

bool SpreadsheetOpener::Open(const QString& path, QString* error) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
    if (error) *error = QStringLiteral("No hay un programa para abrir hojas de cálculo en este equipo.");
    return false;
}

namespace {
SpreadsheetOpener*& Installed() {
    static SpreadsheetOpener* opener = nullptr;
    return opener;
}
}  // namespace

SpreadsheetOpener& SpreadsheetOpener::Current() {
    static SpreadsheetOpener desktop;
    SpreadsheetOpener* installed = Installed();
    return installed ? *installed : desktop;
}

void SpreadsheetOpener::Install(SpreadsheetOpener* opener) { Installed() = opener; }
