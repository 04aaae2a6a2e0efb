#pragma once
// "Formatos por tipo transacción": the workstation's identity, each printed
// document's format and printer, the programmed keys of invoicing, the
// fiscal printer, the cash drawer and the pole display. The controls are
// bound to the station's shared variables; Aceptar saves them, the company
// record's closing date and the fiscal record, and refreshes the company
// globals; Cancelar writes nothing and leaves the edits in the variables.

struct Installation;

namespace admin {

namespace UpdateParaEstacionFeq {
enum : int {
    Hoja = 1,
    Datos = 2, Ventas = 3, Compras = 4, Inventario = 5, CxcCxp = 6, BancosCaja = 7, Teclas = 8,
    ImpresoraFiscal = 9, GavetaVisor = 10,
    Aceptar = 11, Cancelar = 12,
    // Tab Datos.
    NombreEmpresa = 20, ChequeFactura = 21, Estacion = 22, Sucursal = 23, NroAutoriza = 24, FechaAutoriza = 25,
    NroPtoEmision = 26,
    // Tab Ventas.
    Copias = 30, UsaNotaEntrega = 31,
    // Tab Impresora fiscal.
    UsaImpresoraFiscal = 40, GrupoFiscal = 41, CodigoEnFactura = 42, NumItems = 43, NumTotales = 44,
    IpAddress = 45, Port = 46, NroColumnas = 47, PuertoSerial = 48, Baudios = 49, Paridad = 50, BitsParada = 51,
    BitsDatos = 52, Modelo = 53, BuscaModelo = 54, NombreModelo = 55, SerialImpresora = 56, StringGavetaFiscal = 57,
    UsaCajon = 58,
    // Tab Gaveta y Visor Serial.
    UsaGaveta = 60, GrupoGaveta = 61, PuertoGaveta = 62, StringGaveta = 67, TestGaveta = 68,
    UsaVisor = 70, GrupoVisor = 71, PuertoVisor = 72, SeparadorVisor = 77, SeparadorPunto = 78, SeparadorComa = 79,
    MensajeLinea1 = 80, TestMensaje = 81, MensajeLinea2 = 82, PrecioPrueba = 83, NombreProductoPrueba = 84,
    TestProducto = 85,
    ProcedimientoTipos = 1,   // the printer types list, as the window's procedure number
};

// Radio button "COM<n>" (1 to 4) of the drawer's and of the display's port.
constexpr int PuertoGavetaCom(int n) { return PuertoGaveta + n; }
constexpr int PuertoVisorCom(int n) { return PuertoVisor + n; }
// Product code and description of the programmed key F<n> (3 to 12).
constexpr int Tecla(int n) { return 300 + n; }
constexpr int DescripcionTecla(int n) { return 320 + n; }
// The controls of document row `fila` (its position in DocumentosEstacion()).
constexpr int RotuloFormato(int fila) { return 1000 + fila * 10; }
constexpr int Formato(int fila) { return 1001 + fila * 10; }
constexpr int BotonFormato(int fila) { return 1002 + fila * 10; }
constexpr int MarcaFormato(int fila) { return 1003 + fila * 10; }
constexpr int RotuloImpresora(int fila) { return 1005 + fila * 10; }
constexpr int Impresora(int fila) { return 1006 + fila * 10; }
constexpr int BotonImpresora(int fila) { return 1007 + fila * 10; }
}  // namespace UpdateParaEstacionFeq

// `instalacion` is the one the program's start read: its launch code starts
// the financial calculator.
void UpdateParaEstacion(const Installation& instalacion);

}  // namespace admin
