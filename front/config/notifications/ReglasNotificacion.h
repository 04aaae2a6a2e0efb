#pragma once
// The notification recipient's rules that do not need a window: the
// subscription profile sent to the notification service, the state warnings
// shown before a call to it.

#include <QString>
#include <QStringList>
#include <vector>

namespace admin {

// The service keeps at most this many characters of a profile.
inline constexpr int LargoMaximoPerfil = 100;

// The event numbers joined by "|", in the order given, cut to the first
// LargoMaximoPerfil characters.
QString ArmaPerfil(const std::vector<long>& numeros);

// The event numbers of `codUsuario`'s subscriptions in SECUSUDNOTIFY key
// order (module code, then number). A read that fails ends the list there.
std::vector<long> NumerosSuscritos(const QString& codUsuario);

// ArmaPerfil of NumerosSuscritos: the profile the service is sent.
QString PerfilUsuario(const QString& codUsuario);

// A session token is open only when it holds something other than "0".
bool SesionAbierta(const QString& token);

// Which of the three state warnings hold. The registration and the removal
// word the last one "incio", the profile update "inicio", as the users know them.
enum class Operacion { Registro, Actualizacion, Eliminacion };
QStringList AvisosServicio(int activado, long idAplicacion, const QString& token, Operacion operacion);

}  // namespace admin
