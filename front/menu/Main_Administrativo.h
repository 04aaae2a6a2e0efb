#pragma once
// The administrative program's main frame: the window that stays open for
// the whole run, from which every business, configuration and special window
// is opened. Its start opens the company database, seeds an empty one,
// reminds of a pending month close and logs the user in (from the portal's
// launch arguments in portal mode, through the login window otherwise).

#include "common/GlobalLibrary.h"

#include <QStringList>

namespace admin {
// `argumentos`: the command line as SplitLaunchArguments gives it, which
// logs the user in when the installation is in portal mode; `instalacion`
// and `conexion`: the settings the program's start read.
void Main_Administrativo(const QStringList& argumentos, const Installation& instalacion,
                         const ConexionEmpresa& conexion);
}

// The frame's control numbers, declared once for the frame, its menu and
// command tables, the rights plan and the tests.
namespace admin::Main_AdministrativoFeq {
enum : int {
    // "&Datos generales" and its "&Configuración"
    MnuDatosGenerales = 2, SepConfiguracion = 3, MnuConfiguracion = 4,
    ParametrosGenerales = 5, CorrelativosRD = 6, ParametrosEstacion = 7, ParametrosPOS = 8, Usuarios = 9,
    TiposTransaccion = 10, ConceptosRetencion = 11, TiposMoneda = 12, InstrumentoPago = 13,
    TiposDevolucion = 14, TiposComercios = 15, ClasificadoresDocumentos = 16, RegionesGeograficas = 17,
    DisenoFormatos = 18, SepFacturaElectronica = 19, FacturaElectronica = 20,
    SepCuentasContables = 21, CuentasContables = 22, Bancos = 23, Beneficiarios = 24, SepProveedores = 25,
    Proveedores = 26, SepCategorias = 27, Categoria1 = 28, Categoria2 = 29, Categoria3 = 30,
    MnuAtributos = 31, TablasAtributos = 32, MantenimientoAtributos = 33, SepAlmacenes = 34, Almacenes = 35,
    CentroCosto = 36, SepInventario = 37, Inventario = 38, Servidores = 39, Servicios = 40, SepCaja = 41,
    Denominaciones = 42, AbrirCaja = 43, SepVendedores = 44, Vendedores = 45, Zonas = 46, Clientes = 47,
    SepImpresora = 48, ConfigurarImpresora = 49, SepSalir = 50, Salir = 51,

    // "&Movimientos "
    MnuMovimientos = 52, SepVentas = 53, MnuVentas = 54, Cotizaciones = 55, PedidosClientes = 56,
    NotasEntregaClientes = 57, Facturacion = 58, SepDevolucionesVentas = 59, DevolucionVentasSinFactura = 60,
    DevolucionVentas = 61, DevolucionNotasEntregaClientes = 62, SepReimpresionVentas = 63,
    ReimpresionFacturas = 64, ReimpresionCotizaciones = 65,
    MnuCuentasPorCobrar = 66, CuentasPorCobrar = 67, ProgramadorCobros = 68,
    SepCompras = 69, MnuCompras = 70, SolicitudPrecios = 71, OrdenesCompra = 72, NotasEntregaProveedores = 73,
    Compras = 74, SepDevolucionesCompras = 75, DevolucionComprasSinFactura = 76, DevolucionCompras = 77,
    DevolucionNotasEntregaProveedores = 78, SepReimpresionCompras = 79, ReimpresionCompras = 80,
    ReimpresionOrdenesCompra = 81, EtiquetasCompra = 82,
    MnuCuentasPorPagar = 83, CuentasPorPagar = 84, ProgramadorPagos = 85,
    SepBancosCaja = 86, MnuBancosCaja = 87, LibroBanco = 88, Conciliacion = 89, MovimientoCaja = 90,
    AperturasCierres = 91, MantenimientoCaja = 92,
    SepMovInventario = 93, MnuMovInventario = 94, Traslados = 95, Cargos = 96, Descargos = 97,
    CambioPrecios = 98, ReimpresionCargosDescargos = 99, EtiquetasInventario = 100, CargaConteo = 101,
    RecontarPedido = 102, RecontarComprometido = 103,

    // "Operaciones &especiales"
    MnuOperaciones = 104, MnuAjustePrecios = 105, AjustePreciosProductos = 106, AjustePreciosServicios = 107,
    MnuAjusteImpuestos = 108, AjusteImpuestosProductos = 109, AjusteImpuestosServicios = 110,
    AjusteComisiones = 111, SepCierreMensual = 112, CierreMensual = 113, BorrarConteo = 114,
    SepCortesFiscales = 115, CorteX = 116, CorteZ = 117, SepExcel = 118, InventarioAExcel = 119,
    ComprasAExcel = 120, LibroComprasAExcel = 121, VentasAExcel = 122, LibroVentasAExcel = 123,
    SepDeclaracion = 124, DeclaracionInformativa = 125, Reconversion = 126, SepOstrel = 127,
    MigrarDatos = 128, Contabilizacion = 129, SepEliminar = 130, EliminarMovimientos = 131,
    SepReportesCortes = 132, ReporteCorteX = 133, ReporteCorteZ = 134, SepGoogleMaps = 135, GoogleMaps = 136,

    // "Contabilizar"
    MnuContabilizar = 137, ParametrosConsolidacion = 138, CuentasClientes = 139, CuentasProveedores = 140,
    CuentasVendedores = 141, CuentasServidores = 142, CuentasServicios = 143, CuentasCategoria1 = 144,
    CuentasContablesBancos = 145, Consolidar = 146,

    // "&Consultas"
    MnuConsultas = 147, ConsultaInventario = 148, ConsultaInventarioResumen = 149, ConsultaSeriales = 150,
    ConsultaUnSerial = 151, ConsultaServicios = 152, ConsultaCentrosCosto = 153, SepConsultasVentas = 154,
    ConsultaVendedores = 155, ConsultaComisionCobranza = 156, ConsultaClientes = 157,
    ResumenDiarioVentas = 158, ResumenMensualVentas = 159, ConsolidadoVentas = 160, DocumentosVentas = 161,
    SepConsultasCompras = 162, ConsultaProveedores = 163, ResumenDiarioCompras = 164,
    ResumenMensualCompras = 165, ConsolidadoCompras = 166, DocumentosCompras = 167,
    SepConciliaciones = 168, ConsultaConciliaciones = 169, SepResumenOperaciones = 170,
    ResumenOperaciones = 171, SepCampoAdicional = 172, ConsultaCampoAdicional = 173,

    // "&Editar", "&Ventanas", "&Reportes", "A&yuda", "SMS"
    MnuEditar = 174, Cortar = 175, Copiar = 176, Pegar = 177,
    MnuVentanas = 178, VentanasHorizontal = 179, VentanasCascada = 180, ArreglarIconos = 181,
    MnuReportes = 182,
    MnuAyuda = 183, AyudaContenido = 184, AyudaBuscar = 185, AyudaComoUsar = 186,
    SepInformacionProducto = 187, InformacionProducto = 188, SepAcercaDe = 189, AcercaDe = 190,
    MnuSms = 191, SmsClientesSaldos = 192, SmsMensajesLibres = 193, SmsResumenVentas = 194,

    // The window: caption, company and date lines, status line, exit arrow.
    Titulo = 199, FechaMenu = 233, HoraMenu = 234, Empresa = 235, EmpresaPrompt = 236, NumFiscal = 237,
    MensajeMenu = 238, NumFiscalPrompt = 239, Flecha = 242, Panel1 = 243,

    // The button panel: each tile's label and buttons.
    LblClientes = 201, BtnClientes = 202,
    LblVentas = 204, BtnFact = 205, BtnFact2 = 206, BtnFactPos = 207, BtnCotizar = 208,
    LblCxc = 210, BtnCxc = 211,
    LblProductos = 213, BtnInventario = 214,
    LblProveedores = 216, BtnProveedores = 217,
    LblCompras = 219, BtnCompras = 220,
    LblCxp = 222, BtnCxp = 223,
    LblBancos = 225, BtnBancos = 226,
    LblMovBanco = 228, BtnMovBanco = 229,
};
}  // namespace admin::Main_AdministrativoFeq
