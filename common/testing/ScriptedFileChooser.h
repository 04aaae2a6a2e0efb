#pragma once
// The file selection dialog in tests: answers the paths it was given, in
// order (an empty text is a cancel), and records every request.
#include "common/ui/FileSelection.h"

#include <QStringList>
#include <vector>

class ScriptedFileChooser final : public FileChooser {
public:
    ScriptedFileChooser();   // installs itself
    ~ScriptedFileChooser() override;

    void Answer(const QString& path) { answers_.append(path); }
    const std::vector<FileRequest>& Requests() const { return requests_; }
    QString Choose(const FileRequest& request) override;

private:
    QStringList answers_;
    std::vector<FileRequest> requests_;
};
