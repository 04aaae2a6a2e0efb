#pragma once
// The command line as Quillon reads it: the arguments joined with blanks and
// split again at blanks and commas, so that "CODE USER PASS,0,1" gives the
// launch code, the user, the password and the portal's two trailing flags.
#include <QStringList>

namespace admin {
QStringList SplitLaunchArguments(const QStringList& arguments);
}  // namespace admin
