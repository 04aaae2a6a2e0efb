#pragma once
// The error manager's notion of "which procedure is running": each window
// procedure names itself when it starts and gives the name back when it ends,
// so that a nested window leaves its caller's name in place.
#include <QString>
#include <QStringList>

class ErrorManager {
public:
    static ErrorManager& Instance();

    // Makes `name` the current procedure, keeping the one it replaces.
    void SetProcedureName(const QString& name);
    // Gives the name back to the procedure that was current before the last
    // SetProcedureName; does nothing when no name was set.
    void PreviousProcedureName();
    QString ProcedureName() const;

private:
    QStringList names_;
};
