// The user form. What the rights do to each other and to the window lives in
// ReglasUsuario; this unit builds the window, applies those rules as the
// user works, checks the first fields and looks the default codes up.
#include "front/config/Usuarios_Frm.h"

#include "common/BajaUsuario.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZONAS.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormManager.h"
#include "common/ui/ImageLocator.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "front/config/ReglasUsuario.h"
#include "front/startup/CargaDerechosUsuario.h"
#include "platform/ZONAS_BRW.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <tuple>

namespace admin {
namespace {

using namespace Usuarios_FrmFeq;

// The colour Zoom() gives the spin box when its value fails the table's check; colorZoom_ holds
// the palette that undoes it.
constexpr std::uint32_t kRojo = 0xFF;
const QString kError = QStringLiteral("Mensaje de Error");

// Looks for the image file first and falls back to the theme's icon when ImageLocator returns an
// empty path, so a button still gets an icon source if the file is not installed.
QIcon Icono(const QString& suitePath, const QString& themeName) {
    const QString found = ImageLocator::Find(suitePath);
    return found.isEmpty() ? ThemeIcon(themeName) : QIcon(found);
}

// Lays controls top to bottom in columns of at most `filas` lines.
class Columnas {
public:
    // The row goes into the parent layout at once, so the block's place on the page is fixed by
    // where the Columnas is constructed, not by when its controls are added.
    Columnas(QBoxLayout* into, int filas) : filas_(filas) {
        row_ = new QHBoxLayout;
        row_->setSpacing(18);
        into->addLayout(row_);
    }
    // The stretch must come after the last column to keep the columns packed to the left, so it is
    // added when the object goes out of scope. The layout that owns row_ has to be alive at that
    // moment.
    ~Columnas() { row_->addStretch(1); }
    void Agrega(QWidget* widget) {
        // A column is opened on the first control and whenever the current one is full. With
        // filas_ at 12, the thirteenth control starts the second column. The null test comes first
        // because count_ is still 0 before there is a column.
        if (!column_ || count_ == filas_) NuevaColumna();
        column_->addWidget(widget);
        ++count_;
    }
    // A line of its own: a prompt with its entry, a button.
    void Linea(std::initializer_list<QWidget*> widgets, int sangria = 0) {
        // The widgets are wrapped in one container so that the whole line counts as a single
        // control towards filas_, however many pieces it has.
        auto* line = new QWidget;
        auto* layout = new QHBoxLayout(line);
        // Only the left margin carries the indent; the others are zero so that the line takes no
        // more height than its contents need.
        layout->setContentsMargins(sangria, 0, 0, 0);
        for (QWidget* w : widgets) layout->addWidget(w);
        layout->addStretch(1);
        Agrega(line);
    }
    // Public so that a page can break a column before it is full, as BuildCargaClientes() does. It
    // resets count_, so the new column again has room for filas_ controls.
    void NuevaColumna() {
        column_ = new QVBoxLayout;
        column_->setSpacing(2);
        row_->addLayout(column_);
        // Columns of different length share the row; aligning each to the top stops a short one
        // from being centred or spread over the height of the longest.
        row_->setAlignment(column_, Qt::AlignTop);
        count_ = 0;
    }

private:
    int filas_;
    QHBoxLayout* row_;
    // Null until the first Agrega(), so that a block never starts with an empty column unless
    // NuevaColumna() is called by hand.
    QVBoxLayout* column_ = nullptr;
    int count_ = 0;
};

// What the first fields say when left blank, on the way through them and at
// "&Aceptar".
const QString kSinUsuario = QStringLiteral("No ha indicado el Usuario");
const QString kSinNombre = QStringLiteral("No ha indicado el nombre del usuario.");
const QString kSinPregunta = QStringLiteral("No ha indicado la pregunta secreta.");

// Fixes the width from the font: the characters asked for plus two spare, plus 8 pixels. With an
// average width of 7 pixels, 10 characters give 7 * 12 + 8 = 92. The same pointer comes back, so
// the call can wrap the creation of the entry inside an argument list.
QLineEdit* Ancho(QLineEdit* edit, int characters) {
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * (characters + 2) + 8);
    return edit;
}

// Form over the global SEC record. Init() builds the controls and runs the first rules, and
// AlAbrir() runs the opening ones. After that, a changed control passes through TakeAccepted():
// its value is checked, the dependency rule runs, the base class takes over, then the visibility
// rule runs. Rules reach the window through Aplica() alone. Saving ends in CompletaEscritura(),
// inside the transaction, and TakeCompleted(), after it.
class UsuariosFrmWindow final : public FormManager {
public:
    // The form manager and the controls work on the same global SEC, so a rule that changes SEC
    // changes what the form will save.
    UsuariosFrmWindow() : FormManager(SEC) {}

private:
    ::Window& W() { return Window(); }

    // --- Building.
    Level Init() override {
        SetProcedureName(QStringLiteral("Usuarios_Frm"));
        // The controls are built before anything refers to them by number: the Ok and Cancel
        // controls, the required fields, the alerts and the rules below.
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        // The hook captures this, so the window object must outlive the write; it does, because
        // Usuarios_Frm() keeps it until Run() returns. It is set before the base Init() runs.
        SetAfterWrite([this] { return CompletaEscritura(); });
        // If the base set-up does not come back Benign, the rest is skipped: no required fields,
        // rules or saved palette exist for a form that will not open normally.
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        // The code is required only for a new user, since a stored one keeps its code; the name
        // and the secret question are required in either case.
        if (CodigoEditable()) Require(CODUSER, kSinUsuario);
        Require(DESCRIP, kSinNombre);
        Require(ACCPRE, kSinPregunta);
        // Kept because SEC.CODUSER belongs to an editable buffer. CompletaEscritura() needs the
        // code the record had when the form opened, both to judge the write and to delete the
        // user's belongings.
        codigoAlAbrir_ = SEC.CODUSER.Str();
        // Taken before the user can touch the ACCEUSU check, since afterwards SEC only shows the
        // new value. It stays false for an insert, where no stored user held the right.
        manteniaUsuarios_ = Request() != InsertRecord && SEC.ACCEUSU == 1;
        // Runs before the zone lookup and the rules below, so that both see the new user's
        // prepared values and not the bare record.
        if (Request() == InsertRecord) PreparaNuevoUsuario(SEC);
        ZonaDelUsuario();
        W().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) W().Alert(Keys::Enter);
        AlertasPrimerosCampos();
        // The first of two opening passes of the rules. This one starts from the visibility the
        // window is built with; AlAbrir() makes the second, once the window has opened.
        EstadoUsuario estado{SEC, VisibilidadAlConstruir()};
        AplicaVisibilidadInicial(estado);
        Aplica(estado);
        // Saved before Zoom() can colour the spin box. Reading it later might pick up the error
        // colour and make that the one restored.
        colorZoom_ = W().Find(ZOMMRPTDEFAULT)->Widget()->palette();
        return Level::Benign;
    }

    void Build() {
        ::Window& w = W();
        w.SetTitle(QStringLiteral("Mantenimiento usuarios"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("user-properties")));
        BuildCabecera();
        QTabWidget* hoja = w.Sheet(Hoja);
        // All thirteen tabs in sight: a user's rights should not hide behind scroll arrows.
        hoja->setUsesScrollButtons(false);
        // The stretch factor gives the sheet the height left over by the header and the button
        // row, so these keep their own size when the window grows.
        w.Body()->addWidget(hoja, 1);
        BuildDatosGenerales();
        BuildAccesos();
        BuildMovInventario();
        BuildMovVentas();
        BuildFacturas();
        BuildFacturasCont();
        BuildCargaClientes();
        BuildMovCompras();
        BuildBancosCaja();
        BuildCxC();
        BuildCxP();
        BuildSMS();
        BuildServiciosMedicos();
        w.Body()->addLayout(::Window::ButtonRow(
            {w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
             w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply")))}));
        w.resize(1300, 640);
    }

    QLabel* Obligatorio() {
        // A new label is made on each call because a Qt widget can sit in only one place; each
        // required entry needs its own star.
        auto* star = new QLabel(QStringLiteral("*"));
        QPalette palette = star->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        star->setPalette(palette);
        return star;
    }

    void BuildCabecera() {
        ::Window& w = W();
        // The grid has four columns: prompts in 0 and 2, entries in 1 and 3.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        // Puts a prompt in column col and its entry, with the red star, in col + 1: fila(0, 2,
        // ...) fills columns 2 and 3 of the first row. The buddy link makes the prompt's &
        // shortcut move the focus to the entry.
        auto fila = [&](int row, int col, QLabel* label, QLineEdit* entry) {
            label->setBuddy(entry);
            grid->addWidget(label, row, col);
            auto* cell = new QHBoxLayout;
            cell->addWidget(entry);
            cell->addWidget(Obligatorio());
            cell->addStretch(1);
            grid->addLayout(cell, row, col + 1);
        };
        // Each prompt is made before its entry, so that it is the entry's buddy.
        QLabel* prompt = w.Prompt(CODUSER_Prompt, QStringLiteral("&Usuario:"));
        // The prompt is created in a statement of its own because C++ does not fix the order in
        // which a call's arguments are evaluated; creating both inside this call could make the
        // entry first.
        fila(0, 0, prompt, Ancho(w.Entry(CODUSER, SEC.CODUSER, "@s10"), 10));
        prompt = w.Prompt(DESCRIP_Prompt, QStringLiteral("&Nombre:"));
        fila(1, 0, prompt, Ancho(w.Entry(DESCRIP, SEC.DESCRIP, "@s60"), 50));
        prompt = w.Prompt(CLAVE_Prompt, QStringLiteral("&Clave:"));
        fila(2, 0, prompt, Ancho(w.Password(CLAVE, SEC.CLAVE, "@s10"), 14));
        auto* vence = new QHBoxLayout;
        vence->addWidget(w.Check(VENCE, QStringLiteral("¿Caduca la Clave? :"), SEC.VENCE));
        vence->addSpacing(12);
        vence->addWidget(w.Prompt(DIASVENCE_Prompt, QStringLiteral("Renovar cada :")));
        vence->addWidget(Ancho(w.Entry(DIASVENCE, SEC.DIASVENCE, "@n2"), 2));
        vence->addWidget(w.String(DiasLabel, QStringLiteral("Días")));
        vence->addStretch(1);
        // The expiry controls share one cell that spans columns 2 and 3, beside the password in
        // the same row.
        grid->addLayout(vence, 2, 2, 1, 2);
        prompt = w.Prompt(ACCPRE_Prompt, QStringLiteral("Pregunta &secreta:"));
        fila(0, 2, prompt, Ancho(w.Entry(ACCPRE, SEC.ACCPRE, "@s60"), 42));
        prompt = w.Prompt(ACCRES_Prompt, QStringLiteral("Respuesta a la &pregunta:"));
        fila(1, 2, prompt, Ancho(w.Password(ACCRES, SEC.ACCRES, "@s60"), 42));
        // Both entry columns stretch equally, so the prompts stay next to their entries when the
        // window widens.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        w.Body()->addLayout(grid);
    }

    // A tab's page with its layout; `titulo` is the page's heading, if any.
    QVBoxLayout* Pagina(int tabFeq, const QString& caption, int tituloFeq = 0, const QString& titulo = {}) {
        // The page is attached to Hoja, so the sheet has to exist already; Build() makes it before
        // calling the page builders.
        QWidget* page = W().Tab(tabFeq, Hoja, caption);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop);
        // A heading number of 0 means no heading. The control numbers used for headings must
        // therefore not be 0.
        if (tituloFeq != 0) {
            QLabel* heading = W().String(tituloFeq, titulo);
            QFont font = heading->font();
            font.setBold(true);
            heading->setFont(font);
            layout->addWidget(heading);
        }
        return layout;
    }
    // The captions are narrow literals with accents and opening question marks, so they are
    // decoded explicitly as UTF-8.
    QCheckBox* C(int feq, const char* caption, Byte& field) {
        return W().Check(feq, QString::fromUtf8(caption), field);
    }
    // Fields come as pointers because a tuple in an initializer list is copied: copying the Byte
    // itself would tie the check to a temporary and not to SEC.
    void Casillas(Columnas& cols, std::initializer_list<std::tuple<int, const char*, Byte*>> casillas) {
        for (const auto& [feq, caption, field] : casillas) cols.Agrega(C(feq, caption, *field));
    }
    QGroupBox* Opciones(int feq, const QString& caption, Byte& field,
                        std::initializer_list<std::tuple<int, const char*, const char*>> radios,
                        Qt::Orientation orientation = Qt::Horizontal) {
        // The box is created before its radios, since each radio names it by number. The third
        // text of each entry is the value the choice stands for, not something shown.
        QGroupBox* box = W().Option(feq, caption, field, orientation);
        for (const auto& [radioFeq, text, value] : radios)
            W().Radio(radioFeq, feq, QString::fromUtf8(text), QString::fromUtf8(value));
        return box;
    }
    QPushButton* Busca(int feq, const QString& suitePath) {
        // The button has no caption, so the tooltip set below is its only text for the user.
        QPushButton* button = W().Button(feq, QString(), Icono(suitePath, QStringLiteral("edit-find")));
        button->setToolTip(QStringLiteral("Buscar"));
        return button;
    }

    void BuildDatosGenerales() {
        QVBoxLayout* page = Pagina(TabDatosGenerales, QStringLiteral("&Datos Generales"));
        QGroupBox* group = W().Group(GrandesAccesos, QStringLiteral("Grandes accesos"));
        auto* inner = new QVBoxLayout(group);
        {
            // Six checks at six to a column make one column. The braces end cols here, which adds
            // its closing stretch.
            Columnas cols(inner, 6);
            Casillas(cols, {{ACCCLIENTES, "¿Acceso a clientes y ventas?", &SEC.ACCCLIENTES},
                            {ACCPROVEEDORES, "¿Acceso a proveedores y compras?", &SEC.ACCPROVEEDORES},
                            {ACCCXC, "¿Acceso a Cuentas por cobrar?", &SEC.ACCCXC},
                            {ACCCXP, "¿Acceso a Cuentas por pagar?", &SEC.ACCCXP},
                            {ACCBANCOS, "¿Acceso a bancos y movimiento bancario?", &SEC.ACCBANCOS},
                            {ACCPRODUCTOS, "¿Acceso a productos y servicios?", &SEC.ACCPRODUCTOS}});
        }
        page->addWidget(group);
        page->addStretch(1);
    }

    void BuildAccesos() {
        ::Window& w = W();
        QVBoxLayout* page = Pagina(TabAccesos, QStringLiteral("&Accesos"), AccesosGenerales,
                                   QStringLiteral("Accesos Generales"));
        // The twelve checks that follow fill the first column exactly. The three default levels,
        // the zoom and the last six checks make ten lines in the second, so adding a check to the
        // first list pushes its last one over.
        Columnas cols(page, 12);
        Casillas(cols, {{FACTIPPOS, "¿Facturación tipo POS?", &SEC.FACTIPPOS},
                        {ACTPOS800600, "¿800x600?", &SEC.ACTPOS800600},
                        {SOLOFAC, "¿Solo a Facturación?", &SEC.SOLOFAC},
                        {ACCGAVETA, "¿Abrir gaveta (cajón de dinero)?", &SEC.ACCGAVETA},
                        {ACCARC, "¿Mantenimiento de archivos?", &SEC.ACCARC},
                        {ACCECON, "¿Configurador?", &SEC.ACCECON},
                        {ACCEUSU, "¿Mantenimiento de usuarios?", &SEC.ACCEUSU},
                        {ACCEFOR, "¿Diseño de formatos?", &SEC.ACCEFOR},
                        {MODIFPRECIOS, "¿Modificar precios en inventario?", &SEC.MODIFPRECIOS},
                        {MODIFCOSTOS, "¿Modificar costos en inventario?", &SEC.MODIFCOSTOS},
                        {MODIFEXIS, "¿Modificar existencias en inventario?", &SEC.MODIFEXIS},
                        {PRODEL, "¿Borrar productos en inventario?", &SEC.PRODEL}});
        const QString buscar = QStringLiteral("..\\Imagenes\\buscar.ico");
        cols.Linea({w.Prompt(VALNIVEL1_Prompt, QStringLiteral("Valor por defecto Nivel 1:")),
                    Ancho(w.Entry(VALNIVEL1, SEC.VALNIVEL1, "@s19"), 19), Busca(BuscaNivel1, buscar)});
        cols.Linea({w.Prompt(VALNIVEL2_Prompt, QStringLiteral("Valor por defecto Nivel 2:")),
                    Ancho(w.Entry(VALNIVEL2, SEC.VALNIVEL2, "@s19"), 19), Busca(BuscaNivel2, buscar)});
        cols.Linea({w.Prompt(VALNIVEL3_Prompt, QStringLiteral("Valor por defecto Nivel 3:")),
                    Ancho(w.Entry(VALNIVEL3, SEC.VALNIVEL3, "@s19"), 19), Busca(BuscaNivel3, buscar)});
        // The spin box holds the zoom between 1 and 400, and Zoom() still checks the value against
        // the table's own rule when it is accepted.
        QSpinBox* zoom = w.Spin(ZOMMRPTDEFAULT, SEC.ZOMMRPTDEFAULT, 1, 400);
        zoom->setSuffix(QStringLiteral(" %"));
        cols.Linea({w.Prompt(ZOMMRPTDEFAULT_Prompt, QStringLiteral("Zoom por defecto en los reportes")), zoom});
        Casillas(cols, {{ACCAJU, "¿Movmiento de Inventario?", &SEC.ACCAJU},
                        {ACCFAC, "¿Movimiento de ventas?", &SEC.ACCFAC},
                        {ACCCOM, "¿Movimiento de compras?", &SEC.ACCCOM},
                        {ACCECIE, "   ¿Procesos?", &SEC.ACCECIE},
                        {ACCREPORTES, "   ¿Menú de reportes?", &SEC.ACCREPORTES},
                        {ACCCONSULTAS, "   ¿Consultas?", &SEC.ACCCONSULTAS}});
    }

    void BuildMovInventario() {
        QVBoxLayout* page = Pagina(TabMovInvent, QStringLiteral("Mov.&Invent."), TransaccionesInventario,
                                   QStringLiteral("Transacciones de Inventario"));
        Columnas cols(page, 12);
        Casillas(cols, {{TRANINVCAR, "¿Acceso a cargos al inventario?", &SEC.TRANINVCAR},
                        {TRANINVDES, "¿Acceso a descargos del inventario?", &SEC.TRANINVDES},
                        {TRANINVCAMBIOPVP, "¿Acceso a cambio manual de precios?", &SEC.TRANINVCAMBIOPVP},
                        {TRANINVIMPCARDES, "¿Acceso a reimpresión?", &SEC.TRANINVIMPCARDES}});
    }

    void BuildMovVentas() {
        QVBoxLayout* page = Pagina(TabMovVentas, QStringLiteral("&Mov.Ventas"));
        Columnas cols(page, 12);
        Casillas(cols, {{FACFACTURACION, "¿Acceso a facturación?", &SEC.FACFACTURACION},
                        {FACPRESUPUESTO, "¿Acceso a cotizaciones?", &SEC.FACPRESUPUESTO},
                        {FACPEDIDOSCLIENTE, "¿Acceso a pedidos de clientes?", &SEC.FACPEDIDOSCLIENTE},
                        {FACNECLI, "¿Acceso a notas de entrega?", &SEC.FACNECLI},
                        {FACREIMPFAC, "¿Acceso a reimpresión de facturas?", &SEC.FACREIMPFAC},
                        {FACREIMPNE, "¿Acceso a reimpresión de notas de entrega?", &SEC.FACREIMPNE},
                        {ACTDEVVENTAS, "¿Acceso a devoluciones de ventas?", &SEC.ACTDEVVENTAS},
                        {ACC_DEV_NE_VEN, "¿Acceso a devoluciones NE de ventas?", &SEC.ACC_DEV_NE_VEN}});
    }

    void BuildFacturas() {
        ::Window& w = W();
        QVBoxLayout* page = Pagina(TabFacturas, QStringLiteral("&Facturas"), OpcionesFacturacion,
                                   QStringLiteral("Opciones de Facturación"));
        // Columns fill strictly in order, so inserting a control moves all those after it.
        // ACTPRECIO is the ninth line and its options the tenth; a few more lines above would
        // split the pair across two columns.
        Columnas cols(page, 13);
        // The indent shows that an entry belongs to the check above it. ChequeoAlAceptar() reads
        // the client, seller and warehouse defaults only while their check is off.
        const int sangria = 22;
        Casillas(cols, {{DSCTOIVA, "¿Permite otorgar descuento de impuesto?", &SEC.DSCTOIVA},
                        {ACTCLIENTE, "¿Seleccionar cliente?", &SEC.ACTCLIENTE}});
        cols.Linea({Ancho(w.Entry(VALCLIENTE, SEC.VALCLIENTE, "@s25"), 25)}, sangria);
        cols.Agrega(C(ACTVENDEDOR, "¿Seleccionar vendedor?", SEC.ACTVENDEDOR));
        cols.Linea({Ancho(w.Entry(VALVENDEDOR, SEC.VALVENDEDOR, "@s15"), 15)}, sangria);
        cols.Agrega(C(INDICARVENDEDOR, "¿Indicar vendedor, no usar el del cliente?", SEC.INDICARVENDEDOR));
        cols.Agrega(C(ACTDEPOSITO, "¿Seleccionar depósito?", SEC.ACTDEPOSITO));
        cols.Linea({Ancho(w.Entry(VALDEPOSITO, SEC.VALDEPOSITO, "@s15"), 15)}, sangria);
        cols.Agrega(C(ACTPRECIO, "¿Activar precio según cliente?", SEC.ACTPRECIO));
        // The radio values are the texts "0" to "3", given for a field that is a Byte; the caption
        // of each is the same digit.
        cols.Linea({Opciones(VALPRECIO, QString(), SEC.VALPRECIO,
                             {{VALPRECIO_0, "0", "0"}, {VALPRECIO_1, "1", "1"}, {VALPRECIO_2, "2", "2"},
                              {VALPRECIO_3, "3", "3"}})},
                   sangria);
        Casillas(cols, {{VERESTA, "¿Ver estadísticas ventas?", &SEC.VERESTA},
                        {REIMPRIMEULT, "¿Reimprimir último documento?", &SEC.REIMPRIMEULT},
                        {ACTDESCTOPAR, "¿Otorga descuento parcial?", &SEC.ACTDESCTOPAR},
                        {ALLPVP, "¿Cambiar a cualquier precio?", &SEC.ALLPVP},
                        {ACTDESCTOGLOBAL, "¿Otorga descuento global?", &SEC.ACTDESCTOGLOBAL},
                        {ACTEXISTENCIAS, "¿Advertir cuando no hay existencias?", &SEC.ACTEXISTENCIAS},
                        {ACTCREDITO, "¿Permite crédito?", &SEC.ACTCREDITO}});
        cols.Linea({w.Prompt(VALDIASVENC_Prompt, QStringLiteral("Nro.Días:")),
                    Ancho(w.Entry(VALDIASVENC, SEC.VALDIASVENC, "@n2"), 2)},
                   sangria);
        QLabel* limite = w.Prompt(CANMAXITEM_Prompt, QStringLiteral("Restringir cantidad de item en factura. Cantidad "
                                                                   "máxima de item (0) sin restricción:"));
        limite->setWordWrap(true);
        // Without a width limit the long prompt would stay on one line and widen its column; at
        // about 44 average characters it wraps instead.
        limite->setMaximumWidth(limite->fontMetrics().averageCharWidth() * 44);
        cols.Linea({limite, Ancho(w.Entry(CANMAXITEM, SEC.CANMAXITEM, "@n2"), 2)});
        Casillas(cols,
                 {{ACTESPERA, "¿Factura en espera?", &SEC.ACTESPERA},
                  {ACTFACEXI, "¿Facturar con existencia menor a cantidad?", &SEC.ACTFACEXI},
                  {ACTIMPFAC, "¿Activar modificación de impuesto?", &SEC.ACTIMPFAC},
                  {PRECIONE, "¿Notas de entrega sin precio?", &SEC.PRECIONE},
                  {GIRFAC, "¿Giros (LC) desde facturación?", &SEC.GIRFAC},
                  {RAP_VENTAS, "¿Usar ventanas de seleccion  productos rápida?", &SEC.RAP_VENTAS},
                  {ADVEXISTENCIAS, "¿Advertencia de existencia al totalizar?", &SEC.ADVEXISTENCIAS},
                  {MUESTRARESUMEN, "¿Muestra Ventana con total de facturación?", &SEC.MUESTRARESUMEN},
                  {VERPRECIOSCONIVA, "¿Ver info producto el precio impuesto incluido?", &SEC.VERPRECIOSCONIVA},
                  {CAMBIARPRECIO, "¿Cambiar entre precios en detalle factura?", &SEC.CAMBIARPRECIO},
                  {ACTPVPIVA, "¿Puede indicar el precio con impuesto incluido?", &SEC.ACTPVPIVA},
                  {VENTAMENOS, "¿Permitir ventas por menos del costo?", &SEC.VENTAMENOS},
                  {VENTAMENOSPVP, "¿Permitir ventas por debajo del precio minimo?", &SEC.VENTAMENOSPVP},
                  {CANAUTOMAT, "¿Activar carga auto producto en POS?", &SEC.CANAUTOMAT},
                  {CAMBIARDEPOSITO, "¿Cambiar almacen en detalle factura?", &SEC.CAMBIARDEPOSITO},
                  {ACTAMPLIAR, "¿Ampliar descripción en detalle factura?", &SEC.ACTAMPLIAR},
                  {MODIFFEC, "¿Modificar fecha en transacciones?", &SEC.MODIFFEC}});
    }

    void BuildFacturasCont() {
        ::Window& w = W();
        QVBoxLayout* page = Pagina(TabFacturasCont, QStringLiteral("Fac&turas cont..."));
        Columnas cols(page, 13);
        Casillas(cols, {{MAXMIN, "¿Validar máximos y mínimos?", &SEC.MAXMIN},
                        {ACTIVARTELEFONOS, "¿Activar detalles adicionales en facturación?", &SEC.ACTIVARTELEFONOS},
                        {VENPORDET, "¿Solicitar vendedor por cada producto facturado?", &SEC.VENPORDET},
                        {FACPRE, "¿Desactivar botón de cargar cotización?", &SEC.FACPRE}});
        // A whole option group counts as one of the thirteen lines, although it is taller than a
        // check. Here it is the fifth line, so the column ends with FACADD.
        cols.Agrega(Opciones(ACCIONPRESUPUESTO, QStringLiteral("Al facturar un cotización, que hacer?"),
                             SEC.ACCIONPRESUPUESTO,
                             {{ACCIONPRESUPUESTO_0, "Preguntar", "0"},
                              {ACCIONPRESUPUESTO_1, "Eliminar siempre", "1"},
                              {ACCIONPRESUPUESTO_2, "Conservar siempre", "2"}}));
        // From FACPED to FACADD the captions ask whether to disable a button, as FACPRE does
        // above, so a tick takes something away. ESTADISENINFOPROD, last in the list, is worded
        // the usual way round.
        Casillas(cols, {{FACPED, "¿Desactivar botón de cargar pedido?", &SEC.FACPED},
                        {FACESP, "¿Desactivar  botón de cargar factura en espera?", &SEC.FACESP},
                        {FACNE, "¿Desactivar  botón de cargar nota entrega?", &SEC.FACNE},
                        {FACFAC, "¿Desactivar  botón de cargar factura?", &SEC.FACFAC},
                        {FACINFO, "¿Desactivar  botón de información de productos?", &SEC.FACINFO},
                        {FACPUT, "¿Desactivar  botón de modificar detalle?", &SEC.FACPUT},
                        {FACDEL, "¿Desactivar  botón de borrar detalle?", &SEC.FACDEL},
                        {FACADD, "¿Desactivar  botón de saldos de cliente?", &SEC.FACADD},
                        {ESTADISENINFOPROD, "¿Mostrar estadísticas en busquedas de productos?",
                         &SEC.ESTADISENINFOPROD}});
        QGroupBox* titulos = w.Group(TitulosCampos, QString());
        auto* grid = new QGridLayout(titulos);
        grid->setContentsMargins(6, 4, 6, 4);
        // The pointer type ties these rows to fields of exactly CString<20>; a field of another
        // size will not compile here, which keeps the nineteen-character picture in step with the
        // storage.
        const std::tuple<int, int, const char*, CString<20>*> campos[] = {
            {NOMBRECAMPOSINO_Prompt, NOMBRECAMPOSINO, "Título campo si/no:", &SEC.NOMBRECAMPOSINO},
            {NOMBRECAMPO1_Prompt, NOMBRECAMPO1, "Título campo 1:", &SEC.NOMBRECAMPO1},
            {NOMBRECAMPO2_Prompt, NOMBRECAMPO2, "Título campo 2:", &SEC.NOMBRECAMPO2}};
        int row = 0;
        for (const auto& [promptFeq, feq, prompt, field] : campos) {
            grid->addWidget(w.Prompt(promptFeq, QString::fromUtf8(prompt)), row, 0);
            // The row advances only here, in the second of the two calls, so the prompt and its
            // entry land on the same line.
            grid->addWidget(Ancho(w.Entry(feq, *field, "@s19"), 19), row++, 1);
        }
        cols.Agrega(titulos);
        Casillas(cols,
                 {{CREACLIENTE, "¿Crear Cliente?", &SEC.CREACLIENTE},
                  {CARGACLIRAP, "¿Ventana de carga rápida de clientes?", &SEC.CARGACLIRAP},
                  {ACC_TOTALCORTO_FAC, "¿Prioridad a ventana de totales corta?", &SEC.ACC_TOTALCORTO_FAC},
                  {OBSERVACIONFAC, "¿Maneja observaciones al facturar?", &SEC.OBSERVACIONFAC},
                  {VERCOSTOINFOVENT, "¿Ver costo en info de ventas?", &SEC.VERCOSTOINFOVENT},
                  {USALECTORACODIGO, "¿Usa lector de códigos en ventas?", &SEC.USALECTORACODIGO},
                  {ADVERTIRVENTAFACVENCIDAS, "¿Advertir facturas vencidas?", &SEC.ADVERTIRVENTAFACVENCIDAS},
                  {PERMITEFACCONVENCIDAS, "¿Permite vender con facturas vencidas?", &SEC.PERMITEFACCONVENCIDAS}});
    }

    void BuildCargaClientes() {
        ::Window& w = W();
        QVBoxLayout* page =
            Pagina(TabCargaClientes, QStringLiteral("Carga de Cli&entes"), ValoresCargaRapida,
                   QStringLiteral("Indique los valores por defecto de la ventana de carga rápida de clientes"));
        Columnas cols(page, 9);
        cols.Agrega(Opciones(PVPCARGACLIRAP, QStringLiteral("Precio por defecto"), SEC.PVPCARGACLIRAP,
                             {{PVPCARGACLIRAP_0, "Libre", "0"},
                              {PVPCARGACLIRAP_1, "Precio 1", "1"},
                              {PVPCARGACLIRAP_2, "Precio 2", "2"},
                              {PVPCARGACLIRAP_3, "Precio 3", "3"}}));
        cols.Linea({w.Prompt(PORMAXDESPAR_Prompt, QStringLiteral("% máximo de descuento parcial:")),
                    Ancho(w.Entry(PORMAXDESPAR, SEC.PORMAXDESPAR, "@n6.2"), 6)});
        cols.Linea({w.Prompt(PORMAXDESGLO_Prompt, QStringLiteral("% máximo de descuento global:")),
                    Ancho(w.Entry(PORMAXDESGLO, SEC.PORMAXDESGLO, "@n6.2"), 6)});
        // Done once both entries exist, because they are found by number.
        w.SetPercentage(PORMAXDESPAR);
        w.SetPercentage(PORMAXDESGLO);
        QGroupBox* tipo = w.Option(CLIRAPTIPOCLIENT, QStringLiteral("Tipo de Cliente"), SEC.CLIRAPTIPOCLIENT);
        // The second text is shown and the third goes with the field: "Exportación" is displayed,
        // "Exportacion" is the value. A caption can be reworded freely, but changing a value would
        // leave stored records that match no radio.
        const std::tuple<int, const char*, const char*> radios[] = {
            {TipoContribuyente, "Contribuyente", "Contribuyente"},
            {TipoConsumidorFinal, "Consumidor Final", "Consumidor Final"},
            {TipoExportacion, "Exportación", "Exportacion"},
            {TipoExento, "Exento", "Exento"},
            {TipoGubernamental, "Gubernamental", "Gubernamental"},
            {TipoRegimenEspecial, "Regimen Especial", "Regimen Especias"}};
        for (const auto& [feq, text, value] : radios)
            w.Radio(feq, CLIRAPTIPOCLIENT, QString::fromUtf8(text), QString::fromUtf8(value));
        cols.Agrega(tipo);
        // The first column holds only four of its nine lines, but two of them are tall option
        // groups, so the credit and zone controls are sent to a second column by hand.
        cols.NuevaColumna();
        cols.Agrega(C(CLIRAPPERCREDIT, "¿Permite Crédito?", SEC.CLIRAPPERCREDIT));
        cols.Linea({w.Prompt(CLIRAPMTOCREDI_Prompt, QStringLiteral("¿Monto del crédito?:")),
                    Ancho(w.Entry(CLIRAPMTOCREDI, SEC.CLIRAPMTOCREDI, "@n-16.2"), 16)});
        cols.Linea({w.Prompt(CLIRAPDIASCRED_Prompt, QStringLiteral("¿Días de crédito?:")),
                    Ancho(w.Entry(CLIRAPDIASCRED, SEC.CLIRAPDIASCRED, "@n-5"), 5)});
        // Bound to the global ZON buffer and not to the user's record, so it shows whichever zone
        // was last loaded: by ZonaDelUsuario() at the start, by the code's check or by the
        // selector later.
        QLineEdit* nombre = w.DisplayBox(ZonaNombre, ZON.NOMBRE, "@s40");
        nombre->setMinimumWidth(nombre->fontMetrics().averageCharWidth() * 30);
        cols.Linea({w.Prompt(CLIRAPCODZONA_Prompt, QStringLiteral("Zona por defecto:")),
                    Ancho(w.Entry(CLIRAPCODZONA, SEC.CLIRAPCODZONA, "@s4"), 4),
                    Busca(BuscaZona, QStringLiteral("..\\Imagenes\\proceso2.ico")), nombre});
    }

    void BuildMovCompras() {
        QVBoxLayout* page = Pagina(TabMovCompras, QStringLiteral("Mo&v. Compras"));
        Columnas cols(page, 10);
        Casillas(cols, {{ACTDEVCOMPRAS, "¿ Devoluciones de compras ?", &SEC.ACTDEVCOMPRAS},
                        {ACC_IMP_COM, "¿Acceso a reimpresión compras?", &SEC.ACC_IMP_COM},
                        {ACTIVARCOMORT2, "¿Activar en compras otras retenciones 2?", &SEC.ACTIVARCOMORT2},
                        {ACC_IMP_NE_COM, "¿Acceso a reimpresión ODC, DEV compras?", &SEC.ACC_IMP_NE_COM},
                        {ACC_IMP_ETIQ_COM, "¿Acceso a impresión etiquetas compras?", &SEC.ACC_IMP_ETIQ_COM},
                        {ACTPVPIVACOM, "¿Puede indicar el costo con impuesto incluido?", &SEC.ACTPVPIVACOM},
                        {ACC_ODC_COM, "¿Acceso a ordenes de compra?", &SEC.ACC_ODC_COM},
                        {ACTDEPOSITOCOM, "¿Seleccionar almacen?", &SEC.ACTDEPOSITOCOM}});
        // Sits right under ACTDEPOSITOCOM, the check that decides whether this default is
        // verified, with the same indent as the defaults on the invoice page.
        cols.Linea({Ancho(W().Entry(VALDEPOSITOCOM, SEC.VALDEPOSITOCOM, "@s4"), 4)}, 22);
        Casillas(cols,
                 {{ACC_SOL_PRE_COM, "¿Acceso a solicitud de precios?", &SEC.ACC_SOL_PRE_COM},
                  {USALECTORACODIGOCOMP, "¿Usa lector de código en compras?", &SEC.USALECTORACODIGOCOMP},
                  {ESTADISENINFOPRODCOMP, "¿Mostrar estadísticas en búsquedas de productos?",
                   &SEC.ESTADISENINFOPRODCOMP},
                  {ACC_NE_COM, "¿Acceso a recibir notas entrega Compras?", &SEC.ACC_NE_COM},
                  {USAOBSERVACOMPRAS, "¿Usa observaciones en compras?", &SEC.USAOBSERVACOMPRAS},
                  {RAP_COMPRAS, "¿Usar ventana de seleccion productos rapida?", &SEC.RAP_COMPRAS},
                  {ACTIVARCOMORT1, "¿Activar en compras otras retenciones 1?", &SEC.ACTIVARCOMORT1},
                  {ACC_COM, "¿Acceso a compras?", &SEC.ACC_COM},
                  {ACC_DEV_NE_COM, "¿Acceso a devolucion NE compras?", &SEC.ACC_DEV_NE_COM}});
    }

    void BuildBancosCaja() {
        QVBoxLayout* page = Pagina(TabBancosCaja, QStringLiteral("Bancos - Ca&ja"), Bancos, QStringLiteral("Bancos"));
        {
            // The page has two blocks, each in its own braces. Each constructor adds its row to
            // the page straight away, so this row, the Caja heading and the second row follow one
            // another in that order.
            Columnas cols(page, 5);
            Casillas(cols, {{ACCBAN, "¿Libro de bancos, Conciliación?", &SEC.ACCBAN},
                            {AGREGARBAN, "¿Agregar transacciones?", &SEC.AGREGARBAN},
                            {MODIFICARBAN, "¿Modificar transacciones?", &SEC.MODIFICARBAN},
                            {ELIMINARBAN, "¿Borrar transacciones?", &SEC.ELIMINARBAN},
                            {ANULARBAN, "¿Anular cheques?", &SEC.ANULARBAN}});
        }
        QLabel* caja = W().String(Caja, QStringLiteral("Caja"));
        // Copies the bold font Pagina() gave the Bancos heading, so the two headings match. That
        // heading must therefore have been created first.
        caja->setFont(W().Find(Bancos)->Widget()->font());
        page->addWidget(caja);
        {
            Columnas cols(page, 8);
            Casillas(cols,
                 {{ACCCAJA, "¿Acceso a transacciones de caja?", &SEC.ACCCAJA},
                  {ELIMINACAJA, "¿Elimina movimientos en caja depósitos?", &SEC.ELIMINACAJA},
                  {GENERADEP, "¿Generar depósitos?", &SEC.GENERADEP},
                  {ACTMOVCAJA, "¿Acceso a mantenimiento de caja?", &SEC.ACTMOVCAJA},
                  {ACTMOVCAJAFAC, "¿Actualiza movimiento de caja en facturación?", &SEC.ACTMOVCAJAFAC},
                  {ACTUALIZACAJA, "¿Activar como cajero ventas-cobros?", &SEC.ACTUALIZACAJA},
                  {VERCIERREDIARIO, "¿Puede ver el módulo de cierre diario de caja?", &SEC.VERCIERREDIARIO},
                  {CAMBIAFECCIERRED, "¿Puede cambiar la fecha de cierre de caja diario?", &SEC.CAMBIAFECCIERRED}});
        }
    }

    void BuildCxC() {
        QVBoxLayout* page =
            Pagina(TabCxC, QStringLiteral("C&xC"), CuentasPorCobrar, QStringLiteral("Cuentas por Cobrar"));
        QGroupBox* group = W().Group(GrupoCxC, QString());
        auto* inner = new QVBoxLayout(group);
        {
            Columnas cols(inner, 10);
            Casillas(cols, {{ACTFACCXC, "¿Activar facturar?", &SEC.ACTFACCXC},
                            {ACTNDCXC, "¿Activar notas de débito?", &SEC.ACTNDCXC},
                            {ACTNCCXC, "¿Activar notas de crédito?", &SEC.ACTNCCXC},
                            {ACTPAGCXC, "¿Activar pagos y abonos?", &SEC.ACTPAGCXC},
                            {ACTGIRCXC, "¿Activar giros (LC)?", &SEC.ACTGIRCXC},
                            {ACTIMPCXC, "¿Imprimir?", &SEC.ACTIMPCXC}});
            // The collector is looked up in the same table as the sellers, through Vendedor();
            // unlike the seller default, no check switches that lookup off.
            cols.Linea({W().Prompt(VALCOBRADOR_Prompt, QStringLiteral("Cobrador:")),
                        Ancho(W().Entry(VALCOBRADOR, SEC.VALCOBRADOR, "@s15"), 15)});
            Casillas(cols, {{MODIFICAVCTOCXC, "¿Modificar fecha entrega factura?", &SEC.MODIFICAVCTOCXC},
                            {MODIFDESCXC, "¿Modificar descripciones?", &SEC.MODIFDESCXC}});
        }
        page->addWidget(group);
        page->addStretch(1);
    }

    void BuildCxP() {
        QVBoxLayout* page =
            Pagina(TabCxP, QStringLiteral("Cx&P"), CuentasPorPagar, QStringLiteral("Cuentas por Pagar"));
        QGroupBox* group = W().Group(GrupoCxP, QString());
        auto* inner = new QVBoxLayout(group);
        {
            // The nine controls fit within ten lines, so the group keeps a single column; there is
            // room for one more before it splits.
            Columnas cols(inner, 10);
            Casillas(cols, {{ACTFACCXP, "¿Activar facturar?", &SEC.ACTFACCXP},
                            {USAFINANCIAMCXP, "¿Usar financiamiento en CxP?", &SEC.USAFINANCIAMCXP},
                            {ACTNDCXP, "¿Activar notas de débito?", &SEC.ACTNDCXP},
                            {ACTNCCXP, "¿Activar notas de crédito?", &SEC.ACTNCCXP},
                            {ACTPAGCXP, "¿Activar pagos y abonos?", &SEC.ACTPAGCXP},
                            {ACTGIRCXP, "¿Activar giros (LC)?", &SEC.ACTGIRCXP},
                            {ACTIMPCXP, "¿Imprimir?", &SEC.ACTIMPCXP},
                            {MODIFICAVCTOCXP, "¿Modificar fecha entrega factura?", &SEC.MODIFICAVCTOCXP},
                            {MODIFDESCXP, "¿Modificar descripciones?", &SEC.MODIFDESCXP}});
        }
        page->addWidget(group);
        page->addStretch(1);
    }

    void BuildSMS() {
        ::Window& w = W();
        QVBoxLayout* page = Pagina(TabSMS, QStringLiteral("SMS"));
        page->addWidget(C(ACC_SMS, "¿Activar envio de mensajes de texto, a solicitud (cargo cuenta empresa)?",
                          SEC.ACC_SMS));
        page->addWidget(C(PERSONALES_SMS, "¿Activar envio de mensajes de texto cuenta personal?", SEC.PERSONALES_SMS));
        QGroupBox* group = w.Group(GrupoSMS, QString());
        auto* grid = new QGridLayout(group);
        grid->addWidget(w.Prompt(USUARIO_SMS_Prompt, QStringLiteral("Usuario SMS:")), 0, 0);
        grid->addWidget(Ancho(w.Entry(USUARIO_SMS, SEC.USUARIO_SMS, "@s20"), 20), 0, 1);
        QLabel* claveSms = w.Prompt(CLAVE_SMS_Prompt, QStringLiteral("Clave SMS:"));
        grid->addWidget(claveSms, 1, 0);
        QLineEdit* clave = Ancho(w.Password(CLAVE_SMS, SEC.CLAVE_SMS, "@s20"), 26);
        claveSms->setBuddy(clave);
        grid->addWidget(clave, 1, 1);
        // Column 2 is empty and takes the spare width, which keeps the prompts and entries
        // together on the left.
        grid->setColumnStretch(2, 1);
        page->addWidget(group);
        page->addStretch(1);
    }

    void BuildServiciosMedicos() {
        QVBoxLayout* page = Pagina(TabServiciosMedicos, QStringLiteral("Servicios Medicos"));
        page->addWidget(C(SERCITAS, "¿Acceso a control de citas?", SEC.SERCITAS));
        page->addWidget(C(SERHISTORIAS, "¿Acceso a historias medicas?", SEC.SERHISTORIAS));
        page->addStretch(1);
    }

    // The zone's name shows the zone of the user being edited from the start.
    void ZonaDelUsuario() {
        // The buffer is emptied first so that nothing from a zone read earlier remains, then gets
        // the code as the search key.
        ZON = ZONAS{};
        ZON.CODIGO = SEC.CLIRAPCODZONA;
        // A blank code is not looked up. If the read fails, the buffer is emptied again, so the
        // name box stays blank and does not show leftovers of a failed read.
        if (!ZON.CODIGO.Blank() && Access<ZONAS>().TryFetch(ZONAS::KEYZON01) != Level::Benign) ZON = ZONAS{};
    }

    void AlertasPrimerosCampos() {
        // TakeFieldEvent() sees these keys as alert events only because they are registered here.
        // The controls and keys must match those in DestinoDeTecla(), and the F2 line below those
        // in BotonDeF2(); a new case there needs its alert here.
        for (int feq : {CODUSER, DESCRIP, CLAVE})
            for (int key : {int(Qt::Key_Up), Keys::Esc, Keys::ShiftTab, int(Qt::Key_Down), Keys::Tab})
                W().Alert(key, feq);
        for (int feq : {VALNIVEL1, VALNIVEL2, VALNIVEL3}) W().Alert(int(Qt::Key_F2), feq);
    }

    // --- The rules' state on the window.
    void Aplica(const EstadoUsuario& estado) {
        // Takes the record the rules worked on back into SEC, so a tick or a cleared value set by
        // a rule becomes part of what is saved.
        SEC = estado.rec;
        // Only the controls a rule listed are touched; the others keep the visibility they had.
        for (const auto& [feq, shown] : estado.visible) {
            if (shown) W().Unhide(feq);
            else W().Hide(feq);
        }
        // This goes one way: the code field can be disabled by a rule, but a later state with
        // codigoHabilitado set does not enable it again.
        if (!estado.codigoHabilitado) W().Disable(CODUSER);
    }
    // Starts with an empty visibility list, so Aplica() changes only what the next rule adds to
    // it.
    EstadoUsuario Estado() const { return EstadoUsuario{SEC, {}}; }

    Level TakeWindowEvent() override {
        // The base class handles the event first, and the opening rules run only if it accepted
        // the opening.
        const Level level = FormManager::TakeWindowEvent();
        if (Event() == Event::OpenWindow && level == Level::Benign) AlAbrir();
        return level;
    }

    void AlAbrir() {
        EstadoUsuario estado = Estado();
        // The second pass of the rules knows what the first was not given: the request (insert,
        // change, view) and the ACT_MSN setting.
        AplicaAlAbrir(estado, Request(), DCT::ACT_MSN);
        Aplica(estado);
        // From here on the down and up arrows act as Tab and Shift+Tab across the form. The first
        // three fields also alert both pairs, and DestinoDeTecla() gives the two the same
        // destination.
        W().Alias(Qt::Key_Down, Keys::Tab);
        W().Alias(Qt::Key_Up, Keys::ShiftTab);
    }

    // --- Keys of the first fields and F2 on the category codes.
    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey) {
            // Both helpers return 0 for a key they do not handle, and such a key falls through to
            // the base class at the end. F2 is tried first, but the two sets of fields do not
            // overlap.
            if (const int boton = BotonDeF2(Field(), Keycode()); boton != 0) {
                // The button's event is posted and its search is not called directly, so F2
                // follows the same path as a click: TakeAccepted(), ChequeoAlAceptar(),
                // BotonDeBusqueda().
                Post(Event::Accepted, boton);
                return Level::Notify;
            }
            if (const int destino = DestinoDeTecla(Field(), Keycode()); destino != 0) {
                // Cancelar as a destination means leave the form, not focus the button. So Up, Esc
                // or Shift+Tab in the user code closes the window.
                if (destino == Cancelar) Post(Event::CloseWindow);
                else Select(destino);
                return Level::Notify;
            }
        }
        return FormManager::TakeFieldEvent();
    }

    static int DestinoDeTecla(int feq, int key) {
        // Esc counts as a step back here. In CLAVE it returns to DESCRIP, and only from CODUSER
        // does it reach Cancelar; going forward, Tab or Down in CLAVE leads to VENCE.
        const bool atras = key == Qt::Key_Up || key == Keys::Esc || key == Keys::ShiftTab;
        const bool adelante = key == Qt::Key_Down || key == Keys::Tab;
        switch (feq) {
        case CODUSER: return atras ? Cancelar : adelante ? DESCRIP : 0;
        case DESCRIP: return atras ? CODUSER : adelante ? CLAVE : 0;
        case CLAVE: return atras ? DESCRIP : adelante ? VENCE : 0;
        default: return 0;
        }
    }

    // F2 in a category code presses the code's look-up button.
    static int BotonDeF2(int feq, int key) {
        // A key other than F2 never presses a button, whatever the field.
        if (key != Qt::Key_F2) return 0;
        switch (feq) {
        case VALNIVEL1: return BuscaNivel1;
        case VALNIVEL2: return BuscaNivel2;
        case VALNIVEL3: return BuscaNivel3;
        default: return 0;
        }
    }

    // --- Checks as the focus moves through the first fields.
    Level TakeSelected(int feq) override {
        // The focus test skips an event for a control the focus has already left; checking it
        // would raise a message about a field the user is no longer entering. A read-only form is
        // not checked at all.
        if (!ReadOnly() && W().HasFocus(feq)) {
            if (const Level level = ChequeoAlLlegar(feq); level != Level::Benign) return level;
        }
        return FormManager::TakeSelected(feq);
    }

    // Arriving at a field checks the ones that should be filled before it, and a refusal names the
    // earlier field, not the one reached. Clicking on CLAVE with a blank name, for instance, is
    // refused on DESCRIP.
    Level ChequeoAlLlegar(int feq) {
        switch (feq) {
        case DESCRIP:
            if (CodigoEditable() && SEC.CODUSER.Blank())
                return Refuse(CODUSER, kSinUsuario);
            // The blank case comes first so that an empty code gets its own message; only a code
            // with something in it is told that it is too short.
            if (CodigoEditable() && SEC.CODUSER.Length() < kLargoMinimoUsuario) return Refuse(CODUSER, kMinimoUsuario);
            break;
        case CLAVE:
            if (SEC.DESCRIP.Blank()) return Refuse(DESCRIP, kSinNombre);
            // Repeated from DESCRIP because a click can go from the code straight to the password
            // without passing through the name.
            if (CodigoEditable() && SEC.CODUSER.Length() < kLargoMinimoUsuario) return Refuse(CODUSER, kMinimoUsuario);
            break;
        case ACCRES:
            if (SEC.ACCPRE.Blank()) return Refuse(ACCPRE, kSinPregunta);
            // Leaving the answer always checks it, typed or not.
            W().Find(ACCRES)->MarkDirty();
            break;
        default: break;
        }
        return Level::Benign;
    }

    // A stored user keeps the code it has, whatever its length.
    bool CodigoEditable() const { return Request() == InsertRecord; }

    // --- Accepting a control.
    Level TakeAccepted(int feq) override {
        // A read-only form skips checks and rules alike, so looking at a user cannot alter the
        // record.
        if (ReadOnly()) return FormManager::TakeAccepted(feq);
        // The check comes before the rules, so a refused value ticks, clears, shows or hides
        // nothing.
        if (const Level level = ChequeoAlAceptar(feq); level != Level::Benign) return level;
        // At "&Aceptar" every field is accepted again to check it: the rules
        // that tick, clear, show and hide ran when the user changed the check.
        if (AcceptingAll()) return FormManager::TakeAccepted(feq);
        EstadoUsuario estado = Estado();
        // The dependency rule runs before the base class handles the control, so the base already
        // sees the checks that follow from this one.
        ReglaDependencia(feq, estado);
        Aplica(estado);
        // Stops if the base did not accept the control or the form is already ending; there is
        // then no window left to rearrange.
        if (const Level level = FormManager::TakeAccepted(feq); level != Level::Benign || Ending()) return level;
        // The state is taken afresh because the base call may have changed SEC; reusing the
        // earlier one would let Aplica() write the old record back.
        estado = Estado();
        ReglaVisibilidad(feq, estado);
        Aplica(estado);
        return Level::Benign;
    }

    // Returns Benign when the value may stand. The other results come from a refused value, from a
    // lookup that failed, or from a selector left without a choice. Search buttons are handled
    // here too, since pressing one also accepts a control.
    Level ChequeoAlAceptar(int feq) {
        switch (feq) {
        case CODUSER:
            // The code of a stored user cannot be edited, so an old code shorter than today's
            // minimum does not stop that user from being saved.
            if (!CodigoEditable()) return Level::Benign;
            // A blank code at "&Aceptar" is told as required, not as short.
            if (AcceptingAll() && SEC.CODUSER.Blank()) return Level::Benign;
            if (SEC.CODUSER.Length() < kLargoMinimoUsuario) return Refuse(CODUSER, kMinimoUsuario);
            return Level::Benign;
        case CLAVE:
            // Three characters are refused and four pass. An empty password has length 0, so it is
            // refused here as well and needs no required-field entry in Init().
            if (SEC.CLAVE.Length() < 4)
                return Refuse(CLAVE, QStringLiteral("La clave debe contener mínimo (4) caracteres."));
            return Level::Benign;
        case ACCRES:
            if (SEC.ACCRES.Blank())
                return Refuse(ACCRES, QStringLiteral("No ha indicado la respuesta a la pregunta secreta."));
            return Level::Benign;
        case VALCLIENTE:
            // An empty default names nothing to read: the user picks each time.
            if (SEC.ACTCLIENTE || SEC.VALCLIENTE.Blank()) return Level::Benign;
            // The buffer is emptied before the key fields are set, so no value from a client read
            // earlier takes part in the search.
            PRO = PROCLIML{};
            PRO.TIPO = 1;
            PRO.CODIGO = SEC.VALCLIENTE;
            return Busqueda(feq, Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01), "Leyendo cliente . Error :");
        case VALVENDEDOR:
            // When the check is ticked the user chooses a seller while invoicing, so the default
            // is not verified. The two warehouse defaults below follow the same rule with their
            // own checks.
            if (SEC.ACTVENDEDOR || SEC.VALVENDEDOR.Blank()) return Level::Benign;
            return Vendedor(feq, SEC.VALVENDEDOR, "Leyendo vendedor . Error :");
        case VALDEPOSITO:
            if (SEC.ACTDEPOSITO || SEC.VALDEPOSITO.Blank()) return Level::Benign;
            return Almacen(feq, SEC.VALDEPOSITO);
        case VALDEPOSITOCOM:
            if (SEC.ACTDEPOSITOCOM || SEC.VALDEPOSITOCOM.Blank()) return Level::Benign;
            return Almacen(feq, SEC.VALDEPOSITOCOM);
        case VALCOBRADOR:
            if (SEC.VALCOBRADOR.Blank()) return Level::Benign;
            return Vendedor(feq, SEC.VALCOBRADOR, "Leyendo cobrador . Error :");
        case VALNIVEL1:
        case VALNIVEL2:
        case VALNIVEL3:
        // These four codes do more than fail when unknown: the matching selector opens so that the
        // user can pick a valid one.
        case CLIRAPCODZONA: return CodigoConSelector(feq);
        // Each button passes on the number of the field it serves, not its own, because Codigo()
        // is indexed by field.
        case BuscaNivel1: return BotonDeBusqueda(VALNIVEL1);
        case BuscaNivel2: return BotonDeBusqueda(VALNIVEL2);
        case BuscaNivel3: return BotonDeBusqueda(VALNIVEL3);
        case BuscaZona: return BotonDeBusqueda(CLIRAPCODZONA);
        case ZOMMRPTDEFAULT: return Zoom();
        default: return Level::Benign;
        }
    }

    // The fixed text is glued to the runtime's error text, as written.
    Level Busqueda(int feq, Level read, const char* texto) {
        // The read has already run when its level arrives here as an argument, and LastErrorText()
        // is taken before any other table is touched, so the text belongs to that read.
        if (read == Level::Benign) return Level::Benign;
        return Refuse(feq, QString::fromUtf8(texto) + LastErrorText(), kError, Icon::Stop);
    }
    Level Vendedor(int feq, const CString<16>& codigo, const char* texto) {
        // Serves both the seller and the collector defaults, which differ only in field and
        // message. It replaces whatever VEN held.
        VEN = VENDEDORES{};
        VEN.CODIGO = codigo;
        return Busqueda(feq, Access<VENDEDORES>().TryFetch(VENDEDORES::KEYVEN01), texto);
    }
    Level Almacen(int feq, const CString<16>& codigo) {
        // Serves the sales and the purchase warehouse defaults; the refusal goes to whichever
        // field was passed in.
        ALM = ALMACEN{};
        ALM.CODIGO = codigo;
        return Busqueda(feq, Access<ALMACEN>().TryFetch(ALMACEN::KEYALM01), "Leyendo deposito . Error :");
    }

    // A category or zone code and the selector that finds it.
    struct CodigoBuscado {
        // The number Selector() hands to Run(), which CallProcedure() turns into a selection
        // window.
        int selector;
        // Reads the code from the user's record; the next member writes it there.
        std::function<QString()> enRegistro;
        std::function<void(const QString&)> alRegistro;
        std::function<void(const QString&)> alBuffer;   // clears the table's buffer, puts the code in it
        // Read after a completed selection, when the table's buffer holds the chosen record; this
        // is how the choice comes back.
        std::function<QString()> delBuffer;
        std::function<bool()> existe;                     // the buffer's code, looked up by the key
    };

    // Describes one code field so that CodigoConSelector() and BotonDeBusqueda() can be written
    // once for four tables. The functions capture nothing and work on the global records, so each
    // call acts on their current contents.
    static CodigoBuscado Codigo(int feq) {
        switch (feq) {
        case VALNIVEL1:
            return {Usuarios_FrmSelector::Departamentos,
                    [] { return SEC.VALNIVEL1.Str(); },
                    [](const QString& c) { SEC.VALNIVEL1 = c; },
                    [](const QString& c) { DEP = DEPARTML{}; DEP.CODDEP = c; },
                    [] { return DEP.CODDEP.Str(); },
                    [] { return Access<DEPARTML>().TryFetch(DEPARTML::KEYDEP01) == Level::Benign; }};
        // Groups, and lines below, are identified by DESCRIP, so the text in the user's record is
        // itself the search key; departments use CODDEP and zones CODIGO.
        case VALNIVEL2:
            return {Usuarios_FrmSelector::Grupos,
                    [] { return SEC.VALNIVEL2.Str(); },
                    [](const QString& c) { SEC.VALNIVEL2 = c; },
                    [](const QString& c) { GRU = GRUPOS{}; GRU.DESCRIP = c; },
                    [] { return GRU.DESCRIP.Str(); },
                    [] { return Access<GRUPOS>().TryFetch(GRUPOS::KEYGRU01) == Level::Benign; }};
        case VALNIVEL3:
            return {Usuarios_FrmSelector::Lineas,
                    [] { return SEC.VALNIVEL3.Str(); },
                    [](const QString& c) { SEC.VALNIVEL3 = c; },
                    [](const QString& c) { LIN = LINEAS{}; LIN.DESCRIP = c; },
                    [] { return LIN.DESCRIP.Str(); },
                    [] { return Access<LINEAS>().TryFetch(LINEAS::KEYLIN01) == Level::Benign; }};
        // The zone is the default case, so any field number without a case of its own is treated
        // as the zone code. A new code field needs its case above.
        default:
            return {Usuarios_FrmSelector::Zonas,
                    [] { return SEC.CLIRAPCODZONA.Str(); },
                    [](const QString& c) { SEC.CLIRAPCODZONA = c; },
                    [](const QString& c) { ZON = ZONAS{}; ZON.CODIGO = c; },
                    [] { return ZON.CODIGO.Str(); },
                    [] { return Access<ZONAS>().TryFetch(ZONAS::KEYZON01) == Level::Benign; }};
        }
    }

    Level CodigoConSelector(int feq) {
        const CodigoBuscado codigo = Codigo(feq);
        const QString typed = codigo.enRegistro();
        // A blank code means there is no default, so it is accepted without a lookup or a
        // selector.
        if (IsBlank(typed)) return Level::Benign;
        codigo.alBuffer(typed);
        if (codigo.existe()) return Level::Benign;
        // The failed lookup may have disturbed the buffer, so it is set again from the typed code
        // before the selector opens on it.
        codigo.alBuffer(typed);
        if (Selector(codigo.selector, SelectRecord) != RequestCompleted) {
            // If nothing was chosen, the focus goes back to the field and the level stops the
            // accept, so an unknown code does not get past this point.
            Select(feq);
            return Level::Notify;
        }
        // The record takes its code from the buffer the selector left filled, then the window is
        // redrawn so that the new code shows.
        codigo.alRegistro(codigo.delBuffer());
        W().Display();
        return Level::Benign;
    }

    Level BotonDeBusqueda(int feq) {
        // Comes before the code is read from the record, so that the search starts from what is on
        // the screen.
        Update();
        const CodigoBuscado codigo = Codigo(feq);
        codigo.alBuffer(codigo.enRegistro());
        // Unlike the check on the field, the button opens the selector even when the code is
        // already valid. Cancelling leaves the record's code as it was and is not an error.
        if (Selector(codigo.selector, SelectRecord) == RequestCompleted) codigo.alRegistro(codigo.delBuffer());
        W().Display();
        return Level::Benign;
    }

    // The form's selector operation: nothing to choose while only viewing.
    int Selector(int number, int request) {
        // Answering as cancelled makes both callers leave the record's code alone, so they need no
        // view test of their own.
        if (Request() == ViewRecord) return RequestCancelled;
        return WindowManager::Run(number, request);
    }

    // The selection windows return nothing; the chosen record is left in its table's global
    // buffer, where delBuffer() picks it up.
    void CallProcedure(int number) override {
        switch (number) {
        case Usuarios_FrmSelector::Departamentos: SELECDEPARTAMENTOS(); break;
        case Usuarios_FrmSelector::Grupos: SELECGRUPOS(); break;
        case Usuarios_FrmSelector::Lineas: SELECLINEAS(); break;
        case Usuarios_FrmSelector::Zonas: QORVENTAS::ZONAS_BRW(); break;
        default: break;
        }
    }

    Level Zoom() {
        QWidget* zoom = W().Find(ZOMMRPTDEFAULT)->Widget();
        // The limits are those declared for the field in the table, reached by name through its
        // number; any result other than 0 is a failure. The spin box is then coloured and focused.
        if (Table().OnBuffer().ValidateField(Table().FieldNumber(QStringLiteral("ZOMMRPTDEFAULT"))) != 0) {
            W().SetColor(ZOMMRPTDEFAULT, kRojo);
            Select(ZOMMRPTDEFAULT);
            return Level::Notify;
        }
        // Runs on each valid value, whether or not the box was coloured, so the mark disappears as
        // soon as the zoom is corrected.
        zoom->setPalette(colorZoom_);
        return Level::Benign;
    }

    // --- Saving.
    Level TakeCompleted() override {
        // The base class finishes first, since Response() shows only afterwards whether the record
        // was really saved; its level is returned unchanged.
        const Level level = FormManager::TakeCompleted();
        // The logged-in user's rights take effect only once the record is written.
        if (Response() == RequestCompleted && Request() != DeleteRecord && EsElUsuarioConectado())
            CargaDerechosUsuario();
        return level;
    }

    // With no user logged in GLO::CODUSER is blank; the first test stops that from matching a
    // record whose code is blank too.
    static bool EsElUsuarioConectado() { return !GLO::CODUSER.Blank() && SEC.CODUSER == GLO::CODUSER.Str(); }

    // Inside the write's transaction: someone must still maintain users, and
    // a deleted user leaves nothing that a new user of the code would inherit.
    Level CompletaEscritura() {
        // Judged with the code and the right as they were when the form opened, because SEC
        // already holds the values being written.
        if (!EscrituraUsuarioAdmitida(Request(), codigoAlAbrir_, manteniaUsuarios_)) return Level::Notify;
        // The order matters: for an insert or a change the first test is true and the deletion
        // function is not called. Only for a delete does its result decide.
        if (Request() != DeleteRecord || BorraPertenenciasUsuario(codigoAlAbrir_)) return Level::Benign;
        Message(QStringLiteral("Error borrando los datos del usuario. Error: ") + LastErrorText(),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return Level::Notify;
    }

    // The user's code as the base Init() left it in SEC, before a new user is prepared or anything
    // is typed.
    QString codigoAlAbrir_;
    bool manteniaUsuarios_ = false;   // the user held the users right as the form read it
    // The zoom spin box's normal palette, copied at the end of Init().
    QPalette colorZoom_;
};

}  // namespace

// The window is a temporary that lives until Run() returns, long enough for the hook that captured
// it. SEC is global, so the record is still there for the caller afterwards.
void Usuarios_Frm() { UsuariosFrmWindow().Run(); }

}  // namespace admin
