#pragma once
// The notification client of the tests: records each call as
// "operation|argument|argument..." and answers with the result, number and
// token the test set. Passwords and session tokens are secrets: the record
// holds Oculto in their place (empty stays empty), so that no test output
// ever shows one. Installed while it lives.
#include "platform/CorvelNotificationCli.h"

#include <QStringList>
#include <vector>

class RecordingNotificationCli final : public CorvelNotificationCli {
public:
    static inline const QString Oculto = QStringLiteral("***");

    RecordingNotificationCli() { Install(this); }
    ~RecordingNotificationCli() override { Install(nullptr); }

    int result = 0;
    QString token = QStringLiteral("TOKEN-PRUEBA");
    long registro = 1;
    std::vector<QStringList> calls;

    int registerApp(const QString& host, int port, const RegistroAplicacion& app, long* idRegistro) override;
    int initSession(const QString& host, int port, long idRegistro, QString* sessionToken) override;
    int addUser(const QString& host, int port, const QString& sessionToken, const UsuarioNotificacion& usuario,
                long* nroRegistro) override;
    int changeProfileUser(const QString& host, int port, const QString& sessionToken, long nroRegistro,
                          const QString& perfil) override;
    int delUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) override;
};
