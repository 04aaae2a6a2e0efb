#pragma once
// The program's own settings manager: the class library keeps its state
// (window positions, list formats, column sorts) in the program's settings
// file through it. Values are held in memory and written by Update(), the
// way the program body flushes them once at the end of the run.
#include "common/settings/IniFile.h"

#include <QMap>
#include <QString>
#include <memory>
#include <utility>

class INIClass {
public:
    // A relative name (".\Lumbrex.INI", "Lumbrex.INI") is taken in the
    // working folder.
    void Init(const QString& fileName);
    bool IsOpen() const { return file_ != nullptr; }
    QString FileName() const { return file_ ? file_->Path() : QString(); }

    QString Fetch(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    void Update(const QString& section, const QString& key, const QString& value);
    // Writes every pending value; false (with ErrorText()) when the file
    // could not be written.
    bool Update();
    QString ErrorText() const { return errorText_; }
    void Kill();

private:
    struct Pending {
        QString section, key, value;   // names as the caller spelt them
    };
    std::unique_ptr<IniFile> file_;
    // By lower-cased section and key, since names match without regard to case.
    QMap<std::pair<QString, QString>, Pending> pending_;
    QString errorText_;
};
