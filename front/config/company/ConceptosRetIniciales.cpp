#include "front/config/company/ConceptosRetIniciales.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONCEPTOSRET.h"

namespace admin {

const std::vector<ConceptoInicial>& ConceptosRetIniciales() {
    static const std::vector<ConceptoInicial> conceptos = {
        {QStringLiteral("1"), QStringLiteral("Unico")},
        {QStringLiteral("1B"), QStringLiteral("Honorarios profesionales")},
        {QStringLiteral("2A"), QStringLiteral("Comisiones mercantiles, venta inmuebles")},
        {QStringLiteral("2B"), QStringLiteral("Otras distintas a remuneraciones acesorias")},
        {QStringLiteral("3C"), QStringLiteral("Pagados por personas juridicas a otras")},
        {QStringLiteral("91"), QStringLiteral("Juegos y apuestas")},
        {QStringLiteral("92"), QStringLiteral("Premios de loterias hipodromos,otros")},
        {QStringLiteral("10"), QStringLiteral("Premios pagados a propietarios de animales")},
        {QStringLiteral("11"), QStringLiteral("Pagos a empresas contratistas")},
        {QStringLiteral("12"), QStringLiteral("Alquiler de bienes inmuebles")},
        {QStringLiteral("13"), QStringLiteral("Arrendamientos de bienes inmuebles")},
        {QStringLiteral("14A"), QStringLiteral("Tarjetas de credito consumo")},
        {QStringLiteral("14B"), QStringLiteral("Consumo de gasolina en estaciones Serv.")},
        {QStringLiteral("15"), QStringLiteral("Gastos de transporte por fletes")},
        {QStringLiteral("16"), QStringLiteral("Pago corredores y agentes de seguro")},
        {QStringLiteral("17"), QStringLiteral("Pago reparaciones,atencion hosp.")},
        {QStringLiteral("18"), QStringLiteral("Adquisicion de fondos de comercio")},
        {QStringLiteral("19A"), QStringLiteral("Serv. de publicidad y propagandas")},
        {QStringLiteral("19B"), QStringLiteral("Serv. pub. y propag. Emisoras radio")},
        {QStringLiteral("20"), QStringLiteral("Enajenacion de acciones bolsa")},
        {QStringLiteral("21"), QStringLiteral("Enajenacion de acciones comercio")},
    };
    return conceptos;
}

bool SiembraConceptosRet() {
    if (Access<CONCEPTOSRET>().Records() != 0) return false;
    for (const ConceptoInicial& concepto : ConceptosRetIniciales()) {
        CONCEPTOSRET fila;
        fila.CODRET = concepto.codigo;
        fila.NOMBRE = concepto.nombre;
        Access<CONCEPTOSRET>(fila).TryInsert();
    }
    return true;
}

}  // namespace admin
