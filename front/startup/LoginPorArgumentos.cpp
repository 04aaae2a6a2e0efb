#include "front/startup/LoginPorArgumentos.h"

#include "common/LoginRules.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/text/FixedText.h"
#include "common/windows/CambiaClave.h"

namespace admin {
namespace {

// The icon of the ageing questions of the administrative program's login.
constexpr Icon kIconoPregunta = Icon::Question;

bool PasaVencimiento(Long hoy) {
    switch (PreguntaVencimiento(hoy, kIconoPregunta)) {
    case PasoTrasVencimiento::Entrar: return true;
    case PasoTrasVencimiento::CambiarClave:
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        return GLOBALRESPONSE == RequestCompleted;
    case PasoTrasVencimiento::Quedarse: return false;
    }
    return false;
}

}  // namespace

std::optional<QString> LoginPorArgumentos(const QStringList& argumentos, const QString& codigoLanzamiento, Long hoy) {
    const QString codigo = argumentos.value(0);
    // A blank code is one the installation never wrote: it admits nobody.
    if (codigo.isEmpty() || codigo != codigoLanzamiento) return std::nullopt;
    const CString<20> usuario(argumentos.value(1));
    if (const auto rechazo = ControlAcceso::PrimerRechazo(usuario.Str(), argumentos.value(2))) {
        // The portal's user would otherwise see nothing start, and no reason.
        if (*rechazo == ControlAcceso::Rechazo::UsuariosIlegibles) AvisaUsuariosIlegibles();
        return std::nullopt;
    }
    if (SEC.ACCQORORU != 1) return std::nullopt;
    if (!PasaVencimiento(hoy)) return std::nullopt;
    return usuario.Clipped();
}

}  // namespace admin
