#pragma once
// The default withholding-tax concepts the concepts list adds to an empty
// table: 21 codes with their descriptions, every rate, base, threshold and
// subtrahend at zero. The list writes the descriptions without accents,
// unlike the first-run seeding of the main frame.
#include <QString>
#include <vector>

namespace admin {

struct ConceptoInicial {
    QString codigo;
    QString nombre;
};

const std::vector<ConceptoInicial>& ConceptosRetIniciales();

// Adds the default concepts when CONCEPTOSRET holds no record at all. A row
// the table refuses is skipped and the rest are still added. True when the
// table was empty and the rows were added.
bool SiembraConceptosRet();

}  // namespace admin
