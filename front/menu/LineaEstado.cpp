/*
 * Composes the status line afresh from the globals at each call and keeps no copy, so a caller
 * must ask again after changing one of them. The language picks a set of labels, and each label is
 * joined to its value in a fixed order.
 */
#include "front/menu/LineaEstado.h"

#include "common/globals.h"

namespace admin {
namespace {

constexpr int LargoLineaEstado = 254;

struct Etiquetas {
    const char* estacion;
    const char* moneda;
    const char* factor;
    const char* usuario;
    const char* version;
    const char* pais;
};

Etiquetas EtiquetasDe(bool ingles) {
    if (ingles) return {" Station: ", " Currency: ", " Factor: ", " User: ", " Ser: ", " Country: "};
    return {" Estación: ", " Moneda: ", " Factor: ", " Usuario: ", " Ver: ", " País: "};
}

}  // namespace

QString FactorComoTexto(const Decimal& factor) {
    QString texto = factor.ToString();
    // Zeros are dropped only after a decimal point, so 100 stays 100, while 1.500 becomes 1.5 and
    // 1.000 passes through "1." to 1.
    if (texto.contains(QLatin1Char('.'))) {
        while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
        if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    }
    return texto;
}

QString LineaEstado() {
    const Etiquetas e = EtiquetasDe(DCT::LANGUAGE == 1);
    auto etiqueta = [](const char* texto) { return QString::fromUtf8(texto); };
    // The user code is held padded; the line shows it as typed.
    const QString linea = etiqueta(e.estacion) + DCT::ESTACION.Str() + etiqueta(e.moneda) +
                          DCT::SIGNOMONEDA.Str() + etiqueta(e.factor) +
                          FactorComoTexto(DCT::FACTORCAMBIO) + etiqueta(e.usuario) +
                          GLO::CODUSER.Clipped() + etiqueta(e.version) + DCT::VERSION.Str() +
                          DCT::VERSIONBETA.Str() + etiqueta(e.pais) + NombrePais.Str();
    // The cut falls at the end, so an overlong line loses the country first.
    return linea.left(LargoLineaEstado);
}

}  // namespace admin
