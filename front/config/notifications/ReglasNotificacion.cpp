#include "front/config/notifications/ReglasNotificacion.h"

#include "common/SuscripcionesUsuario.h"

namespace admin {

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

bool SesionAbierta(const QString& token) {
    const QString limpio = token.trimmed();
    return !limpio.isEmpty() && limpio != QLatin1String("0");
}

QStringList AvisosServicio(int activado, long idAplicacion, const QString& token, Operacion operacion) {
    QStringList avisos;
    if (activado == 0) avisos << QStringLiteral("Dravik no activado");
    if (idAplicacion == 0) avisos << QStringLiteral("Dravik no registrado");
    if (!SesionAbierta(token))
        avisos << (operacion == Operacion::Actualizacion ? QStringLiteral("Dravik sin inicio de sesión")
                                                         : QStringLiteral("Dravik sin incio de sesión"));
    return avisos;
}

}  // namespace admin
