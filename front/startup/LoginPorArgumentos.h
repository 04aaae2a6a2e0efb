#pragma once
// The login of a Quillon started by the portal: the launch arguments carry
// the installation's launch code, the user's code and the password.
#include <QString>
#include <QStringList>
#include <optional>

namespace admin {

// The user's code as the arguments give it (the whole argument; the user is
// looked up by its first 10 characters) when the launch code is the
// installation's, case and all, the user exists, has a password, and the
// password matches without regard to case and trailing blanks. SEC then
// holds the user's record. Nothing otherwise, and nothing is shown: the
// program was not started by the portal for a known user.
std::optional<QString> LoginPorArgumentos(const QStringList& argumentos, const QString& codigoLanzamiento);

}  // namespace admin
