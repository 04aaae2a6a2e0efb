#include "platform/CorvelNotificationCli.h"

namespace {

// No transport yet: nothing is sent, and the caller hears that.
class UnreachableService final : public CorvelNotificationCli {
public:
    int registerApp(const QString&, int, const QString&, long*) override { return NotificationUnavailable; }
    int initSession(const QString&, int, long, QString*) override { return NotificationUnavailable; }
    int addUser(const QString&, int, const QString&, long) override { return NotificationUnavailable; }
    int changeProfileUser(const QString&, int, const QString&, long) override { return NotificationUnavailable; }
    int delUser(const QString&, int, const QString&, long) override { return NotificationUnavailable; }
};

CorvelNotificationCli*& Installed() {
    static CorvelNotificationCli* client = nullptr;
    return client;
}

QStringList Call(const char* operation, const QString& host, int port, const QStringList& rest) {
    return QStringList{QString::fromLatin1(operation), host, QString::number(port)} + rest;
}

}  // namespace

CorvelNotificationCli& CorvelNotificationCli::Current() {
    static UnreachableService unreachable;
    CorvelNotificationCli* installed = Installed();
    return installed ? *installed : unreachable;
}

void CorvelNotificationCli::Install(CorvelNotificationCli* client) { Installed() = client; }

int RecordingNotificationCli::registerApp(const QString& host, int port, const QString& nombreApp, long* idRegistro) {
    calls.push_back(Call("registerApp", host, port, {nombreApp}));
    if (idRegistro) *idRegistro = result == 0 ? registro : 0;
    return result;
}

int RecordingNotificationCli::initSession(const QString& host, int port, long idRegistro, QString* sessionToken) {
    calls.push_back(Call("initSession", host, port, {QString::number(idRegistro)}));
    if (sessionToken && result == 0) *sessionToken = token;
    return result;
}

int RecordingNotificationCli::addUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) {
    calls.push_back(Call("addUser", host, port, {sessionToken, QString::number(nroRegistro)}));
    return result;
}

int RecordingNotificationCli::changeProfileUser(const QString& host, int port, const QString& sessionToken,
                                                long nroRegistro) {
    calls.push_back(Call("changeProfileUser", host, port, {sessionToken, QString::number(nroRegistro)}));
    return result;
}

int RecordingNotificationCli::delUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) {
    calls.push_back(Call("delUser", host, port, {sessionToken, QString::number(nroRegistro)}));
    return result;
}
