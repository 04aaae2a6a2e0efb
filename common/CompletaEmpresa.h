#pragma once
// The company settings that must never be blank, filled into the company
// record buffer (PAR) when they are, the same way by both programs: the
// quantity mask (each program has a default of its own), the logo (in the
// reports folder named in the "Sistemas" section of `archivoIni`) and the
// sale price's decimals. True when any was filled, so that the caller writes
// the record back only then.
#include <QString>

bool CompletaValoresEmpresa(const char* mascaraCantidad, const QString& archivoIni);
