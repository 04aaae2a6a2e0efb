#pragma once
// The printed documents of the workstation form: on which tab each stands,
// its captions and the settings keys of its format and of its printer. The
// variables behind a key are the station keys' own (ClavesEstacion), so the
// form, the loader and the saver never disagree on them.
#include "common/text/FixedText.h"
#include "common/ui/Binding.h"

#include <QList>
#include <QString>

namespace admin {

enum class PestanaEstacion { Ventas, Compras, Inventario, CxcCxp, BancosCaja };

struct DocumentoEstacion {
    PestanaEstacion pestana;
    QString rotuloFormato;     // "%1" stands for the tax's short name
    QString rotuloImpresora;
    QString claveFormato;      // empty: the document has no format row
    QString claveImpresora;    // empty: the document has no printer row
};

// The printer of a document and its three companions.
struct ImpresoraDocumento {
    CString<125>* impresora = nullptr;
    CString<125>* puerto = nullptr;
    CString<125>* copias = nullptr;
    CString<125>* papel = nullptr;
};

// Every document the form shows, tab by tab in the order shown.
const QList<DocumentoEstacion>& DocumentosEstacion();
// Position of the document whose format or printer key is `clave` (-1: none).
int DocumentoDeClave(const QString& clave);
// The variable a station key fills (case ignored, as in the file).
Binding VariableDeClave(const QString& clave);
// The printer variables of a printer key: the key and the three that follow it.
ImpresoraDocumento ImpresoraDeClave(const QString& clave);

}  // namespace admin
