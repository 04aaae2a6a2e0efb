#pragma once
// What the global library sets up before either program uses it: the
// installation settings (portal mode, launch codes, first user), the
// installation's country and the company database connection, all read from
// Meridan.ini in the working folder, and the company database itself.
#include "common/date/Date.h"
#include "common/text/FixedText.h"

#include <QString>

namespace DCT {
inline Byte MODOPORTAL = 0;          // 1: Quillon is started by the portal only
inline CString<101> SERVER_MYSQL;
inline CString<51> DATABASE_MYSQL;
inline CString<21> USER_MYSQL;
inline CString<21> PASSWORD_MYSQL;
inline CString<41> DRIVER_MYSQL;
inline CString<6> PORT_MYSQL;
// The company database's connection as ODBC-style text, for the programs of
// the suite that read it; this suite connects from the settings above.
inline CString<129> OWNER;
// A whole number from 1 to 10 drawn when the portal's main window starts.
inline Long NUMERO = 0;
}  // namespace DCT

// Settings of the installation rather than of the workstation: section
// "Instalacion" of Meridan.ini. Each has a default, so a fresh installation
// works; none is ever logged or shown.
struct Installation {
    Byte modoPortal = 0;
    QString codigoA;          // launch code of the administrative and payroll programs
    QString codigoB;          // launch code of the accounting program
    QString usuarioInicial;   // first user of an empty database
    QString claveInicial;     // and its password
    QString servidorMapas;    // host of the map service the map viewer shows
};

// The installation settings of the working folder's Meridan.ini.
Installation LeeInstalacion();

// The global library's initialisation: reads the installation settings
// (DCT::MODOPORTAL), the country code of the station (DCT::CODIGOPAIS) and
// the connection settings (DCT::*_MYSQL) of the working folder.
void IniciaLibreriaGlobal();

// Opens the company database that the connection settings name and brings
// its tables up to date; it becomes the current database of the program.
// False, with the error status set (LastErrorText()), when it cannot.
bool AbreBaseEmpresa();
void CierraBaseEmpresa();
