#include "front/menu/MenuPrincipal.h"

#include "common/ui/Window.h"

#include <QAction>
#include <QMenu>

namespace admin {
namespace {

constexpr bool Oculto = true;
constexpr bool Visible = false;

EntradaMenu M(int feq, int menu, const char* uso, const char* titulo, bool oculto = Visible) {
    return {feq, menu, TipoEntrada::Menu, uso, QString::fromUtf8(titulo), {}, {}, oculto};
}

EntradaMenu S(int feq, int menu, const char* uso, bool oculto = Visible) {
    return {feq, menu, TipoEntrada::Separador, uso, {}, {}, {}, oculto};
}

EntradaMenu I(int feq, int menu, const char* uso, const char* titulo, bool oculto = Visible,
              QKeySequence tecla = {}, const char* estado = "", AccionEstandar estandar = AccionEstandar::Ninguna) {
    return {feq, menu, TipoEntrada::Item, uso, QString::fromUtf8(titulo), tecla, QString::fromUtf8(estado), oculto,
            estandar};
}

EntradaMenu E(int feq, int menu, const char* uso, const char* titulo, AccionEstandar estandar,
              const char* estado = "") {
    return I(feq, menu, uso, titulo, Visible, {}, estado, estandar);
}

QKeySequence K(QKeyCombination tecla) { return QKeySequence(tecla); }

std::vector<EntradaMenu> Arbol() {
    using A = AccionEstandar;
    return {
        M(2, MNU_BARRA, "?ARCHIVOS", "&Datos generales"),
        S(3, 2, "?SEPA1"),
        M(4, 2, "?CONFIGURADOR", "&Configuración"),
        I(5, 4, "?CONFIGURADORGEN", "&Parámetros generales", Visible, {}, "Parámetros Generales del Sistema"),
        I(6, 4, "?CORRELATIVOSRD", "Correlativos Republica Dominicana", Oculto),
        I(7, 4, "?ARCHIVOSCONFIGURACINPARMETROSDELAESTACIN", "P&arámetros de la estación"),
        I(8, 4, "?DATOSGENERALESCONFIGURACIÓNCONFIGURACIÓNDELPOSE", "Parámetros del POS (Estación)", Oculto),
        I(9, 4, "?CLAVES", "&Usuarios"),
        I(10, 4, "?ARCHIVOSCONFIGURACINVERTIPOSDETRANSACCIN", "Tipos de transacción", Oculto),
        I(11, 4, "?ARCHIVOSCONFIGURACIÓNCONCEPTOSDERETENCIÓN", "Conceptos de retención"),
        I(12, 4, "?ARCHIVOSCONFIGURACIÓNTIPOSMONEDA", "Tipos de moneda"),
        I(13, 4, "?ARCHIVOSTIPOSDETARJETAS", "Instrumento de pago"),
        I(14, 4, "?ARCHIVOSTIPOSDEDEVOLUCIN", "Tipos devolución"),
        I(15, 4, "?DATOSGENERALESCONFIGURACIÓNTIPOSCOMERCIOS", "Tipos Comercios"),
        I(16, 4, "?DATOSGENERALESCONFIGURACIÓNCLASIFICADORESDEDOCU", "C&lasificadores de documentos"),
        I(17, 4, "?DATOSGENERALESCONFIGURACIÓNCLASIFICADORESDEREGI", "Clasificadores de regiones geográficas"),
        I(18, 4, "?ARCHIVOSDISEODEFORMATOSESPECIALES", "&Diseño de formatos especiales y Reportes"),
        S(19, 4, "?SEPARATOR21"),
        I(20, 4, "?ITEM1", "&Facturación Electrónica"),
        S(21, 2, "?SEPA"),
        I(22, 2, "?ARCHIVOSCUENTAS", "C&uentas contables"),
        I(23, 2, "?ARCHIVOSBANCOS", "&Bancos"),
        I(24, 2, "?ARCHIVOSBENEFICIARIOS", "Bene&ficiarios"),
        S(25, 2, "?SEPA444"),
        I(26, 2, "?PROVEEDORES", "Pro&veedores      [F3]", Visible, K(Qt::Key_F3)),
        S(27, 2, "?SEPA555"),
        I(28, 2, "?CAT1", "Categoria 1"),
        I(29, 2, "?CAT2", "Categoria 2"),
        I(30, 2, "?CAT3", "Categoria 3"),
        M(31, 2, "?ARCHIVOSATRIBUTOS", "Atributos"),
        I(32, 31, "?ARCHIVOSCATEGORIASATRIBUTOSTABLASAUXILARESPARAA", "Tablas Au&xilares para atributos"),
        I(33, 31, "?ARCHIVOSCATEGORIASATRIBUTOSMANTENIMIENTOATRIBUT", "&Mantenimiento Atributos"),
        S(34, 2, "?SEPARATOR1"),
        I(35, 2, "?ARCHIVOSALMACENES", "&Almacenes"),
        I(36, 2, "?ARCHIVOSCENTRODECOSTO", "Centro de costo"),
        S(37, 2, "?SEPARATOR2"),
        I(38, 2, "?INVENTARIO", "&Inventario\t[F4]", Visible, K(Qt::Key_F4)),
        I(39, 2, "?ARCHIVOSSERVIDORES", "Ser&vidores"),
        I(40, 2, "?ARCHIVOSSERVICIOS", "Se&rvicios"),
        S(41, 2, "?SEPARATOR23"),
        I(42, 2, "?ADMINISTRARDENOMINACIONES", "Administrar denominaciones"),
        I(43, 2, "?ABRIRCAJA", "Abrir caja"),
        S(44, 2, "?SEPA777"),
        I(45, 2, "?ARCHIVOSVENDEDORES", "Ve&ndedores - Cobradores"),
        I(46, 2, "?ARCHIVOSZONAS", "&Zonas"),
        I(47, 2, "?CLIENTES", "C&lientes\t[F2]", Visible, K(Qt::Key_F2)),
        S(48, 2, "?SEPARATOR3"),
        E(49, 2, "?PRINTSETUP", "Configurar i&mpresora", A::ConfigurarImpresora, "Configurar impresora"),
        S(50, 2, "?SEPARATOR4"),
        I(51, 2, "?EXIT", "&Salir\t[F10]", Visible, K(Qt::Key_F10), "Salir de la aplicación", A::CerrarVentana),

        M(52, MNU_BARRA, "?TRANSACCIONES", "&Movimientos "),
        S(53, 52, "?SEPAVENTAS"),
        M(54, 52, "?TRANSACCIONESVENTAS", "&Ventas"),
        I(55, 54, "?TRANSACCIONESPRESUPUESTO", "E&mitir Cotizaciones\t[F11]", Visible, K(Qt::Key_F11)),
        I(56, 54, "?TRANSACCIONESRECIBIRPEDIDOSDECLIENTE", "&Recibir pedidos de clientes"),
        I(57, 54, "?TRANSACCIONESNOTASDEENTREGA", "&Emitir notas de entrega a clientes", Oculto),
        I(58, 54, "?TRANSACCIONESFACTURACIN", "&Facturación\t[F5]", Visible, K(Qt::Key_F5)),
        S(59, 54, "?SEPARATOR5"),
        I(60, 54, "?TRANSACCIONESDEVOLUCINFACTURA", "&Devolución ventas (sin factura)", Oculto),
        I(61, 54, "?DEVOLUCIONVENTASCONFACTURA", "Devolución &ventas\t[Ctrl + F5]", Visible, K(Qt::CTRL | Qt::Key_F5)),
        I(62, 54, "?TRANSACCIONESVENTASDEVOLUCI", "Devolución Notas de Entrega de Clientes", Oculto),
        S(63, 54, "?SEPARATOR6"),
        I(64, 54, "?TRANSACCIONESREIMPRESINDEFACTURAS", "&Impresión de facturas emitidas, espera y devoluciones"),
        I(65, 54, "?TRANSACCIONESREIMPRESINNOTASENTREGAPRESUPUESTOS", "Im&presión  cotizaciones - pedidos - N/E"),
        M(66, 52, "?TRANSACCIONESCUENTASPORCOBRAR", "Cuentas por c&obrar"),
        I(67, 66, "?TRANSACCIONESCUENTASPORCOBRAR1", "Cuentas por c&obrar\t[F6]", Visible, K(Qt::Key_F6)),
        I(68, 66, "?TRANSACCIONESCUENTASPORCOBRARPROGRAMADORDECOBRO", "Programador de cobros"),
        S(69, 52, "?SEPA111"),
        M(70, 52, "?TRANSACCIONESCOMPRAS2", "&Compras"),
        I(71, 70, "?TRANSACCIONESCOMPRASSOLICITUDDEPRECIOS", "Solicitud de precios"),
        I(72, 70, "?TRANSACCIONESPEDIDOS", "&Emitir orden de compra a proveedores"),
        I(73, 70, "?TRANSACCIONESNOTASDEENTREGA2", "&Recibir notas de entrega de proveedores", Oculto),
        I(74, 70, "?TRANSACCIONESCOMPRAS", "Co&mpras\t[F7]", Visible, K(Qt::Key_F7)),
        S(75, 70, "?SEPARATOR7"),
        I(76, 70, "?TRANSACCIONESDEVOLUCINCOMPRAS", "&Devolución compras (sin factura)", Oculto),
        I(77, 70, "?DEVOLUCIONCOMPRASCONFACTURA", "Devolución &compras\t[Ctrl + F7]", Visible, K(Qt::CTRL | Qt::Key_F7)),
        I(78, 70, "?TRANSACCIONESCOMPRASDEVOLUCINNOTASDEENTREGAAPRO", "Devolución Notas de Entrega a Proveedores", Oculto),
        S(79, 70, "?SEPARATOR8"),
        I(80, 70, "?TRANSACCIONESIMPRESINCOMPRASDEVOLUCIONES", "&Impresión de compras y devoluciones"),
        I(81, 70, "?TRANSACCIONESIMPRESINNOTASDEENTREGARECIBIDASYOR", "Im&presión  ordenes de compra - NE - Solicitudes"),
        I(82, 70, "?TRANSACCIONESCOMPRASIMPRESIÓNDEETIQUETASDECOMPR", "Impresión de etiquetas de compra"),
        M(83, 52, "?TRANSACCIONESCUENTASPORPAGAR", "Cuentas por &pagar"),
        I(84, 83, "?TRANSACCIONESCUENTASPORPAGAR1", "Cuentas por pa&gar\t[F8]", Visible, K(Qt::Key_F8)),
        I(85, 83, "?TRANSACCIONESPROGRAMADORDEPAGOS", "Programador de pagos"),
        S(86, 52, "?SEPA222"),
        M(87, 52, "?TRANSACCIONESBANCOS2", "&Bancos - Caja"),
        I(88, 87, "?TRANSACCIONESBANCOS", "Movimiento libro &banco\t[F9]", Visible, K(Qt::Key_F9)),
        I(89, 87, "?TRANSACCIONESMOVIMIENTOBANCOCONCILIACIN", "Movimiento &edo. cuenta banco (Conciliación)"),
        I(90, 87, "?TRANSACCIONESCAJAMOVIMIENTOCAJA", "Movimiento ca&ja (Depositos)"),
        I(91, 87, "?APERTURASCIERRES", "Aperturas y cierres", Oculto),
        I(92, 87, "?TRANSACCIONESBANCOSCAJAMANTENIMIENTOMOVIMIENTOC", "Mantenimiento movimiento caja"),
        S(93, 52, "?SEPA333", Oculto),
        M(94, 52, "?TRANSACCIONESINVENTARIO", "&Inventario"),
        I(95, 94, "?TRANSACCIONESTRASLADOSENTREDEPSITOS", "&Traslados o traspasos entre almacenes"),
        I(96, 94, "?TRANSACCIONESCARGOSDEINVENTARIO", "&Cargos de inventario"),
        I(97, 94, "?TRANSACCIONESDESCARGOSDEINVENTARIO", "&Descargos de inventario"),
        I(98, 94, "?CAMBIOMANUALDEPRECIOS", "&Cambio Manual de Precios"),
        I(99, 94, "?TRANSACCIONESINVENTARIOIMPRESINCARGOSDESCARGOSA", "I&mpresión cargos, descargos"),
        I(100, 94, "?TRANSACCIONESCOMPRASIMPRESIÓNDEETIQUETASDESDEIN", "Impresión de etiquetas desde inventario"),
        I(101, 94, "?TRANSACCIONESINVENTARIOCARGACONTEO", "Carga Conteo"),
        I(102, 94, "?OPERACIONESESPECIALESRECONTARINVENTARIOPEDIDO", "Recontar inventario pedido"),
        I(103, 94, "?OPERACIONESESPECIALESRECONTARINVENTARIOCOMPROME", "Recontar inventario comprometido"),

        M(104, MNU_BARRA, "?PROCESOS", "Operaciones &especiales"),
        M(105, 104, "?PROCESOSAJUSTESDEPRECIOS2", "&Ajustes de precios"),
        I(106, 105, "?PROCESOSAJUSTESDEPRECIOS", "Productos"),
        I(107, 105, "?PROCESOSAJUSTESDEPRECIOSSERVICIOS", "Servicios"),
        M(108, 104, "?PROCESOSAJUSTESDEIMPUESTOS", "&Ajustes de impuestos"),
        I(109, 108, "?PROCESOSAJUSTESDEIMPUESTO", "Productos"),
        I(110, 108, "?PROCESOSAJUSTESDEIMPUESTOSSERVICIOS", "Servicios"),
        I(111, 104, "?PROCESOSAJUSTESDECOMISIONESPORMONTO", "Ajustes de comisiones por monto"),
        S(112, 104, "?SEPARATOR9"),
        I(113, 104, "?PROCESOSCIERREDEINVENTARIO", "&Cierre Mensual de estadísticas"),
        I(114, 104, "?OPERACIONESESPECIALESBORRARCONTEODEINVENTARIO", "Borrar conteo de inventario"),
        S(115, 104, "?SEPARATOR10"),
        I(116, 104, "?PROCESOSCORTEIMPRESORAFISCALX", "C&orte impresora fiscal (X)", Oculto),
        I(117, 104, "?PROCESOSCORTEIMPRESORAFISCAL", "C&orte impresora fiscal (Z)", Oculto),
        S(118, 104, "?SEPARATOR11"),
        I(119, 104, "?OPERACIONESESPECIALESPASARINVENTARIOAEXCEL", "Pasar inventario a excel"),
        I(120, 104, "?OPERACIONESESPECIALESPASARCOMPRASAEXCEL", "Pasar compras a excel", Oculto),
        I(121, 104, "?OPERACIONESESPECIALESPASARLIBRODECOMPRASAEXCEL", "Pasar libro de compras a excel"),
        I(122, 104, "?OPERACIONESESPECIALESPASARVENTASAEXCEL", "Pasar ventas a excel", Oculto),
        I(123, 104, "?OPERACIONESESPECIALESPASARAEXCELLIBRODEVENTASIM", "Pasar libro de ventas a excel"),
        S(124, 104, "?SEPARATOR12", Oculto),
        I(125, 104, "?PROCESOSGENERARARCHIVODEDECLARACIÓNINFORMATIVA", "Generar archivo de declaración informativa", Oculto),
        I(126, 104, "?OPERACIONESESPECIALESPROCESARRECONVERSIÓN", "Procesar reconversión monetaria"),
        S(127, 104, "?SEPARATOR13"),
        I(128, 104, "?OPERACIONESESPECIALESGENERARARCHIVOTXTPARAMIGRA", "Proceso para migrar datos a Ostrel ©"),
        I(129, 104, "?OPERACIONESESPECIALESGENERAARCHIVODECONTABLIZAC", "Genera archivo de contablización a Ostrel ©"),
        S(130, 104, "?SEPARATOR14"),
        I(131, 104, "?PROCESOSELIMINARMOVIMIENTOS", "Eli&minar Movimientos"),
        S(132, 104, "?SEPARATOR22"),
        I(133, 104, "?CORTEX", "Reporte Corte X"),
        I(134, 104, "?CORTEZ", "Reporte corte Z"),
        S(135, 104, "?SEPARATOR15"),
        I(136, 104, "?ITEM3", "&Google Maps"),

        M(137, MNU_BARRA, "?CONSOLIDAR", "Contabilizar", Oculto),
        I(138, 137, "?CONSOLIDARPARAMETROSGENERALESDECONSOLIDACIN", "&Parámetros generales de consolidación"),
        I(139, 137, "?CONSOLIDARCUENTASCONTABLESYTERCEROSCLIENTES", "Cuentas contables y terceros - &Clientes"),
        I(140, 137, "?CONSOLIDARCUENTASCONTABLESYTERCEROSPROVEEDORES", "Cuentas contables y terceros - &Proveedores"),
        I(141, 137, "?CONSOLIDARCUENTASCONTABLESYTERCEROSVENDEDORES", "Cuentas contables y terceros - &Vendedores - Cobradores"),
        I(142, 137, "?CONSOLIDARCUENTASCONTABLESYTERCEROSSERVIDORES", "Cuentas contables y terceros - &Servidores", Oculto),
        I(143, 137, "?CONSOLIDARCUENTASCONTABLESYCCOSTOSERVICIOS", "Cuentas contables  - &Servicios"),
        I(144, 137, "?CONSOLIDARITEM144", "Cuentas contables - Categoria &1"),
        I(145, 137, "?CONSOLIDARCUENTASCONTABLESBANCOS", "Cuentas &contables"),
        I(146, 137, "?CONSOLIDARCONSOLIDAR", "C&onsolidar"),

        M(147, MNU_BARRA, "?CONSULTAS", "&Consultas"),
        I(148, 147, "?CONSULTASINVENTARIO", "&Maestro de Inventario"),
        I(149, 147, "?CONSULTASINVENTARIORESUMEN", "&Inventario (Resumen)"),
        I(150, 147, "?CONSULTASSERIALES", "&Seriales por producto"),
        I(151, 147, "?CONSULTASMOVIMIENTOSDEUNSERIAL", "Movimientos de un serial"),
        I(152, 147, "?CONSULTASSERVICIOS", "&Servicios"),
        I(153, 147, "?CONSULTASMOVIMIENTOCENTROSDECOSTO", "Movimiento Centros de Costo"),
        S(154, 147, "?SEPARATOR16"),
        I(155, 147, "?CONSULTASVENDEDORES", "&Vendedores"),
        I(156, 147, "?CONSULTASCOMISIONPORCOBRANZA", "Comision por cobran&za"),
        I(157, 147, "?CONSULTASCLIENTES", "C&lientes"),
        I(158, 147, "?CONSULTASRESUMENDIARIOVENTAS", "Resumen &diario ventas"),
        I(159, 147, "?CONSULTASRESUMENMESVENTAS", "Resumen mens&ual ventas"),
        I(160, 147, "?CONSULTASCONSOLIDADODEVENTAS", "C&onsolidado de ventas"),
        I(161, 147, "?CONSULTASFACTURAS", "Documen&tos ventas"),
        S(162, 147, "?SEPARATOR17"),
        I(163, 147, "?CONSULTASPROVEEDORES", "Pro&veedores"),
        I(164, 147, "?CONSULTASRESUMENDIARIOCOMPRAS", "R&esumen diario compras"),
        I(165, 147, "?CONSULTASRESUMENMESCOMPRAS", "Re&sumen mensual compras"),
        I(166, 147, "?CONSULTASCONSOLIDADODECOMPRAS", "Consoli&dado de compras"),
        I(167, 147, "?CONSULTASDOCUMENTOSCOMPRAS", "Documen&tos compras"),
        S(168, 147, "?SEPARATOR18"),
        I(169, 147, "?CONSULTASCONSULTACONCILIACIONES", "Consulta concili&aciones"),
        S(170, 147, "?SEPABACOS"),
        I(171, 147, "?CONSULTASRESUMENDEOPERACIONES", "Resumen de o&peraciones"),
        S(172, 147, "?SEPARACAMPOSADIC"),
        I(173, 147, "?CONSULTASCONSULTARPORCAMPOADICIONAL", "Consultar por campo adicional"),

        M(174, MNU_BARRA, "?EDITAR", "&Editar", Oculto),
        E(175, 174, "?CUT", "Cor&tar", A::Cortar, "Remover el item hacia el Portapapeles"),
        E(176, 174, "?COPY", "&Copiar", A::Copiar, "Copiar el item al Portapapeles"),
        E(177, 174, "?PASTE", "&Pegar", A::Pegar, "Pegar el contenido del Portapapeles"),

        M(178, MNU_BARRA, "?VANTANAS", "&Ventanas", Oculto),
        E(179, 178, "?VANTANASHORIZONTAL", "&Horizontal", A::Mosaico),
        E(180, 178, "?VANTANASCASCADA", "&Cascada", A::Cascada),
        E(181, 178, "?VANTANASARREGLASICONOS", "&Arreglas Iconos", A::OrganizarIconos),

        M(182, MNU_BARRA, "?REPORTES", "&Reportes"),

        M(183, MNU_BARRA, "?AYUDA", "A&yuda"),
        E(184, 183, "?REPORTESAYUDACONTENIDO", "&Contenido", A::AyudaContenido),
        E(185, 183, "?REPORTESAYUDABUSCARAYUDASOBRE", "&Buscar ayuda sobre", A::AyudaBuscar, "Buscar una palabra en la ayuda"),
        E(186, 183, "?REPORTESAYUDACÓMOUSARLAAYUDA", "&Cómo usar la ayuda", A::AyudaComoUsar,
          "¿Cómo puedo utilizar la Ayuda de Windows?"),
        S(187, 183, "?SEPARATOR19", Oculto),
        I(188, 183, "?AYUDANFORMACIÓNMERIDANORU", "Información Meridan Oru", Oculto),
        S(189, 183, "?SEPARATOR20"),
        I(190, 183, "?REPORTESAYUDAACERCADE", "&Acerca de...", Visible, {}, "Pantalla sobre los diseñadores"),

        M(191, MNU_BARRA, "?SMS", "SMS"),
        I(192, 191, "?SMSCLIENTESCXC", "Clientes Saldos"),
        I(193, 191, "?SMSCLIENTESMENSAJESLIBRES", "Clientes mensajes libres"),
        I(194, 191, "?SMSRESUMENDEVENTASDIARIAS", "Resumen de ventas diarias"),
    };
}

}  // namespace

const std::vector<EntradaMenu>& ArbolMenu() {
    static const std::vector<EntradaMenu> arbol = Arbol();
    return arbol;
}

const EntradaMenu* EntradaDe(int feq) {
    for (const EntradaMenu& e : ArbolMenu())
        if (e.feq == feq) return &e;
    return nullptr;
}

void ConstruyeMenu(::Window& ventana) {
    MenuSet& menus = ventana.Menus();
    for (const EntradaMenu& e : ArbolMenu()) {
        const int padre = e.menu == MNU_BARRA ? 0 : e.menu;
        switch (e.tipo) {
        case TipoEntrada::Menu: menus.Menu(e.feq, e.titulo, padre); break;
        case TipoEntrada::Separador: menus.Separator(e.feq, padre); break;
        case TipoEntrada::Item: {
            QAction* item = menus.Item(e.feq, e.titulo, padre, e.tecla);
            if (!e.textoEstado.isEmpty()) item->setStatusTip(e.textoEstado);
            break;
        }
        }
        if (e.ocultoAlAbrir) ventana.Hide(e.feq);
    }
}

}  // namespace admin
