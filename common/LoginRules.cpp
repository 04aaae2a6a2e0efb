#include "common/LoginRules.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/text/FixedText.h"
#include "common/ui/Message.h"

namespace {

constexpr int kProrrogasPermitidas = 5;

// Counts one more deferral in the user's record; a write that fails is
// shown and leaves the buffer as it was read.
bool AnotaProrroga() {
    ++SEC.PRORROGAS;
    if (Access<SECUSUML>().TryUpdate() == Level::Benign) return true;
    --SEC.PRORROGAS;
    Message(QStringLiteral("Error: actualizando usuario. Error: ") + LastErrorText(),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
    return false;
}

}  // namespace

bool ClaveCoincide(const QString& tecleada, const QString& guardada) {
    const QString guardadaLimpia = Clip(guardada);
    return !guardadaLimpia.isEmpty() && Clip(tecleada).toUpper() == guardadaLimpia.toUpper();
}

EstadoClave EstadoDeLaClave(const SECUSUML& usuario, Long hoy) {
    if (usuario.VENCE != 1) return EstadoClave::Vigente;
    if (usuario.PRORROGAS >= kProrrogasPermitidas) return EstadoClave::Bloqueada;
    if (hoy >= usuario.FECHACLAVE + usuario.DIASVENCE) return EstadoClave::Expirada;
    return EstadoClave::Vigente;
}

bool LeeUsuario(const QString& codigo) {
    SEC.CODUSER = codigo;
    return Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) == Level::Benign;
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
        return AnotaProrroga() ? PasoTrasVencimiento::Entrar : PasoTrasVencimiento::Quedarse;
    }
    return PasoTrasVencimiento::Quedarse;
}
