// A wrong password counts one attempt whether the check ran because "Iniciar
// sesión" received the focus or because it was pressed: a check that fails
// moves the focus away from the button, so one click never counts twice.
#include "portal/Login.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/ui/CambiaClave.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/Credentials_MySQL.h"
#include "portal/LeeEmpresaLogin.h"
#include "portal/Pregunta_win.h"
#include "portal/Update_Idioma.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace portal {
namespace login {

QStringList TextosInglesLogin() {
    return QStringLiteral("Company|User|Password|Change password|Forgot password?|Login|Version|")
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

}  // namespace login

namespace {

using namespace login;

enum : int {
    FEQ_USUARIO = 1,
    FEQ_CLAVE = 2,
    FEQ_MODIFICAR = 3,
    FEQ_PREGUNTA = 4,
    FEQ_BUTTON1 = 5,
    FEQ_STRING1 = 6,
    FEQ_NOMBRE = 7,
    FEQ_PROMPT1 = 8,
    FEQ_PROMPT1_2 = 9,
    FEQ_STRING2 = 10,
    FEQ_VERSION = 11,
    FEQ_TRANSLATE = 12,
    FEQ_STRING4 = 13,
    FEQ_STRING4_2 = 14,
    FEQ_BOX1 = 15,
};

// The caption controls in the order of their English texts.
constexpr int kControlesTraducidos[] = {FEQ_STRING1, FEQ_PROMPT1,  FEQ_PROMPT1_2, FEQ_MODIFICAR,
                                        FEQ_PREGUNTA, FEQ_BUTTON1, FEQ_STRING2};
const char* const kTextosEspanol[] = {"Empresa", "Usuario", "Clave", "Ca&mbiar clave", "&Olvidé la clave",
                                      "Iniciar sesión", "versión"};

using Momento = ControlAcceso::Momento;

class LoginWindow final : public WindowManager {
public:
    long Resultado() const { return resultado_; }

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Login"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::ENTER = 1;
        DCT::FECHAPROCESO = Clock::Today();
        GLO::CODUSER = QString();
        PAR.NUMEMPRESA = 1;
        Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01);
        Build();
        Open();
        DCT::LANGUAGE = 0;
        MuestraIngles(false);
        Window().Alert(Keys::Enter);
        Window().Alert(Keys::Esc, FEQ_CLAVE);
        Window().Alert(Qt::Key_Up, FEQ_CLAVE);
        Window().Alert(Qt::CTRL | Qt::Key_M);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.setWindowIcon(QIcon(ImageLocator::Find(QStringLiteral("..\\Imagenes\\Meridan.png"))));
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
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Tab (and Enter as Tab) leads from the password to "Iniciar sesión",
        // whose focus runs the checks; the reminder comes after it.
        const int orden[] = {FEQ_USUARIO, FEQ_CLAVE, FEQ_BUTTON1, FEQ_PREGUNTA, FEQ_MODIFICAR, FEQ_TRANSLATE};
        for (std::size_t i = 1; i < std::size(orden); ++i)
            QWidget::setTabOrder(w.Find(orden[i - 1])->Widget(), w.Find(orden[i])->Widget());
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
        ingles->addWidget(w.String(FEQ_STRING4, QStringLiteral("User")), 0, Qt::AlignRight);
        ingles->addWidget(w.String(FEQ_STRING4_2, QStringLiteral("Login")), 0, Qt::AlignRight);
        fila->addLayout(ingles);
        QPushButton* globo = w.Button(FEQ_TRANSLATE, QString(), ThemeIcon(QStringLiteral("globe")));
        globo->setIconSize(QSize(24, 24));
        globo->setFlat(true);
        globo->setToolTip(QStringLiteral("Idioma / Language"));
        fila->addWidget(globo, 0, Qt::AlignTop);
        return banda;
    }

    QLayout* Campos() {
        ::Window& w = Window();
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        grid->addWidget(w.Prompt(FEQ_STRING1, QStringLiteral("Empresa")), 0, 0);
        QLabel* nombre = w.String(FEQ_NOMBRE, PAR.NOMBRE, QStringLiteral("@s100"));
        QFont negrita = nombre->font();
        negrita.setBold(true);
        nombre->setFont(negrita);
        grid->addWidget(nombre, 0, 1, 1, 2);
        grid->addWidget(w.Prompt(FEQ_PROMPT1, QStringLiteral("Usuario")), 1, 0);
        QLineEdit* usuario = w.Entry(FEQ_USUARIO, GLO::CODUSER, QStringLiteral("@s14"));
        usuario->setPlaceholderText(QStringLiteral("Usuario"));
        w.SetTooltip(FEQ_USUARIO, QStringLiteral("Indique el código o nombre de usuario asignado."));
        grid->addWidget(usuario, 1, 1);
        grid->addWidget(w.Prompt(FEQ_PROMPT1_2, QStringLiteral("Clave")), 2, 0);
        QLineEdit* clave = w.Password(FEQ_CLAVE, clave_, QStringLiteral("@s10"));
        clave->setPlaceholderText(QStringLiteral("Clave Secreta del usuario"));
        w.SetTooltip(FEQ_CLAVE, QStringLiteral("Indique la clave secreta asignada."));
        grid->addWidget(clave, 2, 1);
        const int ancho = usuario->fontMetrics().horizontalAdvance(QStringLiteral("Clave Secreta del usuario")) + 24;
        usuario->setFixedWidth(ancho);
        clave->setFixedWidth(ancho);
        QPushButton* olvido = w.Button(FEQ_PREGUNTA, QStringLiteral("&Olvidé la clave"));
        olvido->setFlat(true);
        grid->addWidget(olvido, 2, 2, Qt::AlignLeft);
        grid->setColumnStretch(2, 1);
        return grid;
    }

    QLayout* Botones() {
        ::Window& w = Window();
        QPushButton* cambiar = w.Button(FEQ_MODIFICAR, QStringLiteral("Ca&mbiar clave"),
                                        ThemeIcon(QStringLiteral("document-edit")));
        w.SetTooltip(FEQ_MODIFICAR, QStringLiteral("Cambiar la clave de acceso al sistema"));
        QPushButton* entrar = w.Button(FEQ_BUTTON1, QStringLiteral("Iniciar sesión"),
                                       ThemeIcon(QStringLiteral("go-next")));
        entrar->setMinimumWidth(140);
        for (int feq : {FEQ_MODIFICAR, FEQ_PREGUNTA}) {
            // The buttons that come and go keep their place, so the others never move.
            QWidget* boton = w.Find(feq)->Widget();
            QSizePolicy politica = boton->sizePolicy();
            politica.setRetainSizeWhenHidden(true);
            boton->setSizePolicy(politica);
            w.Hide(feq);
        }
        return ::Window::ButtonRow({cambiar, entrar});
    }

    QLayout* Pie() {
        ::Window& w = Window();
        auto* pie = new QHBoxLayout;
        QFrame* caja = new QFrame(&w);
        caja->setFrameShape(QFrame::HLine);
        w.Register(std::make_unique<Control>(FEQ_BOX1, ControlKind::Group, caja));
        pie->addWidget(caja, 1);
        pie->addWidget(w.String(FEQ_STRING2, QStringLiteral("versión")));
        pie->addWidget(w.String(FEQ_VERSION, version_, QStringLiteral("@s22")));
        return pie;
    }

    void MuestraIngles(bool ingles) {
        for (int feq : {FEQ_STRING4, FEQ_STRING4_2, FEQ_BOX1}) ingles ? Window().Unhide(feq) : Window().Hide(feq);
    }

    void AplicaIdioma() {
        const bool ingles = DCT::LANGUAGE == 1;
        MuestraIngles(ingles);
        const QStringList textos = TextosInglesLogin();
        for (int i = 0; i < static_cast<int>(std::size(kControlesTraducidos)); ++i)
            Window().SetText(kControlesTraducidos[i], ingles ? textos.value(i) : QString::fromUtf8(kTextosEspanol[i]));
    }

    Level TakeEvent() override {
        if (Event() == Event::AlertKey && Keycode() == (Qt::CTRL | Qt::Key_M).toCombined()) {
            Credentials_MySQL();
            return Level::Benign;
        }
        return WindowManager::TakeEvent();
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) version_ = DCT::VERSION.Clipped() + DCT::VERSIONBETA.Clipped();
        const Level level = WindowManager::TakeWindowEvent();
        if (Event() != Event::OpenWindow) return level;
        if (!LeeEmpresaLogin()) {
            resultado_ = 0;
            return Level::Fatal;
        }
        Select(FEQ_USUARIO);
        return level;
    }

    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey && Field() == FEQ_CLAVE &&
            (Keycode() == Qt::Key_Up || Keycode() == Keys::Esc)) {
            Select(FEQ_USUARIO);
            return Level::Benign;
        }
        return WindowManager::TakeFieldEvent();
    }

    // A control that lost the focus again before its selection was handled
    // (a check of the control before it sent the focus back) is not selected.
    Level TakeSelected(int feq) override {
        if (!Window().HasFocus(feq)) return Level::Benign;
        switch (feq) {
        case FEQ_USUARIO:
            Window().Hide(FEQ_MODIFICAR);
            Window().Hide(FEQ_PREGUNTA);
            break;
        case FEQ_CLAVE:
            Window().Hide(FEQ_MODIFICAR);
            if (control_.BuscaUsuario(GLO::CODUSER, Momento::AlEntrarClave)) Window().Unhide(FEQ_PREGUNTA);
            break;
        case FEQ_BUTTON1:
            Window().Hide(FEQ_PREGUNTA);
            if (control_.CompruebaClave(GLO::CODUSER, clave_)) {
                Window().Unhide(FEQ_MODIFICAR);
                Window().ClearAliases();
            }
            break;
        default: break;
        }
        return Level::Benign;
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case FEQ_USUARIO: control_.BuscaUsuario(GLO::CODUSER, Momento::AlDejarUsuario); break;
        case FEQ_BUTTON1:
            // The click whose focus check failed has already been answered.
            if (Window().HasFocus(FEQ_BUTTON1) && control_.CompruebaClave(GLO::CODUSER, clave_)) {
                TomaAccesos();
                CompruebaVencimiento();
            }
            break;
        case FEQ_MODIFICAR: CambiaLaClave(); break;
        case FEQ_PREGUNTA: OlvidoLaClave(); break;
        case FEQ_TRANSLATE: EligeIdioma(); break;
        default: return WindowManager::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    void TomaAccesos() {
        GLO::CLAVE = clave_.Str();
        AccesoAdministrativo = SEC.ACCQORORU;
        AccesoNomina = SEC.ACCNOMORU;
        AccesoUsuarios = SEC.ACCEUSU;
    }

    void CompruebaVencimiento() {
        switch (control_.Vencimiento(Clock::Today())) {
        case PasoTrasVencimiento::Entrar: Entra(); break;
        case PasoTrasVencimiento::CambiarClave: CambiaLaClave(); break;
        case PasoTrasVencimiento::Quedarse: Select(FEQ_BUTTON1); break;
        }
    }

    // After a stored change the user's record is read again and its new
    // password goes through the same ageing: a renewed one logs in.
    void CambiaLaClave() {
        Update();
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        Reset();
        if (GLOBALRESPONSE == RequestCancelled) {
            Select(FEQ_BUTTON1);
            return;
        }
        if (!control_.BuscaUsuario(GLO::CODUSER, Momento::AlEntrarClave)) return;
        clave_ = SEC.CLAVE.Str();
        TomaAccesos();
        CompruebaVencimiento();
    }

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
        Select(FEQ_CLAVE);
    }

    void EligeIdioma() {
        Update();
        Update_Idioma();
        Reset();
        AplicaIdioma();
    }

    void Entra() {
        resultado_ = 1;
        QApplication::beep();
        End();
    }

    CString<11> clave_;
    CString<23> version_;
    long resultado_ = 0;
    ControlAcceso control_{{Icon::Information, Icon::Exclamation, [this] { Select(FEQ_USUARIO); },
                            [this] { Select(FEQ_CLAVE); }, [this] { End(); }}};
};

}  // namespace

long Login() {
    LoginWindow window;
    window.Run();
    return window.Resultado();
}

}  // namespace portal
