#pragma once
// "Mantenimiento parámetros generales": the company record (PARAMEML record
// 1), the reference currency of the financial-transactions tax (IGTFCONFIG
// record 1) and some keys of the station's Meridan.ini, on nine tabs; the
// last one registers the program at the notification service and keeps the
// notification recipients. Whatever the request, it changes record 1.

struct Installation;

namespace admin {

namespace UpdateParameMLFeq {
enum : int {
    Nombre = 1, Direcc1 = 2, Direcc2 = 3, NumTel = 4,
    Hoja = 5, TabCorrelativos = 6, TabFinancieros = 7, TabImpuestos = 8, TabClasificadores = 9,
    TabOtraMoneda = 10, TabCamposAdicionales = 11, TabObservaciones = 12, TabSms = 13, TabDravik = 14,

    // Identity and document numbering.
    IdFiscal = 20, NumFiscal = 21, IdFiscal2 = 22, NumFiscal2 = 23, NroEstablecimiento = 24, Moneda = 25,
    CodProAu = 26, NroAutoSer = 27, ContadorSer = 28, FacXRegimen = 29, GrupoRegimen = 30, NomRegimen1 = 31,
    NomRegimen2 = 32, NroIniFac2 = 33,
    NroIniFac = 40, NroIniPre = 41, NroPedCli = 42, NroIniTra = 43, NroIniDev = 44, NroNcDevVentas = 45,
    NroIniNc = 46, NroIniRec = 47, NroNdLibroCxc = 48, NroIniNd = 49, NroIniSol = 50, NroIniOdc = 51,
    NroRetImp = 52, NroRetImpIslr = 53, NroNdDevCompras = 54, NroPagoCxp = 55, NroIniDes = 56, NroIniCar = 57,
    NroIniTras = 58, NroIniBanChe = 59, NroIniBanNd = 60, NroIniBanDep = 61, NroIniBanNc = 62,
    ContadorCaja = 63, ContCierreDia = 64, NroIniAju = 65,
    EcoIdFiscal = 66, EcoIdFiscal2 = 67, EcoNomRegimen2 = 68, EcoRetImp = 69,

    // Financial and other settings.
    ImpCompras = 80, ContriFormal = 81, Copias = 82, DiasVen = 83, Redondeo = 84,
    TitPrecio1 = 89, TitPrecio2 = 90, TitPrecio3 = 91, LeerCanPreEn = 92,
    PosInicialCodRef = 95, LargoCodRef = 96, PosInicialMedida = 97, LargoMedida = 98,
    FecCierre = 99, AplicaEstadProd = 100, FecPerIni = 101, FecPerFin = 102,
    PrecioVentaD = 103, PrecioVentaD1 = 104, PrecioVentaD2 = 105, PrecioVentaD3 = 106,
    PvpMenor = 107, PvpMenor1 = 108, PvpMenor2 = 109, PvpMenor3 = 110,
    MaskDecCant = 111, UsaOperaciones = 116, CodPro = 117, BuscaServicio = 118, CodProAle = 119,
    CodProFor = 120, OperObliga = 121, ActividadAutomotriz = 122,

    // Taxes.
    IdImpuesto = 130, ImpPor = 131, ActivarIvaReducido = 132, GrupoDescuento = 133, MontoMaxDctoIva = 134,
    MontoMaxDctoIva2 = 135, PorA = 136, PorB = 137, PorC = 138, ActImp2 = 139, GrupoImp2 = 140,
    IdImpuesto2 = 141, ImpPor2 = 142, ActImp3 = 143, GrupoImp3 = 144, IdImpuesto3 = 145, ImpPor3 = 146,
    ConEspecial = 147, PorRetImp = 148, PorRetImpCli = 149, Igtf = 150, IgtfPorcentaje = 151, IgtfSigno = 152,
    IgtfValor = 153, IgtfDescripcion = 154, IgtfTipoOperacion = 155, EcoImpPor = 158, EcoPorRetImp = 159,
    EcoPorRetImpCli = 160, PagoA = 161, PagoB = 162, PagoC = 163, EcoMontoMax = 164, EcoMontoMax2 = 165,
    EcoImpPor2 = 166, EcoImpPor3 = 167,

    // Inventory categories and geographic levels.
    NomCat1 = 170, NomCat2 = 171, NomCat3 = 172, NomDetDir1 = 173, NomDetDir2 = 174, NomDetDir3 = 175,

    // Enquiries in another currency.
    Reconversion = 180, NombreMoneda = 185, FactorConversion = 186, MultiplicaDivide = 187,

    // Customers' additional fields.
    UsaCamposAdd = 190, NombreTablaAdic = 191, GrupoCamposAdd = 192,

    // Observation lines and product description lines (n = 1..10).
    GrupoDescripcion = 240,

    // Text messages.
    ActMsn = 260, GrupoSms = 261, UsuarioSms = 262, ClaveSms = 263, PrefijoMovil1 = 264, NumeroMovil1 = 265,
    PrefijoMovil2 = 266, NumeroMovil2 = 267,

    // Notification service.
    GrupoAlertas = 280, Limpiar = 281, ActivarDravik = 282, GrupoServicio = 283, IdDravik = 284, Token = 285,
    Host = 286, Puerto = 287, UsuarioEmpresa = 288, ClaveEmpresa = 289, ListaUsuarios = 290,
    ListaDestinatarios = 291, Registrar = 292, Agregar = 293, Modificar = 294, Borrar = 295,

    Aceptar = 300, Cancelar = 301,
};
constexpr int CampoAdicional(int n) { return 192 + n; }      // n = 1..10, names
constexpr int VerCampoAdicional(int n) { return 202 + n; }   // n = 2..10, visibility
constexpr int NomObserv(int n) { return 219 + n; }
constexpr int LngObs(int n) { return 229 + n; }
constexpr int DesAmp(int n) { return 240 + n; }
// The prompt (caption) of a control.
constexpr int Prompt(int feq) { return feq + 1000; }
// Procedures the window runs: the services list and the recipient form.
enum Procedimiento : int { ProcServicios = 1, ProcDestinatario = 2 };
}  // namespace UpdateParameMLFeq

// `instalacion` is the one the program's start read: its launch code starts
// the financial calculator, and the recipients' form takes it on.
void UpdateParameML(const Installation& instalacion);

}  // namespace admin
