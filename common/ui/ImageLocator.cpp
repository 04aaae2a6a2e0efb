#include "common/ui/ImageLocator.h"

#include "common/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QStringList& ExtraFolders() {
    static QStringList folders;
    return folders;
}

QStringList CandidateFolders() {
    QStringList folders = ExtraFolders();
    if (!GLO::RUTAPROG.isEmpty()) {
        folders << QDir(GLO::RUTAPROG).filePath("../Imagenes") << QDir(GLO::RUTAPROG).filePath("Imagenes");
    }
    const QString program = QCoreApplication::applicationDirPath();
    folders << QDir(program).filePath("../Imagenes") << QDir(program).filePath("Imagenes");
    return folders;
}

// The file name at the end of a Windows- or Linux-style path.
QString FileNameOf(const QString& suitePath) {
    QString path = suitePath.trimmed();
    path.replace('\\', '/');
    return path.section('/', -1);
}

QString FindIn(const QDir& folder, const QString& name) {
    if (!folder.exists()) return QString();
    if (folder.exists(name)) return folder.absoluteFilePath(name);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.absoluteFilePath(entry);
    }
    return QString();
}

}  // namespace

namespace ImageLocator {

QString Find(const QString& suitePath) {
    const QString name = FileNameOf(suitePath);
    if (name.isEmpty()) return QString();
    for (const QString& folder : CandidateFolders()) {
        const QString found = FindIn(QDir(QDir::cleanPath(folder)), name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

QPixmap Load(const QString& suitePath) {
    const QString path = Find(suitePath);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon Icon(const QString& suitePath) { return QIcon(Find(suitePath)); }

void AddFolder(const QString& folder) {
    if (!ExtraFolders().contains(folder)) ExtraFolders().prepend(folder);
}

void RemoveFolder(const QString& folder) { ExtraFolders().removeAll(folder); }

}  // namespace ImageLocator
