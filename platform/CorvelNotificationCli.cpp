#include "platform/CorvelNotificationCli.h"

namespace {

// No transport: nothing is sent, and the caller hears that.
class UnreachableService final : public CorvelNotificationCli {
public:
    int registerApp(const QString&, int, const RegistroAplicacion&, long*) override { return NotificationUnavailable; }
    int initSession(const QString&, int, long, QString*) override { return NotificationUnavailable; }
    int addUser(const QString&, int, const QString&, const UsuarioNotificacion&, long*) override {
        return NotificationUnavailable;
    }
    int changeProfileUser(const QString&, int, const QString&, long, const QString&) override {
        return NotificationUnavailable;
    }
    int delUser(const QString&, int, const QString&, long) override { return NotificationUnavailable; }
};

CorvelNotificationCli*& Installed() {
    static CorvelNotificationCli* client = nullptr;
    return client;
}

}  // namespace

CorvelNotificationCli& CorvelNotificationCli::Current() {
    static UnreachableService unreachable;
    CorvelNotificationCli* installed = Installed();
    return installed ? *installed : unreachable;
}

void CorvelNotificationCli::Install(CorvelNotificationCli* client) { Installed() = client; }
