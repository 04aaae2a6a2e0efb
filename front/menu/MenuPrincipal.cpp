/*
 * Holds the main window's menu as one flat table and builds the real menus from it. The short
 * helpers above the table each turn a row into an EntradaMenu, and Arbol lists the rows with each
 * menu ahead of its own entries. ArbolMenu keeps the single shared copy, which EntradaDe searches
 * by control number and ConstruyeMenu walks once from top to bottom. For each row ConstruyeMenu
 * creates a menu, separator or item in the window's MenuSet and then hides it if the row says so.
 * The uso and estandar fields are only carried in the rows; neither lookup nor building reads
 * them.
 */
#include "front/menu/MenuPrincipal.h"

#include "common/ui/Window.h"
#include "front/menu/Main_Administrativo.h"

#include <QAction>
#include <QMenu>

namespace admin {
namespace {

// These two are the values of the oculto flag, so Visible is false and not true. They are named
// because the flag is passed by position: a row that needs a shortcut or status text must first
// fill this place, as in Visible, K(Qt::Key_F3). The flag is a plain bool, so a text literal put
// here by mistake still compiles, counts as true and hides the entry.
constexpr bool Oculto = true;
constexpr bool Visible = false;

// Builds the row of a menu, either on the bar (menu is MNU_BARRA) or nested in another menu, whose
// number is then given in menu. It leaves shortcut and status text blank because ConstruyeMenu
// passes just number, title and parent when it creates a menu. Both numbers are ints, so swapping
// feq and menu compiles without complaint and hangs the entry in the wrong place.
EntradaMenu M(int feq, int menu, const char* uso, const char* titulo, bool oculto = Visible) {
    // Titles hold accented letters, as in &Configuración, so the bytes of the literal are read
    // explicitly as UTF-8. The source must therefore be saved and compiled as UTF-8, or those
    // letters come out wrong on screen. The last field, estandar, is left out and takes its
    // default.
    return {feq, menu, TipoEntrada::Menu, uso, QString::fromUtf8(titulo), {}, {}, oculto};
}

// Builds a separator row, which has no title but still has its own control number. That number is
// what lets a separator be hidden like any other entry: SepMovInventario starts hidden this way
// while the menu after it, MnuMovInventario, stays visible.
EntradaMenu S(int feq, int menu, const char* uso, bool oculto = Visible) {
    return {feq, menu, TipoEntrada::Separador, uso, {}, {}, {}, oculto};
}

// Builds the row of a command. The optional arguments go by position in the order hidden flag,
// shortcut, status text, standard action, so a later one can be given only after those before it.
// ParametrosGenerales, for instance, passes Visible and {} for no shortcut just to reach its
// status text. Salir uses all of them: visible, F10, a status text and CerrarVentana.
EntradaMenu I(int feq, int menu, const char* uso, const char* titulo, bool oculto = Visible,
              QKeySequence tecla = {}, const char* estado = "", AccionEstandar estandar = AccionEstandar::Ninguna) {
    return {feq, menu, TipoEntrada::Item, uso, QString::fromUtf8(titulo), tecla, QString::fromUtf8(estado), oculto,
            estandar};
}

// Shorthand for a command tied to a standard action. Here the action comes before the status text,
// the reverse of the order in I. Rows made this way start visible and have no shortcut; a standard
// command that needs either one changed must be written with I, as Salir is for its F10 key.
EntradaMenu E(int feq, int menu, const char* uso, const char* titulo, AccionEstandar estandar,
              const char* estado = "") {
    return I(feq, menu, uso, titulo, Visible, {}, estado, estandar);
}

// Takes a QKeyCombination so that a bare key and a key with a modifier are written the same way:
// Qt::Key_F5 converts to one, and Qt::CTRL | Qt::Key_F5 already yields one. The result is a
// sequence of one keystroke, not a chord of several.
QKeySequence K(QKeyCombination tecla) { return QKeySequence(tecla); }

// Builds the whole table anew on each call, which is why callers go through ArbolMenu. The order
// of the rows is the order of creation, and so the order in which entries are handed to their
// menus. A menu's row must stay ahead of the rows that name it as parent: MnuConfiguracion (4)
// comes before ParametrosGenerales (5), whose menu field is 4. Rows run in ascending control
// number from 2 to 194, each number once, and EntradaDe relies on that uniqueness.
std::vector<EntradaMenu> Arbol() {
    using A = AccionEstandar;
    using namespace Main_AdministrativoFeq;
    // The key shown in brackets in a title is only text; the working shortcut is the K argument of
    // the same row, so both must be changed together. Each shortcut is used once, F2 to F11 plus
    // Ctrl+F5 and Ctrl+F7; Qt treats a key shared by two active actions as ambiguous and triggers
    // neither. Hidden flags are set row by row and are not passed on: MnuContabilizar is hidden
    // while most of its items are marked visible, and SepCortesFiscales is visible although CorteX
    // and CorteZ after it are hidden.
    return {
        M(MnuDatosGenerales, MNU_BARRA, "?ARCHIVOS", "&Datos generales"),
        S(SepConfiguracion, MnuDatosGenerales, "?SEPA1"),
        M(MnuConfiguracion, MnuDatosGenerales, "?CONFIGURADOR", "&Configuración"),
        I(ParametrosGenerales, MnuConfiguracion, "?CONFIGURADORGEN", "&Parámetros generales", Visible, {}, "Parámetros Generales del Sistema"),
        I(CorrelativosRD, MnuConfiguracion, "?CORRELATIVOSRD", "Correlativos Republica Dominicana", Oculto),
        I(ParametrosEstacion, MnuConfiguracion, "?ARCHIVOSCONFIGURACINPARMETROSDELAESTACIN", "P&arámetros de la estación"),
        I(ParametrosPOS, MnuConfiguracion, "?DATOSGENERALESCONFIGURACIÓNCONFIGURACIÓNDELPOSE", "Parámetros del POS (Estación)", Oculto),
        I(Usuarios, MnuConfiguracion, "?CLAVES", "&Usuarios"),
        I(TiposTransaccion, MnuConfiguracion, "?ARCHIVOSCONFIGURACINVERTIPOSDETRANSACCIN", "Tipos de transacción", Oculto),
        I(ConceptosRetencion, MnuConfiguracion, "?ARCHIVOSCONFIGURACIÓNCONCEPTOSDERETENCIÓN", "Conceptos de retención"),
        I(TiposMoneda, MnuConfiguracion, "?ARCHIVOSCONFIGURACIÓNTIPOSMONEDA", "Tipos de moneda"),
        I(InstrumentoPago, MnuConfiguracion, "?ARCHIVOSTIPOSDETARJETAS", "Instrumento de pago"),
        I(TiposDevolucion, MnuConfiguracion, "?ARCHIVOSTIPOSDEDEVOLUCIN", "Tipos devolución"),
        I(TiposComercios, MnuConfiguracion, "?DATOSGENERALESCONFIGURACIÓNTIPOSCOMERCIOS", "Tipos Comercios"),
        I(ClasificadoresDocumentos, MnuConfiguracion, "?DATOSGENERALESCONFIGURACIÓNCLASIFICADORESDEDOCU", "C&lasificadores de documentos"),
        I(RegionesGeograficas, MnuConfiguracion, "?DATOSGENERALESCONFIGURACIÓNCLASIFICADORESDEREGI", "Clasificadores de regiones geográficas"),
        I(DisenoFormatos, MnuConfiguracion, "?ARCHIVOSDISEODEFORMATOSESPECIALES", "&Diseño de formatos especiales y Reportes"),
        S(SepFacturaElectronica, MnuConfiguracion, "?SEPARATOR21"),
        I(FacturaElectronica, MnuConfiguracion, "?ITEM1", "&Facturación Electrónica"),
        S(SepCuentasContables, MnuDatosGenerales, "?SEPA"),
        I(CuentasContables, MnuDatosGenerales, "?ARCHIVOSCUENTAS", "C&uentas contables"),
        I(Bancos, MnuDatosGenerales, "?ARCHIVOSBANCOS", "&Bancos"),
        I(Beneficiarios, MnuDatosGenerales, "?ARCHIVOSBENEFICIARIOS", "Bene&ficiarios"),
        S(SepProveedores, MnuDatosGenerales, "?SEPA444"),
        I(Proveedores, MnuDatosGenerales, "?PROVEEDORES", "Pro&veedores      [F3]", Visible, K(Qt::Key_F3)),
        S(SepCategorias, MnuDatosGenerales, "?SEPA555"),
        I(Categoria1, MnuDatosGenerales, "?CAT1", "Categoria 1"),
        I(Categoria2, MnuDatosGenerales, "?CAT2", "Categoria 2"),
        I(Categoria3, MnuDatosGenerales, "?CAT3", "Categoria 3"),
        M(MnuAtributos, MnuDatosGenerales, "?ARCHIVOSATRIBUTOS", "Atributos"),
        I(TablasAtributos, MnuAtributos, "?ARCHIVOSCATEGORIASATRIBUTOSTABLASAUXILARESPARAA", "Tablas Au&xilares para atributos"),
        I(MantenimientoAtributos, MnuAtributos, "?ARCHIVOSCATEGORIASATRIBUTOSMANTENIMIENTOATRIBUT", "&Mantenimiento Atributos"),
        S(SepAlmacenes, MnuDatosGenerales, "?SEPARATOR1"),
        I(Almacenes, MnuDatosGenerales, "?ARCHIVOSALMACENES", "&Almacenes"),
        I(CentroCosto, MnuDatosGenerales, "?ARCHIVOSCENTRODECOSTO", "Centro de costo"),
        S(SepInventario, MnuDatosGenerales, "?SEPARATOR2"),
        I(Inventario, MnuDatosGenerales, "?INVENTARIO", "&Inventario\t[F4]", Visible, K(Qt::Key_F4)),
        I(Servidores, MnuDatosGenerales, "?ARCHIVOSSERVIDORES", "Ser&vidores"),
        I(Servicios, MnuDatosGenerales, "?ARCHIVOSSERVICIOS", "Se&rvicios"),
        S(SepCaja, MnuDatosGenerales, "?SEPARATOR23"),
        I(Denominaciones, MnuDatosGenerales, "?ADMINISTRARDENOMINACIONES", "Administrar denominaciones"),
        I(AbrirCaja, MnuDatosGenerales, "?ABRIRCAJA", "Abrir caja"),
        S(SepVendedores, MnuDatosGenerales, "?SEPA777"),
        I(Vendedores, MnuDatosGenerales, "?ARCHIVOSVENDEDORES", "Ve&ndedores - Cobradores"),
        I(Zonas, MnuDatosGenerales, "?ARCHIVOSZONAS", "&Zonas"),
        I(Clientes, MnuDatosGenerales, "?CLIENTES", "C&lientes\t[F2]", Visible, K(Qt::Key_F2)),
        S(SepImpresora, MnuDatosGenerales, "?SEPARATOR3"),
        E(ConfigurarImpresora, MnuDatosGenerales, "?PRINTSETUP", "Configurar i&mpresora", A::ConfigurarImpresora, "Configurar impresora"),
        S(SepSalir, MnuDatosGenerales, "?SEPARATOR4"),
        I(Salir, MnuDatosGenerales, "?EXIT", "&Salir\t[F10]", Visible, K(Qt::Key_F10), "Salir de la aplicación", A::CerrarVentana),

        M(MnuMovimientos, MNU_BARRA, "?TRANSACCIONES", "&Movimientos "),
        S(SepVentas, MnuMovimientos, "?SEPAVENTAS"),
        M(MnuVentas, MnuMovimientos, "?TRANSACCIONESVENTAS", "&Ventas"),
        I(Cotizaciones, MnuVentas, "?TRANSACCIONESPRESUPUESTO", "E&mitir Cotizaciones\t[F11]", Visible, K(Qt::Key_F11)),
        I(PedidosClientes, MnuVentas, "?TRANSACCIONESRECIBIRPEDIDOSDECLIENTE", "&Recibir pedidos de clientes"),
        I(NotasEntregaClientes, MnuVentas, "?TRANSACCIONESNOTASDEENTREGA", "&Emitir notas de entrega a clientes", Oculto),
        I(Facturacion, MnuVentas, "?TRANSACCIONESFACTURACIN", "&Facturación\t[F5]", Visible, K(Qt::Key_F5)),
        S(SepDevolucionesVentas, MnuVentas, "?SEPARATOR5"),
        I(DevolucionVentasSinFactura, MnuVentas, "?TRANSACCIONESDEVOLUCINFACTURA", "&Devolución ventas (sin factura)", Oculto),
        I(DevolucionVentas, MnuVentas, "?DEVOLUCIONVENTASCONFACTURA", "Devolución &ventas\t[Ctrl + F5]", Visible, K(Qt::CTRL | Qt::Key_F5)),
        I(DevolucionNotasEntregaClientes, MnuVentas, "?TRANSACCIONESVENTASDEVOLUCI", "Devolución Notas de Entrega de Clientes", Oculto),
        S(SepReimpresionVentas, MnuVentas, "?SEPARATOR6"),
        I(ReimpresionFacturas, MnuVentas, "?TRANSACCIONESREIMPRESINDEFACTURAS", "&Impresión de facturas emitidas, espera y devoluciones"),
        I(ReimpresionCotizaciones, MnuVentas, "?TRANSACCIONESREIMPRESINNOTASENTREGAPRESUPUESTOS", "Im&presión  cotizaciones - pedidos - N/E"),
        M(MnuCuentasPorCobrar, MnuMovimientos, "?TRANSACCIONESCUENTASPORCOBRAR", "Cuentas por c&obrar"),
        I(CuentasPorCobrar, MnuCuentasPorCobrar, "?TRANSACCIONESCUENTASPORCOBRAR1", "Cuentas por c&obrar\t[F6]", Visible, K(Qt::Key_F6)),
        I(ProgramadorCobros, MnuCuentasPorCobrar, "?TRANSACCIONESCUENTASPORCOBRARPROGRAMADORDECOBRO", "Programador de cobros"),
        S(SepCompras, MnuMovimientos, "?SEPA111"),
        M(MnuCompras, MnuMovimientos, "?TRANSACCIONESCOMPRAS2", "&Compras"),
        I(SolicitudPrecios, MnuCompras, "?TRANSACCIONESCOMPRASSOLICITUDDEPRECIOS", "Solicitud de precios"),
        I(OrdenesCompra, MnuCompras, "?TRANSACCIONESPEDIDOS", "&Emitir orden de compra a proveedores"),
        I(NotasEntregaProveedores, MnuCompras, "?TRANSACCIONESNOTASDEENTREGA2", "&Recibir notas de entrega de proveedores", Oculto),
        I(Compras, MnuCompras, "?TRANSACCIONESCOMPRAS", "Co&mpras\t[F7]", Visible, K(Qt::Key_F7)),
        S(SepDevolucionesCompras, MnuCompras, "?SEPARATOR7"),
        I(DevolucionComprasSinFactura, MnuCompras, "?TRANSACCIONESDEVOLUCINCOMPRAS", "&Devolución compras (sin factura)", Oculto),
        I(DevolucionCompras, MnuCompras, "?DEVOLUCIONCOMPRASCONFACTURA", "Devolución &compras\t[Ctrl + F7]", Visible, K(Qt::CTRL | Qt::Key_F7)),
        I(DevolucionNotasEntregaProveedores, MnuCompras, "?TRANSACCIONESCOMPRASDEVOLUCINNOTASDEENTREGAAPRO", "Devolución Notas de Entrega a Proveedores", Oculto),
        S(SepReimpresionCompras, MnuCompras, "?SEPARATOR8"),
        I(ReimpresionCompras, MnuCompras, "?TRANSACCIONESIMPRESINCOMPRASDEVOLUCIONES", "&Impresión de compras y devoluciones"),
        I(ReimpresionOrdenesCompra, MnuCompras, "?TRANSACCIONESIMPRESINNOTASDEENTREGARECIBIDASYOR", "Im&presión  ordenes de compra - NE - Solicitudes"),
        I(EtiquetasCompra, MnuCompras, "?TRANSACCIONESCOMPRASIMPRESIÓNDEETIQUETASDECOMPR", "Impresión de etiquetas de compra"),
        M(MnuCuentasPorPagar, MnuMovimientos, "?TRANSACCIONESCUENTASPORPAGAR", "Cuentas por &pagar"),
        I(CuentasPorPagar, MnuCuentasPorPagar, "?TRANSACCIONESCUENTASPORPAGAR1", "Cuentas por pa&gar\t[F8]", Visible, K(Qt::Key_F8)),
        I(ProgramadorPagos, MnuCuentasPorPagar, "?TRANSACCIONESPROGRAMADORDEPAGOS", "Programador de pagos"),
        S(SepBancosCaja, MnuMovimientos, "?SEPA222"),
        M(MnuBancosCaja, MnuMovimientos, "?TRANSACCIONESBANCOS2", "&Bancos - Caja"),
        I(LibroBanco, MnuBancosCaja, "?TRANSACCIONESBANCOS", "Movimiento libro &banco\t[F9]", Visible, K(Qt::Key_F9)),
        I(Conciliacion, MnuBancosCaja, "?TRANSACCIONESMOVIMIENTOBANCOCONCILIACIN", "Movimiento &edo. cuenta banco (Conciliación)"),
        I(MovimientoCaja, MnuBancosCaja, "?TRANSACCIONESCAJAMOVIMIENTOCAJA", "Movimiento ca&ja (Depositos)"),
        I(AperturasCierres, MnuBancosCaja, "?APERTURASCIERRES", "Aperturas y cierres", Oculto),
        I(MantenimientoCaja, MnuBancosCaja, "?TRANSACCIONESBANCOSCAJAMANTENIMIENTOMOVIMIENTOC", "Mantenimiento movimiento caja"),
        S(SepMovInventario, MnuMovimientos, "?SEPA333", Oculto),
        M(MnuMovInventario, MnuMovimientos, "?TRANSACCIONESINVENTARIO", "&Inventario"),
        I(Traslados, MnuMovInventario, "?TRANSACCIONESTRASLADOSENTREDEPSITOS", "&Traslados o traspasos entre almacenes"),
        I(Cargos, MnuMovInventario, "?TRANSACCIONESCARGOSDEINVENTARIO", "&Cargos de inventario"),
        I(Descargos, MnuMovInventario, "?TRANSACCIONESDESCARGOSDEINVENTARIO", "&Descargos de inventario"),
        I(CambioPrecios, MnuMovInventario, "?CAMBIOMANUALDEPRECIOS", "&Cambio Manual de Precios"),
        I(ReimpresionCargosDescargos, MnuMovInventario, "?TRANSACCIONESINVENTARIOIMPRESINCARGOSDESCARGOSA", "I&mpresión cargos, descargos"),
        I(EtiquetasInventario, MnuMovInventario, "?TRANSACCIONESCOMPRASIMPRESIÓNDEETIQUETASDESDEIN", "Impresión de etiquetas desde inventario"),
        I(CargaConteo, MnuMovInventario, "?TRANSACCIONESINVENTARIOCARGACONTEO", "Carga Conteo"),
        I(RecontarPedido, MnuMovInventario, "?OPERACIONESESPECIALESRECONTARINVENTARIOPEDIDO", "Recontar inventario pedido"),
        I(RecontarComprometido, MnuMovInventario, "?OPERACIONESESPECIALESRECONTARINVENTARIOCOMPROME", "Recontar inventario comprometido"),

        M(MnuOperaciones, MNU_BARRA, "?PROCESOS", "Operaciones &especiales"),
        M(MnuAjustePrecios, MnuOperaciones, "?PROCESOSAJUSTESDEPRECIOS2", "&Ajustes de precios"),
        I(AjustePreciosProductos, MnuAjustePrecios, "?PROCESOSAJUSTESDEPRECIOS", "Productos"),
        I(AjustePreciosServicios, MnuAjustePrecios, "?PROCESOSAJUSTESDEPRECIOSSERVICIOS", "Servicios"),
        M(MnuAjusteImpuestos, MnuOperaciones, "?PROCESOSAJUSTESDEIMPUESTOS", "&Ajustes de impuestos"),
        I(AjusteImpuestosProductos, MnuAjusteImpuestos, "?PROCESOSAJUSTESDEIMPUESTO", "Productos"),
        I(AjusteImpuestosServicios, MnuAjusteImpuestos, "?PROCESOSAJUSTESDEIMPUESTOSSERVICIOS", "Servicios"),
        I(AjusteComisiones, MnuOperaciones, "?PROCESOSAJUSTESDECOMISIONESPORMONTO", "Ajustes de comisiones por monto"),
        S(SepCierreMensual, MnuOperaciones, "?SEPARATOR9"),
        I(CierreMensual, MnuOperaciones, "?PROCESOSCIERREDEINVENTARIO", "&Cierre Mensual de estadísticas"),
        I(BorrarConteo, MnuOperaciones, "?OPERACIONESESPECIALESBORRARCONTEODEINVENTARIO", "Borrar conteo de inventario"),
        S(SepCortesFiscales, MnuOperaciones, "?SEPARATOR10"),
        I(CorteX, MnuOperaciones, "?PROCESOSCORTEIMPRESORAFISCALX", "C&orte impresora fiscal (X)", Oculto),
        I(CorteZ, MnuOperaciones, "?PROCESOSCORTEIMPRESORAFISCAL", "C&orte impresora fiscal (Z)", Oculto),
        S(SepExcel, MnuOperaciones, "?SEPARATOR11"),
        I(InventarioAExcel, MnuOperaciones, "?OPERACIONESESPECIALESPASARINVENTARIOAEXCEL", "Pasar inventario a excel"),
        I(ComprasAExcel, MnuOperaciones, "?OPERACIONESESPECIALESPASARCOMPRASAEXCEL", "Pasar compras a excel", Oculto),
        I(LibroComprasAExcel, MnuOperaciones, "?OPERACIONESESPECIALESPASARLIBRODECOMPRASAEXCEL", "Pasar libro de compras a excel"),
        I(VentasAExcel, MnuOperaciones, "?OPERACIONESESPECIALESPASARVENTASAEXCEL", "Pasar ventas a excel", Oculto),
        I(LibroVentasAExcel, MnuOperaciones, "?OPERACIONESESPECIALESPASARAEXCELLIBRODEVENTASIM", "Pasar libro de ventas a excel"),
        S(SepDeclaracion, MnuOperaciones, "?SEPARATOR12", Oculto),
        I(DeclaracionInformativa, MnuOperaciones, "?PROCESOSGENERARARCHIVODEDECLARACIÓNINFORMATIVA", "Generar archivo de declaración informativa", Oculto),
        I(Reconversion, MnuOperaciones, "?OPERACIONESESPECIALESPROCESARRECONVERSIÓN", "Procesar reconversión monetaria"),
        S(SepOstrel, MnuOperaciones, "?SEPARATOR13"),
        I(MigrarDatos, MnuOperaciones, "?OPERACIONESESPECIALESGENERARARCHIVOTXTPARAMIGRA", "Proceso para migrar datos a Ostrel ©"),
        I(Contabilizacion, MnuOperaciones, "?OPERACIONESESPECIALESGENERAARCHIVODECONTABLIZAC", "Genera archivo de contablización a Ostrel ©"),
        S(SepEliminar, MnuOperaciones, "?SEPARATOR14"),
        I(EliminarMovimientos, MnuOperaciones, "?PROCESOSELIMINARMOVIMIENTOS", "Eli&minar Movimientos"),
        S(SepReportesCortes, MnuOperaciones, "?SEPARATOR22"),
        I(ReporteCorteX, MnuOperaciones, "?CORTEX", "Reporte Corte X"),
        I(ReporteCorteZ, MnuOperaciones, "?CORTEZ", "Reporte corte Z"),
        S(SepGoogleMaps, MnuOperaciones, "?SEPARATOR15"),
        I(GoogleMaps, MnuOperaciones, "?ITEM3", "&Google Maps"),

        M(MnuContabilizar, MNU_BARRA, "?CONSOLIDAR", "Contabilizar", Oculto),
        I(ParametrosConsolidacion, MnuContabilizar, "?CONSOLIDARPARAMETROSGENERALESDECONSOLIDACIN", "&Parámetros generales de consolidación"),
        I(CuentasClientes, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESYTERCEROSCLIENTES", "Cuentas contables y terceros - &Clientes"),
        I(CuentasProveedores, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESYTERCEROSPROVEEDORES", "Cuentas contables y terceros - &Proveedores"),
        I(CuentasVendedores, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESYTERCEROSVENDEDORES", "Cuentas contables y terceros - &Vendedores - Cobradores"),
        I(CuentasServidores, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESYTERCEROSSERVIDORES", "Cuentas contables y terceros - &Servidores", Oculto),
        I(CuentasServicios, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESYCCOSTOSERVICIOS", "Cuentas contables  - &Servicios"),
        I(CuentasCategoria1, MnuContabilizar, "?CONSOLIDARITEM144", "Cuentas contables - Categoria &1"),
        I(CuentasContablesBancos, MnuContabilizar, "?CONSOLIDARCUENTASCONTABLESBANCOS", "Cuentas &contables"),
        I(Consolidar, MnuContabilizar, "?CONSOLIDARCONSOLIDAR", "C&onsolidar"),

        M(MnuConsultas, MNU_BARRA, "?CONSULTAS", "&Consultas"),
        I(ConsultaInventario, MnuConsultas, "?CONSULTASINVENTARIO", "&Maestro de Inventario"),
        I(ConsultaInventarioResumen, MnuConsultas, "?CONSULTASINVENTARIORESUMEN", "&Inventario (Resumen)"),
        I(ConsultaSeriales, MnuConsultas, "?CONSULTASSERIALES", "&Seriales por producto"),
        I(ConsultaUnSerial, MnuConsultas, "?CONSULTASMOVIMIENTOSDEUNSERIAL", "Movimientos de un serial"),
        I(ConsultaServicios, MnuConsultas, "?CONSULTASSERVICIOS", "&Servicios"),
        I(ConsultaCentrosCosto, MnuConsultas, "?CONSULTASMOVIMIENTOCENTROSDECOSTO", "Movimiento Centros de Costo"),
        S(SepConsultasVentas, MnuConsultas, "?SEPARATOR16"),
        I(ConsultaVendedores, MnuConsultas, "?CONSULTASVENDEDORES", "&Vendedores"),
        I(ConsultaComisionCobranza, MnuConsultas, "?CONSULTASCOMISIONPORCOBRANZA", "Comision por cobran&za"),
        I(ConsultaClientes, MnuConsultas, "?CONSULTASCLIENTES", "C&lientes"),
        I(ResumenDiarioVentas, MnuConsultas, "?CONSULTASRESUMENDIARIOVENTAS", "Resumen &diario ventas"),
        I(ResumenMensualVentas, MnuConsultas, "?CONSULTASRESUMENMESVENTAS", "Resumen mens&ual ventas"),
        I(ConsolidadoVentas, MnuConsultas, "?CONSULTASCONSOLIDADODEVENTAS", "C&onsolidado de ventas"),
        I(DocumentosVentas, MnuConsultas, "?CONSULTASFACTURAS", "Documen&tos ventas"),
        S(SepConsultasCompras, MnuConsultas, "?SEPARATOR17"),
        I(ConsultaProveedores, MnuConsultas, "?CONSULTASPROVEEDORES", "Pro&veedores"),
        I(ResumenDiarioCompras, MnuConsultas, "?CONSULTASRESUMENDIARIOCOMPRAS", "R&esumen diario compras"),
        I(ResumenMensualCompras, MnuConsultas, "?CONSULTASRESUMENMESCOMPRAS", "Re&sumen mensual compras"),
        I(ConsolidadoCompras, MnuConsultas, "?CONSULTASCONSOLIDADODECOMPRAS", "Consoli&dado de compras"),
        I(DocumentosCompras, MnuConsultas, "?CONSULTASDOCUMENTOSCOMPRAS", "Documen&tos compras"),
        S(SepConciliaciones, MnuConsultas, "?SEPARATOR18"),
        I(ConsultaConciliaciones, MnuConsultas, "?CONSULTASCONSULTACONCILIACIONES", "Consulta concili&aciones"),
        S(SepResumenOperaciones, MnuConsultas, "?SEPABACOS"),
        I(ResumenOperaciones, MnuConsultas, "?CONSULTASRESUMENDEOPERACIONES", "Resumen de o&peraciones"),
        S(SepCampoAdicional, MnuConsultas, "?SEPARACAMPOSADIC"),
        I(ConsultaCampoAdicional, MnuConsultas, "?CONSULTASCONSULTARPORCAMPOADICIONAL", "Consultar por campo adicional"),

        M(MnuEditar, MNU_BARRA, "?EDITAR", "&Editar", Oculto),
        E(Cortar, MnuEditar, "?CUT", "Cor&tar", A::Cortar, "Remover el item hacia el Portapapeles"),
        E(Copiar, MnuEditar, "?COPY", "&Copiar", A::Copiar, "Copiar el item al Portapapeles"),
        E(Pegar, MnuEditar, "?PASTE", "&Pegar", A::Pegar, "Pegar el contenido del Portapapeles"),

        M(MnuVentanas, MNU_BARRA, "?VANTANAS", "&Ventanas", Oculto),
        E(VentanasHorizontal, MnuVentanas, "?VANTANASHORIZONTAL", "&Horizontal", A::Mosaico),
        E(VentanasCascada, MnuVentanas, "?VANTANASCASCADA", "&Cascada", A::Cascada),
        E(ArreglarIconos, MnuVentanas, "?VANTANASARREGLASICONOS", "&Arreglas Iconos", A::OrganizarIconos),

        M(MnuReportes, MNU_BARRA, "?REPORTES", "&Reportes"),

        M(MnuAyuda, MNU_BARRA, "?AYUDA", "A&yuda"),
        E(AyudaContenido, MnuAyuda, "?REPORTESAYUDACONTENIDO", "&Contenido", A::AyudaContenido),
        E(AyudaBuscar, MnuAyuda, "?REPORTESAYUDABUSCARAYUDASOBRE", "&Buscar ayuda sobre", A::AyudaBuscar, "Buscar una palabra en la ayuda"),
        E(AyudaComoUsar, MnuAyuda, "?REPORTESAYUDACÓMOUSARLAAYUDA", "&Cómo usar la ayuda", A::AyudaComoUsar,
          "¿Cómo puedo utilizar la Ayuda de Windows?"),
        S(SepInformacionProducto, MnuAyuda, "?SEPARATOR19", Oculto),
        I(InformacionProducto, MnuAyuda, "?AYUDANFORMACIÓNMERIDANORU", "Información Meridan Oru", Oculto),
        S(SepAcercaDe, MnuAyuda, "?SEPARATOR20"),
        I(AcercaDe, MnuAyuda, "?REPORTESAYUDAACERCADE", "&Acerca de...", Visible, {}, "Pantalla sobre los diseñadores"),

        M(MnuSms, MNU_BARRA, "?SMS", "SMS"),
        I(SmsClientesSaldos, MnuSms, "?SMSCLIENTESCXC", "Clientes Saldos"),
        I(SmsMensajesLibres, MnuSms, "?SMSCLIENTESMENSAJESLIBRES", "Clientes mensajes libres"),
        I(SmsResumenVentas, MnuSms, "?SMSRESUMENDEVENTASDIARIAS", "Resumen de ventas diarias"),
    };
}

}  // namespace

// Gives shared, read-only access to the table. The reference, and pointers to rows taken through
// it, stay valid until the program's statics are destroyed, because the vector is const and is not
// rebuilt or resized after its first use.
const std::vector<EntradaMenu>& ArbolMenu() {
    // A static local is built on the first call and not at program start, so it doesn't depend on
    // the order in which other files' globals are set up. The language also guarantees that the
    // building happens once, even if two threads arrive together.
    static const std::vector<EntradaMenu> arbol = Arbol();
    return arbol;
}

// Finds a row by control number with a plain scan, which is enough for a table of under two
// hundred rows. EntradaDe(4) passes rows 2 and 3 and returns the Configuración menu. Numbers of
// the frame that are not menu entries, such as BtnClientes (202), match nothing and give nullptr,
// so the caller must test the result before using it.
const EntradaMenu* EntradaDe(int feq) {
    // The loop variable has to be a reference: the function returns its address, which must be
    // that of the row in the shared table. With a copy, the pointer would dangle as soon as the
    // function returned.
    for (const EntradaMenu& e : ArbolMenu())
        if (e.feq == feq) return &e;
    return nullptr;
}

// Creates the entries in a single pass, relying on the table's order to have a parent built before
// its children. It keeps no record of having run, so a second call on the same window would issue
// every creation call again; call it once for each window.
void ConstruyeMenu(::Window& ventana) {
    MenuSet& menus = ventana.Menus();
    for (const EntradaMenu& e : ArbolMenu()) {
        // The table marks entries of the bar with MNU_BARRA, while the MenuSet calls are given 0
        // as parent for them. No row has control number 0, so the two cannot be confused.
        // MnuDatosGenerales thus gets parent 0, MnuConfiguracion gets 2 and ParametrosGenerales
        // gets 4.
        const int padre = e.menu == MNU_BARRA ? 0 : e.menu;
        // There is no default branch: a new TipoEntrada value needs its own case here, or its rows
        // would create nothing and still reach the Hide call below.
        switch (e.tipo) {
        case TipoEntrada::Menu: menus.Menu(e.feq, e.titulo, padre); break;
        case TipoEntrada::Separador: menus.Separator(e.feq, padre); break;
        // The braces limit item to this case. Without them, a case added after this one would jump
        // past its initialization, which C++ rejects.
        case TipoEntrada::Item: {
            QAction* item = menus.Item(e.feq, e.titulo, padre, e.tecla);
            // The status text is set on the action itself, since the Item call takes only number,
            // title, parent and shortcut. Rows without a text leave the action's status tip
            // untouched.
            if (!e.textoEstado.isEmpty()) item->setStatusTip(e.textoEstado);
            break;
        }
        }
        // Hiding comes after the switch because Hide finds its target by control number, and that
        // control is created just above. Hidden entries are thus still built with their title and
        // shortcut and can be shown later by the same number. The step applies alike to menus,
        // separators and items.
        if (e.ocultoAlAbrir) ventana.Hide(e.feq);
    }
}

}  // namespace admin
