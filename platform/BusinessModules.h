/*
 * Lets callers reach the procedures of many business libraries as ordinary functions, one
 * namespace to a library. A row of MERIDAN_BUSINESS_PROCEDURES is enough to give a procedure
 * without arguments its declaration, its definition, its title and its place among the published
 * names. Procedures that take arguments, answer a value or have a window of their own stay out of
 * the list: they are declared separately and need a hand-written row in the table that the name
 * lookups search. The calls meet in one shared journal, BusinessCalls, which grows until a caller
 * clears it.
 */
#pragma once
// The published procedures of the business-module libraries that the main
// menu calls. Each one opens a plain window that names the business window
// it stands for, and records the call (with the document-kind globals as they
// stand at that moment) in a journal, so the menu's wiring can be checked.
// One list declares them all; the same list drives their definitions.
#include "common/date/Date.h"

#include <QString>
#include <QStringList>
#include <vector>

// library, published name, the business window's title
#define MERIDAN_BUSINESS_PROCEDURES(X)                                                          \
    X(QORGLOBAL, CUENTAS_BRW, "Cuentas contables")                                               \
    X(QORGLOBAL, BENEFICIARIOS_BRW, "Beneficiarios")                                             \
    X(QORGLOBAL, CENTROSCOSTO_BRW, "Centros de costo")                                           \
    X(QORGLOBAL, TIPOSDEVOLUCION_BRW, "Tipos de devolución")                                     \
    X(QORGLOBAL, TIPOSCOMERCIO_BRW, "Tipos de comercio")                                         \
    X(QORGLOBAL, TIPOS_OPERACIONES, "Clasificadores de documentos")                              \
    X(QORGLOBAL, TABLASATRIBUTOS, "Tablas auxiliares para atributos")                            \
    X(QORGLOBAL, RESUMENDIARIO, "Resumen diario")                                                \
    X(QORGLOBAL, RESUMENMES, "Resumen mensual")                                                  \
    X(QORBANCOS, BANCOS_BRW, "Bancos")                                                           \
    X(QORBANCOS, MOVBANCOS_BRW, "Movimiento libro banco")                                        \
    X(QORBANCOS, CONCILIACION_BRW, "Movimiento estado de cuenta banco (Conciliación)")           \
    X(QORBANCOS, CONSULTA_CONCILIACION, "Consulta de conciliaciones")                            \
    X(QORCOMPRAS, PROVEEDORES_BRW, "Proveedores")                                                \
    X(QORCOMPRAS, COMPRAS_FRM, "Compras")                                                        \
    X(QORCOMPRAS, REIMPRIMECOMPRAS_BRW, "Impresión de compras y devoluciones")                   \
    X(QORCOMPRAS, REIMPRESIONNEPED, "Impresión de órdenes de compra, notas de entrega y solicitudes") \
    X(QORCOMPRAS, REIMPRIMEETIQUETASCOMPRAS_BRW, "Impresión de etiquetas de compra")             \
    X(QORINVENTARIO, CATEGORIA1_BRW, "Categoría 1")                                              \
    X(QORINVENTARIO, GRUPOS_BRW, "Categoría 2")                                                  \
    X(QORINVENTARIO, LINEAS_BRW, "Categoría 3")                                                  \
    X(QORINVENTARIO, ALMACEN_BRW, "Almacenes")                                                   \
    X(QORINVENTARIO, INVENTARIO_BRW, "Inventario")                                               \
    X(QORINVENTARIO, SERVIDORES_BRW, "Servidores")                                               \
    X(QORINVENTARIO, ATRIBUTOS_BRW, "Mantenimiento de atributos")                                \
    X(QORINVENTARIO, TRASLADOS, "Traslados entre almacenes")                                     \
    X(QORINVENTARIO, CARGOS_BRW, "Cargos de inventario")                                         \
    X(QORINVENTARIO, DESCARGOS_BRW, "Descargos de inventario")                                   \
    X(QORINVENTARIO, PRECIOS_BRW, "Cambio manual de precios")                                    \
    X(QORINVENTARIO, REIMPRIMEMOVINV_BRW, "Impresión de cargos y descargos")                     \
    X(QORINVENTARIO, INVENTARIOETIQUETAS_BRW, "Impresión de etiquetas desde inventario")         \
    X(QORINVENTARIO, INVENTARIOCONTEO1_BRW, "Carga de conteo")                                   \
    X(QORCAJA, MOVIMIENTOCAJA_BRW, "Movimiento de caja (Depósitos)")                             \
    X(QORCAJA, APERTURASCIERRESCAJA, "Aperturas y cierres de caja")                              \
    X(QORCAJA, MANTENIMIENTOCAJA_BRW, "Mantenimiento movimiento de caja")                        \
    X(QORVENTAS, VENDEDORES_NEW_BRW, "Vendedores - Cobradores")                                  \
    X(QORVENTAS, CLIENTES_BRW, "Clientes")                                                       \
    X(QORVENTAS, TARJETAS_BRW, "Instrumentos de pago")                                           \
    X(QORVENTAS, FACTURACIONCONINFO_FORM, "Documento de ventas")                                 \
    X(QORVENTAS, FACTURACIONCONINFO_EIP, "Facturación")                                          \
    X(QORVENTAS, DEVOLUCIONCOMPRAS_FORM, "Devolución")                                           \
    X(QORVENTAS, DEVOLUCIONCOMPRAVENTAS_FORM, "Devolución de notas de entrega")                  \
    X(QORVENTAS, REIMPRIMEFACTURA_BRW, "Impresión de facturas emitidas, espera y devoluciones")  \
    X(QORVENTAS, REIMPRESIONNEPRE, "Impresión de cotizaciones, pedidos y notas de entrega")      \
    X(QORVENTASPOS, FACTURACIONCONPOS_FORM, "Facturación punto de venta")                        \
    X(QORVENTASPOS, FACTURACIONCONPOS800X600_FORM, "Facturación punto de venta (800x600)")       \
    X(QORCXC, CUENTASPORCOBRAR, "Cuentas por cobrar")                                            \
    X(QORCXC, PROGRAMADOR_DE_COBROS, "Programador de cobros")                                    \
    X(QORCXC, SMS_CLIENTES_CXC, "Mensajes a clientes: saldos")                                   \
    X(QORCXC, SMS_CLIENTES_LIBRE, "Mensajes libres a clientes")                                  \
    X(QORCXC, SMS_VENTAS_DIA, "Mensaje del resumen de ventas diarias")                           \
    X(QORCXP, CUENTASPORPAGAR, "Cuentas por pagar")                                              \
    X(QORCXP, PROGRAMADOR_DE_PAGOS, "Programador de pagos")                                      \
    X(QORPROCESOS, AJU_CANPEDIDA, "Recontar inventario pedido")                                  \
    X(QORPROCESOS, AJU_COMPROMETIDAS, "Recontar inventario comprometido")                        \
    X(QORPROCESOS, AJUSTECOMISIONESPORMONTO, "Ajustes de comisiones por monto")                  \
    X(QORPROCESOS, CIERRE_INVENTARIO, "Cierre mensual de estadísticas")                          \
    X(QORPROCESOS, BORRAR_CONTEO, "Borrar conteo de inventario")                                 \
    X(QORPROCESOS, LIMPIAR, "Eliminar movimientos")                                              \
    X(QORPROCESOS, AJUSTEPRECIOS, "Ajuste de precios de productos")                              \
    X(QORPROCESOS, AJUSTEPRECIOSSERVICIOS, "Ajuste de precios de servicios")                     \
    X(QORPROCESOS, AJUSTEIMPUESTO, "Ajuste de impuestos de productos")                           \
    X(QORPROCESOS, AJUSTEIMPUESTOSERVICIOS, "Ajuste de impuestos de servicios")                  \
    X(QORCONTABILIZAR, PARAMETROSCONSOLIDAR, "Parámetros generales de consolidación")            \
    X(QORCONTABILIZAR, CLIENTES_CONSOLIDA, "Cuentas contables y terceros - Clientes")            \
    X(QORCONTABILIZAR, PROVEEDORES_CONSOLIDA, "Cuentas contables y terceros - Proveedores")      \
    X(QORCONTABILIZAR, VENDEDORES_CONSOLIDA, "Cuentas contables y terceros - Vendedores")        \
    X(QORCONTABILIZAR, SERVIDORES_CONSOLIDA, "Cuentas contables y terceros - Servidores")        \
    X(QORCONTABILIZAR, SERVICIOS_CONSOLIDA, "Cuentas contables - Servicios")                     \
    X(QORCONTABILIZAR, CATEGORIA1CONSOLIDAR_BRW, "Cuentas contables - Categoría 1")              \
    X(QORCONTABILIZAR, OPCIONESCONSOLIDAR_NEW, "Consolidar")                                     \
    X(QORCONSULTAS, CONSULTAINVENTARIO, "Maestro de inventario")                                 \
    X(QORCONSULTAS, INVENTARIO_FAC_BRWA, "Inventario (resumen)")                                 \
    X(QORCONSULTAS, CONSULTASERIALES, "Seriales por producto")                                   \
    X(QORCONSULTAS, CONSULTAUNSERIAL, "Movimientos de un serial")                                \
    X(QORCONSULTAS, CONSULTACONSUMOSCC_BR, "Movimiento de centros de costo")                     \
    X(QORCONSULTAS, CONSULTAVENDEDORES, "Consulta de vendedores")                                \
    X(QORCONSULTAS, COMISIONCOBRANZA, "Comisión por cobranza")                                   \
    X(QORCONSULTAS, CONSULTACLIENTES, "Consulta de clientes")                                    \
    X(QORCONSULTAS, ESTADISTICASRESUMEN, "Consolidado")                                          \
    X(QORCONSULTAS, CONSULTA_FACTURA, "Documentos")                                              \
    X(QORCONSULTAS, CONSULTAPROVEEDORES, "Consulta de proveedores")                              \
    X(QORCONSULTAS, RESUMENOPERACIONES, "Resumen de operaciones")                                \
    X(QORCONSULTAS, HISTORIALPORTEXTADIC, "Consulta por campo adicional")                        \
    X(QORREPORTES, ADMINISTRADOR_FORMATOS, "Diseño de formatos especiales y reportes")

// Control numbers of the stand-in windows.
namespace StandIn {
// The label with the description of the call. These three numbers belong to the windows that Open
// runs; the dialog of CONSULTASERVICIOS is built from plain Qt widgets and has none of them, only
// an object name.
inline constexpr int FEQ_TEXTO = 1;
// The button that answers 1. The answer reaches a caller only through APERTURARCERRARCAJA, the one
// procedure declared here that returns a value.
inline constexpr int FEQ_ACEPTAR = 10;
// The button that answers 0. It is also registered as the window's cancel control, so a change of
// number has to reach the button, SetCancel and the test in TakeAccepted together; the shared
// constant sees to that.
inline constexpr int FEQ_CERRAR = 11;
}  // namespace StandIn

// One call of a business procedure as the stand-in saw it.
struct BusinessCall {
    // The library as spelled in the procedure table, for example "QORBANCOS". Library and name are
    // both empty when RecordBusinessCall was given a name the table does not hold: the call is
    // still journaled, but the unknown name itself is lost.
    QString library;
    // The published name without its library, for example "BANCOS_BRW"; BusinessProcedureNames, by
    // contrast, joins the two as "QORBANCOS.BANCOS_BRW". A comparison between the journal and that
    // list has to put the parts together first.
    QString name;
    // The arguments as text, in the order of the parameters. Numbers pass through QString::number,
    // so DENOMINACION(2) leaves {"2"}, and APERTURARCERRARCAJA leaves the operation first and the
    // user second. Procedures of the list take no arguments and leave it empty.
    QStringList arguments;
    // Copies of GLO::MOVIMIENTO, GLO::TIPSALIDA, GLO::TIPCOMPRA, GLO::TIPREG and DCT::COMPRAVENTA,
    // so later changes to those globals do not alter a recorded call. Record fills the struct by
    // position, and these five share one type: reordering them here without reordering Record
    // would still compile and would put the values under the wrong names.
    Byte movimiento = 0, tipSalida = 0, tipCompra = 0, tipReg = 0, compraVenta = 0;
};

// Every call so far, oldest first (tests clear it).
std::vector<BusinessCall>& BusinessCalls();
// Adds a call of a published procedure whose window is built on its own.
void RecordBusinessCall(const QString& name, const QStringList& arguments = {});

// The business window's title of a published name ("" when not one).
QString BusinessWindowTitle(const QString& name);
// Every published name of the list, as "LIBRARY.NAME".
QStringList BusinessProcedureNames();

// Turns a row into a declaration: X(QORBANCOS, BANCOS_BRW, "Bancos") gives namespace QORBANCOS {
// void BANCOS_BRW(); }. The title is not used here, but the parameter must stay because each row
// passes three values. Reopening the same namespace for row after row is allowed in C++. Library
// and name become identifiers, so they have to be valid C++ names as well as the text shown to the
// user.
#define MERIDAN_DECLARE_BUSINESS(LIBRARY, NAME, TITLE) \
    namespace LIBRARY {                                \
    void NAME();                                       \
    }
// No semicolon is needed, as each expansion ends with its closing brace. A procedure that is
// declared by hand must not be added to the list as well. With DENOMINACION, a second form without
// arguments would appear beside the one that takes a mode, and the table would hold the name
// twice, the list's row being found first. With CONSULTASERVICIOS, which takes no arguments, the
// function would be defined twice and the build would fail.
MERIDAN_BUSINESS_PROCEDURES(MERIDAN_DECLARE_BUSINESS)
#undef MERIDAN_DECLARE_BUSINESS

// The procedures that take arguments or answer a value.
namespace QORGLOBAL {
// The cash opening or closing ("APE" opens) for a user; 1 when it was done.
Byte APERTURARCERRARCAJA(const QString& operacion, const QString& usuario);
}  // namespace QORGLOBAL

namespace QORCAJA {
// Returns when the window is closed, and gives no sign of which button closed it. The mode does
// not change what opens: it is shown in the window's text and kept in the journal as the only
// argument.
void DENOMINACION(Long modo);
// Works as DENOMINACION does, under its own name and title: the mode is recorded as text, and the
// caller waits until the window is closed.
void CONTENIDOAPERTURACIERRECAJA(Long modo);
}  // namespace QORCAJA

namespace QORCONSULTAS {
// The services enquiry runs beside the frame: its window is not modal and
// the call returns at once.
void CONSULTASERVICIOS();
}  // namespace QORCONSULTAS

// The procedures of the list that are real windows of their own.
#include "platform/SERVICIOS_BRW.h"
#include "platform/ZONAS_BRW.h"
