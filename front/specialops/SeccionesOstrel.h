#pragma once
// The sections of the two text files for the accounting product Ostrel:
// "ADMIN_CORVEL.TXT" (master data and open balances, for the migration)
// and "CONTAB_CORVEL.TXT" (master data and the invoices of a date range).
// Each section opens with three comment lines; every data line starts with
// the section's number and a blank. Which records each section takes, and
// how a record becomes a line, without reading any table.
#include "common/data/Filter.h"
#include "common/data/tables/CPDOCUML.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/SERIALES.h"
#include "front/specialops/LineaTexto.h"

#include <QByteArrayList>
#include <vector>

namespace admin {

enum class ArchivoOstrel { Migracion, Contabilizacion };

// The sections in the order written; there are no sections 04 and 05.
inline constexpr int kSeccionesOstrel[] = {1, 2, 3, 6, 7, 8, 9, 10, 11};

// The three comment lines of a section of a file.
QByteArrayList ComentariosSeccion(ArchivoOstrel archivo, int seccion);

// The fields of its table that a section of a file reads (what chooses
// its records in code and what its lines show): its walk reads no others.
const std::vector<QString>& CamposSeccion(ArchivoOstrel archivo, int seccion);

// What the database checks of the records a section takes, so that it
// reads no others: suppliers (06) or clients (07), the migration leaving
// out the generic party; the migration's documents of the side (08, 09)
// with a balance, a party of their own and one of the six types; the
// products (10), leaving out services and those set apart.
Filter FiltroSeccion(ArchivoOstrel archivo, int seccion);

// Of the documents with a balance the database gives, those the migration
// carries over: the database compares types without regard to case, and
// the type must be written as one of the six (upper case).
bool TomaDocumentoConSaldo(const CPDOCUML& documento);

// Data lines. Those with amounts answer nullptr, or the caption of the
// amount that does not fit its picture (the line is then incomplete).
void LineaDepartamento(const DEPARTML& departamento, LineaTexto& linea);
void LineaGrupo(const GRUPOS& grupo, LineaTexto& linea);
void LineaLinea(const LINEAS& lineaProducto, LineaTexto& linea);
// Section 06 (suppliers, kind 0) or 07 (clients, kind 1).
void LineaParte(const PROCLIML& parte, LineaTexto& linea);
// Sections 08 and 09 of the migration: the balance.
const char* LineaDocumentoConSaldo(const CPDOCUML& documento, LineaTexto& linea);
// Sections 08 and 09 of the accounting file: the invoice's breakdown.
const char* LineaFactura(const CPDOCUML& documento, LineaTexto& linea);
const char* LineaProducto(const INVENTML& producto, LineaTexto& linea);
void LineaSerial(const SERIALES& serial, LineaTexto& linea);

}  // namespace admin
