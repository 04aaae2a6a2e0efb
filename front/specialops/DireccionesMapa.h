#pragma once
// The addresses the map viewer asks the map service for: the base address
// followed by "?q=" and a place, or by "?q=from:" a place " to:" another.
// Trailing blanks are dropped; blanks inside stay blanks. Inside a place,
// the characters that would end or split the query ("#", "&", "+", "%") are
// percent-encoded, so "Calle 5 #3-10" still reaches the service whole.
#include <QString>

namespace admin {

// The address of the map of `lugar`.
QString DireccionMapa(const QString& base, const QString& lugar);
// The address of the route from `desde` to `hasta`.
QString DireccionRuta(const QString& base, const QString& desde, const QString& hasta);

}  // namespace admin
