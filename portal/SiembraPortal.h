#pragma once
// The first start on a company database never seeded: each of the company
// record (PARAMEML), the first user (SECUSUML) and that user's rows in the
// payroll (ZNNOMSEC, ZNNOMCSE) and accounting (CWCONUSU) user tables is added
// when its table is still empty, and the database is then marked as seeded
// (MarcaSiembra.h), all in one transaction. A marked database is never seeded
// again, so emptying the users table never brings back the first user and its
// known password. The first user's code and password are the
// installation's settings; the user gets no secret question and answer, so
// the password reminder stays closed to it until one is set.
#include "common/GlobalLibrary.h"
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"

#include <QString>

struct PARAMEML;
struct SECUSUML;

namespace portal {

// The company labels, currency and tax of a country by its dialling code.
struct ValoresPais {
    QString idFiscal, moneda, idFiscal2, nombreMoneda, idImpuesto;
    Decimal impuesto;
    QString detalle1, detalle2, detalle3;   // address labels
};
ValoresPais ValoresDelPais(const QString& codigoPais);

// The company record of a new installation, as of `hoy`.
void EmpresaInicial(PARAMEML& empresa, const QString& codigoPais, Long hoy);

// Every right of the administrative program for the first user.
void DerechosUsuarioInicial(SECUSUML& usuario);

// Seeds what is empty on a database never seeded. False when the mark could
// not be read or written, the seeding's transaction could not begin or end,
// or the first user or one of its two counterparts could not be added (the
// message has been shown, and nothing was seeded): the portal then ends, and
// its next start tries again. A company record that could not be added is
// told and the start goes on.
bool SiembraPortal(const Installation& instalacion);

}  // namespace portal
