#include "common/GlobalLibrary.h"

#include "common/data/Database.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"

#include <QDir>
#include <memory>

namespace {

const QString kSistemas = QStringLiteral("Sistemas");
const QString kInstalacion = QStringLiteral("Instalacion");

IniFile StationFile() { return IniFile(QDir::currentPath() + QStringLiteral("/Meridan.ini")); }

QString Setting(const IniFile& file, const QString& key, const QString& fallback) {
    const QString value = Clip(file.Read(kInstalacion, key, QString()).trimmed());
    return value.isEmpty() ? fallback : value;
}

std::unique_ptr<Database>& CompanyDatabase() {
    static std::unique_ptr<Database> database;
    return database;
}

}  // namespace

Installation LeeInstalacion() {
    const IniFile file = StationFile();
    Installation installation;
    installation.modoPortal = static_cast<Byte>(SettingsNumber(Setting(file, QStringLiteral("ModoPortal"), "0")));
    installation.codigoA = Setting(file, QStringLiteral("CodigoA"), QStringLiteral("QRL7X2M9"));
    installation.codigoB = Setting(file, QStringLiteral("CodigoB"), QStringLiteral("QRC4K8P3"));
    installation.usuarioInicial = Setting(file, QStringLiteral("UsuarioInicial"), QStringLiteral("ADMIN"));
    installation.claveInicial = Setting(file, QStringLiteral("ClaveInicial"), QStringLiteral("ADMIN"));
    installation.servidorMapas = Setting(file, QStringLiteral("ServidorMapas"), QStringLiteral("www.google.com"));
    return installation;
}

void IniciaLibreriaGlobal() {
    DCT::VERSION = QStringLiteral(MERIDAN_VERSION);
    DCT::MODOPORTAL = LeeInstalacion().modoPortal;
    LeeCodigoPaisEstacion();
    const IniFile file = StationFile();
    file.Read(kSistemas, QStringLiteral("server"), DCT::SERVER_MYSQL);
    file.Read(kSistemas, QStringLiteral("database"), DCT::DATABASE_MYSQL);
    file.Read(kSistemas, QStringLiteral("user"), DCT::USER_MYSQL);
    file.Read(kSistemas, QStringLiteral("password"), DCT::PASSWORD_MYSQL);
    file.Read(kSistemas, QStringLiteral("driver"), DCT::DRIVER_MYSQL);
    file.Read(kSistemas, QStringLiteral("port"), DCT::PORT_MYSQL);
}

bool AbreBaseEmpresa() {
    ConnectionSettings settings;
    settings.driver = DCT::DRIVER_MYSQL.Clipped().trimmed();
    settings.server = DCT::SERVER_MYSQL.Clipped().trimmed();
    settings.database = DCT::DATABASE_MYSQL.Clipped().trimmed();
    settings.user = DCT::USER_MYSQL.Clipped().trimmed();
    settings.password = DCT::PASSWORD_MYSQL.Clipped();
    settings.port = static_cast<int>(SettingsNumber(DCT::PORT_MYSQL));
    settings.folder = QDir::currentPath();
    auto database = std::make_unique<Database>(settings);
    if (!database->Open()) return false;
    database->MakeCurrent();
    CompanyDatabase() = std::move(database);
    return true;
}

void CierraBaseEmpresa() { CompanyDatabase().reset(); }
