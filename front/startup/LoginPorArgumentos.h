#pragma once
// The login of a Quillon started by the portal: the launch arguments carry
// the installation's launch code, the user's code and the password.
#include "common/date/Date.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace admin {

// The user's code as the arguments give it (the whole argument; the user is
// looked up by its first 10 characters) when the launch code is the
// installation's, case and all, and the user passes the checks of the login
// windows (ControlAcceso): known, with a password that matches without
// regard to case and trailing blanks. The user must also hold the access to
// the administrative program that the portal's tile asks for, and the
// password's ageing is followed as the login windows follow it as of `hoy`:
// an expired password asks whether to change it now (the change window) or
// counts one more deferral, a blocked one lets in only after a change. SEC
// then holds the user's record. Nothing otherwise, and a start the portal did
// not make for a known user is told nothing; a users table that cannot be
// read is told, since the portal's user would see nothing start.
std::optional<QString> LoginPorArgumentos(const QStringList& argumentos, const QString& codigoLanzamiento, Long hoy);

}  // namespace admin
