#include "front/startup/FilasIniciales.h"

#include "common/data/Database.h"
#include "common/data/FileManager.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/OPERACIONES.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/TEMPULTDOCUMENTO.h"
#include "common/data/tables/TIPOSDEVOLUCION.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/data/tables/TIPOSTAR.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZONAS.h"
#include "common/globals.h"

#include <QHash>

namespace admin {
namespace {

// A table with no record at all. A count that fails is not taken as empty.
template <class T>
bool Vacia() {
    return Access<T>().Records() == 0;
}

// Adds the buffer as a new row; a refused row is skipped on purpose.
template <class T>
void Agrega() {
    Access<T>().TryInsert();
}

// Each row starts from a blank buffer, so that nothing of the row added or
// read before it (its surrogate number included) passes into it.
template <class T>
T& Limpio() {
    T& buffer = T::Buffer();
    buffer = T{};
    return buffer;
}

const QString Seleccione = QStringLiteral(" SELECCIONE");
const QString ClienteGenerico = QStringLiteral("..........");

void SiembraContadores() {
    if (!Vacia<TEMPULTDOCUMENTO>()) return;
    for (Byte tipo = 1; tipo <= 10; ++tipo) {
        TEMPULTDOCUMENTO& t = Limpio<TEMPULTDOCUMENTO>();
        t.TIPODOC = tipo;
        t.ULTDOCUMENTO = "";
        Agrega<TEMPULTDOCUMENTO>();
    }
}

void SiembraZona() {
    if (!Vacia<ZONAS>()) return;
    ZONAS& z = Limpio<ZONAS>();
    z.CODIGO = "01";
    z.NOMBRE = "UNICA";
    Agrega<ZONAS>();
}

void SiembraInstrumentosDePago() {
    if (!Vacia<TIPOSTAR>()) return;
    struct Fila { const char* codigo; const char* descripcion; Byte tipo; };
    const Fila filas[] = {
        {"01", "Visa", 0},          {"02", "Master Card", 0},   {"03", "American Express", 0},
        {"04", "Débito", 3},        {"05", "Depósito", 2},      {"06", "Transferencia", 2},
        {"07", "Cesta Ticket", 4},  {"08", "Vales Despenza", 4}, {"09", "Vales Restaurant", 4},
    };
    for (const Fila& f : filas) {
        TIPOSTAR& t = Limpio<TIPOSTAR>();
        t.CODIGO = f.codigo;
        t.DESCRIPCION = f.descripcion;
        t.TIPO = f.tipo;
        Agrega<TIPOSTAR>();
    }
}

void SiembraOperaciones() {
    if (!Vacia<OPERACIONES>()) return;
    for (const char* nombre : {"Directas", "Por Internet", "Por teléfono"}) {
        Limpio<OPERACIONES>().NOMBRE = nombre;
        Agrega<OPERACIONES>();
    }
}

void SiembraVendedor() {
    if (!Vacia<VENDEDORES>()) return;
    VENDEDORES& v = Limpio<VENDEDORES>();
    v.CODIGO = "01";
    v.NOMBRE = "Ventas Directas";
    Agrega<VENDEDORES>();
}

void AgregaDepartamento(const char* codigo, const char* descripcion) {
    DEPARTML& d = Limpio<DEPARTML>();
    d.CODDEP = codigo;
    d.DESCRIP = descripcion;
    d.NUMERO = 0;
    Agrega<DEPARTML>();
}

void SiembraDepartamentos() {
    if (Vacia<DEPARTML>()) AgregaDepartamento("01", "Unico");
    // Internal supplies need their department at every start; when it exists
    // its unique code refuses the add and it stays as it is.
    AgregaDepartamento("9999", "Insumos internos");
}

void SiembraGrupoYLinea() {
    if (Vacia<GRUPOS>()) {
        Limpio<GRUPOS>().DESCRIP = "Unico";
        Agrega<GRUPOS>();
    }
    if (Vacia<LINEAS>()) {
        Limpio<LINEAS>().DESCRIP = "Unico";
        Agrega<LINEAS>();
    }
}

void SiembraAlmacenes() {
    if (!Vacia<ALMACEN>()) return;
    const std::pair<const char*, const char*> filas[] = {
        {"01", "Mostrador"}, {"02", "Almacen 01"}, {"03", "Almacen 02"},
        {"04", "Almacen 03"}, {"05", "Almacen 04"},
    };
    for (const auto& [codigo, descripcion] : filas) {
        ALMACEN& a = Limpio<ALMACEN>();
        a.CODIGO = codigo;
        a.DESCRIPCION = descripcion;
        Agrega<ALMACEN>();
    }
}

void SiembraEntidadesGeograficas() {
    if (Vacia<ENTIDADGEO1>()) {
        Limpio<ENTIDADGEO1>().NOMBREEGEO1 = Seleccione;
        Agrega<ENTIDADGEO1>();
    }
    if (Vacia<ENTIDADGEO2>()) {
        ENTIDADGEO2& e = Limpio<ENTIDADGEO2>();
        e.NOMBREEGEO1 = Seleccione;
        e.NOMBREEGEO2 = Seleccione;
        Agrega<ENTIDADGEO2>();
    }
    if (Vacia<ENTIDADGEO3>()) {
        ENTIDADGEO3& e = Limpio<ENTIDADGEO3>();
        e.NOMBREEGEO2 = Seleccione;
        e.NOMBREEGEO3 = Seleccione;
        Agrega<ENTIDADGEO3>();
    }
}

void SiembraProducto() {
    if (!Vacia<INVENTML>()) return;
    INVENTML& i = Limpio<INVENTML>();
    i.CODPRO = "01";
    i.CODIGO = "01";
    i.DESCRIP1 = "?Modificable";
    i.UNIDAD = "UND";
    i.FACTORUNIDAD = 1;
    i.CODGRU = "Unico";
    Agrega<INVENTML>();
}

// The client's name is the company's as the PAR buffer holds it now: the
// company record is read only after this seeding.
void AgregaCliente(const QString& codigo, const QString& nombre) {
    PROCLIML& p = Limpio<PROCLIML>();
    p.TIPO = 1;
    p.CODIGO = codigo;
    p.DESCRIP = nombre;
    p.ESTATUS = 0;
    p.VENDEDOR = "01";
    p.TIPOCONTRIBUYENTE = "Contribuyente";
    p.ZONA = "01";
    Agrega<PROCLIML>();
}

void SiembraClientes() {
    if (Vacia<PROCLIML>()) {
        AgregaCliente(ClienteGenerico, PAR.NOMBRE);
        AgregaCliente("01", "?Eventual");
        return;
    }
    // Documents without a client of their own need the generic client at every start.
    PROCLIML& p = Limpio<PROCLIML>();
    p.TIPO = 1;
    p.CODIGO = ClienteGenerico;
    if (Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01) != Level::Benign)
        AgregaCliente(ClienteGenerico, PAR.NOMBRE);
}

void SiembraMotivosDeDevolucion() {
    if (!Vacia<TIPOSDEVOLUCION>()) return;
    const std::pair<const char*, const char*> filas[] = {
        {"SINFACTURA", "Devolucion sin factura"}, {"MD", "Mercancia dañada"},
        {"CI", "Cliente inconforme"},             {"EV", "Error del Vendedor"},
        {"EI", "Error en la impresión"},
    };
    for (const auto& [codigo, descripcion] : filas) {
        TIPOSDEVOLUCION& t = Limpio<TIPOSDEVOLUCION>();
        t.CODIGO = codigo;
        t.DESCRIPCION = descripcion;
        Agrega<TIPOSDEVOLUCION>();
    }
}

// The national currency of each known country, by dialling code.
const QHash<QString, QString>& MonedasNacionales() {
    static const QHash<QString, QString> monedas = {
        {"58", "Bolivares"}, {"57", "Pesos ($)"}, {"507", "Balboa"},
        {"52", "Pesos ($)"}, {"51", "Sol"},       {"504", "Lempira"},
        {"503", "US Dolar"}, {"809", "PESO"},     {"505", "CORDOBA"},
    };
    return monedas;
}

// An unknown country still gets its row, without a name and with factor 0.
void SiembraMonedaNacional() {
    if (!Vacia<TIPOSMONEDA>()) return;
    TIPOSMONEDA& m = Limpio<TIPOSMONEDA>();
    const auto moneda = MonedasNacionales().constFind(DCT::CODIGOPAIS.Clipped());
    if (moneda != MonedasNacionales().constEnd()) {
        m.CODIGO = *moneda;
        m.FACTORCAMBIO = 1;
    }
    Agrega<TIPOSMONEDA>();
}

void SiembraConceptosRetencion() {
    if (!Vacia<CONCEPTOSRET>()) return;
    const std::pair<const char*, const char*> filas[] = {
        {"1", "Unico"},
        {"1B", "Honorarios profesionales"},
        {"2A", "Comisiones mercantiles, venta inmuebles"},
        {"2B", "Otras distintas a remuneraciones acesorias"},
        {"3C", "Pagados por personas juridicas a otras"},
        {"91", "Juegos y apuestas"},
        {"92", "Premios de loterias hipodromos,otros"},
        {"10", "Premios pagados a propietarios de animales"},
        {"11", "Pagos a empresas contratistas"},
        {"12", "Alquiler de bienes inmuebles"},
        {"13", "Arrendamientos de bienes inmuebles"},
        {"14A", "Tarjetas de crédito consumo"},
        {"14B", "Consumo de gasolina en estaciones Serv."},
        {"15", "Gastos de transporte por fletes"},
        {"16", "Pago corredores y agentes de seguro"},
        {"17", "Pago reparaciones,atencion hosp."},
        {"18", "Adquisición de fondos de comercio"},
        {"19A", "Serv. de publicidad y propagandas"},
        {"19B", "Serv. pub. y propag. Emisoras radio"},
        {"20", "Enajenación de acciones bolsa"},
        {"21", "Enajenación de acciones comercio"},
    };
    for (const auto& [codigo, nombre] : filas) {
        CONCEPTOSRET& r = Limpio<CONCEPTOSRET>();
        r.CODRET = codigo;
        r.NOMBRE = nombre;
        Agrega<CONCEPTOSRET>();
    }
}

void SiembraConfiguracionFiscal() {
    if (!Vacia<CONFIGFISCAL>()) return;
    Limpio<CONFIGFISCAL>().CODIGO = "1";
    Agrega<CONFIGFISCAL>();
}

// Each table is seeded only while it is empty, so a start cut half-way
// through a table (killed, the power lost) would leave it short for good:
// each seeding is one transaction, and a cut start leaves nothing of it for
// the next start to find. A transaction that cannot begin or end is like a
// refused add: the start goes on, and a seeding undone is done again then.
template <class Siembra>
void EnUnaTransaccion(Siembra siembra) {
    Database* base = Database::Current();
    const bool enTransaccion = base && base->Begin();
    siembra();
    if (enTransaccion) base->Commit();
}

}  // namespace

void SiembraFilasIniciales() {
    EnUnaTransaccion([] {
        SiembraContadores();
        SiembraZona();
        SiembraInstrumentosDePago();
        SiembraOperaciones();
        SiembraVendedor();
        SiembraDepartamentos();
        SiembraGrupoYLinea();
        SiembraAlmacenes();
        SiembraEntidadesGeograficas();
        SiembraProducto();
        SiembraClientes();
        SiembraMotivosDeDevolucion();
        SiembraMonedaNacional();
    });
}

void SiembraFilasTrasEmpresa() {
    EnUnaTransaccion([] {
        SiembraConceptosRetencion();
        SiembraConfiguracionFiscal();
    });
}

}  // namespace admin
