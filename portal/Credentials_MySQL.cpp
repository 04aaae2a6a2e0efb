// The window always speaks Spanish and turns the rest of the run back to
// Spanish. Enter moves from entry to entry and presses buttons whatever
// GLO::ENTER says. Nothing is written when the connection text would not fit
// DCT::OWNER, and a settings file that could not be written is told and
// leaves the window open, so no setting is taken as kept when it is not.
#include "portal/Credentials_MySQL.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/StandardDialogsLanguage.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/ConexionPortal.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace portal {
namespace {

namespace F = portal::Credentials_MySQLFeq;


class CredentialsWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Credentials_MySQL"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        Open();
        DCT::LANGUAGE = 0;
        StandardDialogsLanguage(DCT::LANGUAGE);
        Window().Alert(Keys::Enter);
        Select(F::Server);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Conexión a la base de datos"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("network-server-database")));
        w.SetEnterMode(EnterMode::AlwaysTab);
        auto* form = new QFormLayout;
        form->setHorizontalSpacing(10);
        // Each prompt is numbered one before its entry.
        auto add = [&](const char* prompt, const Layout::Item& entry, int feq) {
            QLabel* label = w.Prompt(feq - 1, QString::fromUtf8(prompt));
            form->addRow(label, Layout::Make(w, entry));
        };
        add("Server :", Layout::Entry(F::Server, DCT::SERVER_MYSQL, "@s100"), F::Server);
        add("Database :", Layout::Entry(F::Database, DCT::DATABASE_MYSQL, "@s50"), F::Database);
        add("User :", Layout::Entry(F::User, DCT::USER_MYSQL, "@s20"), F::User);
        add("Password :", Layout::SecretEntry(F::Password, DCT::PASSWORD_MYSQL, "@s20"), F::Password);
        add("Driver :", Layout::Entry(F::Driver, DCT::DRIVER_MYSQL, "@s40"), F::Driver);
        add("Port :", Layout::Entry(F::Port, DCT::PORT_MYSQL, "@s5"), F::Port);
        w.SetTooltip(F::Driver, QStringLiteral("En blanco o SQLite: base de datos local. MySQL o MariaDB: servidor."));
        w.Body()->addLayout(form);
        w.Body()->addSpacing(6);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(F::Aceptar, QStringLiteral("Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(F::Cancelar, QStringLiteral("Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        w.SetCancel(F::Cancelar);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::Aceptar: Guarda(); return Level::Benign;
        case F::Cancelar:
            SetResponse(RequestCancelled);
            End();
            return Level::Benign;
        default: return WindowManager::TakeAccepted(feq);
        }
    }

    void Guarda() {
        if (!Update()) return;
        const std::optional<QString> cadena = CadenaConexion({DCT::DRIVER_MYSQL, DCT::SERVER_MYSQL,
                                                              DCT::DATABASE_MYSQL, DCT::USER_MYSQL,
                                                              DCT::PASSWORD_MYSQL, DCT::PORT_MYSQL});
        if (!cadena) {
            Message(QStringLiteral("Los datos de conexión no caben en %1 caracteres.|"
                                   "Acorte el servidor, la base de datos, el usuario o la clave.")
                        .arg(kLargoConexion),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
            Select(F::Server);
            return;
        }
        if (!Escribe()) return;
        DCT::OWNER = *cadena;
        SetResponse(RequestCompleted);
        End();
    }

    bool Escribe() {
        IniFile archivo(ArchivoMeridanIni());
        archivo.SetOwnerOnly(true);
        // All six in one rewrite of the file: never a half-changed connection.
        IniFile::Batch cambios;
#define GRABA_CONEXION(campo, global) cambios.Set(SeccionSistemas, QStringLiteral(#campo), DCT::global);
        CONEXION_EMPRESA(GRABA_CONEXION)
#undef GRABA_CONEXION
        if (archivo.Write(cambios)) return true;
        Message(QStringLiteral("Error: grabando la conexión en Meridan.ini. Error: ") + archivo.ErrorText(),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return false;
    }
};

}  // namespace

void Credentials_MySQL() { CredentialsWindow().Run(); }

}  // namespace portal
