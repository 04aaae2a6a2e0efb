#include "front/specialops/DireccionesMapa.h"

namespace admin {
namespace {

QString SinBlancosFinales(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    return text.left(end);
}

// "%" goes first, so the escapes added for the others are not escaped again.
QString Lugar(const QString& lugar) {
    QString text = SinBlancosFinales(lugar);
    text.replace(QLatin1Char('%'), QLatin1String("%25"));
    text.replace(QLatin1Char('#'), QLatin1String("%23"));
    text.replace(QLatin1Char('&'), QLatin1String("%26"));
    text.replace(QLatin1Char('+'), QLatin1String("%2B"));
    return text;
}

}  // namespace

QString DireccionMapa(const QString& base, const QString& lugar) {
    return SinBlancosFinales(base) + QLatin1String("?q=") + Lugar(lugar);
}

QString DireccionRuta(const QString& base, const QString& desde, const QString& hasta) {
    return SinBlancosFinales(base) + QLatin1String("?q=from:") + Lugar(desde) + QLatin1String(" to:") + Lugar(hasta);
}

}  // namespace admin
