#pragma once
// The administrative program's main frame: the window that stays open for
// the whole run, from which every business, configuration and special window
// is opened. Its start opens the company database, seeds an empty one,
// reminds of a pending month close and logs the user in (from the portal's
// launch arguments in portal mode, through the login window otherwise).

namespace admin {
void Main_Administrativo();
}
