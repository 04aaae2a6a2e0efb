#pragma once
// The portal's main window: asks for the database connection when the
// chosen driver lacks a setting, seeds an empty installation, logs the user
// in, and then shows the company, the version, the clock and the tiles that
// start the administrative, accounting and payroll programs for that user.
// Alt+U changes the user; the arrow at the bottom asks and ends the portal.
namespace portal {
void Main_Administrativo();
}
