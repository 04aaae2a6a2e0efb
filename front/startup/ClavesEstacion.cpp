/*
 * Builds the tables that tie each workstation setting to a section, a key, a default and the
 * address of a typed global, and moves values both ways through them. ClavesEnOrdenDeLectura
 * builds the main table once; the saving order and the single groups are filtered copies of it,
 * while the parameters window's list is looked up by global there and in ClavesDispositivos.
 * LeeClaves fills the globals behind such a list and AgregaClaves hands their values to a batch.
 * The order in which entries are appended below is therefore the order of reading.
 */
#include "front/startup/ClavesEstacion.h"

#include "common/globals.h"

#include <algorithm>

namespace admin {
namespace {

// The default of nearly every key is one space, not an empty text. It is built during static
// initialisation, so the tables must not be requested from another source file's static
// initialiser.
const QString Blanco = QStringLiteral(" ");

// Shorthand for a key of the common section with the blank default. The pointer's own type selects
// the alternative of GlobalEstacion, so a global of a type missing from that variant does not
// compile.
ClaveEstacion Sistemas(const QString& clave, GrupoClave grupo, GlobalEstacion global) {
    return {SeccionSistemas, clave, Blanco, grupo, global};
}

// The group given to each entry decides its later use: those marked C are read but dropped from
// the saving order, those marked E are both read and saved.
void AgregaEstacion(QList<ClaveEstacion>& claves) {
    const auto C = GrupoClave::Carpetas;
    const auto E = GrupoClave::Estacion;
    claves << Sistemas("RutaDatos", C, &GLO::RUTADATOS)
           << Sistemas("Colombia", C, &GLO::RUTACOLOMBIA)
           << Sistemas(ClaveReportes, C, &GLO::RUTAREPORTES)
           << Sistemas("Towind", C, &DCT::SERVTO)
           << Sistemas("Impfiscal", E, &GLO::IMPFISCAL)
           // Electronic invoicing is read right after the fiscal printer, which it overrules.
           << ClaveEstacion{SeccionFacturaElectronica, ClaveActiva, QStringLiteral("0"),
                            E, &GLO::IMPELECTRONICA}
           << Sistemas("Gaveta", E, &GLO::GAVETA)
           << Sistemas("Copias", E, &GLO::COPIAS)
           << Sistemas("PuertoFiscal", E, &GLO::PUERTOFISCAL)
           << Sistemas("PuertoGaveta", E, &GLO::PUERTOGAVETA)
           << Sistemas("Visor", E, &GLO::VISOR)
           << Sistemas("PuertoVisor", E, &GLO::PUERTOVISOR)
           << Sistemas("termicafiscal", E, &GLO::TERMICAFISCAL)
           << Sistemas("ivafiscal", E, &GLO::IVAFISCAL)
           << Sistemas("chequefactura", E, &GLO::CHEQUEFACTURA)
           << Sistemas("Estacion", E, &DCT::ESTACION)
           << Sistemas("Sucursal", E, &DCT::SUCURSAL)
           << Sistemas("StringGaveta", E, &DCT::STRINGAVETA)
           << Sistemas("MsgVisorL1", E, &DCT::MSGVISORL1)
           << Sistemas("MsgVisorL2", E, &DCT::MSGVISORL2)
           << Sistemas("VisorComaPunto", E, &DCT::VISORCOMAPUNTO)
           << Sistemas("NroAutoriza", E, &DCT::NROAUTORIZA)
           << Sistemas("FechaAutoriza", E, &DCT::FECHAAUTORIZA)
           << Sistemas("NroPtoEmision", E, &DCT::NROPTOEMISION);
}

// ClavesEnOrdenDeGrabacion finds "factura" and "factura2" by these exact names and relies on the
// first standing before the second, so renaming, removing or swapping them has to be matched
// there.
void AgregaFormatos(QList<ClaveEstacion>& claves) {
    const auto F = GrupoClave::Formatos;
    claves << Sistemas("factura", F, &DCT::FACTURA)
           << Sistemas("usane", F, &DCT::USANE)
           << Sistemas("nefac", F, &DCT::NEFAC)
           << Sistemas("ajustesinventario", F, &DCT::AJUSTESINVENTARIO)
           << Sistemas("cargosalinventario", F, &DCT::CARGOSALINVENTARIO)
           << Sistemas("compra", F, &DCT::COMPRA)
           << Sistemas("descargosdelinventario", F, &DCT::DESCARGOSDELINVENTARIO)
           << Sistemas("devolucioncompra", F, &DCT::DEVOLUCIONCOMPRA)
           << Sistemas("devolucionfactura", F, &DCT::DEVOLUCIONFACTURA)
           << Sistemas("notaentregaprecios", F, &DCT::NOTAENTREGAPRECIOS)
           << Sistemas("notaentrega", F, &DCT::NOTAENTREGA)
           << Sistemas("notaentregacompra", F, &DCT::NOTAENTREGACOMPRA)
           << Sistemas("ordendecompra", F, &DCT::ORDENDECOMPRA)
           << Sistemas("pedidosdecliente", F, &DCT::PEDIDOSDECLIENTE)
           << Sistemas("presupuesto", F, &DCT::PRESUPUESTO)
           << Sistemas("trasladosentredepositos", F, &DCT::TRASLADOSENTREDEPOSITOS)
           << Sistemas("edocuentacxc", F, &DCT::EDOCUENTACXC)
           << Sistemas("edocuentacxp", F, &DCT::EDOCUENTACXP)
           << Sistemas("giros", F, &DCT::GIROS)
           << Sistemas("nc", F, &DCT::NC)
           << Sistemas("nd", F, &DCT::ND)
           << Sistemas("recibonc", F, &DCT::RECIBONC)
           << Sistemas("recibodecaja", F, &DCT::RECIBODECAJA)
           << Sistemas("solicitud", F, &DCT::SOLICITUD)
           << Sistemas("devolucionneventas", F, &DCT::DEVOLUCIONNEVENTAS)
           << Sistemas("devolucionnecompras", F, &DCT::DEVOLUCIONNECOMPRAS)
           << Sistemas("ndcxp", F, &DCT::NDCXP)
           << Sistemas("retfuentecom", F, &DCT::RETFUENTECOM)
           << Sistemas("facturaespera", F, &DCT::FACTURAESPERA)
           << Sistemas("propago", F, &DCT::FORMATOPRGPAGOS)
           << Sistemas("procobro", F, &DCT::FORMATOPRGCOBROS)
           << Sistemas("proretimp", F, &DCT::FORMATORETIMP)
           << Sistemas("RptCierreD", F, &DCT::RPTCIERREDIARIO)
           << Sistemas("factura2", F, &DCT::FACTURA2);
}

// The four keys of one document's printer. The companions append "Puerto",
// "Copia" and "Papel" to a stem (the printer key itself, except for the two
// invoice formats) and, for the second invoice format, a closing "2".
struct Impresora {
    // Full name of the printer's own key; the suffix is not added to it, so a second format spells
    // out its 2 here.
    const char* clave;
    // Null when the printer key itself is the stem of the companion keys.
    const char* raiz;
    // Closes the companion keys only; an empty text when there is nothing to add.
    const char* sufijo;
    CString<125>* impresora;
    CString<125>* puerto;
    CString<125>* copias;
    CString<125>* papel;
};

// Appends four entries per document. For "impfactura2" with stem "impfac" and suffix "2" they are
// impfactura2, impfacPuerto2, impfacCopia2 and impfacPapel2; for "impcompra", whose stem is null,
// they are impcompra, impcompraPuerto, impcompraCopia and impcompraPapel.
void AgregaImpresora(QList<ClaveEstacion>& claves, const Impresora& i) {
    const auto I = GrupoClave::Impresoras;
    const QString raiz = QString::fromUtf8(i.raiz ? i.raiz : i.clave);
    const QString sufijo = QString::fromUtf8(i.sufijo);
    auto companera = [&](const char* nombre, CString<125>* global) {
        return ClaveEstacion{SeccionSistemas, raiz + QString::fromUtf8(nombre) + sufijo, Blanco, I,
                             global};
    };
    claves << Sistemas(i.clave, I, i.impresora) << companera("Puerto", i.puerto)
           << companera("Copia", i.copias) << companera("Papel", i.papel);
}

void AgregaImpresoras(QList<ClaveEstacion>& claves) {
    using namespace DCT;
    // Each row is positional: printer, port, copies, paper. The four pointers share one type, so
    // the compiler accepts them in a wrong order and a swapped pair would only show as values
    // landing in each other's globals.
    const Impresora impresoras[] = {
        {"impfactura", "impfac", "", &IMPFACTURA, &IMPFACPUERTO, &IMPFACCOPIA, &IMPFACPAPEL},
        {"impfactura2", "impfac", "2", &IMPFACTURA2, &IMPFACPUERTO2, &IMPFACCOPIA2, &IMPFACPAPEL2},
        {"impajustesinventario", nullptr, "", &IMPAJUSTESINVENTARIO, &IMPAJUINVPUERTO,
         &IMPAJUINVCOPIA, &IMPAJUINVPAPEL},
        {"impcargosalinventario", nullptr, "", &IMPCARGOSINVENTARIO, &IMPCARINVPUERTO,
         &IMPCARINVCOPIA, &IMPCARINVPAPEL},
        {"impcompra", nullptr, "", &IMPCOMPRA, &IMPCOMPUERTO, &IMPCOMCOPIA, &IMPCOMPAPEL},
        {"impdescargosdelinventario", nullptr, "", &IMPDESCARGOSDELINVENTARIO, &IMPDESPUERTO,
         &IMPDESCOPIA, &IMPDESPAPEL},
        {"impdevolucioncompra", nullptr, "", &IMPDEVOLUCIONCOMPRA, &IMPDEVCOMPUERTO,
         &IMPDEVCOMCOPIA, &IMPDEVCOMPAPEL},
        {"impdevolucionfactura", nullptr, "", &IMPDEVOLUCIONFACTURA, &IMPDEVFACPUERTO,
         &IMPDEVFACCOPIA, &IMPDEVFACPAPEL},
        {"impnotaentregaprecios", nullptr, "", &IMPNOTAENTREGAPRECIOS, &IMPNOTENTPRPUERTO,
         &IMPNOTENTPRCOPIA, &IMPNOTENTPRPAPEL},
        {"impnotaentrega", nullptr, "", &IMPNOTAENTREGA, &IMPNOTENTPUERTO, &IMPNOTENTCOPIA,
         &IMPNOTENTPAPEL},
        {"impnotaentregacompra", nullptr, "", &IMPNOTAENTREGACOMPRA, &IMPNOTENTCOMPUERTO,
         &IMPNOTENTCOMCOPIA, &IMPNOTENTCOMPAPEL},
        {"impordendecompra", nullptr, "", &IMPORDENDECOMPRA, &IMPORDCOMPUERTO, &IMPORDCOMCOPIA,
         &IMPORDCOMPAPEL},
        {"imppedidosdecliente", nullptr, "", &IMPPEDIDOSDECLIENTE, &IMPPEDCLIPUERTO,
         &IMPPEDCLICOPIA, &IMPPEDCLIPAPEL},
        {"imppresupuesto", nullptr, "", &IMPPRESUPUESTO, &IMPPRESPUERTO, &IMPPRESCOPIA,
         &IMPPRESPAPEL},
        {"imptrasladosentredepositos", nullptr, "", &IMPTRASLADOSENTREDEPOSITOS, &IMPTRADEPPUERTO,
         &IMPTRADEPCOPIA, &IMPTRADEPPAPEL},
        {"impedocuentacxc", nullptr, "", &IMPEDOCUENTACXC, &IMPEDOCXCPUERTO, &IMPEDOCXCCOPIA,
         &IMPEDOCXCPAPEL},
        {"impedocuentacxp", nullptr, "", &IMPEDOCUENTACXP, &IMPEDOCXPPUERTO, &IMPEDOCXPCOPIA,
         &IMPEDOCXPPAPEL},
        {"impgiros", nullptr, "", &IMPGIROS, &IMPGIROSPUERTO, &IMPGIROSCOPIA, &IMPGIROSPAPEL},
        {"impnc", nullptr, "", &IMPNC, &IMPNCPUERTO, &IMPNCCOPIA, &IMPNCPAPEL},
        {"impnd", nullptr, "", &IMPND, &IMPNDPUERTO, &IMPNDCOPIA, &IMPNDPAPEL},
        {"imprecibonc", nullptr, "", &IMPRECIBONC, &IMPRECIBONCPUERTO, &IMPRECIBONCCOPIA,
         &IMPRECIBONCPAPEL},
        {"imprecibodecaja", nullptr, "", &IMPRECIBODECAJA, &IMPRECIBODECAJAPUERTO,
         &IMPRECIBODECAJACOPIA, &IMPRECIBODECAJAPAPEL},
        {"impsolicitud", nullptr, "", &IMPSOLICITUD, &IMPSOLICITUDPUERTO, &IMPSOLICITUDCOPIA,
         &IMPSOLICITUDPAPEL},
        {"impchequecobro", nullptr, "", &IMPCHEQUECOBRO, &IMPCHEQUECOBROPUERTO,
         &IMPCHEQUECOBROCOPIA, &IMPCHEQUECOBROPAPEL},
        {"impchequepago", nullptr, "", &IMPCHEQUEPAGO, &IMPCHEQUEPAGOPUERTO, &IMPCHEQUEPAGOCOPIA,
         &IMPCHEQUEPAGOPAPEL},
        {"impdevolucionneventas", nullptr, "", &IMPDEVOLUCIONNEVENTAS, &IMPDEVOLUCIONNEVENTASPUERTO,
         &IMPDEVOLUCIONNEVENTASCOPIA, &IMPDEVOLUCIONNEVENTASPAPEL},
        {"impdevolucionnecompras", nullptr, "", &IMPDEVOLUCIONNECOMPRAS,
         &IMPDEVOLUCIONNECOMPRASPUERTO, &IMPDEVOLUCIONNECOMPRASCOPIA, &IMPDEVOLUCIONNECOMPRASPAPEL},
        {"IMPNDCXP", nullptr, "", &IMPNDCXP, &IMPNDCXPPUERTO, &IMPNDCXPCOPIA, &IMPNDCXPPAPEL},
        {"impnefac", nullptr, "", &IMPNEFAC, &IMPNEFACPUERTO, &IMPNEFACCOPIA, &IMPNEFACPAPEL},
        {"impcombandp", nullptr, "", &IMPCOMBANDP, &IMPCOMBANDPPUERTO, &IMPCOMBANDPCOPIA,
         &IMPCOMBANDPPAPEL},
        {"impcombannd", nullptr, "", &IMPCOMBANND, &IMPCOMBANNDPUERTO, &IMPCOMBANNDCOPIA,
         &IMPCOMBANNDPAPEL},
        {"impcombannc", nullptr, "", &IMPCOMBANNC, &IMPCOMBANNCPUERTO, &IMPCOMBANNCCOPIA,
         &IMPCOMBANNCPAPEL},
        {"impretfuentecom", nullptr, "", &IMPRETFUENTECOM, &IMPRETFUENTECOMPUERTO,
         &IMPRETFUENTECOMCOPIA, &IMPRETFUENTECOMPAPEL},
        {"impfacturaespera", nullptr, "", &IMPFACTURAESPERA, &IMPFACTURAESPERAPUERTO,
         &IMPFACTURAESPERACOPIA, &IMPFACTURAESPERAPAPEL},
        {"imppropago", nullptr, "", &FORMATOPRGPAGOSIMPRESORA, &FORMATOPRGPAGOSPUERTO,
         &FORMATOPRGPAGOSCOPIA, &FORMATOPRGPAGOSPAPEL},
        {"impprocobro", nullptr, "", &FORMATOPRGCOBROSIMPRESORA, &FORMATOPRGCOBROSPUERTO,
         &FORMATOPRGCOBROSCOPIA, &FORMATOPRGCOBROSPAPEL},
        {"impproretimp", nullptr, "", &FORMATORETIMPIMPRESORA, &FORMATORETIMPPUERTO,
         &FORMATORETIMPCOPIA, &FORMATORETIMPPAPEL},
    };
    for (const Impresora& impresora : impresoras) AgregaImpresora(claves, impresora);
}

void AgregaProductos(QList<ClaveEstacion>& claves) {
    // Position gives the key its number, so this order must stay ascending.
    CString<16>* const teclas[] = {&DCT::AF1, &DCT::AF2, &DCT::AF3, &DCT::AF4,
                                   &DCT::AF5, &DCT::AF6, &DCT::AF7, &DCT::AF8,
                                   &DCT::AF9, &DCT::AF10, &DCT::AF11, &DCT::AF12};
    // The index starts at 0 and the key names at 1: i = 0 ties "AF1" to DCT::AF1 and i = 11 ties
    // "AF12" to DCT::AF12. A change in the number of keys must touch both the array and this
    // limit.
    for (int i = 0; i < 12; ++i)
        claves << ClaveEstacion{SeccionSistemas, QStringLiteral("AF%1").arg(i + 1), Blanco,
                                GrupoClave::Productos, teclas[i]};
}

// The sequence of these calls fixes the order of the groups in the file's reading: station and
// folders, formats, printers, products.
QList<ClaveEstacion> ArmaClaves() {
    QList<ClaveEstacion> claves;
    AgregaEstacion(claves);
    AgregaFormatos(claves);
    AgregaImpresoras(claves);
    AgregaProductos(claves);
    return claves;
}

// The key of a global, from the loader's table or the devices'.
ClaveEstacion ClaveDe(GlobalEstacion global) {
    // Variants compare equal only when they hold the same pointer type and the same address, so
    // the search identifies the global itself, not its current value. The loader's table is tried
    // first and the first match wins.
    for (const QList<ClaveEstacion>* tabla : {&ClavesEnOrdenDeLectura(), &ClavesDispositivos()})
        for (const ClaveEstacion& c : *tabla)
            if (c.global == global) return c;
    // Reaching this is undefined behaviour, not an error return: a global passed to ClaveDe must
    // have an entry in one of the two tables.
    Q_UNREACHABLE();
}

}  // namespace

// Built on the first call and shared by reference from then on. The entries hold addresses, not
// values, so the table does not go stale when the globals change.
const QList<ClaveEstacion>& ClavesEnOrdenDeLectura() {
    static const QList<ClaveEstacion> claves = ArmaClaves();
    return claves;
}

// Works on its own list, so the shared reading table keeps its order.
QList<ClaveEstacion> ClavesEnOrdenDeGrabacion() {
    QList<ClaveEstacion> claves;
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura())
        if (c.grupo != GrupoClave::Carpetas) claves << c;
    // Exact, case-sensitive match on the key alone, ignoring the section; "factura" therefore does
    // not stop at "factura2". It returns the end iterator when nothing matches, and the steps
    // below do not test for that.
    auto porNombre = [&](const char* nombre) {
        return std::find_if(claves.begin(), claves.end(),
                            [&](const ClaveEstacion& c) { return c.clave == QLatin1String(nombre); });
    };
    // The second invoice format is saved beside the first one.
    const auto factura2 = porNombre("factura2");
    const auto trasFactura = porNombre("factura") + 1;
    // Brings factura2 to the front of the range that starts just after factura and moves the rest
    // one place down with their order intact: factura, usane, nefac ... RptCierreD, factura2
    // becomes factura, factura2, usane, nefac ... RptCierreD. Entries outside that range are not
    // moved.
    std::rotate(trasFactura, factura2, factura2 + 1);
    return claves;
}

// A separate table, so reading or saving the main one leaves these globals alone. ClaveDe searches
// it second, which is how the parameters window gets its two IGTF entries.
const QList<ClaveEstacion>& ClavesDispositivos() {
    const auto D = GrupoClave::Dispositivos;
    static const QList<ClaveEstacion> claves = {Sistemas(ClaveZelbarpos, D, &DCT::ZELBARPOS),
                                                Sistemas("IGTF", D, &DCT::IGTF),
                                                Sistemas("porcentajeIGTF", D, &DCT::IGTFPORCENTAJE)};
    return claves;
}

// Filters the loader's table only, so asking for Dispositivos gives an empty list.
QList<ClaveEstacion> ClavesDelGrupo(GrupoClave grupo) {
    QList<ClaveEstacion> claves;
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura())
        if (c.grupo == grupo) claves << c;
    return claves;
}

// The list keeps the addresses of the three arguments, so the caller's variables must outlive
// every use of it. It runs in the order station keys, the three rates, the two IGTF keys.
QList<ClaveEstacion> ClavesParametrosGenerales(Dec<7, 2>& ivaA, Dec<7, 2>& ivaB, Dec<7, 2>& ivaC) {
    QList<ClaveEstacion> claves;
    // The pointers have different types; wrapping each one in GlobalEstacion gives the braced list
    // the single element type the loop needs.
    for (const GlobalEstacion global : {GlobalEstacion(&GLO::IMPFISCAL), GlobalEstacion(&GLO::COPIAS),
                                        GlobalEstacion(&GLO::PUERTOFISCAL), GlobalEstacion(&GLO::PUERTOGAVETA),
                                        GlobalEstacion(&GLO::VISOR), GlobalEstacion(&GLO::PUERTOVISOR),
                                        GlobalEstacion(&GLO::TERMICAFISCAL), GlobalEstacion(&GLO::IVAFISCAL)})
        claves << ClaveDe(global);
    const auto E = GrupoClave::Estacion;
    // The rates are built here because no table has an entry for them, so ClaveDe could not find
    // them.
    claves << Sistemas(ClaveIvaA, E, &ivaA) << Sistemas(ClaveIvaB, E, &ivaB) << Sistemas(ClaveIvaC, E, &ivaC);
    for (const GlobalEstacion global : {GlobalEstacion(&DCT::IGTF), GlobalEstacion(&DCT::IGTFPORCENTAJE)})
        claves << ClaveDe(global);
    return claves;
}

// The visitor is compiled once for each pointer type in the variant, so IniFile::Read has to
// accept a reference to every one of those types. The same holds for Batch::Set in AgregaClaves
// when a type is added.
void LeeClaves(const IniFile& ini, const QList<ClaveEstacion>& claves) {
    for (const ClaveEstacion& c : claves)
        std::visit([&](auto* global) { ini.Read(c.seccion, c.clave, *global, c.porDefecto); }, c.global);
}

// Only adds to the caller's batch; completing the write is left to the caller. The default plays
// no part here: a global is passed on as it stands, blank or not.
void AgregaClaves(IniFile::Batch& lote, const QList<ClaveEstacion>& claves) {
    for (const ClaveEstacion& c : claves)
        std::visit([&](auto* global) { lote.Set(c.seccion, c.clave, *global); }, c.global);
}

}  // namespace admin
