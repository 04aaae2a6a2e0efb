#pragma once
// The payroll program keeps only 8 characters of a user's code, so users
// whose codes share their first 8 characters meet in one payroll row. Such a
// row is kept in step only for the user it certainly belongs to: the one
// whose whole code it is, or the only user whose code starts that way.
// Writing it for anyone else would hand one user's password to another.
#include <QString>

// The code the payroll row of a user carries.
QString CodigoNomina(const QString& codigo);

enum class DuenoNomina {
    Propia,   // the row is this user's
    Ajena,    // another user's code starts with the same 8 characters
    Fallo,    // the users could not be read (the error status tells why)
};
// Whom the payroll row of the user `codigo` belongs to, as SECUSUML stands
// now (the user's own record counts whether or not it is still there).
DuenoNomina DuenoDeNomina(const QString& codigo);

// What the user is told when his payroll row was left as it was.
QString AvisoNominaAjena(const QString& codigo);
