/*
 * Carries a sales document from selection to its finished row. TomaDocumentoLibroVentas filters
 * it, and SumaPorLineas tells whether its amounts come from its lines (SumaLinea for each, then
 * CierraFactura) or from the document as a whole (ClasificaNota). Both paths fill one
 * MontosLibroVentas, which must start at zero for each document because the sums add to what is
 * there. Amounts are gathered with the signs they are stored with; RenglonDeDocumento negates the
 * credit kinds as it copies them into the row.
 */
#include "front/specialops/LibroVentasDetallado.h"

#include "common/settings/IniFile.h"

namespace admin {
namespace {

// The match is exact, case included, so callers pass the type already clipped of its padding.
bool EsUnoDe(const QString& tipo, std::initializer_list<const char*> tipos) {
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

bool TipoDebito(const QString& tipo) { return EsUnoDe(tipo, {"FAC", "N/D"}); }

// DEVxFAC is a credit kind too but is left out here, because NumeroReferencia takes its reference
// from another field.
bool EsNotaDeCredito(const QString& tipo) { return EsUnoDe(tipo, {"N/CxFAC", "N/CxN/D", "N/CxGIRO", "N/CxRETIMP"}); }

// Each amount is tested, not just the totals: a withholding note sets impA alone and leaves its
// base and total at zero.
bool TodosCero(const MontosGrupo& m) {
    for (const Dec<17, 2>* monto : {&m.exento, &m.baseA, &m.impA, &m.totalA, &m.baseB, &m.impB, &m.totalB})
        if (!monto->Value().IsZero()) return false;
    return true;
}

// Base and tax of one rate: the total follows them.
void SumaTasa(Dec<17, 2>& base, Dec<17, 2>& impuesto, Dec<17, 2>& total, const Decimal& masBase,
              const Decimal& masImpuesto) {
    base = base.Value() + masBase;
    impuesto = impuesto.Value() + masImpuesto;
    // Recomputed from the running sums, so it holds after each addition: 100.00 + 16.00, then
    // 50.00 + 8.00 more, gives 174.00.
    total = base.Value() + impuesto.Value();
}

Decimal Negado(const Dec<17, 2>& monto) { return -monto.Value(); }

// The seven targets share one type, so the compiler won't notice two swapped arguments; keep the
// order of MontosGrupo.
void CopiaGrupo(const MontosGrupo& m, bool negar, Dec<17, 2>& exento, Dec<17, 2>& baseA, Dec<17, 2>& impA,
                Dec<17, 2>& totalA, Dec<17, 2>& baseB, Dec<17, 2>& impB, Dec<17, 2>& totalB) {
    const auto signo = [negar](const Dec<17, 2>& monto) { return negar ? Negado(monto) : monto.Value(); };
    exento = signo(m.exento);
    baseA = signo(m.baseA);
    impA = signo(m.impA);
    totalA = signo(m.totalA);
    baseB = signo(m.baseB);
    impB = signo(m.impB);
    totalB = signo(m.totalB);
}

QString NumeroReferencia(const CPDOCUML& d) {
    const QString tipo = d.TIPODOC.Clipped();
    if (tipo == QLatin1String("DEVxFAC")) return d.NUMEROREF.Clipped();
    // A credit note refers to its own NUMERO, filled to ten digits, while a return copies
    // NUMEROREF as text; debit kinds get an empty reference.
    if (EsNotaDeCredito(tipo)) return DiezDigitos(SettingsNumber(d.NUMERO.Clipped()));
    return QString();
}

}  // namespace

bool MontosLibroVentas::TodosCero() const {
    return admin::TodosCero(contribuyente) && admin::TodosCero(consumidorFinal) && retenido.Value().IsZero();
}

bool TipoLibroVentas(const QString& tipo) {
    return EsUnoDe(tipo, {"FAC", "N/D", "N/CxFAC", "N/CxGIRO", "N/CxN/D", "DEVxFAC", "N/CxRETIMP"});
}

// Defined by exclusion: a type added to TipoLibroVentas counts as credit, and is negated, unless
// TipoDebito lists it too.
bool TipoCreditoLibroVentas(const QString& tipo) { return TipoLibroVentas(tipo) && !TipoDebito(tipo); }

bool SumaPorLineas(const QString& tipo) { return EsUnoDe(tipo, {"FAC", "DEVxFAC"}); }

bool TomaDocumentoLibroVentas(const CPDOCUML& d) {
    return d.TIPOPRO == 1 && TipoLibroVentas(d.TIPODOC.Clipped()) && d.ESTATUS != 3 && d.MARCA == 0;
}

GrupoComprador GrupoDe(const QString& tipoContribuyente) {
    if (tipoContribuyente == QLatin1String("Contribuyente")) return GrupoComprador::Contribuyente;
    if (tipoContribuyente == QLatin1String("Consumidor Final")) return GrupoComprador::ConsumidorFinal;
    return GrupoComprador::Ninguno;
}

// Rates must match exactly. With a = 16.00 and b = 8.00, a rate of 8 is B and 12 is SinClase,
// which adds nothing to the amounts. If both rates were equal, A would win.
ClaseAlicuota ClaseDe(const Decimal& alicuota, const AlicuotasLibroVentas& alicuotas) {
    if (alicuota.IsZero()) return ClaseAlicuota::Exenta;
    if (alicuota == alicuotas.a.Value()) return ClaseAlicuota::A;
    if (alicuota == alicuotas.b.Value()) return ClaseAlicuota::B;
    return ClaseAlicuota::SinClase;
}

void SumaLinea(MontosLibroVentas& montos, GrupoComprador grupo, const AlicuotasLibroVentas& alicuotas,
               const DETMOVML& linea) {
    // Must come before Del, which would hand back the end consumer's amounts for Ninguno.
    if (grupo == GrupoComprador::Ninguno) return;
    MontosGrupo& m = montos.Del(grupo);
    // For example, 1.5 units at 0.33 make 0.495, added as 0.50.
    const Decimal base = (linea.CANTIDAD.Value() * linea.PRECIO.Value()).Rounded(2);
    switch (ClaseDe(linea.ALICUOTA, alicuotas)) {
    // An exempt line adds its stored TOTAL, not the base worked out above; the rated cases use
    // that base with the line's stored tax.
    case ClaseAlicuota::Exenta: m.exento = m.exento.Value() + linea.TOTAL.Value(); break;
    case ClaseAlicuota::A: SumaTasa(m.baseA, m.impA, m.totalA, base, linea.MONTOIVA); break;
    case ClaseAlicuota::B: SumaTasa(m.baseB, m.impB, m.totalB, base, linea.MONTOIVA); break;
    case ClaseAlicuota::SinClase: break;
    }
}

void CierraFactura(MontosLibroVentas& montos, const CPDOCUML& d) {
    // Only a return carries its RETIVA here; an invoice gets zero.
    montos.retenido = d.TIPODOC.Clipped() == QLatin1String("DEVxFAC") ? d.RETIVA.Value() : Decimal(0);
}

void ClasificaNota(MontosLibroVentas& montos, GrupoComprador grupo, const AlicuotasLibroVentas& alicuotas,
                   const CPDOCUML& d) {
    // A withholding note carries only the tax withheld, as the taxpayer's
    // tax at rate A, whoever the client is.
    if (d.TIPODOC.Clipped() == QLatin1String("N/CxRETIMP") || d.MARCA2 != 0) {
        // Set before the group is looked at, so a buyer of no group still gets it. Base, total and
        // retenido stay untouched.
        montos.contribuyente.impA = d.RETIVA.Value();
        return;
    }
    if (grupo == GrupoComprador::Ninguno) return;
    MontosGrupo& m = montos.Del(grupo);
    switch (ClaseDe(d.ALICUOTA, alicuotas)) {
    case ClaseAlicuota::Exenta: m.exento = d.MONTOEXENTO.Value(); break;
    // MONTO includes the tax: 116.00 with 16.00 of tax gives a base of 100.00, and SumaTasa brings
    // the total back to 116.00.
    case ClaseAlicuota::A: SumaTasa(m.baseA, m.impA, m.totalA, d.MONTO.Value() - d.MONTOIVA.Value(), d.MONTOIVA); break;
    case ClaseAlicuota::B: SumaTasa(m.baseB, m.impB, m.totalB, d.MONTO.Value() - d.MONTOIVA.Value(), d.MONTOIVA); break;
    case ClaseAlicuota::SinClase: break;
    }
}

TEMPLIBROVENTAS RenglonDeDocumento(const CPDOCUML& d, const QString& tipoContribuyente,
                                   const MontosLibroVentas& montos, const QString& estacion) {
    const QString tipo = d.TIPODOC.Clipped();
    const bool debito = TipoDebito(tipo);
    TEMPLIBROVENTAS r;
    r.ESTACION = estacion;
    r.LIBRO = 1;
    r.FECHA = d.FECHAEMI;
    r.CAJA = d.NUMEROMOV.Clipped().right(2);
    r.DATOIMPFISCAL = d.DATOIMPFISCAL;
    r.SERIAL = d.SERIALIMPFISCAL;
    r.NUMEROFISCAL2 = d.NUMEROFISCAL2;
    r.TEXTO1 = QStringLiteral("0");
    r.TEXTO2 = QStringLiteral("0");
    r.NUMEROFISCAL = DiezDigitos(d.NUMEROFISCAL);
    // The same flag decides class and sign: debit kinds are 1 and keep their amounts, the others
    // are 2 and a base of 100.00 becomes -100.00.
    r.CLASE = debito ? 1 : 2;
    r.NUMEROREF = NumeroReferencia(d);
    r.TIPOCONTRIBUYENTE = tipoContribuyente;
    r.NOMBRE = d.NOMBRE.Clipped();
    r.RIF = d.RIF;
    CopiaGrupo(montos.contribuyente, !debito, r.EXENTOCONT, r.BASEACONT, r.IMPACONT, r.TOTALACONT, r.BASEBCONT,
               r.IMPBCONT, r.TOTALBCONT);
    CopiaGrupo(montos.consumidorFinal, !debito, r.EXENTOCF, r.BASEACF, r.IMPACF, r.TOTALACF, r.BASEBCF, r.IMPBCF,
               r.TOTALBCF);
    r.RETENIDO = montos.retenido.Value();
    r.TIPODOC = tipo;
    return r;
}

// A rule that begins to read another field of the document needs its name added here. The list is
// built on the first call and the reference stays valid afterwards.
const std::vector<QString>& CamposDocumentoLibroVentas() {
    static const std::vector<QString> campos = {
        QStringLiteral("TIPOPRO"),       QStringLiteral("TIPODOC"),         QStringLiteral("ESTATUS"),
        QStringLiteral("MARCA"),         QStringLiteral("MARCA2"),          QStringLiteral("CODPROCLI"),
        QStringLiteral("FECHAEMI"),      QStringLiteral("NUMEROMOV"),       QStringLiteral("DATOIMPFISCAL"),
        QStringLiteral("SERIALIMPFISCAL"), QStringLiteral("NUMEROFISCAL2"), QStringLiteral("NUMEROFISCAL"),
        QStringLiteral("NUMEROREF"),     QStringLiteral("NUMERO"),          QStringLiteral("NOMBRE"),
        QStringLiteral("RIF"),           QStringLiteral("ALICUOTA"),        QStringLiteral("MONTO"),
        QStringLiteral("MONTOIVA"),      QStringLiteral("MONTOEXENTO"),     QStringLiteral("RETIVA")};
    return campos;
}

const std::vector<QString>& CamposLineaLibroVentas() {
    static const std::vector<QString> campos = {QStringLiteral("CANTIDAD"), QStringLiteral("PRECIO"),
                                                QStringLiteral("ALICUOTA"), QStringLiteral("MONTOIVA"),
                                                QStringLiteral("TOTAL")};
    return campos;
}

// Ten is a minimum width: an eleven-digit number is kept whole, not cut.
QString DiezDigitos(qint64 numero) { return QStringLiteral("%1").arg(numero, 10, 10, QLatin1Char('0')); }

}  // namespace admin
