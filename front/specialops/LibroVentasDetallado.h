#pragma once
// The rules of the detailed sales book: which documents it takes, how the
// amounts of a document fall into the buyer groups (taxpayer or end
// consumer) and the rate classes (exempt, rate A, rate B), and the row of
// TEMPLIBROVENTAS a document becomes. No table is read here.
#include "common/data/tables/CPDOCUML.h"
#include "common/data/tables/DETMOVML.h"
#include "common/data/tables/TEMPLIBROVENTAS.h"
#include "common/decimal/Decimal.h"

#include <QString>
#include <vector>

namespace admin {

// Rate A (the general rate) and rate B of the workstation, in percent.
struct AlicuotasLibroVentas {
    Dec<7, 2> a;
    Dec<7, 2> b;
};

enum class GrupoComprador { Ninguno, Contribuyente, ConsumidorFinal };
enum class ClaseAlicuota { SinClase, Exenta, A, B };

// The seven amounts of one buyer group.
struct MontosGrupo {
    Dec<17, 2> exento;
    Dec<17, 2> baseA, impA, totalA;
    Dec<17, 2> baseB, impB, totalB;
};

// The fifteen amounts of a document, as the row carries them.
struct MontosLibroVentas {
    MontosGrupo contribuyente;
    MontosGrupo consumidorFinal;
    Dec<17, 2> retenido;

    bool TodosCero() const;
    // The amounts of a buyer group (never asked for GrupoComprador::Ninguno).
    MontosGrupo& Del(GrupoComprador grupo) {
        return grupo == GrupoComprador::Contribuyente ? contribuyente : consumidorFinal;
    }
};

// "FAC", "N/D", "N/CxFAC", "N/CxGIRO", "N/CxN/D", "DEVxFAC", "N/CxRETIMP".
bool TipoLibroVentas(const QString& tipoDoc);
// The five credit kinds, whose amounts the book shows negated.
bool TipoCreditoLibroVentas(const QString& tipoDoc);
// Invoices and returns on invoices: summed from their lines.
bool SumaPorLineas(const QString& tipoDoc);

// A client's document of the book's types, not cancelled (status 3) and
// not marked. The client and the dates are checked by the caller.
bool TomaDocumentoLibroVentas(const CPDOCUML& documento);

// "Contribuyente" and "Consumidor Final"; any other text is no group.
GrupoComprador GrupoDe(const QString& tipoContribuyente);
// Tested in this order: 0 exempt, rate A, rate B; any other rate no class.
ClaseAlicuota ClaseDe(const Decimal& alicuota, const AlicuotasLibroVentas& alicuotas);

// Adds one line of an invoice or return. Quantity times price is rounded
// half away from zero to cents as it is added, so the base is the sum of
// the amounts each line shows.
void SumaLinea(MontosLibroVentas& montos, GrupoComprador grupo, const AlicuotasLibroVentas& alicuotas,
               const DETMOVML& linea);
// The withheld amount of an invoice or return, once its lines are summed.
void CierraFactura(MontosLibroVentas& montos, const CPDOCUML& documento);
// A debit or credit note, classified whole.
void ClasificaNota(MontosLibroVentas& montos, GrupoComprador grupo, const AlicuotasLibroVentas& alicuotas,
                   const CPDOCUML& documento);

// The row a document becomes, with the credit kinds' amounts negated
// (the withheld amount as computed) and `estacion` as the station that
// made it.
TEMPLIBROVENTAS RenglonDeDocumento(const CPDOCUML& documento, const QString& tipoContribuyente,
                                   const MontosLibroVentas& montos, const QString& estacion);

// The fields of a document and of a line that the rules above read: the
// book's walks read no others.
const std::vector<QString>& CamposDocumentoLibroVentas();
const std::vector<QString>& CamposLineaLibroVentas();

// A number zero-filled to ten digits (12345 gives "0000012345").
QString DiezDigitos(qint64 numero);

}  // namespace admin
