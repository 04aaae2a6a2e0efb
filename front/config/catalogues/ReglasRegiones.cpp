/*
 * Counts the rows one level down that name an entity as their parent, and words the two refusals
 * shown when there are some.
 */
#include "front/config/catalogues/ReglasRegiones.h"

#include "common/data/FileManager.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"

namespace admin {

bool TieneEntidadesHijas(int nivel, const QString& nombre) {
    long long hijas = 0;
    if (nivel == 1) {
        // A local record serves the count, leaving the global ENG2 untouched.
        ENTIDADGEO2 fila;
        hijas = Access<ENTIDADGEO2>(fila).Records({Predicate(QStringLiteral("NOMBREEGEO1"), Op::Equal, nombre)});
    } else if (nivel == 2) {
        ENTIDADGEO3 fila;
        hijas = Access<ENTIDADGEO3>(fila).Records({Predicate(QStringLiteral("NOMBREEGEO2"), Op::Equal, nombre)});
    }
    // Compared with zero, not "greater than", so a negative count also answers true. Level 3
    // leaves the count at 0 and answers false.
    return hijas != 0;
}

QString TextoNoBorrarConHijas(const QString& nombre) {
    return QStringLiteral("No se puede borrar \"%1\" porque tiene entidades registradas en el nivel siguiente.|"
                          "Borre primero esas entidades.")
        .arg(nombre.trimmed());
}

QString TextoNoRenombrarConHijas(const QString& nombre) {
    return QStringLiteral("No se puede cambiar el nombre de \"%1\" porque tiene entidades registradas en el nivel "
                          "siguiente.")
        .arg(nombre.trimmed());
}

}  // namespace admin
