#pragma once
// The copies of a suite user that the payroll program (ZNNOMSEC) and the
// accounting program (CWCONUSU) keep in tables of their own. Their texts are
// upper-cased and cut to the copies' widths; the accounting copy's level
// (9 for a user who maintains users, 8 otherwise) is given only to a new row
// (or to the row a deleted user left, which has none), since the accounting
// program's own administrator may have changed it.
#include <QString>

struct CWCONUSU;
struct SECUSUML;
struct ZNNOMSEC;

namespace portal {

// The user's values in a payroll row; a new row takes the code as well.
void CopiaEnNomina(const SECUSUML& usuario, ZNNOMSEC& fila, bool nueva);
// The user's values in an accounting row; a new row takes the code and level as well.
void CopiaEnContabilidad(const SECUSUML& usuario, CWCONUSU& fila, bool nueva);

enum class Espejos {
    Hechos,
    NominaAjena,   // the payroll row is another user's as well and was left alone (see UsuarioNomina.h)
    Fallo,         // a read or write failed: the error status tells which
};

// Brings both copies of the user `codigo` in step with `usuario`: a row
// found is updated, a missing one added. Works on the SEC1 and PWD buffers.
Espejos ActualizaEspejos(const QString& codigo, const SECUSUML& usuario);
// Removes everything that belongs to the deleted user (BajaUsuario.h): the
// payroll row among it, when it is the user's own; the accounting row stays,
// as the accounting program keeps the history of who posted what, but
// without password, level or access.
Espejos BorraEspejos(const QString& codigo);

}  // namespace portal
