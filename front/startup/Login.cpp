// The login window. A wrong password counts one attempt whether the check ran
// because "Aceptar" received the focus or because it was pressed; a check
// that fails moves the focus away from "Aceptar", so one click never counts
// twice and a wrong password never keeps the focus on the button.
#include "front/startup/Login.h"

#include "common/LoginWindowBase.h"
#include "common/RegistroEmpresa.h"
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
#include "common/ui/WindowManager.h"
#include "front/startup/CargaDerechosUsuario.h"
#include "front/startup/LeeConfiguracionEstacion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

namespace admin {
namespace login {
namespace {

// A country's dialling code and its flag picture. The position in kBanderas decides the control
// number, so "58" at index 0 is control 61 and "34" at index 19 is control 80; reordering the rows
// moves the flags to other controls.
struct Bandera {
    const char* codigo;
    const char* imagen;
};

// In control order, 61 to 80.
constexpr std::array<Bandera, 20> kBanderas{{
    {"58", "..\\Imagenes\\Venezuela.JPG"},   {"57", "..\\Imagenes\\Colombia.JPG"},
    {"52", "..\\Imagenes\\Mexico.JPG"},      {"507", "..\\Imagenes\\Panama.JPG"},
    {"51", "..\\Imagenes\\Peru.JPG"},        {"504", "..\\Imagenes\\Honduras.JPG"},
    {"809", "..\\Imagenes\\RepDominicana.JPG"}, {"54", "..\\Imagenes\\Argentina.JPG"},
    {"56", "..\\Imagenes\\Chile.JPG"},       {"593", "..\\Imagenes\\Ecuador.JPG"},
    {"503", "..\\Imagenes\\Salvador.JPG"},   {"502", "..\\Imagenes\\Guatemala.JPG"},
    {"505", "..\\Imagenes\\Nicaragua.JPG"},  {"595", "..\\Imagenes\\Paraguay.JPG"},
    {"598", "..\\Imagenes\\Uruguay.JPG"},    {"787", "..\\Imagenes\\PtoRico.JPG"},
    {"297", "..\\Imagenes\\Aruba.JPG"},      {"599", "..\\Imagenes\\Curacao.JPG"},
    {"506", "..\\Imagenes\\Costarica.JPG"},  {"34", "..\\Imagenes\\Espania.JPG"},
}};

// The on-screen keys: where each lies on its keyboard picture (in the
// picture's pixels) and what it types. The pictures are drawn on this grid:
// keys of 36 pixels, 40 apart, 6 from the edge.
enum class Bloque { Letras, Numeros };
// Only Caracter keys carry a text; Borrar and Entrar have an empty one and are told apart by this
// value alone.
enum class Funcion { Caracter, Borrar, Entrar };
struct Tecla {
    int control;
    Bloque bloque;
    Funcion funcion;
    QString texto;
    QRect area;
};

// kPaso runs from the left edge of one key to the left edge of the next, so 4 pixels stay free
// between keys. The letter picture comes to 12 + 400 + 36 = 448 by 12 + 80 + 36 = 128 pixels, the
// numeric one to 168 by 168.
constexpr int kLado = 36, kPaso = 40, kMargen = 6;
const QSize kTamanoLetras(2 * kMargen + 10 * kPaso + kLado, 2 * kMargen + 2 * kPaso + kLado);
const QSize kTamanoNumeros(2 * kMargen + 3 * kPaso + kLado, 2 * kMargen + 3 * kPaso + kLado);

// Column and row count from 0. Casilla(4, 2) starts at x = 6 + 4 * 40 = 166 and y = 6 + 2 * 40 =
// 86; `desplazamiento` moves only x.
QRect Casilla(int columna, int fila, int desplazamiento = 0, int ancho = kLado, int alto = kLado) {
    return QRect(kMargen + desplazamiento + columna * kPaso, kMargen + fila * kPaso, ancho, alto);
}

// Builds the keys in a fixed order, since a key without a control of its own is numbered by its
// position in the list. "Q" gets PrimeraTecla, "A" follows eleven keys and gets PrimeraTecla + 11,
// and a key put in the middle renumbers those after it.
std::vector<Tecla> ConstruyeTeclas() {
    std::vector<Tecla> teclas;
    auto agrega = [&](Bloque bloque, Funcion funcion, const QString& texto, QRect area, int control = 0) {
        teclas.push_back({control ? control : LoginFeq::PrimeraTecla + static_cast<int>(teclas.size()), bloque, funcion,
                          texto, area});
    };
    const QString fila1 = QStringLiteral("QWERTYUIOP-");
    for (int i = 0; i < fila1.size(); ++i) agrega(Bloque::Letras, Funcion::Caracter, fila1.mid(i, 1), Casilla(i, 0));
    const QString fila2 = QStringLiteral("ASDFGHJKLÑ");
    for (int i = 0; i < fila2.size(); ++i)
        agrega(Bloque::Letras, Funcion::Caracter, fila2.mid(i, 1), Casilla(i, 1, kLado / 2));
    const QString fila3 = QStringLiteral("ZXCV");
    for (int i = 0; i < fila3.size(); ++i) agrega(Bloque::Letras, Funcion::Caracter, fila3.mid(i, 1), Casilla(i, 2));
    // The space bar covers columns 4 to 7: 3 * 40 + 36 = 156 pixels wide, from x = 166 to 322.
    // That is why "BNM" goes on at column 8, whose x is 326.
    agrega(Bloque::Letras, Funcion::Caracter, QStringLiteral(" "), Casilla(4, 2, 0, 3 * kPaso + kLado));
    const QString fila3b = QStringLiteral("BNM");
    for (int i = 0; i < fila3b.size(); ++i)
        agrega(Bloque::Letras, Funcion::Caracter, fila3b.mid(i, 1), Casilla(8 + i, 2));
    const QString numeros[] = {QStringLiteral("789"), QStringLiteral("456"), QStringLiteral("123"),
                               QStringLiteral("*0.")};
    for (int fila = 0; fila < 4; ++fila)
        for (int i = 0; i < 3; ++i)
            agrega(Bloque::Numeros, Funcion::Caracter, numeros[fila].mid(i, 1), Casilla(i, fila));
    // The two action keys bring their own control numbers and come last, so they leave no gap in
    // the running numbers. Enter spans rows 1 to 3, 2 * 40 + 36 = 116 pixels high.
    agrega(Bloque::Numeros, Funcion::Borrar, QString(), Casilla(3, 0), LoginFeq::TeclaBorrar);
    agrega(Bloque::Numeros, Funcion::Entrar, QString(), Casilla(3, 1, 0, kLado, 2 * kPaso + kLado), LoginFeq::TeclaEntrar);
    return teclas;
}

// Built once, on first use, and never changed afterwards, so the pointers TeclaDeControl gives out
// stay valid.
const std::vector<Tecla>& Teclas() {
    static const std::vector<Tecla> teclas = ConstruyeTeclas();
    return teclas;
}

// Null tells TakeAccepted that the control is not an on-screen key and belongs to the ordinary
// handling.
const Tecla* TeclaDeControl(int control) {
    for (const Tecla& tecla : Teclas())
        if (tecla.control == control) return &tecla;
    return nullptr;
}

}  // namespace

// `posicion` counts from 1 and names the character the key goes in front of: "ABCD" with position
// 3 and "X" gives "ABXCD". A position outside the text is brought to its nearest end, and what
// passes `tamano` is cut from the right. A blank field is replaced whole, so its blanks do not
// stay in front of the key.
QString InsertaTecla(const QString& campo, int posicion, const QString& tecla, int tamano) {
    if (IsBlank(campo)) return tecla.left(tamano);
    const int antes = qBound(0, posicion - 1, static_cast<int>(campo.size()));
    return (campo.left(antes) + Clip(tecla) + campo.mid(antes)).left(tamano);
}

// The answer 0 means a country without a flag; the caller then leaves all the flags hidden.
int BanderaDelPais(const QString& codigo) {
    for (std::size_t i = 0; i < kBanderas.size(); ++i)
        if (CompareText(codigo, QString::fromLatin1(kBanderas[i].codigo)) == 0)
            return LoginFeq::PrimeraBandera + static_cast<int>(i);
    return 0;
}

// The inverse of BanderaDelPais: control 62 gives index 1, the picture of "57". A control outside
// the table gives an empty path.
QString ImagenDeBandera(int control) {
    const int i = control - LoginFeq::PrimeraBandera;
    return i >= 0 && i < static_cast<int>(kBanderas.size()) ? QString::fromLatin1(kBanderas[i].imagen) : QString();
}

// The text must match exactly, case included, so "q" finds nothing while "Q" does. Action keys are
// passed over, and 0 means that no key types the text.
int ControlDeTecla(const QString& texto) {
    for (const Tecla& tecla : Teclas())
        if (tecla.funcion == Funcion::Caracter && tecla.texto == texto) return tecla.control;
    return 0;
}

}  // namespace login

namespace {

using namespace login;

namespace F = admin::LoginFeq;

// The longest texts the on-screen keys can build in each entry; Escribe hands them to
// InsertaTecla, which cuts there.
constexpr int kTamanoUsuario = 19, kTamanoClave = 10;

enum class Campo { Usuario, Clave };
// Adds the flags, the on-screen keyboard and the company reading to the shared login base. Clicks
// on drawn keys are posted as Accepted events and come back through TakeAccepted, so they pass
// through the same event path as the real buttons.
class LoginWindow final : public LoginWindowBase {
public:
    LoginWindow()
        : LoginWindowBase({F::Usuario, F::Clave, F::Aceptar, F::Cambiar, F::Olvido}, Icon::Exclamation,
                          Icon::Question) {}

private:
    // The settings are read before the controls are built, and the window opens last. The company
    // record waits for the OpenWindow event, where a failure can still end the login.
    Level Init() override {
        SetProcedureName(QStringLiteral("Login"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        EmpiezaSinUsuario();
        LeeConfiguracionEstacion();
        // The old runtime's environment file set its character classes and
        // collation; here those come from Qt and the data layer, so the file
        // is not read. The start-up notice is never shown, so there is none
        // to close.
        Build();
        Open();
        Window().Alert(Keys::Enter);
        // The Up key is asked for on the password entry only; TakeFieldEvent turns it into a move
        // back to the user.
        Window().Alert(Qt::Key_Up, F::Clave);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Login"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("system-users")));
        window.Body()->addLayout(BuildAcceso());
        window.Body()->addSpacing(4);
        QLabel* nombre = window.String(F::Nombre, PAR.NOMBRE, QStringLiteral("@s60"));
        QFont negrita = nombre->font();
        negrita.setBold(true);
        nombre->setFont(negrita);
        window.Body()->addWidget(nombre);
        window.Body()->addWidget(window.String(F::NumFiscal, PAR.NUMFISCAL, QStringLiteral("@s30")));
        window.Body()->addLayout(BuildPie());
        window.Body()->addWidget(BuildTeclado());
        // With this constraint Qt keeps the window at its layout's preferred size, so it grows
        // when the keyboard group is shown and shrinks again when it is hidden.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Tab leads from the password to "Aceptar", whose focus runs the checks.
        EncadenaTabulacion({F::Usuario, F::Clave, F::Aceptar, F::Cancelar, F::Cambiar, F::Olvido, F::Teclado});
        Window().SetCancel(F::Cancelar);   // Esc leaves with result 0
    }

    QLayout* BuildAcceso() {
        ::Window& window = Window();
        auto* campos = new QGridLayout;
        campos->setHorizontalSpacing(10);
        // The entries are bound to GLO::CODUSER and clave_. The on-screen keys change those
        // variables directly and must then call Display for the entry to show it.
        Layout::Fill(window, campos,
                     {Layout::Field(F::Usuario, F::UsuarioPrompt, "Usuario:", GLO::CODUSER, "@s10",
                                    "Indique el código o nombre de usuario asignado."),
                      Layout::Secret(F::Clave, F::ClavePrompt, "Clave:", clave_, "@s10",
                                     "Indique la clave secreta asignada."),
                      Layout::Stretch()});

        auto* botones = new QVBoxLayout;
        botones->setSpacing(4);
        for (QPushButton* boton : {
                 window.Button(F::Olvido, QStringLiteral("¿ &Olvidó su clave ?")),
                 window.Button(F::Cambiar, QStringLiteral("Ca&mbiar"), ThemeIcon(QStringLiteral("document-edit"))),
                 window.Button(F::Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
                 window.Button(F::Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
             }) {
            // "Olvido" and "Cambiar" start hidden and may appear later; holding their places keeps
            // the other buttons from shifting under the mouse.
            KeepPlaceWhenHidden(boton);
            botones->addWidget(boton);
        }
        window.SetTooltip(F::Cambiar, QStringLiteral("Cambiar la clave de acceso al sistema"));
        window.Hide(F::Olvido);
        window.Hide(F::Cambiar);

        auto* fila = new QHBoxLayout;
        fila->addLayout(campos);
        fila->addStretch(1);
        fila->addSpacing(24);
        fila->addLayout(botones);
        return fila;
    }

    QLayout* BuildPie() {
        ::Window& window = Window();
        auto* pie = new QHBoxLayout;
        // One label per row of kBanderas, all hidden. Hidden widgets take no room in a Qt layout,
        // so the single flag shown later stands at the left wherever it is in the table. The count
        // 20 and the base 61 must agree with the table and with PrimeraBandera.
        for (std::size_t i = 0; i < 20; ++i) {
            const int control = 61 + static_cast<int>(i);
            QLabel* bandera = window.Image(control, ImagenDeBandera(control));
            bandera->setFixedSize(48, 32);
            bandera->hide();
            pie->addWidget(bandera);
        }
        pie->addStretch(1);
        QPushButton* teclado =
            window.Button(F::Teclado, QString(), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\proximo.ico")));
        teclado->setIconSize(QSize(32, 32));
        teclado->setToolTip(QStringLiteral("Teclado en pantalla"));
        pie->addWidget(teclado, 0, Qt::AlignBottom);
        return pie;
    }

    QWidget* BuildTeclado() {
        ::Window& window = Window();
        QGroupBox* grupo = window.Group(F::GrupoTeclado, QString());
        auto* fila = new QHBoxLayout(grupo);
        fila->setContentsMargins(6, 6, 6, 6);
        fila->addWidget(Dibujo(Bloque::Letras, QStringLiteral("..\\Imagenes\\tecladocompletoCLIENTE.JPG"),
                               kTamanoLetras), 0, Qt::AlignTop);
        fila->addStretch(1);
        fila->addWidget(Dibujo(Bloque::Numeros, QStringLiteral("..\\Imagenes\\TecladoNumerico2.JPG"),
                               kTamanoNumeros), 0, Qt::AlignTop);
        // Starts hidden, in step with tecladoVisible_ being false.
        grupo->hide();
        return grupo;
    }

    // A keyboard picture with a button without text over each of its keys.
    // The keys never take the focus: the caret stays where the user put it.
    QLabel* Dibujo(Bloque bloque, const QString& imagen, QSize tamano) {
        ::Window& window = Window();
        auto* dibujo = new QLabel(&window);
        dibujo->setPixmap(ImageLocator::Load(imagen));
        // The label has the exact size of the key grid and does not scale its picture, so each
        // key's area falls on the key drawn there.
        dibujo->setFixedSize(tamano);
        dibujo->setStyleSheet(QStringLiteral(
            "QPushButton { background: transparent; border: none; }"
            "QPushButton:pressed { background: rgba(47, 116, 192, 90); border-radius: 5px; }"));
        for (const Tecla& tecla : Teclas()) {
            if (tecla.bloque != bloque) continue;
            // The button is a child of the picture, so Qt shows, hides and deletes it together
            // with the picture.
            auto* boton = new QPushButton(dibujo);
            boton->setGeometry(tecla.area);
            boton->setFocusPolicy(Qt::NoFocus);
            // In a dialog Qt may let an auto-default button answer the Enter key; a drawn key must
            // react to its click alone.
            boton->setAutoDefault(false);
            window.Register(std::make_unique<Control>(tecla.control, ControlKind::Button, boton));
            // The number is copied for the connection, which outlives this loop.
            const int control = tecla.control;
            QObject::connect(boton, &QPushButton::clicked, &window,
                             [&window, control] { window.Post(Event::Accepted, control); });
        }
        return dibujo;
    }

    // The base class handles each event first; only the opening adds work here. The flag is looked
    // up after the company record has been read, and a record that cannot be read ends the window
    // with Fatal before any entry is selected.
    Level TakeWindowEvent() override {
        const Level level = LoginWindowBase::TakeWindowEvent();
        if (Event() != Event::OpenWindow) return level;
        if (!LeeEmpresa()) return Level::Fatal;
        if (const int bandera = BanderaDelPais(DCT::CODIGOPAIS)) Window().Unhide(bandera);
        Select(F::Usuario);
        return level;
    }

    bool LeeEmpresa() {
        const LecturaEmpresa lectura = LeeRegistroEmpresa();
        if (lectura) return true;
        Message(lectura.Aviso(), QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
        // The same result as Cancel, so the caller of Login sees an unread company as a login not
        // made.
        resultado_ = 0;
        return false;
    }

    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey && Field() == F::Clave && Keycode() == Qt::Key_Up) {
            Select(F::Usuario);
            return Level::Benign;
        }
        return WindowManager::TakeFieldEvent();
    }

    // The on-screen keyboard types into the entry the user was last in.
    Level TakeSelected(int feq) override {
        // Only an entry that really holds the focus becomes the target. The drawn keys and the
        // keyboard button are not listed here, so using them leaves activo_ as it was.
        if (Window().HasFocus(feq)) {
            if (feq == F::Usuario) activo_ = Campo::Usuario;
            else if (feq == F::Clave) activo_ = Campo::Clave;
            else if (feq == F::Cancelar) Window().Hide(F::Cambiar);
        }
        return LoginWindowBase::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        // Drawn keys are sorted out before the switch, and their handling ends here: the base
        // class never sees their controls.
        if (const Tecla* tecla = TeclaDeControl(feq)) {
            PulsaTecla(*tecla);
            return Level::Benign;
        }
        switch (feq) {
        case F::Cancelar:
            resultado_ = 0;
            End();
            break;
        case F::Teclado: MuestraTeclado(); break;
        default: return LoginWindowBase::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    void UsuarioEncontrado() override { CargaDerechosUsuario(); }
    void ClaveAceptada() override { CargaDerechosUsuario(); }

    // The request must be set before CambiaClave runs and the response read right after it. A
    // cancelled change goes back to "Aceptar"; otherwise the user is looked up again, so that the
    // expiry check works on the record as it stands after the change, and only when the user is
    // found.
    void CambiaLaClave() override {
        Update();
        GLOBALREQUEST = ChangeRecord;
        CambiaClave();
        if (GLOBALRESPONSE == RequestCancelled) {
            Select(F::Aceptar);
            return;
        }
        if (Acceso().BuscaUsuario(GLO::CODUSER, ControlAcceso::Momento::AlEntrarClave)) CompruebaVencimiento();
    }

    // The flag is turned over last, because both branches decide by the state before the click.
    void MuestraTeclado() {
        Update();
        if (!tecladoVisible_) {
            Window().Unhide(F::GrupoTeclado);
            Window().SetIcon(F::Teclado, ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Proximo.ico")));
        } else {
            Window().Hide(F::GrupoTeclado);
            Window().SetIcon(F::Teclado, ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Anterior.ico")));
        }
        tecladoVisible_ = !tecladoVisible_;
    }

    // Update comes first, so that what was typed on the real keyboard is in the variables before a
    // drawn key changes them.
    void PulsaTecla(const Tecla& tecla) {
        Update();
        const int feq = activo_ == Campo::Usuario ? F::Usuario : F::Clave;
        switch (tecla.funcion) {
        case Funcion::Caracter: Escribe(feq, tecla.texto); break;
        case Funcion::Borrar:
            if (activo_ == Campo::Usuario) GLO::CODUSER = QString();
            else clave_ = QString();
            // The variable is already empty here; Display brings the entry into line with it
            // before the focus returns there.
            Window().Find(feq)->Display();
            Select(feq);
            break;
        case Funcion::Entrar:
            if (activo_ == Campo::Usuario) {
                // The user's look-up runs once: the password entry is reached
                // only by a known user, as the Tab key would.
                if (DejaUsuario()) Select(F::Clave);
            } else {
                // Enter on the password does what leaving the entry by hand would: the entry is
                // accepted, then the focus goes to "Aceptar", where the checks run.
                Post(Event::Accepted, F::Clave);
                Select(F::Aceptar);
            }
            break;
        }
    }

    // Qt counts the caret from 0 and InsertaTecla from 1, hence cursor + 1: with the caret after
    // "AB" in "ABCD" the cursor is 2 and the key goes in at position 3. With a selection, its
    // start serves as the caret.
    void Escribe(int feq, const QString& texto) {
        auto* entrada = static_cast<QLineEdit*>(Window().Find(feq)->Widget());
        const int cursor = entrada->hasSelectedText() ? entrada->selectionStart() : entrada->cursorPosition();
        // Taken before the variable changes, since afterwards it is no longer blank. A field that
        // was blank was replaced whole, so its old caret means nothing and the caret goes to the
        // end of the new text.
        const bool vacio = activo_ == Campo::Usuario ? GLO::CODUSER.Blank() : clave_.Blank();
        if (activo_ == Campo::Usuario)
            GLO::CODUSER = InsertaTecla(GLO::CODUSER, cursor + 1, texto, kTamanoUsuario);
        else
            clave_ = InsertaTecla(clave_, cursor + 1, texto, kTamanoClave);
        Window().Find(feq)->Display();
        // The caret follows what the key put in, so that keys typed one
        // after the other read in the order they were pressed.
        entrada->setCursorPosition(vacio ? static_cast<int>(entrada->text().size())
                                         : cursor + static_cast<int>(Clip(texto).size()));
    }

    // Agrees with the entry selected at opening, so a drawn key pressed first of all types into
    // the user.
    Campo activo_ = Campo::Usuario;
    bool tecladoVisible_ = false;
};

}  // namespace

// Runs the window until it closes and only then asks for the result; 0 stands for a cancelled
// login or a company record that could not be read.
long Login() {
    LoginWindow window;
    window.Run();
    return window.Resultado();
}

}  // namespace admin
