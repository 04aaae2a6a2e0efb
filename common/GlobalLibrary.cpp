#include "common/GlobalLibrary.h"

#include "common/MarcaSiembra.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/CompletaConfiguracion.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <memory>

// The globals of class type that GlobalLibrary.h declares (common/globals.h says why
// they are defined here).
namespace DCT {
CString<101> SERVER_MYSQL;
CString<51> DATABASE_MYSQL;
CString<21> USER_MYSQL;
CString<21> PASSWORD_MYSQL;
CString<41> DRIVER_MYSQL;
CString<6> PORT_MYSQL;
CString<129> OWNER;
}  // namespace DCT

namespace {

const QString kInstalacion = QStringLiteral("Instalacion");
const QString kCodigoA = QStringLiteral("CodigoA");
const QString kCodigoB = QStringLiteral("CodigoB");

IniFile StationFile() { return IniFile(ArchivoMeridanIni()); }

QString Setting(const IniFile& file, const QString& key, const QString& fallback) {
    const QString value = Clip(file.Read(kInstalacion, key, QString()).trimmed());
    return value.isEmpty() ? fallback : value;
}

ConnectionSettings ParaAbrir(const ConexionEmpresa& conexion) {
    ConnectionSettings settings;
    settings.driver = conexion.driver.trimmed();
    settings.server = conexion.server.trimmed();
    settings.database = conexion.database.trimmed();
    settings.user = conexion.user.trimmed();
    settings.password = conexion.password;
    settings.port = static_cast<int>(SettingsNumber(conexion.port));
    settings.folder = QDir::currentPath();
    return settings;
}

// The company database as a message names it: the file, or the database
// on its server.
QString NombreBase(const ConexionEmpresa& conexion, const QString& archivo) {
    if (!archivo.isEmpty()) return QDir::toNativeSeparators(archivo);
    return conexion.database.trimmed() + QStringLiteral(" (") + conexion.server.trimmed() + QLatin1Char(')');
}

// Why the company database did not open; an embedded file is named, since
// it may be a file that is not a database at all. A full disk, or a
// database another program keeps locked, is no fault of the database, which
// opens whole once there is room again or the other program is done: it is
// told as it is.
QString NoSeAbre(const ConexionEmpresa& conexion, const QString& archivo) {
    if (ErrorCode() == FileError::IsLocked)
        return QStringLiteral("La base de datos de la empresa ") + NombreBase(conexion, archivo) +
               QStringLiteral(" está ocupada por otro programa.|Espere a que termine y vuelva a intentarlo.|Error: ") +
               LastErrorAndReason();
    if (archivo.isEmpty() || DiskFull())
        return QStringLiteral("Error: abriendo la base de datos de la empresa. Error: ") + LastErrorAndReason();
    return QStringLiteral("El archivo ") + QDir::toNativeSeparators(archivo) +
           QStringLiteral(" no es una base de datos de la empresa que se pueda abrir.|Error: ") + LastErrorAndReason();
}

// Why a company database that neither program may build on is left as it
// is. Quillon sends the user to the portal, which prepares the database on
// its first start; the portal prepares only the file it creates itself, so
// an empty one it finds (a company file that lost its contents, say) is the
// user's to restore or remove.
QString SinPreparar(const QString& nombre, BaseFaltante siFalta) {
    const QString remedio =
        siFalta == BaseFaltante::Rehusarla
            ? QStringLiteral("Inicie primero el portal Meridan_Oru, que la prepara en su primera ejecución.")
            : QStringLiteral("El archivo está vacío: restaure la copia de respaldo de la empresa, o borre el archivo "
                             "para que el portal prepare una empresa nueva.");
    return QStringLiteral("La base de datos de la empresa ") + nombre + QStringLiteral(" no ha sido preparada.|") +
           remedio;
}

bool ArchivoVacio(const QString& archivo) {
    const QFileInfo info(archivo);
    return !archivo.isEmpty() && info.exists() && info.size() == 0;
}

// The file a first start created and could not make a database of (a full
// disk) goes while it is still empty, with whatever SQLite began beside it:
// the next start, told to try again, would otherwise take it for a company
// that lost its contents and leave it as it is.
void RetiraBaseSinHacer(const QString& archivo) {
    if (!ArchivoVacio(archivo)) return;
    for (const char* lado : sql::kSideFiles) QFile::remove(archivo + QLatin1String(lado));
    QFile::remove(archivo);
}

// A program that never creates the company database opens only one the
// portal has seeded: a file that is not a database or a database the portal
// never prepared is named and left as it is, before any table could be
// created in it.
bool Preparada(Database& base, const ConexionEmpresa& conexion, const QString& archivo, QString* motivo) {
    switch (EstadoSiembra(base)) {
    case Siembra::Sembrada: return true;
    case Siembra::SinSembrar: *motivo = SinPreparar(NombreBase(conexion, archivo), BaseFaltante::Rehusarla); return false;
    case Siembra::Fallo: break;
    }
    *motivo = NoSeAbre(conexion, archivo);
    return false;
}

}  // namespace

void FijaCarpetaTrabajo() { GLO::RUTAPROG = QDir::currentPath(); }

QString ArchivoMeridanIni() { return QDir(GLO::RUTAPROG).filePath(QStringLiteral("Meridan.ini")); }

Installation LeeInstalacion() {
    const IniFile file = StationFile();
    Installation installation;
    installation.modoPortal = static_cast<Byte>(SettingsNumber(Setting(file, QStringLiteral("ModoPortal"), "0")));
    installation.codigoA = Setting(file, kCodigoA, QString());
    installation.codigoB = Setting(file, kCodigoB, QString());
    installation.usuarioInicial = Setting(file, QStringLiteral("UsuarioInicial"), QStringLiteral("ADMIN"));
    installation.claveInicial = Setting(file, QStringLiteral("ClaveInicial"), QStringLiteral("ADMIN"));
    installation.servidorMapas = Setting(file, QStringLiteral("ServidorMapas"), QStringLiteral("www.google.com"));
    installation.mantenedorNotificaciones = Setting(file, QStringLiteral("MantenedorNotificaciones"), QString());
    installation.paginaInformacion = Setting(file, QStringLiteral("PaginaInformacion"), QString());
    return installation;
}

QString CodigoLanzamientoAlAzar() {
    static const QString kSimbolos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString codigo;
    for (int i = 0; i < 8; ++i)
        codigo += kSimbolos.at(QRandomGenerator::system()->bounded(static_cast<int>(kSimbolos.size())));
    return codigo;
}

QString CompletaCodigosLanzamiento(Installation& instalacion) {
    const std::pair<QString*, QString> codigos[] = {{&instalacion.codigoA, kCodigoA}, {&instalacion.codigoB, kCodigoB}};
    QList<IniFile::Entry> nuevos;
    for (const auto& [codigo, clave] : codigos)
        if (IsBlank(*codigo)) nuevos.push_back({kInstalacion, clave, CodigoLanzamientoAlAzar()});
    if (nuevos.isEmpty()) return QString();
    // Two portals starting at once in one folder both find the codes
    // missing: the codes this start goes on with are those the file keeps,
    // whichever portal wrote them, never the ones it drew and lost.
    QList<IniFile::Entry> quedan;
    const QString motivo = CompletaConfiguracion(StationFile().Path(), nuevos, &quedan);
    if (!motivo.isEmpty()) return QStringLiteral("Error: grabando los códigos de arranque en Meridan.ini.|") + motivo;
    for (const IniFile::Entry& codigo : quedan)
        for (const auto& [destino, clave] : codigos)
            if (codigo.key == clave) *destino = Clip(codigo.value.trimmed());
    return QString();
}

ConexionEmpresa LeeConexion() {
    const IniFile file = StationFile();
    ConexionEmpresa conexion;
#define LEE_CONEXION(campo, global) conexion.campo = Clip(file.Read(SeccionSistemas, QStringLiteral(#campo)));
    CONEXION_EMPRESA(LEE_CONEXION)
#undef LEE_CONEXION
    return conexion;
}

ConexionEmpresa ConexionPublicada() {
    ConexionEmpresa conexion;
#define CONEXION_DE_GLOBAL(campo, global) conexion.campo = DCT::global.Clipped();
    CONEXION_EMPRESA(CONEXION_DE_GLOBAL)
#undef CONEXION_DE_GLOBAL
    return conexion;
}

void PublicaInstalacion(const Installation& instalacion, const ConexionEmpresa& conexion) {
    DCT::VERSION = QStringLiteral(MERIDAN_VERSION);
    DCT::MODOPORTAL = instalacion.modoPortal;
#define PUBLICA_CONEXION(campo, global) DCT::global = conexion.campo;
    CONEXION_EMPRESA(PUBLICA_CONEXION)
#undef PUBLICA_CONEXION
}

void IniciaLibreriaGlobal(const Installation& instalacion, const ConexionEmpresa& conexion) {
    PublicaInstalacion(instalacion, conexion);
    LeeCodigoPaisEstacion();
}

QString RutaBaseEmbebida(const ConexionEmpresa& conexion) { return Database::EmbeddedFilePath(ParaAbrir(conexion)); }

namespace {

// Meridan.ini holds the server's password and the launch codes: one that an
// older installation left readable by everyone becomes its owner's only.
// A file this user does not own stays as it is; the start goes on.
void ProtegeConfiguracion() {
    IniFile file = StationFile();
    const bool guardaSecretos = !IsBlank(file.Read(SeccionSistemas, QStringLiteral("password"), QString())) ||
                                !IsBlank(file.Read(kInstalacion, kCodigoA, QString())) ||
                                !IsBlank(file.Read(kInstalacion, kCodigoB, QString())) ||
                                !IsBlank(file.Read(kInstalacion, QStringLiteral("ClaveInicial"), QString()));
    if (guardaSecretos) file.RestrictToOwner();
}

}  // namespace

std::unique_ptr<Database> AbreBaseEmpresa(const ConexionEmpresa& conexion, BaseFaltante siFalta, QString* motivo) {
    ProtegeConfiguracion();
    const QString archivo = RutaBaseEmbebida(conexion);
    const bool falta = !archivo.isEmpty() && !QFileInfo::exists(archivo);
    if (siFalta == BaseFaltante::Rehusarla && falta) {
        *motivo = QStringLiteral("No se encuentra la base de datos de la empresa ") + QDir::toNativeSeparators(archivo) +
                  QStringLiteral(".|Inicie primero el portal Meridan_Oru, que la crea en su primera ejecución.");
        return nullptr;
    }
    // An empty file is not even opened, by either program: opening would
    // make it a database, and the portal would then seed it.
    if (ArchivoVacio(archivo)) {
        *motivo = SinPreparar(NombreBase(conexion, archivo), siFalta);
        return nullptr;
    }
    auto database = std::make_unique<Database>(ParaAbrir(conexion));
    if (siFalta == BaseFaltante::Rehusarla && !Preparada(*database, conexion, archivo, motivo)) return nullptr;
    if (!database->Open()) {
        *motivo = NoSeAbre(conexion, archivo);
        database.reset();
        if (falta) RetiraBaseSinHacer(archivo);
        return nullptr;
    }
    database->MakeCurrent();
    return database;
}

bool AbreTablasEmpresa(const ConexionEmpresa& conexion, BaseFaltante siFalta, std::unique_ptr<Database>& abierta) {
    if (Database::Current()) return true;
    QString motivo;
    abierta = AbreBaseEmpresa(conexion, siFalta, &motivo);
    if (abierta) return true;
    Message(motivo, QStringLiteral("Mensaje de Error"), Icon::Stop);
    return false;
}
