#pragma once
// What the global library sets up before either program uses it: the
// installation settings (portal mode, launch codes, first user), the company
// database connection and the installation's country, all read from
// Meridan.ini in the working folder, and the company database itself.
//
// A program's start reads these as values (LeeInstalacion, LeeConexion),
// opens the database from the connection it read (AbreBaseEmpresa) and
// publishes them once into the DCT globals the rest of the suite reads
// (PublicaInstalacion).
#include "common/date/Date.h"
#include "common/text/FixedText.h"

#include <QString>
#include <memory>

class Database;

namespace DCT {
inline Byte MODOPORTAL = 0;          // 1: Quillon is started by the portal only
extern CString<101> SERVER_MYSQL;
extern CString<51> DATABASE_MYSQL;
extern CString<21> USER_MYSQL;
extern CString<21> PASSWORD_MYSQL;
extern CString<41> DRIVER_MYSQL;
extern CString<6> PORT_MYSQL;
// The company database's connection as ODBC-style text, for the programs of
// the suite that read it; this suite connects from the settings above.
extern CString<129> OWNER;
// A whole number from 1 to 10 drawn when the portal's main window starts.
inline Long NUMERO = 0;
}  // namespace DCT

// The working folder is the installation folder, the current folder a
// program starts in: each program takes its absolute path as GLO::RUTAPROG
// once, at start, before it reads any setting.
void FijaCarpetaTrabajo();

// Meridan.ini of the working folder: the installation's and the
// workstation's settings, and the company database's connection.
QString ArchivoMeridanIni();

// Settings of the installation rather than of the workstation: section
// "Instalacion" of Meridan.ini; none is ever logged or shown. The launch
// codes have no default: a code the installation did not write is blank, and
// a blank code admits nobody. The others have defaults, so a fresh
// installation works.
struct Installation {
    Byte modoPortal = 0;
    QString codigoA;          // launch code of the administrative and payroll programs
    QString codigoB;          // launch code of the accounting program
    QString usuarioInicial;   // first user of an empty database
    QString claveInicial;     // and its password
    QString servidorMapas;    // host of the map service the map viewer shows
    // The one user who may open the notification events' catalogue form;
    // none unless the installation names one.
    QString mantenedorNotificaciones;
    QString paginaInformacion;   // address of the product's information page; none by default
};

// The installation settings of the working folder's Meridan.ini.
Installation LeeInstalacion();

// Gives `instalacion`, as its start read it, launch codes of its own where
// "CodigoA" or "CodigoB" is missing: eight random capital letters and digits
// each, written into [Instalacion] of the owner-only Meridan.ini and kept in
// `instalacion`. Codes already there stay. Empty when the installation has
// its codes; otherwise the message that says why they could not be written.
QString CompletaCodigosLanzamiento(Installation& instalacion);

// A launch code as the installation writes it.
QString CodigoLanzamientoAlAzar();

// The company database's connection as section "Sistemas" of Meridan.ini
// holds it, each value as typed. One list names each setting, which is also
// its key in the file, with the DCT global that publishes it, in the order
// they are written.
#define CONEXION_EMPRESA(X)                                                                         \
    X(server, SERVER_MYSQL) X(database, DATABASE_MYSQL) X(user, USER_MYSQL) X(password, PASSWORD_MYSQL) \
    X(driver, DRIVER_MYSQL) X(port, PORT_MYSQL)
struct ConexionEmpresa {
    QString driver, server, database, user, password, port;
};
ConexionEmpresa LeeConexion();

// The connection as the portal's credentials window leaves it in the DCT
// globals, for a start that opens what the user has just typed.
ConexionEmpresa ConexionPublicada();

// The one place where the installation and the connection become the DCT
// globals that the suite's windows and libraries read: DCT::VERSION,
// DCT::MODOPORTAL and the six DCT::*_MYSQL.
void PublicaInstalacion(const Installation& instalacion, const ConexionEmpresa& conexion);

// The global library's initialisation: publishes the installation and the
// connection the program's start read, and reads the station's country code
// (DCT::CODIGOPAIS).
void IniciaLibreriaGlobal(const Installation& instalacion, const ConexionEmpresa& conexion);

// The embedded database file that a connection names (blank driver or
// "SQLite"), as an absolute path in the working folder; empty for a server.
QString RutaBaseEmbebida(const ConexionEmpresa& conexion);

// Only the portal's first run creates and seeds the company database;
// Quillon opens one the portal has seeded.
enum class BaseFaltante { Crearla, Rehusarla };

// Opens the company database of `conexion` and brings its tables up to date;
// it is the current database of the program for as long as it lives. An
// embedded file that is missing is created only with BaseFaltante::Crearla,
// and an empty one is named and left untouched with either; with
// BaseFaltante::Rehusarla only a database the portal has seeded opens (one
// that is not a database or one never seeded is named and left untouched). Nothing when it cannot be opened: `motivo` then holds
// the Spanish message to show. The working folder's Meridan.ini, when it
// holds a password or the launch codes, and the embedded file with its side
// files are made their owner's only, as an older installation may have left
// them open to all.
std::unique_ptr<Database> AbreBaseEmpresa(const ConexionEmpresa& conexion, BaseFaltante siFalta, QString* motivo);

// How a main frame opens its tables: the company database stands for them,
// and the program's first connection upgrades every table. A database
// already current is used as it is; otherwise the one of `conexion` is
// opened into `abierta`, which the frame keeps while it runs. False, after
// the user has been told why, when it cannot be opened.
bool AbreTablasEmpresa(const ConexionEmpresa& conexion, BaseFaltante siFalta, std::unique_ptr<Database>& abierta);
