#pragma once
// An opener that opens nothing: books go to a folder the test chooses, and
// each open is recorded and answered as the test says. Installed while it
// lives.
#include "platform/SpreadsheetOpener.h"

#include <QStringList>

class RecordingSpreadsheetOpener final : public SpreadsheetOpener {
public:
    explicit RecordingSpreadsheetOpener(QString folder) : folder_(std::move(folder)) { Install(this); }
    ~RecordingSpreadsheetOpener() override { Install(nullptr); }

    bool succeed = true;
    QString failure = QStringLiteral("No hay un programa para abrir hojas de cálculo.");
    QStringList opened;

    QString Folder() override { return folder_; }
    bool Open(const QString& path, QString* error) override {
        opened << path;
        if (!succeed && error) *error = failure;
        return succeed;
    }

private:
    QString folder_;
};
