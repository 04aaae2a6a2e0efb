#pragma once
// How the portal starts the suite's three programs: each lies in its own
// folder of the installation and receives the launch code, the user and the
// password as the command text "CODE USER PASSWORD,0,1" ("...,1" for the
// payroll program) that the programs read, split at blanks into arguments
// exactly as the started program splits it (it splits again at commas).
#include "common/GlobalLibrary.h"

#include <QString>
#include <QStringList>

namespace portal {

enum class Programa { Administrativo, Contabilidad, Nomina };

struct ArranquePrograma {
    QString programa;       // full path inside the installation folder
    QStringList argumentos;
};

// The path and arguments that start `programa` from the installation folder
// `carpetaBase` for `usuario` with `clave`.
ArranquePrograma ComandoPrograma(Programa programa, const QString& carpetaBase, const Installation& instalacion,
                                 const QString& usuario, const QString& clave);

// Starts the program through the current launcher without waiting for it;
// a start that fails is shown to the user. True when it started.
bool IniciaPrograma(const ArranquePrograma& arranque, const QString& carpetaBase);

}  // namespace portal
