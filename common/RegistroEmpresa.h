#pragma once
// Company record 1 of PARAMEML, the one record every window of both programs
// reads: where it is read, and the completion both programs run when they
// load it.
#include <QString>

// The outcome of reading record 1 into PAR: read, or the runtime's error
// text that says why not.
struct LecturaEmpresa {
    bool leida = false;
    QString error;
    explicit operator bool() const { return leida; }
    // How the start of both programs tells that it could not be read.
    QString Aviso() const;
};
// Reads record 1 into PAR. A failed read leaves PAR as it was, so every
// caller looks at the outcome.
[[nodiscard]] LecturaEmpresa LeeRegistroEmpresa();

// The document classifier's two switches of record 1, published in
// DCT::USAOPERACIONES and DCT::OPERACOBLIGA: whenever the record is loaded,
// and again after a save of the general parameters.
void PublicaClasificadorDocumentos();

// What both programs do with record 1 right after reading it: the classifier's
// switches are published and the settings that must never be blank are
// filled (the quantity mask, each program's own default; the logo, in the
// reports folder named in the "Sistemas" section of `archivoIni`; the sale
// price's decimals). The record is written back only when one was filled,
// and only those fields, checked against them as read, so the counters other
// workstations advance meanwhile are kept. Empty when done; otherwise the
// message to show.
QString CompletaRegistroEmpresa(const char* mascaraCantidad, const QString& archivoIni);

// Reads record 1 and completes it: empty when done, otherwise the message
// that says which of the two failed and why.
QString CargaRegistroEmpresa(const char* mascaraCantidad, const QString& archivoIni);
