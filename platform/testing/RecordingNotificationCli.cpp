#include "platform/testing/RecordingNotificationCli.h"

namespace {

QStringList Call(const char* operation, const QString& host, int port, const QStringList& rest) {
    return QStringList{QString::fromLatin1(operation), host, QString::number(port)} + rest;
}

QString Secret(const QString& value) {
    return value.trimmed().isEmpty() ? QString() : RecordingNotificationCli::Oculto;
}

}  // namespace

int RecordingNotificationCli::registerApp(const QString& host, int port, const RegistroAplicacion& app,
                                          long* idRegistro) {
    calls.push_back(Call("registerApp", host, port,
                         {app.instalacion1, app.instalacion2, app.empresa, app.codigoApp, app.usuario,
                          Secret(app.clave)}));
    if (idRegistro && result == 0) *idRegistro = registro;
    return result;
}

int RecordingNotificationCli::initSession(const QString& host, int port, long idRegistro, QString* sessionToken) {
    calls.push_back(Call("initSession", host, port, {QString::number(idRegistro)}));
    if (sessionToken && result == 0) *sessionToken = token;
    return result;
}

int RecordingNotificationCli::addUser(const QString& host, int port, const QString& sessionToken,
                                      const UsuarioNotificacion& usuario, long* nroRegistro) {
    calls.push_back(Call("addUser", host, port,
                         {Secret(sessionToken), usuario.usuario, Secret(usuario.clave), usuario.correo,
                          usuario.telefono, usuario.perfil}));
    if (nroRegistro && result == 0) *nroRegistro = registro;
    return result;
}

int RecordingNotificationCli::changeProfileUser(const QString& host, int port, const QString& sessionToken,
                                                long nroRegistro, const QString& perfil) {
    calls.push_back(Call("changeProfileUser", host, port, {Secret(sessionToken), QString::number(nroRegistro), perfil}));
    return result;
}

int RecordingNotificationCli::delUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) {
    calls.push_back(Call("delUser", host, port, {Secret(sessionToken), QString::number(nroRegistro)}));
    return result;
}
