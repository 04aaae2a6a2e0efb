#pragma once
// What may be done to a geographic entity that has entities under it.
// A child names its parent by name alone, and level-2 entities of the same
// name under different level-1 entities share their level-3 children: a
// rename or delete carried down to the children would reach another
// parent's. So a parent that has children keeps its name and stays.
#include <QString>

namespace admin {

// Whether entities of the level below name `nombre` as their parent
// (`nivel` 1 or 2; a level-3 entity has none). A count that fails counts
// as having children, so that nothing is lost.
bool TieneEntidadesHijas(int nivel, const QString& nombre);

QString TextoNoBorrarConHijas(const QString& nombre);
QString TextoNoRenombrarConHijas(const QString& nombre);

}  // namespace admin
