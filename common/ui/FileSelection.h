#pragma once
// The file selection dialog: a title, the folder it starts in, a proposed
// name and one or more filters ("Hojas de cálculo (*.xlsx)"). It answers the
// chosen full path, or an empty text when the user cancelled. It goes
// through a chooser that tests replace. The dialog reads no file it lists
// and never offers the company database or its side files.
#include <QString>
#include <QStringList>

struct FileRequest {
    QString title;
    QString folder;
    QString proposedName;
    QStringList filters;
    bool save = false;   // choosing a name to write rather than a file to read
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString Choose(const FileRequest& request) = 0;

    static FileChooser& Current();
    // Replaces the chooser (nullptr returns to the real dialog).
    static void Install(FileChooser* chooser);
};

QString AskFile(const FileRequest& request);
