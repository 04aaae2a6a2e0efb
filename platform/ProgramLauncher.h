#pragma once
// Starting the suite's other programs. A program is started from its full
// path with its arguments as a list: no shell reads them, so nothing in a
// user code or password can become a command. The start does not wait for
// the program; a start that fails answers false with the reason.
//
// Tests install a recording launcher in place of the real one.
#include <QString>
#include <QStringList>

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` with `arguments` in `workingFolder`; false, with the
    // reason in Spanish in *error, when it could not be started.
    virtual bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                       QString* error) = 0;
    // Starts `program` and returns once it has ended, serving the desktop
    // meanwhile; false, with the reason, when it could not be started.
    virtual bool RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                            QString* error);

    static ProgramLauncher& Current();
    // Replaces the launcher (nullptr returns to starting real processes).
    static void Install(ProgramLauncher* launcher);
};

// The file name of a program on this system: "Brisvel" is "Brisvel.exe" on
// Windows and stays "Brisvel" elsewhere.
QString ExecutableName(const QString& name);

// Tells the user that `program` could not be started and why, in the suite's
// message style.
void ShowStartFailure(const QString& program, const QString& reason);

// Starts `program` through the current launcher without waiting for it; a
// start that fails is shown to the user. True when it started.
bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder);
