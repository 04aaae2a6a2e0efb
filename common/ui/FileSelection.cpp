#include "common/ui/FileSelection.h"

#include "common/data/Database.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>


namespace {

// Whether the path names the company database or one of its side files.
bool IsDatabaseFile(const QString& path) {
    const Database* database = Database::Current();
    return database && database->IsOwnFile(path);
}

// A file's type and icon told from its name alone. Qt's own provider reads
// a file whose name says too little (the database, its -wal and -shm) to
// find its type, and the close() that ends that read drops every lock this
// process holds on the file: another program would then take itself for the
// database's last user and remove the log this one still writes.
class IconsByName final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::icon(info);
        const QMimeType type = TypeOf(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType type = TypeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    static QMimeType TypeOf(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

// The database is never offered: whatever is chosen here is opened later
// (a format, a picture), and only the database library may open it.
class WithoutDatabase final : public QSortFilterProxyModel {
protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        return !files || !IsDatabaseFile(files->filePath(files->index(row, 0, parent)));
    }
};

// Qt's own dialog, never the desktop's: a desktop dialog in this process
// would read the files it lists to name their types.
class DialogChooser final : public FileChooser {
public:
    QString Choose(const FileRequest& request) override {
        IconsByName icons;   // outlives the dialog, which uses it until it goes
        QFileDialog dialog(WindowManager::Foremost(), request.title, request.folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setIconProvider(&icons);
        dialog.setProxyModel(new WithoutDatabase);   // the dialog's own
        dialog.setNameFilters(request.filters);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
        // Wide enough for the Spanish headings of its columns (name, size,
        // type, date of change) without cutting them.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(880, 520)));
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
            const QString chosen = dialog.selectedFiles().first();
            if (!IsDatabaseFile(chosen)) return QDir::toNativeSeparators(chosen);
            Message(QStringLiteral("El archivo ") + QDir::toNativeSeparators(chosen) +
                        QStringLiteral(" es la base de datos de la empresa.|Seleccione otro archivo."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
        }
    }
};

FileChooser* g_installed = nullptr;

}  // namespace

FileChooser& FileChooser::Current() {
    static DialogChooser real;
    return g_installed ? *g_installed : real;
}

void FileChooser::Install(FileChooser* chooser) { g_installed = chooser; }

QString AskFile(const FileRequest& request) { return FileChooser::Current().Choose(request); }
