#pragma once
// Where finished spreadsheets go and how the user gets them: they are saved
// in the user's documents folder and opened with the desktop's program for
// spreadsheets. Tests install a recording opener in place of the real one.
#include <QString>

class SpreadsheetOpener {
public:
    virtual ~SpreadsheetOpener() = default;
    // The folder books are saved in.
    virtual QString Folder();
    // Opens `path` with the desktop's program; false, with the reason in
    // Spanish in *error, when it could not be opened.
    virtual bool Open(const QString& path, QString* error);

    static SpreadsheetOpener& Current();
    // Replaces the opener (nullptr returns to the desktop's).
    static void Install(SpreadsheetOpener* opener);
};
