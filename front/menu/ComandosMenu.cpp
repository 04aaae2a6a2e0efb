#include "front/menu/ComandosMenu.h"

#include "common/globals.h"
#include "front/config/VentanasConfiguracion.h"
#include "front/menu/MenuPrincipal.h"
#include "front/specialops/GoogleMaps.h"
#include "front/specialops/OperacionesEspeciales.h"
#include "front/startup/Splashit.h"
#include "platform/BusinessModules.h"

namespace admin {
namespace {

// Document kinds the commands set, named by what they open.
Documento Ventas(Byte movimiento, Byte tipSalida) { return {movimiento, tipSalida, {}, {}, {}}; }
Documento Compras(Byte movimiento, Byte tipCompra) { return {movimiento, {}, tipCompra, {}, {}}; }
Documento Devolucion(Byte tipReg, Byte compraVenta) { return {3, 0, {}, tipReg, compraVenta}; }
Documento Lado(Byte tipReg) { return {{}, {}, {}, tipReg, {}}; }

constexpr Byte Cliente = 1, Proveedor = 0;

#define LLAMA(FEQ, LIB, NOMBRE) Comando{FEQ, #NOMBRE, &LIB::NOMBRE, {}}
#define LLAMA_DOC(FEQ, LIB, NOMBRE, DOC) Comando{FEQ, #NOMBRE, &LIB::NOMBRE, DOC}
#define PASOS(FEQ, NOMBRE, PASOS_) Comando{FEQ, NOMBRE, nullptr, {}, Pasos::PASOS_}

std::vector<Comando> Tabla() {
    return {
        // "&Configuración"
        PASOS(5, "UpdateParameML", ParametrosGenerales),
        LLAMA(6, admin, Update_Form_RD),
        LLAMA(7, admin, UpdateParaEstacion),
        LLAMA(8, admin, UpdateParaEstacion_POS),
        PASOS(9, "Usuarios", Usuarios),
        LLAMA(10, admin, TipTran_Brw),
        LLAMA(11, admin, ConceptosRet_brw),
        LLAMA(12, admin, TiposMoneda),
        LLAMA(13, QORVENTAS, TARJETAS_BRW),
        LLAMA(14, QORGLOBAL, TIPOSDEVOLUCION_BRW),
        LLAMA(15, QORGLOBAL, TIPOSCOMERCIO_BRW),
        LLAMA(16, QORGLOBAL, TIPOS_OPERACIONES),
        LLAMA(17, admin, Regiones_Geograficas_Brw),
        PASOS(18, "ADMINISTRADOR_FORMATOS", DisenoFormatos),
        LLAMA(20, admin, FacturaElectronicaConfig),
        // "&Datos generales"
        LLAMA(22, QORGLOBAL, CUENTAS_BRW),
        LLAMA(23, QORBANCOS, BANCOS_BRW),
        LLAMA(24, QORGLOBAL, BENEFICIARIOS_BRW),
        LLAMA(26, QORCOMPRAS, PROVEEDORES_BRW),
        LLAMA(28, QORINVENTARIO, CATEGORIA1_BRW),
        LLAMA(29, QORINVENTARIO, GRUPOS_BRW),
        LLAMA(30, QORINVENTARIO, LINEAS_BRW),
        LLAMA(32, QORGLOBAL, TABLASATRIBUTOS),
        LLAMA(33, QORINVENTARIO, ATRIBUTOS_BRW),
        LLAMA(35, QORINVENTARIO, ALMACEN_BRW),
        LLAMA(36, QORGLOBAL, CENTROSCOSTO_BRW),
        LLAMA(38, QORINVENTARIO, INVENTARIO_BRW),
        LLAMA(39, QORINVENTARIO, SERVIDORES_BRW),
        LLAMA(40, QORINVENTARIO, SERVICIOS_BRW),
        PASOS(42, "DENOMINACION", Denominaciones),
        PASOS(43, "APERTURARCERRARCAJA", AbrirCaja),
        LLAMA(45, QORVENTAS, VENDEDORES_NEW_BRW),
        LLAMA(46, QORVENTAS, ZONAS_BRW),
        LLAMA(47, QORVENTAS, CLIENTES_BRW),
        // "&Ventas"
        LLAMA_DOC(55, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(2, 0)),
        LLAMA_DOC(56, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(4, 0)),
        LLAMA_DOC(57, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(1, 1)),
        PASOS(58, "FACTURACIONCONINFO_EIP", Facturacion),
        LLAMA_DOC(60, QORVENTAS, FACTURACIONCONINFO_FORM, Ventas(3, 0)),
        LLAMA_DOC(61, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Cliente, 0)),
        LLAMA_DOC(62, QORVENTAS, DEVOLUCIONCOMPRAVENTAS_FORM, Devolucion(Cliente, 1)),
        LLAMA_DOC(64, QORVENTAS, REIMPRIMEFACTURA_BRW, Lado(Cliente)),
        LLAMA_DOC(65, QORVENTAS, REIMPRESIONNEPRE, Lado(Cliente)),
        // "Cuentas por c&obrar"
        LLAMA(67, QORCXC, CUENTASPORCOBRAR),
        LLAMA_DOC(68, QORCXC, PROGRAMADOR_DE_COBROS, Lado(Cliente)),
        // "&Compras"
        LLAMA_DOC(71, QORCOMPRAS, COMPRAS_FRM, Compras(4, 0)),
        LLAMA_DOC(72, QORCOMPRAS, COMPRAS_FRM, Compras(2, 0)),
        LLAMA_DOC(73, QORCOMPRAS, COMPRAS_FRM, Compras(1, 1)),
        LLAMA_DOC(74, QORCOMPRAS, COMPRAS_FRM, Compras(1, 0)),
        LLAMA_DOC(76, QORCOMPRAS, COMPRAS_FRM, Compras(3, 0)),
        LLAMA_DOC(77, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Proveedor, 0)),
        LLAMA_DOC(78, QORVENTAS, DEVOLUCIONCOMPRAS_FORM, Devolucion(Proveedor, 1)),
        LLAMA_DOC(80, QORCOMPRAS, REIMPRIMECOMPRAS_BRW, Lado(Proveedor)),
        LLAMA_DOC(81, QORCOMPRAS, REIMPRESIONNEPED, Lado(Proveedor)),
        LLAMA(82, QORCOMPRAS, REIMPRIMEETIQUETASCOMPRAS_BRW),
        // "Cuentas por &pagar"
        LLAMA(84, QORCXP, CUENTASPORPAGAR),
        LLAMA_DOC(85, QORCXP, PROGRAMADOR_DE_PAGOS, Lado(Proveedor)),
        // "&Bancos - Caja"
        LLAMA(88, QORBANCOS, MOVBANCOS_BRW),
        LLAMA(89, QORBANCOS, CONCILIACION_BRW),
        LLAMA(90, QORCAJA, MOVIMIENTOCAJA_BRW),
        LLAMA(91, QORCAJA, APERTURASCIERRESCAJA),
        LLAMA(92, QORCAJA, MANTENIMIENTOCAJA_BRW),
        // "&Inventario" (movements)
        LLAMA(95, QORINVENTARIO, TRASLADOS),
        LLAMA(96, QORINVENTARIO, CARGOS_BRW),
        LLAMA(97, QORINVENTARIO, DESCARGOS_BRW),
        LLAMA(98, QORINVENTARIO, PRECIOS_BRW),
        LLAMA(99, QORINVENTARIO, REIMPRIMEMOVINV_BRW),
        LLAMA(100, QORINVENTARIO, INVENTARIOETIQUETAS_BRW),
        LLAMA(101, QORINVENTARIO, INVENTARIOCONTEO1_BRW),
        LLAMA(102, QORPROCESOS, AJU_CANPEDIDA),
        LLAMA(103, QORPROCESOS, AJU_COMPROMETIDAS),
        // "Operaciones &especiales" and its two menus
        LLAMA(106, QORPROCESOS, AJUSTEPRECIOS),
        LLAMA(107, QORPROCESOS, AJUSTEPRECIOSSERVICIOS),
        LLAMA(109, QORPROCESOS, AJUSTEIMPUESTO),
        LLAMA(110, QORPROCESOS, AJUSTEIMPUESTOSERVICIOS),
        LLAMA(111, QORPROCESOS, AJUSTECOMISIONESPORMONTO),
        PASOS(113, "CIERRE_INVENTARIO", CierreMensual),
        LLAMA(114, QORPROCESOS, BORRAR_CONTEO),
        PASOS(116, "CorteFiscalX", CorteX),
        PASOS(117, "CorteFiscalZ", CorteZ),
        LLAMA(119, admin, Excel_Inventario_Win),
        LLAMA(120, admin, ExcelCompras_Win),
        LLAMA(121, admin, ExcelLibroCompras_Win),
        LLAMA(122, admin, ExcelVentas_Win),
        LLAMA(123, admin, Excel_Libro_Ventas_Win),
        LLAMA(125, admin, SeniatTXT_Win),
        LLAMA(126, admin, Reconversion_WIN),
        PASOS(128, "GeneraTextoExportacion", MigrarDatos),
        PASOS(129, "GeneraTextoContabilizacion", Contabilizacion),
        LLAMA(131, QORPROCESOS, LIMPIAR),
        PASOS(133, "CorteFiscalX", CorteX),
        PASOS(134, "CorteFiscalZ", CorteZ),
        LLAMA(136, admin, GoogleMaps),
        // "Contabilizar"
        LLAMA(138, QORCONTABILIZAR, PARAMETROSCONSOLIDAR),
        LLAMA_DOC(139, QORCONTABILIZAR, CLIENTES_CONSOLIDA, Lado(Cliente)),
        LLAMA_DOC(140, QORCONTABILIZAR, PROVEEDORES_CONSOLIDA, Lado(Proveedor)),
        LLAMA(141, QORCONTABILIZAR, VENDEDORES_CONSOLIDA),
        LLAMA(142, QORCONTABILIZAR, SERVIDORES_CONSOLIDA),
        LLAMA(143, QORCONTABILIZAR, SERVICIOS_CONSOLIDA),
        LLAMA(144, QORCONTABILIZAR, CATEGORIA1CONSOLIDAR_BRW),
        LLAMA(145, QORGLOBAL, CUENTAS_BRW),
        LLAMA(146, QORCONTABILIZAR, OPCIONESCONSOLIDAR_NEW),
        // "&Consultas"
        LLAMA(148, QORCONSULTAS, CONSULTAINVENTARIO),
        LLAMA(149, QORCONSULTAS, INVENTARIO_FAC_BRWA),
        LLAMA(150, QORCONSULTAS, CONSULTASERIALES),
        LLAMA(151, QORCONSULTAS, CONSULTAUNSERIAL),
        PASOS(152, "CONSULTASERVICIOS", ConsultaServicios),
        LLAMA(153, QORCONSULTAS, CONSULTACONSUMOSCC_BR),
        LLAMA(155, QORCONSULTAS, CONSULTAVENDEDORES),
        LLAMA(156, QORCONSULTAS, COMISIONCOBRANZA),
        LLAMA(157, QORCONSULTAS, CONSULTACLIENTES),
        LLAMA_DOC(158, QORGLOBAL, RESUMENDIARIO, Lado(Cliente)),
        LLAMA_DOC(159, QORGLOBAL, RESUMENMES, Lado(Cliente)),
        LLAMA_DOC(160, QORCONSULTAS, ESTADISTICASRESUMEN, Lado(Cliente)),
        LLAMA_DOC(161, QORCONSULTAS, CONSULTA_FACTURA, Lado(Cliente)),
        LLAMA(163, QORCONSULTAS, CONSULTAPROVEEDORES),
        LLAMA_DOC(164, QORGLOBAL, RESUMENDIARIO, Lado(Proveedor)),
        LLAMA_DOC(165, QORGLOBAL, RESUMENMES, Lado(Proveedor)),
        LLAMA_DOC(166, QORCONSULTAS, ESTADISTICASRESUMEN, Lado(Proveedor)),
        LLAMA_DOC(167, QORCONSULTAS, CONSULTA_FACTURA, Lado(Proveedor)),
        LLAMA(169, QORBANCOS, CONSULTA_CONCILIACION),
        LLAMA(171, QORCONSULTAS, RESUMENOPERACIONES),
        LLAMA(173, QORCONSULTAS, HISTORIALPORTEXTADIC),
        // "A&yuda"
        PASOS(188, "AbreDocumento", InformacionProducto),
        LLAMA(190, admin, Splashit),
        // "SMS"
        LLAMA(192, QORCXC, SMS_CLIENTES_CXC),
        LLAMA(193, QORCXC, SMS_CLIENTES_LIBRE),
        LLAMA(194, QORCXC, SMS_VENTAS_DIA),
    };
}

#undef LLAMA
#undef LLAMA_DOC
#undef PASOS

}  // namespace

void Documento::Aplica() const {
    if (movimiento) GLO::MOVIMIENTO = *movimiento;
    if (tipSalida) GLO::TIPSALIDA = *tipSalida;
    if (tipCompra) GLO::TIPCOMPRA = *tipCompra;
    if (tipReg) GLO::TIPREG = *tipReg;
    if (compraVenta) DCT::COMPRAVENTA = *compraVenta;
}

const std::vector<Comando>& TablaComandos() {
    static const std::vector<Comando> tabla = Tabla();
    return tabla;
}

const Comando* ComandoDe(int feq) {
    for (const Comando& c : TablaComandos())
        if (c.feq == feq) return &c;
    return nullptr;
}

const std::array<int, 21>& OrdenGrupos() {
    static const std::array<int, 21> orden = {MNU_BARRA, 2, 4, 31, 52, 54, 66, 70, 83, 87, 94,
                                              104, 105, 108, 137, 147, 174, 178, 182, 183, 191};
    return orden;
}

int GrupoDe(int feq) {
    const EntradaMenu* entrada = EntradaDe(feq);
    return entrada ? entrada->menu : 0;
}

Byte OfreceAGrupos(int feq, const std::function<Byte(int, int)>& grupo) {
    for (int g : OrdenGrupos())
        if (const Byte detener = grupo(g, feq); detener != 0) return detener;
    return 0;
}

}  // namespace admin
