#include "front/specialops/ConstruyeLibroVentas.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/TEMPLIBROVENTAS1.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"

namespace admin {
namespace {

const QString kUnMomento = QStringLiteral("Un momento por favor...");
const QString kEliminando = QStringLiteral("Eliminando registros en tabla temporal...");

// Undoes the writes of the step that failed and tells the error, with the
// progress window out of its way.
bool Falla(const QString& que) {
    const QString texto = que + QStringLiteral(" Error: ") + LastErrorText();
    if (Database* base = Database::Current(); base && base->InTransaction()) base->Rollback();
    WINDOW_MEN.Close();
    Message(texto, QStringLiteral("Mensaje de Error"), Icon::Stop);
    return false;
}

bool FallaLectura(const QString& tabla) { return Falla(QStringLiteral("Error leyendo ") + tabla + u'.'); }
bool FallaGrabacion() { return Falla(QStringLiteral("Error grabando la tabla temporal del libro de ventas.")); }

bool Inicia() { return Database::Current()->Begin() || FallaGrabacion(); }
bool Confirma() { return Database::Current()->Commit() || FallaGrabacion(); }

bool FinDeLectura() { return ErrorCode() == FileError::RecordNotAvailable; }

Filter DeEstaEstacion() { return {Predicate(QStringLiteral("ESTACION"), Op::Equal, DCT::ESTACION.Clipped())}; }

void MuestraProgreso(const QString& segunda) {
    GLO::MENSAJE2 = segunda;
    WINDOW_MEN.Display();
}

// Deletes, one by one and in one transaction, the rows that pass `filtro`
// in the order of `clave`; `nombre` names the table in a failure, `linea`
// is the progress window's second line for the row read.
template <class T>
bool VaciaTabla(const KeyName& clave, const Filter& filtro, const QString& nombre,
                const std::function<QString(long)>& linea) {
    if (!Inicia()) return false;
    auto tabla = Access<T>();
    T::Buffer() = T();
    if (tabla.Set(clave, From::Start, filtro) != Level::Benign) return FallaLectura(nombre);
    for (long borrados = 0;; ++borrados) {
        if (tabla.Next() != Level::Benign) {
            if (!FinDeLectura()) return FallaLectura(nombre);
            break;
        }
        MuestraProgreso(linea(borrados));
        if (tabla.TryDelete() != Level::Benign) return FallaGrabacion();
    }
    return Confirma();
}

// What a run works with, document by document.
struct Coleccion {
    Long desde = 0;
    Long hasta = 0;
    AlicuotasLibroVentas alicuotas;
    MontosLibroVentas montos;
};

// The rates are read again and the amounts cleared for every document.
void LeeAlicuotas(Coleccion& c) {
    c.alicuotas = LeeAlicuotasLibroVentas();
    c.montos = MontosLibroVentas();
}

enum class Cliente { Hallado, Falta, Error };

Cliente LeeCliente(const CPDOCUML& d) {
    PRO = PROCLIML();
    PRO.TIPO = 1;
    PRO.CODIGO = d.CODPROCLI;
    if (Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01) == Level::Benign) return Cliente::Hallado;
    return ErrorCode() == FileError::RecordNotFound ? Cliente::Falta : Cliente::Error;
}

bool SumaLineas(Coleccion& c, const CPDOCUML& d, GrupoComprador grupo) {
    auto lineas = Access<DETMOVML>();
    DET = DETMOVML();
    DET.NUMEROMOV = d.NUMEROMOV;
    const Filter deLaOperacion = {Predicate(QStringLiteral("NUMEROMOV"), Op::Equal, d.NUMEROMOV.Clipped())};
    if (lineas.Set(DETMOVML::KEYDET03, From::Buffer, deLaOperacion) != Level::Benign)
        return FallaLectura(QStringLiteral("el detalle de los documentos"));
    while (lineas.Next() == Level::Benign) SumaLinea(c.montos, grupo, c.alicuotas, DET);
    if (!FinDeLectura()) return FallaLectura(QStringLiteral("el detalle de los documentos"));
    CierraFactura(c.montos, d);
    return true;
}

bool AgregaRenglonLibroVentas(const Coleccion& c, const CPDOCUML& d) {
    if (c.montos.TodosCero()) return true;
    LIBV = RenglonDeDocumento(d, PRO.TIPOCONTRIBUYENTE.Clipped(), c.montos, DCT::ESTACION.Clipped());
    return Access<TEMPLIBROVENTAS>().TryInsert() == Level::Benign || FallaGrabacion();
}

bool ProcesaDocumento(Coleccion& c, const CPDOCUML& d) {
    if (!TomaDocumentoLibroVentas(d)) return true;
    switch (LeeCliente(d)) {
    case Cliente::Falta: return true;
    case Cliente::Error: return FallaLectura(QStringLiteral("clientes"));
    case Cliente::Hallado: break;
    }
    LeeAlicuotas(c);
    const GrupoComprador grupo = GrupoDe(PRO.TIPOCONTRIBUYENTE.Clipped());
    if (SumaPorLineas(d.TIPODOC.Clipped())) {
        if (!SumaLineas(c, d, grupo)) return false;
    } else {
        ClasificaNota(c.montos, grupo, c.alicuotas, d);
    }
    return AgregaRenglonLibroVentas(c, d);
}

bool RecorreDocumentos(Coleccion& c) {
    const QString documentos = QStringLiteral("documentos");
    if (!Inicia()) return false;
    auto cpd = Access<CPDOCUML>();
    CPD = CPDOCUML();
    CPD.FECHAEMI = c.desde;
    if (cpd.Set(CPDOCUML::KEYCPD08) != Level::Benign) return FallaLectura(documentos);
    for (;;) {
        if (cpd.Next() != Level::Benign) {
            if (!FinDeLectura()) return FallaLectura(documentos);
            break;
        }
        GLO::MENSAJE3 = QStringLiteral("Procesando...") + LIBV.NUMEROFISCAL.Clipped();
        WINDOW_MEN.Display();
        if (CPD.FECHAEMI < c.desde) continue;
        if (CPD.FECHAEMI > c.hasta) break;
        // The loop's own copy: the buffer is the thread's and the steps below
        // read other tables.
        const CPDOCUML documento = CPD;
        if (!ProcesaDocumento(c, documento)) return false;
    }
    return Confirma();
}

bool Colecciona(Coleccion& c) {
    GLO::MENSAJE = kUnMomento;
    MuestraProgreso(kEliminando);
    LeeAlicuotas(c);
    if (!VaciaTempLibroVentas() || !VaciaTempLibroVentas1()) return false;
    GLO::MENSAJE = kUnMomento;
    MuestraProgreso(QStringLiteral("Procesando su información.."));
    LIBV = TEMPLIBROVENTAS();
    return RecorreDocumentos(c);
}

}  // namespace

AlicuotasLibroVentas LeeAlicuotasLibroVentas() {
    const IniFile estacion(GLO::RUTAPROG + QStringLiteral("/Meridan.ini"));
    AlicuotasLibroVentas alicuotas;
    estacion.Read(QStringLiteral("Sistemas"), QStringLiteral("IVAA"), alicuotas.a);
    estacion.Read(QStringLiteral("Sistemas"), QStringLiteral("IVAB"), alicuotas.b);
    return alicuotas;
}

bool VaciaTempLibroVentas() {
    return VaciaTabla<TEMPLIBROVENTAS>(TEMPLIBROVENTAS::KEYLIBV01, DeEstaEstacion(),
                                       QStringLiteral("la tabla temporal del libro de ventas"),
                                       [](long) { return kEliminando + LIBV.NUMEROFISCAL.Clipped(); });
}

bool VaciaTempLibroVentas1() {
    // Its rows have no field to name them by: the count deleted so far.
    return VaciaTabla<TEMPLIBROVENTAS1>(TEMPLIBROVENTAS1::KEYLIBV01, {},
                                        QStringLiteral("la segunda tabla temporal del libro de ventas"),
                                        [](long borrados) { return kEliminando + QString::number(borrados + 1); });
}

std::optional<AlicuotasLibroVentas> ConstruyeLibroVentas(Long desde, Long hasta) {
    Coleccion c;
    c.desde = desde;
    c.hasta = hasta;
    WINDOW_MEN.Open();
    const bool completa = Colecciona(c);
    GLO::MENSAJE = QString();
    GLO::MENSAJE2 = QString();
    GLO::MENSAJE3 = QString();
    WINDOW_MEN.Close();
    if (!completa) return std::nullopt;
    return c.alicuotas;
}

}  // namespace admin
