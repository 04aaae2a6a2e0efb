/*
 * Keeps the main menu's commands as data. Each row of Tabla ties a control number to a window
 * procedure or to a named step sequence, together with the document kind that goes with it.
 * ComandoDe finds the row for a control, and Documento::Aplica writes the row's document kind to
 * the globals in GLO and DCT, which is how one window can serve several commands. OfreceAGrupos
 * works on menus instead of rows: it passes a control through the groups of OrdenGrupos until one
 * of them asks to stop.
 */
#include "front/menu/ComandosMenu.h"

#include "common/globals.h"
#include "front/config/VentanasConfiguracion.h"
#include "front/menu/Main_Administrativo.h"
#include "front/menu/MenuPrincipal.h"
#include "front/specialops/OperacionesEspeciales.h"
#include "front/startup/Splashit.h"
#include "platform/BusinessModules.h"

namespace admin {
namespace {

namespace F = Main_AdministrativoFeq;

// Document kinds the commands set, named by what they open.
Documento Ventas(Byte movimiento, Byte tipSalida) { return {movimiento, tipSalida, {}, {}, {}}; }
// Empty braces are fields left unset, in the order movimiento, tipSalida, tipCompra, tipReg,
// compraVenta. Compras(1, 1) therefore sets MOVIMIENTO and TIPCOMPRA to 1 and leaves TIPSALIDA as
// it was.
Documento Compras(Byte movimiento, Byte tipCompra) { return {movimiento, {}, tipCompra, {}, {}}; }
// Movement 3 and output type 0 are fixed here, and the 0 is a real value that gets written.
// Devolucion(Cliente, 1) sets MOVIMIENTO 3, TIPSALIDA 0, TIPREG 1 and COMPRAVENTA 1. In the table,
// compraVenta is 1 for the two delivery-note returns and 0 for the other two.
Documento Devolucion(Byte tipReg, Byte compraVenta) { return {3, 0, {}, tipReg, compraVenta}; }
// Sets the side alone. That is all that separates two rows opening the same window: RESUMENDIARIO
// gets 1 from the sales row and 0 from the purchases row.
Documento Lado(Byte tipReg) { return {{}, {}, {}, tipReg, {}}; }

// Values for tipReg. Proveedor is 0, so a supplier row must still write it, or the window would
// open on the side the last command chose.
constexpr Byte Cliente = 1, Proveedor = 0;

// The row's name is made from the function's identifier, so renaming the function renames the
// command too. LLAMA(F::Bancos, QORBANCOS, BANCOS_BRW) gives the name "BANCOS_BRW" and the address
// of QORBANCOS::BANCOS_BRW. The closing empty braces are a document kind that changes no global.
#define LLAMA(FEQ, LIB, NOMBRE) Comando{FEQ, #NOMBRE, &LIB::NOMBRE, {}}
// DOC has to be a call such as Ventas(2, 0), whose parentheses protect the comma. A bare braced
// list would be split at its commas into extra macro arguments and would not compile. Building the
// row only stores the values; the globals change when Aplica runs.
#define LLAMA_DOC(FEQ, LIB, NOMBRE, DOC) Comando{FEQ, #NOMBRE, &LIB::NOMBRE, DOC}
// These rows carry a null function, so code that runs a command must look at the Pasos value
// before calling through the pointer. The name is typed by hand because there is no function to
// take it from, and it need not be unique: CorteX and ReporteCorteX both use "CorteFiscalX".
#define PASOS(FEQ, NOMBRE, PASOS_) Comando{FEQ, NOMBRE, nullptr, {}, Pasos::PASOS_}

// Control numbers must not repeat, because ComandoDe stops at the first match and a second row
// would never be found. Functions may repeat: CUENTAS_BRW stands under two controls, and
// DEVOLUCIONCOMPRAS_FORM serves three rows that differ in their document kind alone. When adding a
// row for a shared window, give it every field that tells it from its sisters, since an unset one
// keeps its earlier value.
std::vector<Comando> Tabla() {
    return {
        // "&Configuración"
        PASOS(F::ParametrosGenerales, "UpdateParameML", ParametrosGenerales),
        LLAMA(F::CorrelativosRD, admin, Update_Form_RD),
        PASOS(F::ParametrosEstacion, "UpdateParaEstacion", ParametrosEstacion),
        LLAMA(F::ParametrosPOS, admin, UpdateParaEstacion_POS),
        PASOS(F::Usuarios, "Usuarios", Usuarios),
        LLAMA(F::TiposTransaccion, admin, TipTran_Brw),
        LLAMA(F::ConceptosRetencion, admin, ConceptosRet_brw),
        LLAMA(F::TiposMoneda, admin, TiposMoneda),
        LLAMA(F::InstrumentoPago, QORVENTAS, TARJETAS_BRW),
        LLAMA(F::TiposDevolucion, QORGLOBAL, TIPOSDEVOLUCION_BRW),
        LLAMA(F::TiposComercios, QORGLOBAL, TIPOSCOMERCIO_BRW),
        LLAMA(F::ClasificadoresDocumentos, QORGLOBAL, TIPOS_OPERACIONES),
        LLAMA(F::RegionesGeograficas, admin, Regiones_Geograficas_Brw),
        PASOS(F::DisenoFormatos, "ADMINISTRADOR_FORMATOS", DisenoFormatos),
        LLAMA(F::FacturaElectronica, admin, FacturaElectronicaConfig),
        // "&Datos generales"
        LLAMA(F::CuentasContables, QORGLOBAL, CUENTAS_BRW),
        LLAMA(F::Bancos, QORBANCOS, BANCOS_BRW),
        LLAMA(F::Beneficiarios, QORGLOBAL, BENEFICIARIOS_BRW),
        LLAMA(F::Proveedores, QORCOMPRAS, PROVEEDORES_BRW),
        LLAMA(F::Categoria1, QORINVENTARIO, CATEGORIA1_BRW),
        LLAMA(F::Categoria2, QORINVENTARIO, GRUPOS_BRW),
        LLAMA(F::Categoria3, QORINVENTARIO, LINEAS_BRW),
        LLAMA(F::TablasAtributos, QORGLOBAL, TABLASATRIBUTOS),
        LLAMA(F::MantenimientoAtributos, QORINVENTARIO, ATRIBUTOS_BRW),
        LLAMA(F::Almacenes, QORINVENTARIO, ALMACEN_BRW),
        LLAMA(F::CentroCosto, QORGLOBAL, CENTROSCOSTO_BRW),
        LLAMA(F::Inventario, QORINVENTARIO, INVENTARIO_BRW),
        LLAMA(F::Servidores, QORINVENTARIO, SERVIDORES_BRW),
        LLAMA(F::Servicios, QORINVENTARIO, SERVICIOS_BRW),
        PASOS(F::Denominaciones, "DENOMINACION", Denominaciones),
        PASOS(F::AbrirCaja, "APERTURARCERRARCAJA", AbrirCaja),
        LLAMA(F::Vendedores, QORVENTAS, VENDEDORES_NEW_BRW),
        LLAMA(F::Zonas, QORVENTAS, ZONAS_BRW),
        LLAMA(F::Clientes, QORVENTAS, CLIENTES_BRW),
        // "&Ventas"
        LLAMA_DOC(F::Cotizaciones, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(2, 0)),
        LLAMA_DOC(F::PedidosClientes, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(4, 0)),
        LLAMA_DOC(F::NotasEntregaClientes, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(1, 1)),
        PASOS(F::Facturacion, "FACTURACIONCONINFO_EIP", Facturacion),
        LLAMA_DOC(F::DevolucionVentasSinFactura, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(3, 0)),
        LLAMA_DOC(F::DevolucionVentas, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Cliente, 0)),
        LLAMA_DOC(F::DevolucionNotasEntregaClientes, QORVENTAS, DEVOLUCIONCOMPRAVENTAS_FORM, Devolucion(Cliente, 1)),
        LLAMA_DOC(F::ReimpresionFacturas, QORVENTAS, REIMPRIMEFACTURA_BRW, Lado(Cliente)),
        LLAMA_DOC(F::ReimpresionCotizaciones, QORVENTAS, REIMPRESIONNEPRE, Lado(Cliente)),
        // "Cuentas por c&obrar"
        LLAMA(F::CuentasPorCobrar, QORCXC, CUENTASPORCOBRAR),
        LLAMA_DOC(F::ProgramadorCobros, QORCXC, PROGRAMADOR_DE_COBROS, Lado(Cliente)),
        // "&Compras"
        LLAMA_DOC(F::SolicitudPrecios, QORCOMPRAS, COMPRAS_FRM, Compras(4, 0)),
        LLAMA_DOC(F::OrdenesCompra, QORCOMPRAS, COMPRAS_FRM, Compras(2, 0)),
        LLAMA_DOC(F::NotasEntregaProveedores, QORCOMPRAS, COMPRAS_FRM, Compras(1, 1)),
        LLAMA_DOC(F::Compras, QORCOMPRAS, COMPRAS_FRM, Compras(1, 0)),
        LLAMA_DOC(F::DevolucionComprasSinFactura, QORCOMPRAS, COMPRAS_FRM, Compras(3, 0)),
        LLAMA_DOC(F::DevolucionCompras, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Proveedor, 0)),
        LLAMA_DOC(F::DevolucionNotasEntregaProveedores, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Proveedor, 1)),
        LLAMA_DOC(F::ReimpresionCompras, QORCOMPRAS, REIMPRIMECOMPRAS_BRW, Lado(Proveedor)),
        LLAMA_DOC(F::ReimpresionOrdenesCompra, QORCOMPRAS, REIMPRESIONNEPED, Lado(Proveedor)),
        LLAMA(F::EtiquetasCompra, QORCOMPRAS, REIMPRIMEETIQUETASCOMPRAS_BRW),
        // "Cuentas por &pagar"
        LLAMA(F::CuentasPorPagar, QORCXP, CUENTASPORPAGAR),
        LLAMA_DOC(F::ProgramadorPagos, QORCXP, PROGRAMADOR_DE_PAGOS, Lado(Proveedor)),
        // "&Bancos - Caja"
        LLAMA(F::LibroBanco, QORBANCOS, MOVBANCOS_BRW),
        LLAMA(F::Conciliacion, QORBANCOS, CONCILIACION_BRW),
        LLAMA(F::MovimientoCaja, QORCAJA, MOVIMIENTOCAJA_BRW),
        LLAMA(F::AperturasCierres, QORCAJA, APERTURASCIERRESCAJA),
        LLAMA(F::MantenimientoCaja, QORCAJA, MANTENIMIENTOCAJA_BRW),
        // "&Inventario" (movements)
        LLAMA(F::Traslados, QORINVENTARIO, TRASLADOS),
        LLAMA(F::Cargos, QORINVENTARIO, CARGOS_BRW),
        LLAMA(F::Descargos, QORINVENTARIO, DESCARGOS_BRW),
        LLAMA(F::CambioPrecios, QORINVENTARIO, PRECIOS_BRW),
        LLAMA(F::ReimpresionCargosDescargos, QORINVENTARIO, REIMPRIMEMOVINV_BRW),
        LLAMA(F::EtiquetasInventario, QORINVENTARIO, INVENTARIOETIQUETAS_BRW),
        LLAMA(F::CargaConteo, QORINVENTARIO, INVENTARIOCONTEO1_BRW),
        LLAMA(F::RecontarPedido, QORPROCESOS, AJU_CANPEDIDA),
        LLAMA(F::RecontarComprometido, QORPROCESOS, AJU_COMPROMETIDAS),
        // "Operaciones &especiales" and its two menus
        LLAMA(F::AjustePreciosProductos, QORPROCESOS, AJUSTEPRECIOS),
        LLAMA(F::AjustePreciosServicios, QORPROCESOS, AJUSTEPRECIOSSERVICIOS),
        LLAMA(F::AjusteImpuestosProductos, QORPROCESOS, AJUSTEIMPUESTO),
        LLAMA(F::AjusteImpuestosServicios, QORPROCESOS, AJUSTEIMPUESTOSERVICIOS),
        LLAMA(F::AjusteComisiones, QORPROCESOS, AJUSTECOMISIONESPORMONTO),
        PASOS(F::CierreMensual, "CIERRE_INVENTARIO", CierreMensual),
        LLAMA(F::BorrarConteo, QORPROCESOS, BORRAR_CONTEO),
        PASOS(F::CorteX, "CorteFiscalX", CorteX),
        PASOS(F::CorteZ, "CorteFiscalZ", CorteZ),
        LLAMA(F::InventarioAExcel, admin, Excel_Inventario_Win),
        LLAMA(F::ComprasAExcel, admin, ExcelCompras_Win),
        LLAMA(F::LibroComprasAExcel, admin, ExcelLibroCompras_Win),
        LLAMA(F::VentasAExcel, admin, ExcelVentas_Win),
        LLAMA(F::LibroVentasAExcel, admin, Excel_Libro_Ventas_Win),
        LLAMA(F::DeclaracionInformativa, admin, SeniatTXT_Win),
        LLAMA(F::Reconversion, admin, Reconversion_WIN),
        PASOS(F::MigrarDatos, "GeneraTextoExportacion", MigrarDatos),
        PASOS(F::Contabilizacion, "GeneraTextoContabilizacion", Contabilizacion),
        LLAMA(F::EliminarMovimientos, QORPROCESOS, LIMPIAR),
        PASOS(F::ReporteCorteX, "CorteFiscalX", CorteX),
        PASOS(F::ReporteCorteZ, "CorteFiscalZ", CorteZ),
        PASOS(F::GoogleMaps, "GoogleMaps", Mapas),
        // "Contabilizar"
        LLAMA(F::ParametrosConsolidacion, QORCONTABILIZAR, PARAMETROSCONSOLIDAR),
        LLAMA_DOC(F::CuentasClientes, QORCONTABILIZAR, CLIENTES_CONSOLIDA, Lado(Cliente)),
        LLAMA_DOC(F::CuentasProveedores, QORCONTABILIZAR, PROVEEDORES_CONSOLIDA, Lado(Proveedor)),
        LLAMA(F::CuentasVendedores, QORCONTABILIZAR, VENDEDORES_CONSOLIDA),
        LLAMA(F::CuentasServidores, QORCONTABILIZAR, SERVIDORES_CONSOLIDA),
        LLAMA(F::CuentasServicios, QORCONTABILIZAR, SERVICIOS_CONSOLIDA),
        LLAMA(F::CuentasCategoria1, QORCONTABILIZAR, CATEGORIA1CONSOLIDAR_BRW),
        LLAMA(F::CuentasContablesBancos, QORGLOBAL, CUENTAS_BRW),
        LLAMA(F::Consolidar, QORCONTABILIZAR, OPCIONESCONSOLIDAR_NEW),
        // "&Consultas"
        LLAMA(F::ConsultaInventario, QORCONSULTAS, CONSULTAINVENTARIO),
        LLAMA(F::ConsultaInventarioResumen, QORCONSULTAS, INVENTARIO_FAC_BRWA),
        LLAMA(F::ConsultaSeriales, QORCONSULTAS, CONSULTASERIALES),
        LLAMA(F::ConsultaUnSerial, QORCONSULTAS, CONSULTAUNSERIAL),
        PASOS(F::ConsultaServicios, "CONSULTASERVICIOS", ConsultaServicios),
        LLAMA(F::ConsultaCentrosCosto, QORCONSULTAS, CONSULTACONSUMOSCC_BR),
        LLAMA(F::ConsultaVendedores, QORCONSULTAS, CONSULTAVENDEDORES),
        LLAMA(F::ConsultaComisionCobranza, QORCONSULTAS, COMISIONCOBRANZA),
        LLAMA(F::ConsultaClientes, QORCONSULTAS, CONSULTACLIENTES),
        LLAMA_DOC(F::ResumenDiarioVentas, QORGLOBAL, RESUMENDIARIO, Lado(Cliente)),
        LLAMA_DOC(F::ResumenMensualVentas, QORGLOBAL, RESUMENMES, Lado(Cliente)),
        LLAMA_DOC(F::ConsolidadoVentas, QORCONSULTAS, ESTADISTICASRESUMEN, Lado(Cliente)),
        LLAMA_DOC(F::DocumentosVentas, QORCONSULTAS, CONSULTA_FACTURA, Lado(Cliente)),
        LLAMA(F::ConsultaProveedores, QORCONSULTAS, CONSULTAPROVEEDORES),
        LLAMA_DOC(F::ResumenDiarioCompras, QORGLOBAL, RESUMENDIARIO, Lado(Proveedor)),
        LLAMA_DOC(F::ResumenMensualCompras, QORGLOBAL, RESUMENMES, Lado(Proveedor)),
        LLAMA_DOC(F::ConsolidadoCompras, QORCONSULTAS, ESTADISTICASRESUMEN, Lado(Proveedor)),
        LLAMA_DOC(F::DocumentosCompras, QORCONSULTAS, CONSULTA_FACTURA, Lado(Proveedor)),
        LLAMA(F::ConsultaConciliaciones, QORBANCOS, CONSULTA_CONCILIACION),
        LLAMA(F::ResumenOperaciones, QORCONSULTAS, RESUMENOPERACIONES),
        LLAMA(F::ConsultaCampoAdicional, QORCONSULTAS, HISTORIALPORTEXTADIC),
        // "A&yuda"
        PASOS(F::InformacionProducto, "AbreDocumento", InformacionProducto),
        LLAMA(F::AcercaDe, admin, Splashit),
        // "SMS"
        LLAMA(F::SmsClientesSaldos, QORCXC, SMS_CLIENTES_CXC),
        LLAMA(F::SmsMensajesLibres, QORCXC, SMS_CLIENTES_LIBRE),
        LLAMA(F::SmsResumenVentas, QORCXC, SMS_VENTAS_DIA),
    };
}

#undef LLAMA
#undef LLAMA_DOC
#undef PASOS

}  // namespace

// Writes just the fields that are set, so the rest of the globals carry over from whatever ran
// before. The quotations row, Ventas(2, 0), sets MOVIMIENTO to 2 and TIPSALIDA to 0 and leaves
// TIPCOMPRA, TIPREG and COMPRAVENTA alone. An empty document writes nothing.
void Documento::Aplica() const {
    // These tests ask whether a field is present, not whether it is nonzero, so a 0 is written
    // like any other value.
    if (movimiento) GLO::MOVIMIENTO = *movimiento;
    if (tipSalida) GLO::TIPSALIDA = *tipSalida;
    if (tipCompra) GLO::TIPCOMPRA = *tipCompra;
    if (tipReg) GLO::TIPREG = *tipReg;
    // Devolucion is the one helper that fills this field, and its global is in DCT, not in GLO
    // like the other four.
    if (compraVenta) DCT::COMPRAVENTA = *compraVenta;
}

const std::vector<Comando>& TablaComandos() {
    // Built on the first call and not changed afterwards. The vector never grows, so references to
    // it and pointers to its rows stay valid while the program runs.
    static const std::vector<Comando> tabla = Tabla();
    return tabla;
}

// Searches the rows from the top. The pointer leads into the shared table, so the caller must not
// delete it.
const Comando* ComandoDe(int feq) {
    for (const Comando& c : TablaComandos())
        if (c.feq == feq) return &c;
    // The normal answer for a control that is no command, such as the menu heading F::MnuVentas;
    // callers have to check for it.
    return nullptr;
}

// The size is part of the type, here and in the declaration. A further group without a larger size
// does not compile, but taking one out without lowering 21 does: the array then ends in a 0, which
// OfreceAGrupos would offer as if it were a group.
const std::array<int, 21>& OrdenGrupos() {
    // The order matters, because an earlier group can stop a control from reaching the later ones.
    // The bar comes first, and general data comes before configuration, unlike in the command
    // table.
    static const std::array<int, 21> orden = {
        MNU_BARRA, F::MnuDatosGenerales, F::MnuConfiguracion, F::MnuAtributos, F::MnuMovimientos, F::MnuVentas,
        F::MnuCuentasPorCobrar, F::MnuCompras, F::MnuCuentasPorPagar, F::MnuBancosCaja, F::MnuMovInventario,
        F::MnuOperaciones, F::MnuAjustePrecios, F::MnuAjusteImpuestos, F::MnuContabilizar, F::MnuConsultas,
        F::MnuEditar, F::MnuVentanas, F::MnuReportes, F::MnuAyuda, F::MnuSms};
    return orden;
}

// Asks the menu's own entries, not the command table, so a control needs no command row to have a
// group.
int GrupoDe(int feq) {
    const EntradaMenu* entrada = EntradaDe(feq);
    // 0 stands for a control the menu does not know, so callers should not take it for a menu's
    // number.
    return entrada ? entrada->menu : 0;
}

// Offers the control to every group in turn, not just to the one GrupoDe would give. The callback
// takes the group first and the control second. If MnuConfiguracion, third in the order, answers
// 1, the callback has run three times, the other 18 groups are not asked, and 1 is returned as it
// came. An empty callback throws at the first group.
Byte OfreceAGrupos(int feq, const std::function<Byte(int, int)>& grupo) {
    for (int g : OrdenGrupos())
        if (const Byte detener = grupo(g, feq); detener != 0) return detener;
    // Reached when all 21 groups answered 0, so 0 means that none asked to stop.
    return 0;
}

}  // namespace admin
