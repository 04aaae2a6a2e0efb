/*
 * Turns a choice of program into a path and an argument list, and hands these to the launcher.
 * ComandoPrograma only computes, so its result can be examined without starting anything;
 * IniciaPrograma takes that result and does the start.
 */
#include "portal/ProgramasSuite.h"

#include "platform/ProgramLauncher.h"

#include <QDir>

namespace portal {
namespace {

struct DatosPrograma {
    const char* carpeta;
    const char* archivo;
    const char* sufijo;   // after the password, without a blank
};

DatosPrograma Datos(Programa programa) {
    switch (programa) {
    case Programa::Administrativo: return {"MQor", "Quillon", ",0,1"};
    case Programa::Contabilidad: return {"MCnt", "CorvelMeridanContab", ",0,1"};
    case Programa::Nomina: return {"MNom", "CorvelMeridanNomina", ",1"};
    }
    // Reached only with a value outside the enumeration. The switch has no default, which lets the
    // compiler warn when a new program has no case.
    return {"", "", ""};
}

// The accounting program takes the second launch code; the other two the first.
QString CodigoDeArranque(Programa programa, const Installation& instalacion) {
    return programa == Programa::Contabilidad ? instalacion.codigoB : instalacion.codigoA;
}

}  // namespace

ArranquePrograma ComandoPrograma(Programa programa, const QString& carpetaBase, const Installation& instalacion,
                                 const QString& usuario, const QString& clave) {
    const DatosPrograma datos = Datos(programa);
    const QString ruta = QDir(carpetaBase).filePath(QString::fromLatin1(datos.carpeta) + QLatin1Char('/') +
                                                    ExecutableName(QString::fromLatin1(datos.archivo)));
    // The suffix joins the password without a blank, so user ANA with password 1234 gives the last
    // argument "1234,0,1" for accounting.
    const QString texto = CodigoDeArranque(programa, instalacion) + QLatin1Char(' ') + usuario + QLatin1Char(' ') +
                          clave + QString::fromLatin1(datos.sufijo);
    return {QDir::cleanPath(ruta), texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

bool IniciaPrograma(const ArranquePrograma& arranque, const QString& carpetaBase) {
    return StartProgram(arranque.programa, arranque.argumentos, carpetaBase);
}

}  // namespace portal
