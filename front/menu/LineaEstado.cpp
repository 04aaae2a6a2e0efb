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

Etiquetas EtiquetasDe(VarianteLineaEstado variante, bool ingles) {
    if (!ingles) {
        const char* pais = variante == VarianteLineaEstado::RefrescoEmpresa ? " País: "
                           : variante == VarianteLineaEstado::TrasMonedaOParametros ? " País:"
                                                                                      : " Pais: ";
        return {" Estación: ", " Moneda: ", " Factor: ", " Usuario: ", " Ver: ", pais};
    }
    const bool refresco = variante == VarianteLineaEstado::RefrescoEmpresa;
    const char* pais = variante == VarianteLineaEstado::TrasMonedaOParametros ? " Country:"
                                                                              : " Country: ";
    return {" Station: ", " Currency: ", " Factor: ", " User: ", refresco ? " Ser: " : " See: ",
            pais};
}

}  // namespace

QString FactorComoTexto(const Decimal& factor) {
    QString texto = factor.ToString();
    if (texto.contains(QLatin1Char('.'))) {
        while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
        if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    }
    return texto;
}

QString LineaEstado(VarianteLineaEstado variante) {
    const Etiquetas e = EtiquetasDe(variante, DCT::LANGUAGE == 1);
    auto etiqueta = [](const char* texto) { return QString::fromUtf8(texto); };
    // The user code is held padded; the line shows it as typed.
    const QString linea = etiqueta(e.estacion) + DCT::ESTACION.Str() + etiqueta(e.moneda) +
                          DCT::SIGNOMONEDA.Str() + etiqueta(e.factor) +
                          FactorComoTexto(DCT::FACTORCAMBIO) + etiqueta(e.usuario) +
                          GLO::CODUSER.Clipped() + etiqueta(e.version) + DCT::VERSION.Str() +
                          DCT::VERSIONBETA.Str() + etiqueta(e.pais) + NombrePais.Str();
    return linea.left(LargoLineaEstado);
}

}  // namespace admin
