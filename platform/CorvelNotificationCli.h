#pragma once
// The client of the notification service: the application registers once,
// opens a session per run and keeps the service's users in step with its
// own. Every call takes the service's host and port first and answers 0 on
// success, an error code otherwise.
//
// The network transport comes with the notification windows; until then the
// installed client answers every call with NotificationUnavailable, so a
// caller reports the service as unreachable and never as reached. Tests
// install a RecordingNotificationCli.
#include <QString>
#include <QStringList>
#include <vector>

class CorvelNotificationCli {
public:
    static constexpr int NotificationUnavailable = -1;

    virtual ~CorvelNotificationCli() = default;
    // Registers the application; *idRegistro receives its number.
    virtual int registerApp(const QString& host, int port, const QString& nombreApp, long* idRegistro) = 0;
    // Opens a session for registration `idRegistro`; *token receives it.
    virtual int initSession(const QString& host, int port, long idRegistro, QString* token) = 0;
    virtual int addUser(const QString& host, int port, const QString& token, long nroRegistro) = 0;
    virtual int changeProfileUser(const QString& host, int port, const QString& token, long nroRegistro) = 0;
    virtual int delUser(const QString& host, int port, const QString& token, long nroRegistro) = 0;

    static CorvelNotificationCli& Current();
    // Replaces the client (nullptr returns to the program's own).
    static void Install(CorvelNotificationCli* client);
};

// Records each call as "operation|argument|argument..." and answers with
// the result and token the test set.
class RecordingNotificationCli final : public CorvelNotificationCli {
public:
    RecordingNotificationCli() { Install(this); }
    ~RecordingNotificationCli() override { Install(nullptr); }

    int result = 0;
    QString token = QStringLiteral("TOKEN-PRUEBA");
    long registro = 1;
    std::vector<QStringList> calls;

    int registerApp(const QString& host, int port, const QString& nombreApp, long* idRegistro) override;
    int initSession(const QString& host, int port, long idRegistro, QString* sessionToken) override;
    int addUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) override;
    int changeProfileUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) override;
    int delUser(const QString& host, int port, const QString& sessionToken, long nroRegistro) override;
};
