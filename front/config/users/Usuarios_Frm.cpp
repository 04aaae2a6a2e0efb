// The user form. What the rights do to each other and to the window lives in
// ReglasUsuario; this unit builds the window, applies those rules as the
// user works, checks the first fields and looks the default codes up.
#include "front/config/users/Usuarios_Frm.h"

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
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/TextWidth.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "front/config/users/ReglasUsuario.h"
#include "front/startup/CargaDerechosUsuario.h"
#include "platform/ZONAS_BRW.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

namespace admin {
namespace {

using namespace Usuarios_FrmFeq;
using namespace Layout;

// Edits one user in the shared SEC buffer, to which the entries and check boxes are bound. Init
// builds the window, keeps the values that later checks compare with and applies the first state;
// AlAbrir applies another once the window opens. After that, TakeSelected checks the fields before
// the one reached, and TakeAccepted checks the control accepted and then runs the rules. The rules
// are handed an EstadoUsuario, which Aplica carries to SEC and to the controls. Saving passes
// through CompletaEscritura during the write and TakeCompleted after it.
constexpr std::uint32_t kRojo = 0xFF;
const QString kError = QStringLiteral("Mensaje de Error");

// Looks for the image file first and falls back on the theme's icon when the locator returns an
// empty path, so a button keeps an icon where the image is not installed.
QIcon Icono(const QString& suitePath, const QString& themeName) {
    const QString found = ImageLocator::Find(suitePath);
    return found.isEmpty() ? ThemeIcon(themeName) : QIcon(found);
}

// What the first fields say when left blank, on the way through them and at
// "&Aceptar".
const QString kSinUsuario = QStringLiteral("No ha indicado el Usuario");
const QString kSinNombre = QStringLiteral("No ha indicado el nombre del usuario.");
const QString kSinPregunta = QStringLiteral("No ha indicado la pregunta secreta.");

// Joins the form's life cycle to the user rules. Its overrides share a pattern: the form's own
// check comes first and may end the turn with a level other than Benign, and the base class
// follows. The window and completion events turn this round, for they need the result of the base
// class.
class UsuariosFrmWindow final : public FormManager {
public:
    // The form works directly on the global SEC buffer, so whatever the rules, the checks and the
    // selectors write there is what gets saved.
    UsuariosFrmWindow() : FormManager(SEC) {}

private:
    ::Window& W() { return Window(); }

    // --- Building.
    Level Init() override {
        SetProcedureName(QStringLiteral("Usuarios_Frm"));
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        // The callback is registered before the base Init and holds this window, which outlives it
        // because the whole run happens inside the object.
        SetAfterWrite([this] { return CompletaEscritura(); });
        // The controls must exist before this call, and the lines below must follow it, since they
        // read the record and the request as the form has them after its own start.
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        // The code is required just for a new user; for a stored one it cannot be changed, so
        // there is nothing to ask for.
        if (CodigoEditable()) Require(CODUSER, kSinUsuario);
        Require(DESCRIP, kSinNombre);
        Require(ACCPRE, kSinPregunta);
        // Kept apart from SEC because the buffer goes on changing while the form is open, and
        // CompletaEscritura needs the code the user had at this point.
        codigoAlAbrir_ = SEC.CODUSER.Str();
        // False for a new user, who cannot have held the right before. For a stored user it tells
        // CompletaEscritura whether this write could take the right away.
        manteniaUsuarios_ = Request() != InsertRecord && SEC.ACCEUSU == 1;
        // Comes before ZonaDelUsuario, which reads the zone code from SEC and so sees the record
        // as the preparation left it.
        if (Request() == InsertRecord) PreparaNuevoUsuario(SEC);
        ZonaDelUsuario();
        W().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) W().Alert(Keys::Enter);
        // Set after Build, because an alert on a field names a control that has to exist.
        AlertasPrimerosCampos();
        // The first state starts from the visibility the controls were built with, not from an
        // empty one as in Estado, so Aplica settles the whole set in this first pass.
        EstadoUsuario estado{SEC, VisibilidadAlConstruir()};
        AplicaVisibilidadInicial(estado);
        Aplica(estado);
        // Taken while the field still has its normal colours. Zoom paints it when the value is
        // refused and needs this palette to undo that.
        colorZoom_ = W().Find(ZOMMRPTDEFAULT)->Widget()->palette();
        return Level::Benign;
    }

    // Builds from top to bottom: the first fields, the sheet with its tabs, then the buttons. The
    // order of the Page calls is the order of the tabs. Each page function returns a description
    // of its controls, and Page turns that into widgets.
    void Build() {
        ::Window& w = W();
        w.SetTitle(QStringLiteral("Mantenimiento usuarios"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("user-properties")));
        BuildCabecera();
        QTabWidget* hoja = w.Sheet(Hoja);
        // All thirteen tabs in sight: a user's rights should not hide behind scroll arrows.
        hoja->setUsesScrollButtons(false);
        w.Body()->addWidget(hoja, 1);
        Page(w, TabDatosGenerales, Hoja, "&Datos Generales", DatosGenerales());
        Page(w, TabAccesos, Hoja, "&Accesos", Accesos());
        Page(w, TabMovInvent, Hoja, "Mov.&Invent.", MovInventario());
        Page(w, TabMovVentas, Hoja, "&Mov.Ventas", MovVentas());
        Page(w, TabFacturas, Hoja, "&Facturas", Facturas());
        Page(w, TabFacturasCont, Hoja, "Fac&turas cont...", FacturasCont());
        Page(w, TabCargaClientes, Hoja, "Carga de Cli&entes", CargaClientes());
        Page(w, TabMovCompras, Hoja, "Mo&v. Compras", MovCompras());
        Page(w, TabBancosCaja, Hoja, "Bancos - Ca&ja", BancosCaja());
        Page(w, TabCxC, Hoja, "C&xC", CxC());
        Page(w, TabCxP, Hoja, "Cx&P", CxP());
        Page(w, TabSMS, Hoja, "SMS", Sms());
        Page(w, TabServiciosMedicos, Hoja, "Servicios Medicos", ServiciosMedicos());
        // The two percentage fields are made by the CargaClientes page, so this has to stay after
        // the calls to Page.
        w.SetPercentage(PORMAXDESPAR);
        w.SetPercentage(PORMAXDESGLO);
        w.Body()->addLayout(::Window::ButtonRow(
            {w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
             w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply")))}));
        w.resize(1300, 640);
    }

    // The first fields, each with the mark of a required field: the user,
    // the name and the password with its renewal on the left, the secret
    // question and its answer on the right, which the keyboard reaches after
    // the renewal.
    void BuildCabecera() {
        ::Window& w = W();
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        w.Body()->addLayout(grid);
        // These three entries fill rows 0 to 2 of the grid. The block on the right is later placed
        // beside the same three rows, so a fourth entry here would need that span changed as well.
        Fill(w, grid,
             {Requerido(CODUSER_Prompt, "&Usuario:", Entry(CODUSER, SEC.CODUSER, "@s10")),
              Requerido(DESCRIP_Prompt, "&Nombre:", Entry(DESCRIP, SEC.DESCRIP, "@s60")),
              Requerido(CLAVE_Prompt, "&Clave:", SecretEntry(CLAVE, SEC.CLAVE, "@s10"))});
        // Made before the question and the answer although it stands below them: Qt moves the
        // focus in the order widgets are created, so Tab goes from the password to the renewal and
        // then to the question.
        QWidget* renovacion =
            Make(w, Line({Check(VENCE, "¿Caduca la Clave? :", SEC.VENCE), Caption(DIASVENCE_Prompt, "Renovar cada :"),
                          Entry(DIASVENCE, SEC.DIASVENCE, "@n2"), Text("Días", DiasLabel)}));
        auto* pregunta = new QGridLayout;
        // Both columns keep the same gaps, so that their rows stay level.
        pregunta->setHorizontalSpacing(grid->horizontalSpacing());
        pregunta->setVerticalSpacing(grid->verticalSpacing());
        Fill(w, pregunta,
             {Requerido(ACCPRE_Prompt, "Pregunta &secreta:", Entry(ACCPRE, SEC.ACCPRE, "@s60")),
              Requerido(ACCRES_Prompt, "Respuesta a la &pregunta:", SecretEntry(ACCRES, SEC.ACCRES, "@s60"))});
        // The question and the answer take rows 0 and 1. The renewal goes in row 2 across both
        // columns, which puts it level with the password on the left.
        pregunta->addWidget(renovacion, 2, 0, 1, 2);
        // Row 0, column 3, three rows high and one column wide: the right block sits beside the
        // user, the name and the password.
        grid->addLayout(pregunta, 0, 3, 3, 1);
        // Columns 1 and 3 share the spare width equally and column 2 gets none, so the entries on
        // the left and the block on the right grow together while the mark keeps its size.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 0);
        grid->setColumnStretch(3, 1);
    }

    // Puts the red mark right after the entry, inside the same labelled row. The mark is given as
    // a function of the window, so its label is made when the layout is built. The prompt is
    // converted from UTF-8 because the literals carry Spanish accents.
    static Item Requerido(int promptFeq, const char* prompt, Item campo) {
        return Labelled(promptFeq, QString::fromUtf8(prompt), {std::move(campo), Widget([](::Window&) { return Obligatorio(); })});
    }

    // Returns a label without a parent; it gets one when it is placed in the window's layout,
    // which then owns it. Just the text colour of the palette changes, so the rest follows the
    // desktop theme.
    static QLabel* Obligatorio() {
        auto* star = new QLabel(QStringLiteral("*"));
        QPalette palette = star->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        star->setPalette(palette);
        return star;
    }

    // Describes a look-up button with an icon and no text, which is why it needs the tooltip. The
    // number and the path are captured by value, since the function runs after Busca has returned.
    Item Busca(int feq, const QString& suitePath) {
        return Widget([feq, suitePath](::Window& w) {
            QPushButton* button = w.Button(feq, QString(), Icono(suitePath, QStringLiteral("edit-find")));
            button->setToolTip(QStringLiteral("Buscar"));
            return button;
        });
    }

    // Each check box is bound straight to its field in SEC, here and on the other pages, so no
    // code copies values between the window and the record. To add a right, add its number, its
    // caption and its field.
    static Items DatosGenerales() {
        return {Group(GrandesAccesos, "Grandes accesos",
                      {Columns(6, {Check(ACCCLIENTES, "¿Acceso a clientes y ventas?", SEC.ACCCLIENTES),
                              Check(ACCPROVEEDORES, "¿Acceso a proveedores y compras?", SEC.ACCPROVEEDORES),
                              Check(ACCCXC, "¿Acceso a Cuentas por cobrar?", SEC.ACCCXC),
                              Check(ACCCXP, "¿Acceso a Cuentas por pagar?", SEC.ACCCXP),
                              Check(ACCBANCOS, "¿Acceso a bancos y movimiento bancario?", SEC.ACCBANCOS),
                              Check(ACCPRODUCTOS, "¿Acceso a productos y servicios?", SEC.ACCPRODUCTOS)})}),
                Stretch()};
    }

    // Not static, unlike most page functions, because Busca is a member function that is not
    // static. The three default codes here have a look-up button each, and F2 in the entry does
    // the same as that button.
    Items Accesos() {
        const QString buscar = QStringLiteral("..\\Imagenes\\buscar.ico");
        return {Heading(AccesosGenerales, "Accesos Generales"),
                Columns(12,
                        {Check(FACTIPPOS, "¿Facturación tipo POS?", SEC.FACTIPPOS),
                        Check(ACTPOS800600, "¿800x600?", SEC.ACTPOS800600),
                        Check(SOLOFAC, "¿Solo a Facturación?", SEC.SOLOFAC),
                        Check(ACCGAVETA, "¿Abrir gaveta (cajón de dinero)?", SEC.ACCGAVETA),
                        Check(ACCARC, "¿Mantenimiento de archivos?", SEC.ACCARC),
                        Check(ACCECON, "¿Configurador?", SEC.ACCECON),
                        Check(ACCEUSU, "¿Mantenimiento de usuarios?", SEC.ACCEUSU),
                        Check(ACCEFOR, "¿Diseño de formatos?", SEC.ACCEFOR),
                        Check(MODIFPRECIOS, "¿Modificar precios en inventario?", SEC.MODIFPRECIOS),
                        Check(MODIFCOSTOS, "¿Modificar costos en inventario?", SEC.MODIFCOSTOS),
                        Check(MODIFEXIS, "¿Modificar existencias en inventario?", SEC.MODIFEXIS),
                        Check(PRODEL, "¿Borrar productos en inventario?", SEC.PRODEL),
                         Line({Caption(VALNIVEL1_Prompt, "Valor por defecto Nivel 1:"),
                               Entry(VALNIVEL1, SEC.VALNIVEL1, "@s19"), Busca(BuscaNivel1, buscar)}),
                         Line({Caption(VALNIVEL2_Prompt, "Valor por defecto Nivel 2:"),
                               Entry(VALNIVEL2, SEC.VALNIVEL2, "@s19"), Busca(BuscaNivel2, buscar)}),
                         Line({Caption(VALNIVEL3_Prompt, "Valor por defecto Nivel 3:"),
                               Entry(VALNIVEL3, SEC.VALNIVEL3, "@s19"), Busca(BuscaNivel3, buscar)}),
                         Line({Caption(ZOMMRPTDEFAULT_Prompt, "Zoom por defecto en los reportes"),
                               Widget([](::Window& w) { return Zoom(w); })}),
                         Check(ACCAJU, "¿Movmiento de Inventario?", SEC.ACCAJU),
                        Check(ACCFAC, "¿Movimiento de ventas?", SEC.ACCFAC),
                        Check(ACCCOM, "¿Movimiento de compras?", SEC.ACCCOM),
                        Check(ACCECIE, "   ¿Procesos?", SEC.ACCECIE),
                        Check(ACCREPORTES, "   ¿Menú de reportes?", SEC.ACCREPORTES),
                        Check(ACCCONSULTAS, "   ¿Consultas?", SEC.ACCCONSULTAS)}),
                Stretch()};
    }

    // Builds the control; the overload without parameters checks its value. The spin box holds
    // whole numbers from 1 to 400, and the percent sign is a suffix on the screen that does not
    // enter the number.
    static QWidget* Zoom(::Window& w) {
        QSpinBox* zoom = w.Spin(ZOMMRPTDEFAULT, SEC.ZOMMRPTDEFAULT, 1, 400);
        zoom->setSuffix(QStringLiteral(" %"));
        return zoom;
    }

    // These four rights have no check of their own in ChequeoAlAceptar. Like other check boxes
    // they go on to ReglaDependencia and ReglaVisibilidad, which receive the number of the
    // control.
    static Items MovInventario() {
        return {Heading(TransaccionesInventario, "Transacciones de Inventario"),
                Columns(12, {Check(TRANINVCAR, "¿Acceso a cargos al inventario?", SEC.TRANINVCAR),
                             Check(TRANINVDES, "¿Acceso a descargos del inventario?", SEC.TRANINVDES),
                             Check(TRANINVCAMBIOPVP, "¿Acceso a cambio manual de precios?", SEC.TRANINVCAMBIOPVP),
                             Check(TRANINVIMPCARDES, "¿Acceso a reimpresión?", SEC.TRANINVIMPCARDES)}),
                Stretch()};
    }

    // Plain rights with no codes to look up. A tick here reaches SEC through the binding and then
    // the rules, in the same way as on the other pages.
    static Items MovVentas() {
        return {Columns(12, {Check(FACFACTURACION, "¿Acceso a facturación?", SEC.FACFACTURACION),
                             Check(FACPRESUPUESTO, "¿Acceso a cotizaciones?", SEC.FACPRESUPUESTO),
                             Check(FACPEDIDOSCLIENTE, "¿Acceso a pedidos de clientes?", SEC.FACPEDIDOSCLIENTE),
                             Check(FACNECLI, "¿Acceso a notas de entrega?", SEC.FACNECLI),
                             Check(FACREIMPFAC, "¿Acceso a reimpresión de facturas?", SEC.FACREIMPFAC),
                             Check(FACREIMPNE, "¿Acceso a reimpresión de notas de entrega?", SEC.FACREIMPNE),
                             Check(ACTDEVVENTAS, "¿Acceso a devoluciones de ventas?", SEC.ACTDEVVENTAS),
                             Check(ACC_DEV_NE_VEN, "¿Acceso a devoluciones NE de ventas?", SEC.ACC_DEV_NE_VEN)}), Stretch()};
    }

    // The codes under the check boxes that enable them.
    static constexpr int kSangria = 22;

    // The default customer, seller and warehouse stand under the check box that lets the user
    // choose one. ChequeoAlAceptar looks such a code up just when that box is clear and the code
    // is not blank: with ACTCLIENTE ticked, whatever VALCLIENTE holds is accepted without a read.
    // The price options store the texts "0" to "3", not numbers.
    static Items Facturas() {
        return {Heading(OpcionesFacturacion, "Opciones de Facturación"),
                Columns(13,
                        {Check(DSCTOIVA, "¿Permite otorgar descuento de impuesto?", SEC.DSCTOIVA),
                        Check(ACTCLIENTE, "¿Seleccionar cliente?", SEC.ACTCLIENTE),
                         Line({Entry(VALCLIENTE, SEC.VALCLIENTE, "@s25")}, kSangria),
                         Check(ACTVENDEDOR, "¿Seleccionar vendedor?", SEC.ACTVENDEDOR),
                         Line({Entry(VALVENDEDOR, SEC.VALVENDEDOR, "@s15")}, kSangria),
                         Check(INDICARVENDEDOR, "¿Indicar vendedor, no usar el del cliente?", SEC.INDICARVENDEDOR),
                        Check(ACTDEPOSITO, "¿Seleccionar depósito?", SEC.ACTDEPOSITO),
                         Line({Entry(VALDEPOSITO, SEC.VALDEPOSITO, "@s15")}, kSangria),
                         Check(ACTPRECIO, "¿Activar precio según cliente?", SEC.ACTPRECIO),
                         Line({Option(VALPRECIO, QString(), SEC.VALPRECIO,
                                      {{VALPRECIO_0, "0", "0"}, {VALPRECIO_1, "1", "1"}, {VALPRECIO_2, "2", "2"},
                                       {VALPRECIO_3, "3", "3"}},
                                      Qt::Horizontal)},
                              kSangria),
                         Check(VERESTA, "¿Ver estadísticas ventas?", SEC.VERESTA),
                        Check(REIMPRIMEULT, "¿Reimprimir último documento?", SEC.REIMPRIMEULT),
                        Check(ACTDESCTOPAR, "¿Otorga descuento parcial?", SEC.ACTDESCTOPAR),
                        Check(ALLPVP, "¿Cambiar a cualquier precio?", SEC.ALLPVP),
                        Check(ACTDESCTOGLOBAL, "¿Otorga descuento global?", SEC.ACTDESCTOGLOBAL),
                        Check(ACTEXISTENCIAS, "¿Advertir cuando no hay existencias?", SEC.ACTEXISTENCIAS),
                        Check(ACTCREDITO, "¿Permite crédito?", SEC.ACTCREDITO),
                         Line({Caption(VALDIASVENC_Prompt, "Nro.Días:"), Entry(VALDIASVENC, SEC.VALDIASVENC, "@n2")},
                              kSangria),
                         Line({Widget([](::Window& w) { return LimiteItems(w); }),
                               Entry(CANMAXITEM, SEC.CANMAXITEM, "@n2")}),
                         Check(ACTESPERA, "¿Factura en espera?", SEC.ACTESPERA),
                        Check(ACTFACEXI, "¿Facturar con existencia menor a cantidad?", SEC.ACTFACEXI),
                        Check(ACTIMPFAC, "¿Activar modificación de impuesto?", SEC.ACTIMPFAC),
                        Check(PRECIONE, "¿Notas de entrega sin precio?", SEC.PRECIONE),
                        Check(GIRFAC, "¿Giros (LC) desde facturación?", SEC.GIRFAC),
                        Check(RAP_VENTAS, "¿Usar ventanas de seleccion  productos rápida?", SEC.RAP_VENTAS),
                        Check(ADVEXISTENCIAS, "¿Advertencia de existencia al totalizar?", SEC.ADVEXISTENCIAS),
                        Check(MUESTRARESUMEN, "¿Muestra Ventana con total de facturación?", SEC.MUESTRARESUMEN),
                        Check(VERPRECIOSCONIVA, "¿Ver info producto el precio impuesto incluido?", SEC.VERPRECIOSCONIVA),
                        Check(CAMBIARPRECIO, "¿Cambiar entre precios en detalle factura?", SEC.CAMBIARPRECIO),
                        Check(ACTPVPIVA, "¿Puede indicar el precio con impuesto incluido?", SEC.ACTPVPIVA),
                        Check(VENTAMENOS, "¿Permitir ventas por menos del costo?", SEC.VENTAMENOS),
                        Check(VENTAMENOSPVP, "¿Permitir ventas por debajo del precio minimo?", SEC.VENTAMENOSPVP),
                        Check(CANAUTOMAT, "¿Activar carga auto producto en POS?", SEC.CANAUTOMAT),
                        Check(CAMBIARDEPOSITO, "¿Cambiar almacen en detalle factura?", SEC.CAMBIARDEPOSITO),
                        Check(ACTAMPLIAR, "¿Ampliar descripción en detalle factura?", SEC.ACTAMPLIAR),
                        Check(MODIFFEC, "¿Modificar fecha en transacciones?", SEC.MODIFFEC)}),
                Stretch()};
    }

    // The caption is much longer than the others, so it wraps and its width is capped at what
    // WidthFor gives for 44; on one line it would stretch the whole column.
    static QLabel* LimiteItems(::Window& w) {
        QLabel* limite = w.Prompt(CANMAXITEM_Prompt, QStringLiteral("Restringir cantidad de item en factura. Cantidad "
                                                                   "máxima de item (0) sin restricción:"));
        limite->setWordWrap(true);
        limite->setMaximumWidth(WidthFor(*limite, 44));
        return limite;
    }

    // Several captions here start with "Desactivar", so a tick in FACPRE, FACPED or FACDEL takes a
    // button away, where a tick on most pages grants something. Keep the two senses apart when
    // code reads these fields. ACCIONPRESUPUESTO stores "0" to ask, "1" to delete and "2" to keep.
    static Items FacturasCont() {
        return {Columns(13,
                        {Check(MAXMIN, "¿Validar máximos y mínimos?", SEC.MAXMIN),
                        Check(ACTIVARTELEFONOS, "¿Activar detalles adicionales en facturación?", SEC.ACTIVARTELEFONOS),
                        Check(VENPORDET, "¿Solicitar vendedor por cada producto facturado?", SEC.VENPORDET),
                        Check(FACPRE, "¿Desactivar botón de cargar cotización?", SEC.FACPRE),
                         Option(ACCIONPRESUPUESTO, "Al facturar un cotización, que hacer?", SEC.ACCIONPRESUPUESTO,
                                {{ACCIONPRESUPUESTO_0, "Preguntar", "0"},
                                 {ACCIONPRESUPUESTO_1, "Eliminar siempre", "1"},
                                 {ACCIONPRESUPUESTO_2, "Conservar siempre", "2"}},
                                Qt::Horizontal),
                         Check(FACPED, "¿Desactivar botón de cargar pedido?", SEC.FACPED),
                        Check(FACESP, "¿Desactivar  botón de cargar factura en espera?", SEC.FACESP),
                        Check(FACNE, "¿Desactivar  botón de cargar nota entrega?", SEC.FACNE),
                        Check(FACFAC, "¿Desactivar  botón de cargar factura?", SEC.FACFAC),
                        Check(FACINFO, "¿Desactivar  botón de información de productos?", SEC.FACINFO),
                        Check(FACPUT, "¿Desactivar  botón de modificar detalle?", SEC.FACPUT),
                        Check(FACDEL, "¿Desactivar  botón de borrar detalle?", SEC.FACDEL),
                        Check(FACADD, "¿Desactivar  botón de saldos de cliente?", SEC.FACADD),
                        Check(ESTADISENINFOPROD, "¿Mostrar estadísticas en busquedas de productos?", SEC.ESTADISENINFOPROD),
                         Group(TitulosCampos, {},
                               {Layout::Field(NOMBRECAMPOSINO, NOMBRECAMPOSINO_Prompt, "Título campo si/no:",
                                              SEC.NOMBRECAMPOSINO, "@s19"),
                                Layout::Field(NOMBRECAMPO1, NOMBRECAMPO1_Prompt, "Título campo 1:", SEC.NOMBRECAMPO1,
                                              "@s19"),
                                Layout::Field(NOMBRECAMPO2, NOMBRECAMPO2_Prompt, "Título campo 2:", SEC.NOMBRECAMPO2,
                                              "@s19")}),
                         Check(CREACLIENTE, "¿Crear Cliente?", SEC.CREACLIENTE),
                        Check(CARGACLIRAP, "¿Ventana de carga rápida de clientes?", SEC.CARGACLIRAP),
                        Check(ACC_TOTALCORTO_FAC, "¿Prioridad a ventana de totales corta?", SEC.ACC_TOTALCORTO_FAC),
                        Check(OBSERVACIONFAC, "¿Maneja observaciones al facturar?", SEC.OBSERVACIONFAC),
                        Check(VERCOSTOINFOVENT, "¿Ver costo en info de ventas?", SEC.VERCOSTOINFOVENT),
                        Check(USALECTORACODIGO, "¿Usa lector de códigos en ventas?", SEC.USALECTORACODIGO),
                        Check(ADVERTIRVENTAFACVENCIDAS, "¿Advertir facturas vencidas?", SEC.ADVERTIRVENTAFACVENCIDAS),
                        Check(PERMITEFACCONVENCIDAS, "¿Permite vender con facturas vencidas?", SEC.PERMITEFACCONVENCIDAS)}),
                Stretch()};
    }

    // Defaults for the quick customer window. An option has a number, a caption and the text
    // stored in SEC, and the last two may differ: "Exportación" is shown with its accent and
    // stored without it, so correcting a caption must leave the stored text alone. The zone's name
    // comes from the ZON buffer, not from SEC, and therefore shows whatever ZonaDelUsuario or the
    // last look-up left there.
    Items CargaClientes() {
        return {Heading(ValoresCargaRapida, "Indique los valores por defecto de la ventana de carga rápida de clientes"),
                Columns(9,
                        {Option(PVPCARGACLIRAP, "Precio por defecto", SEC.PVPCARGACLIRAP,
                                {{PVPCARGACLIRAP_0, "Libre", "0"},
                                 {PVPCARGACLIRAP_1, "Precio 1", "1"},
                                 {PVPCARGACLIRAP_2, "Precio 2", "2"},
                                 {PVPCARGACLIRAP_3, "Precio 3", "3"}},
                                Qt::Horizontal),
                         Line({Caption(PORMAXDESPAR_Prompt, "% máximo de descuento parcial:"),
                               Entry(PORMAXDESPAR, SEC.PORMAXDESPAR, "@n6.2")}),
                         Line({Caption(PORMAXDESGLO_Prompt, "% máximo de descuento global:"),
                               Entry(PORMAXDESGLO, SEC.PORMAXDESGLO, "@n6.2")}),
                         Option(CLIRAPTIPOCLIENT, "Tipo de Cliente", SEC.CLIRAPTIPOCLIENT,
                                {{TipoContribuyente, "Contribuyente", "Contribuyente"},
                                 {TipoConsumidorFinal, "Consumidor Final", "Consumidor Final"},
                                 {TipoExportacion, "Exportación", "Exportacion"},
                                 {TipoExento, "Exento", "Exento"},
                                 {TipoGubernamental, "Gubernamental", "Gubernamental"},
                                 {TipoRegimenEspecial, "Regimen Especial", "Regimen Especias"}}),
                         NextColumn(),
                         Check(CLIRAPPERCREDIT, "¿Permite Crédito?", SEC.CLIRAPPERCREDIT),
                         Line({Caption(CLIRAPMTOCREDI_Prompt, "¿Monto del crédito?:"),
                               Entry(CLIRAPMTOCREDI, SEC.CLIRAPMTOCREDI, "@n-16.2")}),
                         Line({Caption(CLIRAPDIASCRED_Prompt, "¿Días de crédito?:"),
                               Entry(CLIRAPDIASCRED, SEC.CLIRAPDIASCRED, "@n-5")}),
                         Line({Caption(CLIRAPCODZONA_Prompt, "Zona por defecto:"),
                               Entry(CLIRAPCODZONA, SEC.CLIRAPCODZONA, "@s4"),
                               Busca(BuscaZona, QStringLiteral("..\\Imagenes\\proceso2.ico")),
                               Shown(ZonaNombre, ZON.NOMBRE, "@s40")})}),
                Stretch()};
    }

    // VALDEPOSITOCOM follows the rule of the sales warehouse: it is read from the warehouse table
    // just when ACTDEPOSITOCOM is clear and a code is given. Both go through Almacen, so a change
    // there affects sales and purchases alike.
    static Items MovCompras() {
        return {Columns(10,
                        {Check(ACTDEVCOMPRAS, "¿ Devoluciones de compras ?", SEC.ACTDEVCOMPRAS),
                        Check(ACC_IMP_COM, "¿Acceso a reimpresión compras?", SEC.ACC_IMP_COM),
                        Check(ACTIVARCOMORT2, "¿Activar en compras otras retenciones 2?", SEC.ACTIVARCOMORT2),
                        Check(ACC_IMP_NE_COM, "¿Acceso a reimpresión ODC, DEV compras?", SEC.ACC_IMP_NE_COM),
                        Check(ACC_IMP_ETIQ_COM, "¿Acceso a impresión etiquetas compras?", SEC.ACC_IMP_ETIQ_COM),
                        Check(ACTPVPIVACOM, "¿Puede indicar el costo con impuesto incluido?", SEC.ACTPVPIVACOM),
                        Check(ACC_ODC_COM, "¿Acceso a ordenes de compra?", SEC.ACC_ODC_COM),
                        Check(ACTDEPOSITOCOM, "¿Seleccionar almacen?", SEC.ACTDEPOSITOCOM),
                         Line({Entry(VALDEPOSITOCOM, SEC.VALDEPOSITOCOM, "@s4")}, kSangria),
                         Check(ACC_SOL_PRE_COM, "¿Acceso a solicitud de precios?", SEC.ACC_SOL_PRE_COM),
                        Check(USALECTORACODIGOCOMP, "¿Usa lector de código en compras?", SEC.USALECTORACODIGOCOMP),
                        Check(ESTADISENINFOPRODCOMP, "¿Mostrar estadísticas en búsquedas de productos?", SEC.ESTADISENINFOPRODCOMP),
                        Check(ACC_NE_COM, "¿Acceso a recibir notas entrega Compras?", SEC.ACC_NE_COM),
                        Check(USAOBSERVACOMPRAS, "¿Usa observaciones en compras?", SEC.USAOBSERVACOMPRAS),
                        Check(RAP_COMPRAS, "¿Usar ventana de seleccion productos rapida?", SEC.RAP_COMPRAS),
                        Check(ACTIVARCOMORT1, "¿Activar en compras otras retenciones 1?", SEC.ACTIVARCOMORT1),
                        Check(ACC_COM, "¿Acceso a compras?", SEC.ACC_COM),
                        Check(ACC_DEV_NE_COM, "¿Acceso a devolucion NE compras?", SEC.ACC_DEV_NE_COM)}),
                Stretch()};
    }

    // Bank rights and cash rights share the tab under two headings. They are separate fields in
    // SEC, and none of them has a check in ChequeoAlAceptar.
    static Items BancosCaja() {
        return {Heading(Bancos, "Bancos"),
                Columns(5, {Check(ACCBAN, "¿Libro de bancos, Conciliación?", SEC.ACCBAN),
                            Check(AGREGARBAN, "¿Agregar transacciones?", SEC.AGREGARBAN),
                            Check(MODIFICARBAN, "¿Modificar transacciones?", SEC.MODIFICARBAN),
                            Check(ELIMINARBAN, "¿Borrar transacciones?", SEC.ELIMINARBAN),
                            Check(ANULARBAN, "¿Anular cheques?", SEC.ANULARBAN)}),
                Heading(Caja, "Caja"),
                Columns(8, {Check(ACCCAJA, "¿Acceso a transacciones de caja?", SEC.ACCCAJA),
                            Check(ELIMINACAJA, "¿Elimina movimientos en caja depósitos?", SEC.ELIMINACAJA),
                            Check(GENERADEP, "¿Generar depósitos?", SEC.GENERADEP),
                            Check(ACTMOVCAJA, "¿Acceso a mantenimiento de caja?", SEC.ACTMOVCAJA),
                            Check(ACTMOVCAJAFAC, "¿Actualiza movimiento de caja en facturación?", SEC.ACTMOVCAJAFAC),
                            Check(ACTUALIZACAJA, "¿Activar como cajero ventas-cobros?", SEC.ACTUALIZACAJA),
                            Check(VERCIERREDIARIO, "¿Puede ver el módulo de cierre diario de caja?", SEC.VERCIERREDIARIO),
                            Check(CAMBIAFECCIERRED, "¿Puede cambiar la fecha de cierre de caja diario?", SEC.CAMBIAFECCIERRED)}),
                Stretch()};
    }

    // VALCOBRADOR is the one entry among the check boxes. The collector's code is looked up in the
    // sellers' table, and no check box excuses it: a blank code passes, any other has to exist.
    static Items CxC() {
        return {Heading(CuentasPorCobrar, "Cuentas por Cobrar"),
                Group(GrupoCxC, {},
                      {Columns(10,
                               {Check(ACTFACCXC, "¿Activar facturar?", SEC.ACTFACCXC),
                                Check(ACTNDCXC, "¿Activar notas de débito?", SEC.ACTNDCXC),
                                Check(ACTNCCXC, "¿Activar notas de crédito?", SEC.ACTNCCXC),
                                Check(ACTPAGCXC, "¿Activar pagos y abonos?", SEC.ACTPAGCXC),
                                Check(ACTGIRCXC, "¿Activar giros (LC)?", SEC.ACTGIRCXC),
                                Check(ACTIMPCXC, "¿Imprimir?", SEC.ACTIMPCXC),
                                Line({Caption(VALCOBRADOR_Prompt, "Cobrador:"), Entry(VALCOBRADOR, SEC.VALCOBRADOR, "@s15")}),
                                Check(MODIFICAVCTOCXC, "¿Modificar fecha entrega factura?", SEC.MODIFICAVCTOCXC),
                                Check(MODIFDESCXC, "¿Modificar descripciones?", SEC.MODIFDESCXC)})}),
                Stretch()};
    }

    // Mirrors the receivables page for suppliers, with fields of its own ending in CXP. There is
    // no default code here, so nothing on this page is looked up when it is accepted.
    static Items CxP() {
        return {Heading(CuentasPorPagar, "Cuentas por Pagar"),
                Group(GrupoCxP, {}, {Columns(10, {Check(ACTFACCXP, "¿Activar facturar?", SEC.ACTFACCXP),
                                Check(USAFINANCIAMCXP, "¿Usar financiamiento en CxP?", SEC.USAFINANCIAMCXP),
                                Check(ACTNDCXP, "¿Activar notas de débito?", SEC.ACTNDCXP),
                                Check(ACTNCCXP, "¿Activar notas de crédito?", SEC.ACTNCCXP),
                                Check(ACTPAGCXP, "¿Activar pagos y abonos?", SEC.ACTPAGCXP),
                                Check(ACTGIRCXP, "¿Activar giros (LC)?", SEC.ACTGIRCXP),
                                Check(ACTIMPCXP, "¿Imprimir?", SEC.ACTIMPCXP),
                                Check(MODIFICAVCTOCXP, "¿Modificar fecha entrega factura?", SEC.MODIFICAVCTOCXP),
                                Check(MODIFDESCXP, "¿Modificar descripciones?", SEC.MODIFDESCXP)})}),
                Stretch()};
    }

    // The user and password of the message service belong to the record of the user being edited.
    // The password is described with Secret instead of Field, as the login password uses
    // SecretEntry.
    static Items Sms() {
        return {Check(ACC_SMS, "¿Activar envio de mensajes de texto, a solicitud (cargo cuenta empresa)?", SEC.ACC_SMS),
                Check(PERSONALES_SMS, "¿Activar envio de mensajes de texto cuenta personal?", SEC.PERSONALES_SMS),
                Group(GrupoSMS, {},
                      {Layout::Field(USUARIO_SMS, USUARIO_SMS_Prompt, "Usuario SMS:", SEC.USUARIO_SMS, "@s20"),
                       Secret(CLAVE_SMS, CLAVE_SMS_Prompt, "Clave SMS:", SEC.CLAVE_SMS, "@s20")}),
                Stretch()};
    }

    // Two independent rights, with no codes and no checks beyond the common rules.
    static Items ServiciosMedicos() {
        return {Check(SERCITAS, "¿Acceso a control de citas?", SEC.SERCITAS),
                Check(SERHISTORIAS, "¿Acceso a historias medicas?", SEC.SERHISTORIAS),
                Stretch()};
    }

    // The zone's name shows the zone of the user being edited from the start.
    void ZonaDelUsuario() {
        // Emptied first so that the name of a zone read earlier for something else does not appear
        // beside this user's code.
        ZON = ZONAS{};
        ZON.CODIGO = SEC.CLIRAPCODZONA;
        // A blank code skips the read and leaves the buffer empty. A code that is not found
        // empties it again, so the page shows no name instead of a partly filled record. No
        // message is given, because the user has not touched the field yet.
        if (!ZON.CODIGO.Blank() && Access<ZONAS>().TryFetch(ZONAS::KEYZON01) != Level::Benign) ZON = ZONAS{};
    }

    void AlertasPrimerosCampos() {
        // Five keys on three fields make fifteen alerts. They bring the keys to TakeFieldEvent as
        // AlertKey events, and DestinoDeTecla has to know the same keys and fields: one added in
        // just one of the two places has no effect.
        for (int feq : {CODUSER, DESCRIP, CLAVE})
            for (int key : {int(Qt::Key_Up), Keys::Esc, Keys::ShiftTab, int(Qt::Key_Down), Keys::Tab})
                W().Alert(key, feq);
        // F2 is alerted on the category codes alone; the zone code has its button but no key.
        for (int feq : {VALNIVEL1, VALNIVEL2, VALNIVEL3}) W().Alert(int(Qt::Key_F2), feq);
    }

    // --- The rules' state on the window.
    void Aplica(const EstadoUsuario& estado) {
        // The record goes back whole, so a state must be built from the current SEC just before
        // its rule runs. An older one would undo whatever changed in between.
        SEC = estado.rec;
        // Just the controls listed in the state change. One that a rule does not mention stays
        // shown or hidden as it was, which is why Estado can start with an empty list.
        for (const auto& [feq, shown] : estado.visible) {
            if (shown) W().Unhide(feq);
            else W().Hide(feq);
        }
        // This goes one way: a state can disable the code, but nothing here enables it again, so
        // it stays disabled while the form is open.
        if (!estado.codigoHabilitado) W().Disable(CODUSER);
    }
    // Starts from the present record and an empty visibility list, which the rule fills with the
    // controls it wants to change.
    EstadoUsuario Estado() const { return EstadoUsuario{SEC, {}}; }

    Level TakeWindowEvent() override {
        const Level level = FormManager::TakeWindowEvent();
        // The base class handles the opening first, and the rules for it run if that went well.
        // AlAbrir shows and hides controls, and it sets the key aliases once the window is open.
        if (Event() == Event::OpenWindow && level == Level::Benign) AlAbrir();
        return level;
    }

    void AlAbrir() {
        EstadoUsuario estado = Estado();
        // The request and the global message switch are passed in, so the rule gets them as
        // arguments along with the state.
        AplicaAlAbrir(estado, Request(), DCT::ACT_MSN);
        Aplica(estado);
        // The arrows stand for Tab and Shift+Tab in the whole window. DestinoDeTecla accepts both
        // keys of each pair, so the first fields behave the same whichever of them is reported.
        W().Alias(Qt::Key_Down, Keys::Tab);
        W().Alias(Qt::Key_Up, Keys::ShiftTab);
    }

    // --- Keys of the first fields and F2 on the category codes.
    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey) {
            // F2 is tried before the movement keys. The two functions do not overlap in fields,
            // and both answer 0 for a key that is not theirs, which lets it go on to the base
            // class.
            if (const int boton = BotonDeF2(Field(), Keycode()); boton != 0) {
                // Posts the same event a click produces, so the key and the button share one path:
                // TakeAccepted, ChequeoAlAceptar and then BotonDeBusqueda.
                Post(Event::Accepted, boton);
                return Level::Notify;
            }
            if (const int destino = DestinoDeTecla(Field(), Keycode()); destino != 0) {
                // Cancelar is a destination with another meaning: going back from the first field
                // closes the window instead of moving the focus to the button.
                if (destino == Cancelar) Post(Event::CloseWindow);
                else Select(destino);
                return Level::Notify;
            }
        }
        return FormManager::TakeFieldEvent();
    }

    // Gives the control to go to, or 0 when the key does not move. Tab in CODUSER gives DESCRIP,
    // Esc in CLAVE gives DESCRIP, and Up in CODUSER gives Cancelar. Esc therefore steps back one
    // field at a time here and leaves the form just from the code.
    static int DestinoDeTecla(int feq, int key) {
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
        // Other keys answer 0 at once, so the movement keys alerted on the first fields fall
        // through to DestinoDeTecla.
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
        // The check runs just if the control really has the focus, and not in a read-only form,
        // where the user could not correct what is refused. A refusal returns before the base
        // class treats the control as reached.
        if (!ReadOnly() && W().HasFocus(feq)) {
            if (const Level level = ChequeoAlLlegar(feq); level != Level::Benign) return level;
        }
        return FormManager::TakeSelected(feq);
    }

    // Reaching a field checks the ones that come before it: the name checks the code, the password
    // checks the name and the code, and the answer checks the question. A refusal names the
    // earlier field, not the one just reached.
    Level ChequeoAlLlegar(int feq) {
        switch (feq) {
        case DESCRIP:
            // Blank is tested before short, so an empty code gets the message that it is missing
            // and not the one about its length.
            if (CodigoEditable() && SEC.CODUSER.Blank())
                return Refuse(CODUSER, kSinUsuario);
            if (CodigoEditable() && CodigoUsuarioCorto(SEC.CODUSER.Str())) return Refuse(CODUSER, kMinimoUsuario);
            break;
        case CLAVE:
            if (SEC.DESCRIP.Blank()) return Refuse(DESCRIP, kSinNombre);
            // Tested again here because a click can bring the focus straight to the password
            // without passing through the name.
            if (CodigoEditable() && CodigoUsuarioCorto(SEC.CODUSER.Str())) return Refuse(CODUSER, kMinimoUsuario);
            break;
        case ACCRES:
            // Without a question there is nothing to answer, so the refusal points back to the
            // question before the answer is marked for its own check.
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
        // A read-only form skips both the checks and the rules, so viewing a user cannot change
        // SEC or open a selector from here.
        if (ReadOnly()) return FormManager::TakeAccepted(feq);
        // Comes before the rules: a refused value must not tick, clear or hide anything. The
        // look-up buttons also do their work in this call, so the state taken below already
        // includes a code they brought.
        if (const Level level = ChequeoAlAceptar(feq); level != Level::Benign) return level;
        // At "&Aceptar" every field is accepted again to check it: the rules
        // that tick, clear, show and hide ran when the user changed the check.
        if (AcceptingAll()) return FormManager::TakeAccepted(feq);
        EstadoUsuario estado = Estado();
        // The dependencies between rights are settled and written to SEC before the base class
        // handles the control, so it works on a consistent record.
        ReglaDependencia(feq, estado);
        Aplica(estado);
        // Stops if the base class objects or the form is closing; the visibility of controls no
        // longer matters in a window about to go.
        if (const Level level = FormManager::TakeAccepted(feq); level != Level::Benign || Ending()) return level;
        // Taken afresh because Aplica writes the state's record over SEC, and the base class has
        // run since the first one was made.
        estado = Estado();
        ReglaVisibilidad(feq, estado);
        Aplica(estado);
        return Level::Benign;
    }

    // Checks one control by its number and returns Benign when there is nothing against it, which
    // is also the answer for controls not listed. It runs for a single accepted control and again
    // for each one at "&Aceptar", so a case must bear being repeated.
    Level ChequeoAlAceptar(int feq) {
        switch (feq) {
        case CODUSER:
            if (!CodigoEditable()) return Level::Benign;
            // A blank code at "&Aceptar" is told as required, not as short.
            if (AcceptingAll() && SEC.CODUSER.Blank()) return Level::Benign;
            if (CodigoUsuarioCorto(SEC.CODUSER.Str())) return Refuse(CODUSER, kMinimoUsuario);
            return Level::Benign;
        case CLAVE:
            // Three characters are refused and four are accepted. An empty password has length 0
            // and falls under the same message, for new and stored users alike.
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
            // The buffer is cleared so nothing of a customer read before stays in it, then TIPO
            // and CODIGO are set for the read by KEYPRO01. The order matters: clearing afterwards
            // would wipe the key.
            PRO = PROCLIML{};
            PRO.TIPO = 1;
            PRO.CODIGO = SEC.VALCLIENTE;
            // The read happens while the arguments are evaluated, so Busqueda receives its result
            // and picks up the error text right after it.
            return Busqueda(feq, Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01), "Leyendo cliente . Error :");
        case VALVENDEDOR:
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
        case CLIRAPCODZONA: return CodigoConSelector(feq);
        // A button is turned into the entry it serves, so the functions below work with the number
        // of the code alone.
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
        // A successful read passes silently. Any other level refuses the control with the stop
        // icon, and the error text is taken at once, before another operation on a table can
        // replace it.
        if (read == Level::Benign) return Level::Benign;
        return Refuse(feq, QString::fromUtf8(texto) + LastErrorText(), kError, Icon::Stop);
    }
    // Serves the seller and the collector, both kept in VENDEDORES; just the text differs. It
    // leaves the record it read in the VEN buffer.
    Level Vendedor(int feq, const CString<16>& codigo, const char* texto) {
        VEN = VENDEDORES{};
        VEN.CODIGO = codigo;
        return Busqueda(feq, Access<VENDEDORES>().TryFetch(VENDEDORES::KEYVEN01), texto);
    }
    // Serves the sales and the purchase warehouse. The caller has already left out blank codes and
    // those whose check box makes the default unnecessary.
    Level Almacen(int feq, const CString<16>& codigo) {
        ALM = ALMACEN{};
        ALM.CODIGO = codigo;
        return Busqueda(feq, Access<ALMACEN>().TryFetch(ALMACEN::KEYALM01), "Leyendo deposito . Error :");
    }

    // A category or zone code and the selector that finds it.
    struct CodigoBuscado {
        // The number that Selector passes to Run and that comes back in CallProcedure, where it
        // picks the list to open.
        int selector;
        // The code as it stands in SEC, which is what the user typed or what was stored.
        std::function<QString()> enRegistro;
        std::function<void(const QString&)> alRegistro;
        std::function<void(const QString&)> alBuffer;   // clears the table's buffer, puts the code in it
        // Read after a selector has completed: the chosen row is then in the table's buffer, and
        // this takes its code from there.
        std::function<QString()> delBuffer;
        std::function<bool()> existe;                     // the buffer's code, looked up by the key
    };

    // Describes, for one entry, where its code lives in SEC, which table buffer carries it and how
    // to find it, so that typing and the button share the same steps for four tables. The
    // functions capture nothing because they use the global buffers. A new code needs a case here,
    // a selector number and a branch in CallProcedure.
    static CodigoBuscado Codigo(int feq) {
        switch (feq) {
        case VALNIVEL1:
            return {Usuarios_FrmSelector::Departamentos,
                    [] { return SEC.VALNIVEL1.Str(); },
                    [](const QString& c) { SEC.VALNIVEL1 = c; },
                    [](const QString& c) { DEP = DEPARTML{}; DEP.CODDEP = c; },
                    [] { return DEP.CODDEP.Str(); },
                    [] { return Access<DEPARTML>().TryFetch(DEPARTML::KEYDEP01) == Level::Benign; }};
        case VALNIVEL2:
            // Groups are found by DESCRIP, not by a separate code, so the text stored in VALNIVEL2
            // is the group's description. Lines work the same way in VALNIVEL3, while departments
            // have CODDEP.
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
        default:
            // The zone has no case of its own: the callers pass just the three category entries or
            // CLIRAPCODZONA, so what remains is the zone. Any other number would end up here too.
            // Its buffer also feeds the name shown on the page.
            return {Usuarios_FrmSelector::Zonas,
                    [] { return SEC.CLIRAPCODZONA.Str(); },
                    [](const QString& c) { SEC.CLIRAPCODZONA = c; },
                    [](const QString& c) { ZON = ZONAS{}; ZON.CODIGO = c; },
                    [] { return ZON.CODIGO.Str(); },
                    [] { return Access<ZONAS>().TryFetch(ZONAS::KEYZON01) == Level::Benign; }};
        }
    }

    // Accepts a typed code if it is blank or exists, and otherwise opens the selector on it. Say
    // VALNIVEL1 holds a code with no department: the read fails, the list opens, and the row
    // chosen there replaces the typed code in SEC. If the list is left without a choice, the focus
    // goes back to the entry and the code is not accepted.
    Level CodigoConSelector(int feq) {
        const CodigoBuscado codigo = Codigo(feq);
        const QString typed = codigo.enRegistro();
        if (IsBlank(typed)) return Level::Benign;
        codigo.alBuffer(typed);
        if (codigo.existe()) return Level::Benign;
        // Put in again because the buffer may not be as it was after a failed read; the selector
        // is to start from what the user typed.
        codigo.alBuffer(typed);
        if (Selector(codigo.selector, SelectRecord) != RequestCompleted) {
            Select(feq);
            return Level::Notify;
        }
        // Copied before Display, so the window shows the chosen code and no longer the typed one.
        codigo.alRegistro(codigo.delBuffer());
        W().Display();
        return Level::Benign;
    }

    // Opens the selector whether or not the present code exists, unlike CodigoConSelector, since
    // pressing the button is a request to choose. Leaving the list without a choice keeps the code
    // in SEC and still counts as accepted.
    Level BotonDeBusqueda(int feq) {
        // Has to come before enRegistro, which takes from SEC the code the selector starts with.
        Update();
        const CodigoBuscado codigo = Codigo(feq);
        codigo.alBuffer(codigo.enRegistro());
        if (Selector(codigo.selector, SelectRecord) == RequestCompleted) codigo.alRegistro(codigo.delBuffer());
        W().Display();
        return Level::Benign;
    }

    // The form's selector operation: nothing to choose while only viewing.
    int Selector(int number, int request) {
        if (Request() == ViewRecord) return RequestCancelled;
        // Names the Run of WindowManager outright, so the call opens a numbered procedure and does
        // not go through any Run the form class may define for itself.
        return WindowManager::Run(number, request);
    }

    void CallProcedure(int number) override {
        // The counterpart of Selector: the numbers given in Codigo arrive here. An unknown number
        // opens nothing, and the user would just see no list.
        switch (number) {
        case Usuarios_FrmSelector::Departamentos: SELECDEPARTAMENTOS(); break;
        case Usuarios_FrmSelector::Grupos: SELECGRUPOS(); break;
        case Usuarios_FrmSelector::Lineas: SELECLINEAS(); break;
        case Usuarios_FrmSelector::Zonas: QORVENTAS::ZONAS_BRW(); break;
        default: break;
        }
    }

    // Checks the zoom against the rule the table has for the field, so the limits are not repeated
    // here. The spin box has its own range, and this covers a stored value as well as a typed one.
    Level Zoom() {
        QWidget* zoom = W().Find(ZOMMRPTDEFAULT)->Widget();
        // The field is found by its name, so the text must match the name in the table's
        // definition. Any result other than 0 means the value is refused.
        if (Table().OnBuffer().ValidateField(Table().FieldNumber(QStringLiteral("ZOMMRPTDEFAULT"))) != 0) {
            W().SetColor(ZOMMRPTDEFAULT, kRojo);
            // The focus returns to the entry and Notify stops the acceptance, so the form is not
            // saved with this value.
            Select(ZOMMRPTDEFAULT);
            return Level::Notify;
        }
        // Takes off the colour of an earlier refusal. When there was none, it sets the palette the
        // field already has.
        zoom->setPalette(colorZoom_);
        return Level::Benign;
    }

    // --- Saving.
    Level TakeCompleted() override {
        const Level level = FormManager::TakeCompleted();
        // The logged-in user's rights take effect only once the record is written.
        if (Response() == RequestCompleted && Request() != DeleteRecord && EsElUsuarioConectado())
            CargaDerechosUsuario();
        return level;
    }

    // The first test keeps a session without a user from matching: if both codes were blank they
    // would compare equal, and rights would be loaded for nobody.
    static bool EsElUsuarioConectado() { return !GLO::CODUSER.Blank() && SEC.CODUSER == GLO::CODUSER.Str(); }

    // Inside the write's transaction: someone must still maintain users, and
    // a deleted user leaves nothing that a new user of the code would inherit.
    Level CompletaEscritura() {
        // Receives the code and the right as they were when the form opened, since SEC already
        // holds the new values at this point. This method shows no message of its own for this
        // refusal.
        if (!EscrituraUsuarioAdmitida(Request(), codigoAlAbrir_, manteniaUsuarios_)) return Level::Notify;
        // Adding or changing ends here, because the first half is true and the deletion is not
        // called. When deleting, the call runs, and a true result ends here too; just a failed one
        // goes on to the message.
        if (Request() != DeleteRecord || BorraPertenenciasUsuario(codigoAlAbrir_)) return Level::Benign;
        Message(QStringLiteral("Error borrando los datos del usuario. Error: ") + LastErrorText(),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        // Returned after the message so that the write is not reported as good while data of the
        // deleted user remains.
        return Level::Notify;
    }

    // Set once in Init and used in CompletaEscritura, both to judge the write and to find what
    // belonged to a deleted user.
    QString codigoAlAbrir_;
    bool manteniaUsuarios_ = false;   // the user held the users right as the form read it
    // The normal palette of the zoom entry, kept by Init and put back by Zoom when the value is
    // valid.
    QPalette colorZoom_;
};

}  // namespace

// Takes no arguments: the record comes in the global SEC buffer and the operation through the
// window's request, so the caller has to set both before the call. The window is destroyed when
// Run returns.
void Usuarios_Frm() { UsuariosFrmWindow().Run(); }

}  // namespace admin
