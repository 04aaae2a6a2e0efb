/*
 * Decides whether a typed user and password may enter, and what the password's age then demands.
 * The checks read the user's record into the shared SEC buffer, and the later steps work on that
 * same buffer, so the ageing must follow an accepted password with no other user read in between.
 * PrimerRechazo only finds the first failed check; CompruebaClave turns it into a message, a focus
 * move and, for a wrong password, a counted attempt. Windows take part through the callbacks in
 * ventana_, and the ageing question through a function the caller passes.
 */
#include "common/LoginRules.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/text/FixedText.h"
#include "common/ui/Message.h"

#include <QApplication>

namespace {

constexpr int kProrrogasPermitidas = 5;

// Counts one more deferral in the user's record; a write that fails is
// shown and leaves the buffer as it was read.
bool AnotaProrroga() {
    // Raised in the buffer first because the update writes from SEC. On failure it is lowered
    // again, so memory does not claim a deferral the table lacks.
    ++SEC.PRORROGAS;
    if (Access<SECUSUML>().TryUpdate() == Level::Benign) return true;
    --SEC.PRORROGAS;
    Message(QStringLiteral("Error: actualizando usuario. Error: ") + LastErrorText(),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
    return false;
}

}  // namespace

bool CodigoUsuarioCorto(const QString& codigo) { return codigo.trimmed().size() < kLargoMinimoUsuario; }

// Both sides are clipped and upper-cased, so "Abc1" matches a stored "ABC1  ". Without the empty
// test, a blank entry would match a blank stored password.
bool ClaveCoincide(const QString& tecleada, const QString& guardada) {
    const QString guardadaLimpia = Clip(guardada);
    return !guardadaLimpia.isEmpty() && Clip(tecleada).toUpper() == guardadaLimpia.toUpper();
}

EstadoClave EstadoDeLaClave(const SECUSUML& usuario, Long hoy) {
    // Any VENCE other than 1 turns ageing off, even for a record whose deferrals are used up.
    if (usuario.VENCE != 1) return EstadoClave::Vigente;
    // With 4 deferrals the user is still asked and may put it off, which makes 5; the next login
    // finds the password blocked.
    if (usuario.PRORROGAS >= kProrrogasPermitidas) return EstadoClave::Bloqueada;
    // The last valid day is the one before the sum: set on day 80000 with 30 days, the password is
    // good on 80029 and expired on 80030.
    if (hoy >= usuario.FECHACLAVE + usuario.DIASVENCE) return EstadoClave::Expirada;
    return EstadoClave::Vigente;
}

bool LeeUsuario(const QString& codigo) {
    SEC.CODUSER = codigo;
    return Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) == Level::Benign;
}

void AvisaUsuariosIlegibles() {
    Message(QStringLiteral("Error leyendo usuario. Error: ") + LastErrorAndReason(), QStringLiteral("Mensaje de Error"),
            Icon::Stop);
}

PasoTrasVencimiento ResuelveVencimiento(Long hoy, const std::function<bool(const QString&)>& pregunta) {
    switch (EstadoDeLaClave(SEC, hoy)) {
    case EstadoClave::Vigente: return PasoTrasVencimiento::Entrar;
    case EstadoClave::Bloqueada:
        return pregunta(QStringLiteral("Su clave de acceso al sistema ha expirado.|No se permitirá el acceso al "
                                       "sistema.|Desea Ud. cambiarla ahora."))
                   ? PasoTrasVencimiento::CambiarClave
                   : PasoTrasVencimiento::Quedarse;
    case EstadoClave::Expirada:
        if (pregunta(QStringLiteral("Su clave de acceso al sistema ha expirado.|Desea Ud. cambiarla ahora.")))
            return PasoTrasVencimiento::CambiarClave;
        // Entry depends on the write: the user gets in only once the deferral is stored.
        return AnotaProrroga() ? PasoTrasVencimiento::Entrar : PasoTrasVencimiento::Quedarse;
    }
    // Reached only by a state outside the enumeration; the answer then is to stay out.
    return PasoTrasVencimiento::Quedarse;
}

namespace {
const QString kNoRegistrado = QStringLiteral(" Ud. no está registrado como usuario");
}  // namespace

void ControlAcceso::Avisa(const QString& texto) const {
    Message(texto, QStringLiteral("Mensaje de Advertencia"), ventana_.iconoAviso);
}

bool ControlAcceso::BuscaUsuario(const QString& codigo, Momento momento) const {
    if (LeeUsuario(codigo)) return true;
    // The error status belongs to the fetch LeeUsuario just made, so it is looked at before
    // anything else touches a table.
    if (ErrorCode() == FileError::RecordNotFound) {
        AvisaDesconocido(momento);
        return false;
    }
    AvisaUsuariosIlegibles();
    ventana_.enfocaUsuario();
    return false;
}

void ControlAcceso::AvisaDesconocido(Momento momento) const {
    QApplication::beep();
    Avisa(momento == Momento::AlDejarUsuario ? kNoRegistrado + QLatin1Char('.') : kNoRegistrado);
    ventana_.enfocaUsuario();
}

std::optional<ControlAcceso::Rechazo> ControlAcceso::PrimerRechazo(const QString& codigo, const QString& clave) {
    // Blank entries are turned away before the look-up, so they leave SEC untouched. From the
    // look-up on SEC may change, and after a wrong password it holds that user's record: callers
    // must go by the result, not by SEC.
    if (IsBlank(codigo)) return Rechazo::SinUsuario;
    if (IsBlank(clave)) return Rechazo::SinClave;
    if (!LeeUsuario(codigo))
        return ErrorCode() == FileError::RecordNotFound ? Rechazo::UsuarioDesconocido : Rechazo::UsuariosIlegibles;
    // A user copied from another gets no password: such a user stays out
    // until the administrator gives one.
    if (SEC.CLAVE.Blank()) return Rechazo::UsuarioSinClave;
    if (!ClaveCoincide(clave, SEC.CLAVE)) return Rechazo::ClaveErronea;
    return std::nullopt;
}

bool ControlAcceso::CompruebaClave(const QString& codigo, const QString& clave) {
    const std::optional<Rechazo> rechazo = PrimerRechazo(codigo, clave);
    if (!rechazo) return true;
    switch (*rechazo) {
    case Rechazo::SinUsuario:
        Avisa(QStringLiteral("No ha indicado el usuario."));
        ventana_.enfocaUsuario();
        break;
    case Rechazo::SinClave:
        Avisa(QStringLiteral("No ha indicado la clave."));
        ventana_.enfocaClave();
        break;
    case Rechazo::UsuarioDesconocido: AvisaDesconocido(Momento::AlEntrarClave); break;
    case Rechazo::UsuariosIlegibles:
        AvisaUsuariosIlegibles();
        ventana_.enfocaUsuario();
        break;
    case Rechazo::UsuarioSinClave:
        // Spends no attempt: the user cannot know a password never given.
        QApplication::beep();
        Avisa(QStringLiteral("El usuario no tiene clave asignada.|Consulte al administrador del sistema."));
        ventana_.enfocaUsuario();
        break;
    // The one rejection that spends an attempt; the others just tell the user and move the focus.
    case Rechazo::ClaveErronea: return CuentaClaveErronea();
    }
    return false;
}

// The count belongs to this object and is not reset by a change of user or a correct password. The
// fifth wrong password takes intentos_ from 4 to 5, shows both messages and calls termina; earlier
// ones return the focus to the password. The result is false either way, so CompruebaClave can
// hand it on.
bool ControlAcceso::CuentaClaveErronea() {
    ++intentos_;
    QApplication::beep();
    Avisa(QStringLiteral("Clave desconocida"));
    if (intentos_ >= kIntentosPermitidos) {
        Avisa(QStringLiteral(" Número de intentos excedido. Cancelando programa...."));
        ventana_.termina();
    } else {
        ventana_.enfocaClave();
    }
    return false;
}

PasoTrasVencimiento PreguntaVencimiento(Long hoy, Icon icono) {
    return ResuelveVencimiento(hoy, [icono](const QString& pregunta) {
        return Message(pregunta, QStringLiteral("Mensaje de Confirmación"), icono, Button::Yes | Button::No,
                       Button::Yes) == Button::Yes;
    });
}

PasoTrasVencimiento ControlAcceso::Vencimiento(Long hoy) const {
    return PreguntaVencimiento(hoy, ventana_.iconoPregunta);
}
