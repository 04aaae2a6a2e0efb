#include "front/specialops/ConstruyeLibroVentas.h"

#include "common/GlobalLibrary.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/TEMPLIBROVENTAS1.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "front/specialops/DocumentosEmitidos.h"

#include <QElapsedTimer>
#include <map>
#include <vector>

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

// Whether a delete of one statement, all or nothing, went through; the
// error is told when not.
bool Vaciada(Level borrado) { return borrado == Level::Benign || FallaGrabacion(); }

// The client's kind of taxpayer, by the code a document names.
using TiposContribuyente = std::map<QString, std::optional<QString>>;

// The rows are written in short transactions of their own, one every
// this many milliseconds of reading: the embedded database has one writer
// at a time, and the other program's saves wait for it no longer than
// their lock wait. The reads in between hold no lock that stops a writer,
// and a write that waited finds the file free between two of them.
constexpr int kMsEntreTandas = 200;

// What a run works with: the rates, read once, the clients met so far, the
// amounts of the document at hand, the filter of its lines, built once
// and given each document's operation, and the rows not written yet.
struct Coleccion {
    Long desde = 0;
    Long hasta = 0;
    AlicuotasLibroVentas alicuotas;
    TiposContribuyente clientes;
    MontosLibroVentas montos;
    Filter deLaOperacion = {Predicate(QStringLiteral("NUMEROMOV"), Op::Equal, QString())};
    std::vector<TEMPLIBROVENTAS> pendientes;
    QElapsedTimer desdeLaTanda;
};

enum class Cliente { Hallado, Falta, Error };

// A client is read once per run: the documents of the range name a few
// clients many times over.
Cliente LeeCliente(Coleccion& c, const CPDOCUML& d, QString& tipoContribuyente) {
    const QString codigo = d.CODPROCLI.Clipped();
    auto conocido = c.clientes.find(codigo);
    if (conocido == c.clientes.end()) {
        PRO = PROCLIML();
        PRO.TIPO = 1;
        PRO.CODIGO = codigo;
        if (Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01) == Level::Benign)
            conocido = c.clientes.emplace(codigo, PRO.TIPOCONTRIBUYENTE.Clipped()).first;
        else if (ErrorCode() == FileError::RecordNotFound)
            conocido = c.clientes.emplace(codigo, std::nullopt).first;
        else
            return Cliente::Error;
    }
    if (!conocido->second) return Cliente::Falta;
    tipoContribuyente = *conocido->second;
    return Cliente::Hallado;
}

bool SumaLineas(Coleccion& c, const CPDOCUML& d, GrupoComprador grupo) {
    auto lineas = Access<DETMOVML>();
    // The filter bounds the walk to the operation's lines: it reads them
    // from its first in key order, with no position to compare each with.
    c.deLaOperacion.front().value = d.NUMEROMOV.Clipped();
    if (lineas.Set(DETMOVML::KEYDET03, From::Start, c.deLaOperacion, CamposLineaLibroVentas()) != Level::Benign)
        return FallaLectura(QStringLiteral("el detalle de los documentos"));
    while (lineas.Next() == Level::Benign) SumaLinea(c.montos, grupo, c.alicuotas, DET);
    return FinDeLectura() || FallaLectura(QStringLiteral("el detalle de los documentos"));
}

// An invoice or a return: its lines summed in the buyer's group, and what
// the client withheld. The lines of a client of no group add to nothing,
// so they are not read.
bool SumaFactura(Coleccion& c, const CPDOCUML& d, GrupoComprador grupo) {
    if (grupo != GrupoComprador::Ninguno && !SumaLineas(c, d, grupo)) return false;
    CierraFactura(c.montos, d);
    return true;
}

void AgregaRenglonLibroVentas(Coleccion& c, const CPDOCUML& d, const QString& tipoContribuyente) {
    if (c.montos.TodosCero()) return;
    LIBV = RenglonDeDocumento(d, tipoContribuyente, c.montos, DCT::ESTACION.Clipped());
    c.pendientes.push_back(LIBV);
}

// The rows collected since the last batch, in one transaction of their
// own: the reads' transaction ends first, so that the write starts from the
// file as it stands now.
bool EscribeTanda(Coleccion& c) {
    if (!Confirma() || !Inicia()) return false;
    auto renglones = Access<TEMPLIBROVENTAS>();
    for (const TEMPLIBROVENTAS& renglon : c.pendientes) {
        LIBV = renglon;
        if (renglones.TryInsert() != Level::Benign) return FallaGrabacion();
    }
    c.pendientes.clear();
    c.desdeLaTanda.start();
    return Confirma();
}

bool ProcesaDocumento(Coleccion& c, const CPDOCUML& d) {
    if (!TomaDocumentoLibroVentas(d)) return true;
    QString tipoContribuyente;
    switch (LeeCliente(c, d, tipoContribuyente)) {
    case Cliente::Falta: return true;
    case Cliente::Error: return FallaLectura(QStringLiteral("clientes"));
    case Cliente::Hallado: break;
    }
    c.montos = MontosLibroVentas();
    const GrupoComprador grupo = GrupoDe(tipoContribuyente);
    if (SumaPorLineas(d.TIPODOC.Clipped())) {
        if (!SumaFactura(c, d, grupo)) return false;
    } else {
        ClasificaNota(c.montos, grupo, c.alicuotas, d);
    }
    AgregaRenglonLibroVentas(c, d, tipoContribuyente);
    return true;
}

// The reads run in a transaction, whose one view of the file keeps the walk
// of the documents open while the lines and clients are read; it ends
// at every batch of rows.
bool RecorreDocumentos(Coleccion& c) {
    const QString documentos = QStringLiteral("documentos");
    if (!Inicia()) return false;
    c.desdeLaTanda.start();
    auto cpd = Access<CPDOCUML>();
    CPD = CPDOCUML();
    CPD.FECHAEMI = c.desde;
    // Only the clients' documents of the range that are not cancelled are
    // read, in issue-date order, and of them only what the book uses.
    const Filter delRango = VigentesEmitidosEntre(1, c.desde, c.hasta);
    if (cpd.Set(CPDOCUML::KEYCPD08, From::Buffer, delRango, CamposDocumentoLibroVentas()) != Level::Benign)
        return FallaLectura(documentos);
    for (;;) {
        if (cpd.Next() != Level::Benign) {
            if (!FinDeLectura()) return FallaLectura(documentos);
            break;
        }
        GLO::MENSAJE3 = QStringLiteral("Procesando...") + LIBV.NUMEROFISCAL.Clipped();
        WINDOW_MEN.Display();
        // The loop's own copy: the buffer is the thread's and the steps below
        // read other tables.
        const CPDOCUML documento = CPD;
        if (!ProcesaDocumento(c, documento)) return false;
        // The reads go on in a transaction of their own after each batch.
        if (c.desdeLaTanda.hasExpired(kMsEntreTandas) && !(EscribeTanda(c) && Inicia())) return false;
    }
    return EscribeTanda(c);
}

bool Colecciona(Coleccion& c) {
    GLO::MENSAJE = kUnMomento;
    MuestraProgreso(kEliminando);
    c.alicuotas = LeeAlicuotasLibroVentas();
    if (!VaciaTempLibroVentas() || !VaciaTempLibroVentas1()) return false;
    GLO::MENSAJE = kUnMomento;
    MuestraProgreso(QStringLiteral("Procesando su información.."));
    LIBV = TEMPLIBROVENTAS();
    return RecorreDocumentos(c);
}

}  // namespace

AlicuotasLibroVentas LeeAlicuotasLibroVentas() {
    const IniFile estacion(ArchivoMeridanIni());
    AlicuotasLibroVentas alicuotas;
    estacion.Read(SeccionSistemas, ClaveIvaA, alicuotas.a);
    estacion.Read(SeccionSistemas, ClaveIvaB, alicuotas.b);
    return alicuotas;
}

// Through the station's index: a station whose rows are most of the table
// would otherwise read every row, and wait for another station's batch.
bool VaciaTempLibroVentas() {
    return Vaciada(Access<TEMPLIBROVENTAS>().DeleteRows(TEMPLIBROVENTAS::KEYLIBV01, DeEstaEstacion()));
}

// Its rows have no field to name a station by: the whole table.
bool VaciaTempLibroVentas1() { return Vaciada(Access<TEMPLIBROVENTAS1>().DeleteRows({})); }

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
