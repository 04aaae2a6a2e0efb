// A wrong password counts one attempt whether the check ran because "Iniciar
// sesión" received the focus or because it was pressed: a check that fails
// moves the focus away from the button, so one click never counts twice.
#include "portal/Login.h"

#include "common/GlobalLibrary.h"
#include "common/LoginWindowBase.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/StandardDialogsLanguage.h"
#include "common/ui/TextWidth.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/Credentials_MySQL.h"
#include "portal/LeeEmpresaLogin.h"
#include "portal/Pregunta_win.h"
#include "portal/Update_Idioma.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace portal {
namespace login {

// The text ends in a bar, so a plain split would give an empty eighth entry; skipping empty parts
// leaves seven, one for each number in kControlesTraducidos. An empty caption in the middle would
// be dropped too and shift those after it, so every control needs a real text.
QStringList TextosInglesLogin() {
    return QStringLiteral("Company|User|Password|Change password|Forgot password?|Login|Version|")
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

}  // namespace login

namespace {

using namespace login;

namespace F = portal::LoginFeq;

// The caption controls in the order of their English texts.
constexpr int kControlesTraducidos[] = {F::EmpresaPrompt, F::UsuarioPrompt,  F::ClavePrompt, F::Modificar,
                                        F::Pregunta, F::IniciarSesion, F::VersionPrompt};
// Entry i belongs to entry i of kControlesTraducidos and to text i of TextosInglesLogin, so the
// three lists must be changed together. For example, entry 3 is F::Modificar, "Ca&mbiar clave" and
// "Change password".
const char* const kTextosEspanol[] = {"Empresa", "Usuario", "Clave", "Ca&mbiar clave", "&Olvidé la clave",
                                      "Iniciar sesión", "versión"};

// Adds the portal's screen, language switch and access flags to LoginWindowBase. The base receives
// the control numbers it works with through the constructor, and its hooks ClaveAceptada and
// CambiaLaClave are filled in here; the outcome is kept in resultado_, which Login() returns.
class LoginWindow final : public LoginWindowBase {
public:
    LoginWindow()
        : LoginWindowBase({F::Usuario, F::Clave, F::IniciarSesion, F::Modificar, F::Pregunta}, Icon::Information,
                          Icon::Exclamation) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Login"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        EmpiezaSinUsuario();
        Build();
        Open();
        // Each login starts in Spanish, the one run from the main window's Alt+U too: the language
        // goes back to 0 and the English-only controls are hidden, whatever was chosen before.
        DCT::LANGUAGE = 0;
        StandardDialogsLanguage(DCT::LANGUAGE);
        MuestraIngles(false);
        Window().Alert(Keys::Enter);
        // Esc is alerted for each entry by itself because TakeFieldEvent gives it two meanings;
        // Ctrl+M below names no control and is met in TakeEvent.
        Window().Alert(Keys::Esc, F::Usuario);
        Window().Alert(Keys::Esc, F::Clave);
        Window().Alert(Qt::Key_Up, F::Clave);
        Window().Alert(Qt::CTRL | Qt::Key_M);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.setWindowIcon(ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Meridan.png")));
        w.Body()->setContentsMargins(0, 0, 0, 0);
        w.Body()->addWidget(Cabecera());
        auto* cuerpo = new QVBoxLayout;
        cuerpo->setContentsMargins(24, 16, 24, 12);
        cuerpo->setSpacing(8);
        cuerpo->addLayout(Campos());
        cuerpo->addSpacing(6);
        cuerpo->addLayout(Botones());
        cuerpo->addSpacing(10);
        cuerpo->addLayout(Pie());
        w.Body()->addLayout(cuerpo);
        // The window keeps to the size its layout asks for and cannot be dragged larger, which is
        // why the hidden buttons must hold their places.
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Tab (and Enter as Tab) leads from the password to "Iniciar sesión",
        // whose focus runs the checks; the reminder comes after it.
        EncadenaTabulacion({F::Usuario, F::Clave, F::IniciarSesion, F::Pregunta, F::Modificar, F::Translate});
    }

    // The band at the top stands where the window's background picture was.
    QWidget* Cabecera() {
        ::Window& w = Window();
        auto* banda = new QFrame(&w);
        banda->setObjectName(QStringLiteral("cabeceraLogin"));
        banda->setStyleSheet(QStringLiteral("#cabeceraLogin { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                            "stop:0 #1d4f91, stop:1 #2f74c0); } QLabel { color: white; }"));
        auto* fila = new QHBoxLayout(banda);
        fila->setContentsMargins(20, 14, 12, 14);
        auto* logo = new QLabel(banda);
        const QPixmap imagen = ImageLocator::Load(QStringLiteral("..\\Imagenes\\Meridan.png"));
        if (!imagen.isNull()) logo->setPixmap(imagen.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        fila->addWidget(logo);
        auto* producto = new QLabel(QStringLiteral("fendra meridan orú"), banda);
        QFont grande = producto->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.5);
        producto->setFont(grande);
        fila->addWidget(producto);
        fila->addStretch(1);
        auto* ingles = new QVBoxLayout;
        ingles->setSpacing(0);
        ingles->addWidget(w.String(F::InglesUsuario, QStringLiteral("User")), 0, Qt::AlignRight);
        ingles->addWidget(w.String(F::InglesLogin, QStringLiteral("Login")), 0, Qt::AlignRight);
        fila->addLayout(ingles);
        QPushButton* globo = w.Button(F::Translate, QString(), ThemeIcon(QStringLiteral("globe")));
        globo->setIconSize(QSize(24, 24));
        globo->setFlat(true);
        // A flat button on the dark band shows its focus as a white frame.
        globo->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid transparent; border-radius: 4px; "
                                            "padding: 3px; }"
                                            "QPushButton:hover { background: rgba(255,255,255,40); }"
                                            "QPushButton:focus { border-color: white; "
                                            "background: rgba(255,255,255,40); }"));
        globo->setToolTip(QStringLiteral("Idioma / Language"));
        fila->addWidget(globo, 0, Qt::AlignTop);
        return banda;
    }

    QLayout* Campos() {
        ::Window& w = Window();
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        using namespace Layout;
        // The grid takes two cells to a row: the company fills the first row, Nothing() holds the
        // cell beside the user, and the password then starts the third row with the reminder
        // button next to it. Taking Nothing() out would move the password up beside the user.
        Fill(w, grid,
             {Across(2, Labelled(F::EmpresaPrompt, "Empresa", {Echo(F::Nombre, PAR.NOMBRE, "@s100")})),
              Layout::Field(F::Usuario, F::UsuarioPrompt, "Usuario", GLO::CODUSER, "@s14",
                            "Indique el código o nombre de usuario asignado."),
              Nothing(),
              Secret(F::Clave, F::ClavePrompt, "Clave", clave_, "@s10", "Indique la clave secreta asignada."),
              PushButton(F::Pregunta, "&Olvidé la clave")},
             2);
        QFont negrita = w.Find(F::Nombre)->Widget()->font();
        negrita.setBold(true);
        w.Find(F::Nombre)->Widget()->setFont(negrita);
        static_cast<QPushButton*>(w.Find(F::Pregunta)->Widget())->setFlat(true);
        // Each entry shows its hint whole while it is empty.
        const auto pista = [&w](int feq, const QString& texto) {
            auto* entrada = static_cast<QLineEdit*>(w.Find(feq)->Widget());
            entrada->setPlaceholderText(texto);
            entrada->setFixedWidth(WidthFor(*entrada, QStringLiteral("Clave Secreta del usuario")));
        };
        pista(F::Usuario, QStringLiteral("Usuario"));
        pista(F::Clave, QStringLiteral("Clave Secreta del usuario"));
        return grid;
    }

    QLayout* Botones() {
        ::Window& w = Window();
        QPushButton* cambiar = w.Button(F::Modificar, QStringLiteral("Ca&mbiar clave"),
                                        ThemeIcon(QStringLiteral("document-edit")));
        w.SetTooltip(F::Modificar, QStringLiteral("Cambiar la clave de acceso al sistema"));
        QPushButton* entrar = w.Button(F::IniciarSesion, QStringLiteral("Iniciar sesión"),
                                       ThemeIcon(QStringLiteral("go-next")));
        entrar->setMinimumWidth(140);
        // Both buttons start hidden but keep their room, so the other controls do not move when
        // one of them is shown.
        for (int feq : {F::Modificar, F::Pregunta}) {
            KeepPlaceWhenHidden(w.Find(feq)->Widget());
            w.Hide(feq);
        }
        return ::Window::ButtonRow({cambiar, entrar});
    }

    QLayout* Pie() {
        ::Window& w = Window();
        auto* pie = new QHBoxLayout;
        QFrame* caja = new QFrame(&w);
        caja->setFrameShape(QFrame::HLine);
        // A bare frame has no control number; registering it gives it one, so MuestraIngles can
        // hide and show it like the two texts on the band.
        w.Register(std::make_unique<Control>(F::LineaVersion, ControlKind::Group, caja));
        pie->addWidget(caja, 1);
        pie->addWidget(w.String(F::VersionPrompt, QStringLiteral("versión")));
        pie->addWidget(w.String(F::Version, version_, QStringLiteral("@s22")));
        return pie;
    }

    void MuestraIngles(bool ingles) {
        for (int feq : {F::InglesUsuario, F::InglesLogin, F::LineaVersion}) ingles ? Window().Unhide(feq) : Window().Hide(feq);
    }

    // Language 1 is English and any other value shows the Spanish texts. DCT::LANGUAGE is read
    // here, so this has to run after the choice has been made; each call sets all seven captions,
    // which lets it switch either way.
    void AplicaIdioma() {
        const bool ingles = DCT::LANGUAGE == 1;
        StandardDialogsLanguage(DCT::LANGUAGE);
        MuestraIngles(ingles);
        const QStringList textos = TextosInglesLogin();
        for (int i = 0; i < static_cast<int>(std::size(kControlesTraducidos)); ++i)
            Window().SetText(kControlesTraducidos[i], ingles ? textos.value(i) : QString::fromUtf8(kTextosEspanol[i]));
    }

    // Ctrl+M is answered here, ahead of the base, so it opens the credentials from whichever
    // control has the focus and goes no further.
    Level TakeEvent() override {
        if (Event() == Event::AlertKey && Keycode() == (Qt::CTRL | Qt::Key_M).toCombined()) {
            Credentials_MySQL();
            return Level::Benign;
        }
        return WindowManager::TakeEvent();
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) version_ = DCT::VERSION.Clipped() + DCT::VERSIONBETA.Clipped();
        const Level level = LoginWindowBase::TakeWindowEvent();
        if (Event() != Event::OpenWindow) return level;
        // The company's name shows from the record this check has just read.
        if (!LeeEmpresaLogin()) {
            // Login() returns this 0, on which the main window ends its start, or the whole
            // program after a change of user.
            resultado_ = 0;
            return Level::Fatal;
        }
        Window().Display();
        Select(F::Usuario);
        return level;
    }

    // Esc and Up in the password go back to the user; Esc in the user
    // leaves the login with nobody in.
    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey && Field() == F::Clave &&
            (Keycode() == Qt::Key_Up || Keycode() == Keys::Esc)) {
            Select(F::Usuario);
            return Level::Benign;
        }
        if (Event() == Event::AlertKey && Field() == F::Usuario && Keycode() == Keys::Esc) {
            resultado_ = 0;
            End();
            return Level::Benign;
        }
        return WindowManager::TakeFieldEvent();
    }

    // The reminder and the globe are handled here; every other control goes to LoginWindowBase,
    // for which ClaveAceptada and CambiaLaClave are the portal's answers.
    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::Pregunta: OlvidoLaClave(); break;
        case F::Translate: EligeIdioma(); break;
        default: return LoginWindowBase::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    void ClaveAceptada() override { TomaAccesos(); }

    // Needs SEC to hold the user's record and clave_ the password that goes with it, since both
    // are copied as they stand. AccesoContabilidad is not among the flags: the main window reads
    // it in AplicaAccesosUsuario.
    void TomaAccesos() {
        GLO::CLAVE = clave_.Str();
        AccesoAdministrativo = SEC.ACCQORORU;
        AccesoNomina = SEC.ACCNOMORU;
        AccesoUsuarios = SEC.ACCEUSU;
    }

    // After a stored change the user's record is read again and its new
    // password goes through the same ageing: a renewed one logs in.
    void CambiaLaClave() override {
        Update();
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        Reset();
        // After a cancelled change the focus returns to "Iniciar sesión", where the normal checks
        // take over again.
        if (GLOBALRESPONSE == RequestCancelled) {
            Select(F::IniciarSesion);
            return;
        }
        if (!Acceso().BuscaUsuario(GLO::CODUSER, ControlAcceso::Momento::AlEntrarClave)) return;
        // The new password must be in clave_ before TomaAccesos copies it to GLO::CLAVE; otherwise
        // the programs started later would be handed the old one.
        clave_ = SEC.CLAVE.Str();
        TomaAccesos();
        CompruebaVencimiento();
    }

    // Pregunta_win opens only when both ACCPRE and ACCRES are filled; with either blank the
    // message appears instead. Both ways end alike: the password and the access flags are emptied
    // and the focus goes to the password, so the user has to type it again.
    void OlvidoLaClave() {
        if (!SEC.ACCPRE.Blank() && !SEC.ACCRES.Blank())
            Pregunta_win();
        else
            Message(QStringLiteral("El usuario indicado no posee pregunta secreta."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Information);
        clave_ = QString();
        GLO::CLAVE = QString();
        AccesoAdministrativo = AccesoNomina = AccesoUsuarios = 0;
        Reset();
        Select(F::Clave);
    }

    void EligeIdioma() {
        Update();
        Update_Idioma();
        Reset();
        AplicaIdioma();
        // Back to typing the user, in whichever language was chosen.
        Select(F::Usuario);
    }

    CString<23> version_;
};

}  // namespace

// Each call builds its own window, so this serves both the start and a later change of user. The
// result is read after Run has ended but while the window object still exists.
long Login() {
    LoginWindow window;
    window.Run();
    return window.Resultado();
}

}  // namespace portal
