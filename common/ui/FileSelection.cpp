#include "common/ui/FileSelection.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

class DialogChooser final : public FileChooser {
public:
    QString Choose(const FileRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
        dialog.setNameFilters(request.filters);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return QDir::toNativeSeparators(dialog.selectedFiles().first());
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
