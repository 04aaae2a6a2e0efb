/*
 * Reads, lists and deletes a user's notification subscriptions, and words the notices on the state
 * of the service. The profile text is built from the numbers that a paged read of the table
 * collects, and the deletion uses the same read.
 */
#include "front/config/ReglasNotificacion.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUDNOTIFY.h"

namespace admin {

namespace {

// The subscriptions of one user, read a page at a time in key order.
template <class Visit>
bool RecorreSuscripciones(const QString& codUsuario, Visit visit) {
    SECUSUDNOTIFY desde;
    desde.CODUSER = codUsuario;
    auto file = Access(desde);
    const Filter delUsuario{{QStringLiteral("CODUSER"), Op::Equal, desde.CODUSER.Clipped()}};
    KeyPosition posicion = file.ValuesOf(SECUSUDNOTIFY::KEYSECD01, desde, 1);
    // A page of fewer than 50 rows is the last: 120 rows come as 50, 50 and 20, while exactly 50
    // need a second, empty page. Only a full page reaches back(), so it is never called on an
    // empty one.
    for (;;) {
        const auto pagina = file.ReadPage(SECUSUDNOTIFY::KEYSECD01, Direction::Forward, posicion, 50, delUsuario);
        if (!pagina) return false;
        for (const SECUSUDNOTIFY& fila : *pagina) visit(fila);
        if (pagina->size() < 50) return true;
        posicion = file.PositionOf(SECUSUDNOTIFY::KEYSECD01, pagina->back());
    }
}

}  // namespace

// Numbers 3, 7 and 12 give "3|7|12"; an empty list gives empty text.
QString ArmaPerfil(const std::vector<long>& numeros) {
    QStringList partes;
    for (long numero : numeros) partes << QString::number(numero);
    return partes.join(QLatin1Char('|')).left(LargoMaximoPerfil);
}

std::vector<long> NumerosSuscritos(const QString& codUsuario) {
    std::vector<long> numeros;
    RecorreSuscripciones(codUsuario, [&numeros](const SECUSUDNOTIFY& fila) { numeros.push_back(fila.NROSUSCRIPCION); });
    return numeros;
}

QString PerfilUsuario(const QString& codUsuario) { return ArmaPerfil(NumerosSuscritos(codUsuario)); }

// A token of "0" counts as no session, just as a blank one does.
bool SesionAbierta(const QString& token) {
    const QString limpio = token.trimmed();
    return !limpio.isEmpty() && limpio != QLatin1String("0");
}

// The three conditions are tested independently, so several notices can come together; an empty
// list means none applies.
QStringList AvisosServicio(int activado, long idAplicacion, const QString& token, Operacion operacion) {
    QStringList avisos;
    if (activado == 0) avisos << QStringLiteral("Dravik no activado");
    if (idAplicacion == 0) avisos << QStringLiteral("Dravik no registrado");
    if (!SesionAbierta(token))
        avisos << (operacion == Operacion::Actualizacion ? QStringLiteral("Dravik sin inicio de sesión")
                                                         : QStringLiteral("Dravik sin incio de sesión"));
    return avisos;
}

Level BorraSuscripciones(const QString& codUsuario) {
    // The rows are gathered before the first delete, so that deleting does not disturb the
    // positions the paged read continues from.
    std::vector<SECUSUDNOTIFY> filas;
    if (!RecorreSuscripciones(codUsuario, [&filas](const SECUSUDNOTIFY& fila) { filas.push_back(fila); }))
        return Level::Notify;
    for (const SECUSUDNOTIFY& fila : filas) {
        SECUSUDNOTIFY registro;
        auto file = Access(registro);
        if (file.Reget(fila) != Level::Benign || file.TryDelete() != Level::Benign) return Level::Notify;
    }
    return Level::Benign;
}

}  // namespace admin
