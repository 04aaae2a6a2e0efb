#pragma once
// The client of the notification service: the application registers once,
// opens a session per run and keeps the service's users in step with its
// own. Every call takes the service's host and port first and answers 0 on
// success, an error code otherwise; a value the call gives back is written
// only on success.
//
// The service lies outside the suite and no transport to it is installed:
// the program's own client answers every call with NotificationUnavailable,
// so a caller reports the service as unreachable and never as reached.
// Tests install a client of their own.
#include <QString>

// What the application tells the service about itself when it registers.
struct RegistroAplicacion {
    QString instalacion1;   // the two installation identifiers (up to 30 characters each)
    QString instalacion2;
    QString empresa;        // the company's name
    QString codigoApp;      // the application's code at the service
    QString usuario;        // the company's account at the service
    QString clave;          // and its password
};

// A recipient as the service registers it; the profile lists its subscriptions.
struct UsuarioNotificacion {
    QString usuario;
    QString clave;
    QString correo;
    QString telefono;
    QString perfil;
};

class CorvelNotificationCli {
public:
    static constexpr int NotificationUnavailable = -1;

    virtual ~CorvelNotificationCli() = default;
    // Registers the application; *idRegistro receives its number.
    virtual int registerApp(const QString& host, int port, const RegistroAplicacion& app, long* idRegistro) = 0;
    // Opens a session for registration `idRegistro`; *token receives it.
    virtual int initSession(const QString& host, int port, long idRegistro, QString* token) = 0;
    // Registers a recipient; *nroRegistro receives its number at the service.
    virtual int addUser(const QString& host, int port, const QString& token, const UsuarioNotificacion& usuario,
                        long* nroRegistro) = 0;
    virtual int changeProfileUser(const QString& host, int port, const QString& token, long nroRegistro,
                                  const QString& perfil) = 0;
    virtual int delUser(const QString& host, int port, const QString& token, long nroRegistro) = 0;

    static CorvelNotificationCli& Current();
    // Replaces the client (nullptr returns to the program's own).
    static void Install(CorvelNotificationCli* client);
};
