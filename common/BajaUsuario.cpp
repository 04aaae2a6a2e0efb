/*
 * Decides whether deleting or changing a suite user may stand, and clears what a deleted user's
 * code leaves in other tables. The two halves do not call each other: ReparoUsuarios only reads
 * and hands back a reason, which EscrituraUsuarioAdmitida shows, while BorraPertenenciasUsuario
 * deletes or empties rows. That second path stops at the first failed step without restoring
 * earlier ones, so it depends on the caller's transaction to undo them.
 */
#include "common/BajaUsuario.h"

#include "common/SuscripcionesUsuario.h"
#include "common/UsuarioNomina.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/text/FixedText.h"
#include "common/ui/Message.h"

namespace {

constexpr int kFilasPorVuelta = 100;

bool MismoCodigo(const QString& a, const QString& b) {
    return CString<11>(a).Clipped().compare(CString<11>(b).Clipped(), Qt::CaseInsensitive) == 0;
}

// Deletes every row of T whose CODUSER is `codigo` (as the database compares
// codes: without regard to letter case), a page at a time in the order of
// `orden`, each through the table's checked delete of the row as read.
template <class T>
bool BorraFilas(const KeyName& orden, const QString& codigo) {
    const Filter delUsuario{{QStringLiteral("CODUSER"), Op::Equal, codigo}};
    // Every pass reads from the start again, because the rows of the previous page are gone: 250
    // rows take pages of 100, 100 and 50, then an empty one that ends the loop. A failed delete
    // must return at once, or the same row would come back forever.
    for (;;) {
        const auto filas =
            Access<T>().ReadPage(orden, Direction::Forward, KeyPosition::Start(), kFilasPorVuelta, delUsuario);
        if (!filas) return false;
        if (filas->empty()) return true;
        for (const T& fila : *filas) {
            T borrada;
            if (Access(borrada).Reget(fila) != Level::Benign || Access(borrada).TryDelete() != Level::Benign)
                return false;
        }
    }
}

// Whose the payroll row was; Fallo when it could not be told or deleted.
DuenoNomina BorraNomina(const QString& codigo) {
    const DuenoNomina dueno = DuenoDeNomina(codigo);
    // Any other answer, Fallo included, goes back to the caller with the payroll tables untouched.
    if (dueno != DuenoNomina::Propia) return dueno;
    const QString nomina = CodigoNomina(codigo);
    const bool borrada =
        BorraFilas<ZNNOMSEC>(ZNNOMSEC::KEYSEC01, nomina) && BorraFilas<ZNNOMCSE>(ZNNOMCSE::KEYCSE01, nomina);
    return borrada ? DuenoNomina::Propia : DuenoNomina::Fallo;
}

bool VaciaContabilidad(const QString& codigo) {
    CWCONUSU fila;
    fila.CODUSER = codigo;
    // A user without an accounting row has nothing to empty, so a missing record counts as
    // success; any other error is a failure.
    if (Access(fila).TryFetch(CWCONUSU::KEYPWD01) != Level::Benign) return ErrorCode() == FileError::RecordNotFound;
    fila.CLAVE = QString();
    fila.NIVEL = 0;
    for (Byte* acceso : {&fila.ACC01, &fila.ACC02, &fila.ACC03, &fila.ACC04, &fila.ACC05, &fila.ACC06, &fila.ACC07,
                         &fila.ACC08, &fila.ACC09, &fila.ACC10, &fila.ACC11})
        *acceso = 0;
    return Access(fila).TryUpdate() == Level::Benign;
}

}  // namespace

std::optional<QString> ReparoUsuarios(int request, const QString& codigo, bool manteniaUsuarios) {
    // This check comes before the test of the users right, so it also holds for a user who never
    // had it.
    if (request == DeleteRecord && !GLO::CODUSER.Blank() && MismoCodigo(codigo, GLO::CODUSER.Str()))
        return QStringLiteral("No puede borrar el usuario con el que ha iniciado la sesión.");
    if (!manteniaUsuarios || (request != DeleteRecord && request != ChangeRecord)) return std::nullopt;
    // The count already reflects the write: with two such users and one deleted it finds 1 and the
    // write stands, while 0 means this write removed the last. A negative count is a failed read.
    const long long administradores = Access<SECUSUML>().LockedRecords({{QStringLiteral("ACCEUSU"), Op::Equal, 1}});
    if (administradores < 0)
        return QStringLiteral("Error leyendo los usuarios. Error: ") + LastErrorText();
    if (administradores > 0) return std::nullopt;
    return request == DeleteRecord
               ? QStringLiteral("No se puede borrar el último usuario con acceso al mantenimiento de usuarios.")
               : QStringLiteral("No se puede quitar el acceso al mantenimiento de usuarios al último usuario que "
                                "lo tiene.");
}

bool EscrituraUsuarioAdmitida(int request, const QString& codigo, bool manteniaUsuarios) {
    const std::optional<QString> reparo = ReparoUsuarios(request, codigo, manteniaUsuarios);
    if (reparo) Message(*reparo, QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
    return !reparo;
}

Pertenencias BorraPertenenciasUsuario(const QString& codigo) {
    if (!BorraFilas<VARAGENDA>(VARAGENDA::KEYVARAG01, codigo) ||
        !BorraFilas<VARDIRECTORIO>(VARDIRECTORIO::KEYVARDI01, codigo) ||
        BorraSuscripciones(codigo) != Level::Benign || !BorraFilas<SECUSUNOTIFY>(SECUSUNOTIFY::KEYSECN01, codigo))
        return {};
    const DuenoNomina nomina = BorraNomina(codigo);
    // A payroll row left to another owner is no failure; that owner is passed on in the result.
    if (nomina == DuenoNomina::Fallo || !VaciaContabilidad(codigo)) return {};
    return {true, nomina};
}

bool ContabilidadSinDueno(const CWCONUSU& fila) { return fila.CLAVE.Blank() && fila.NIVEL == 0; }
