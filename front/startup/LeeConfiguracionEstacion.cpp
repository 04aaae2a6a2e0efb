#include "front/startup/LeeConfiguracionEstacion.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/startup/ClavesEstacion.h"

#include <QDir>
#include <initializer_list>

namespace admin {
namespace {

void LeeGrupos(const IniFile& ini, std::initializer_list<GrupoClave> grupos) {
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura()) {
        if (std::find(grupos.begin(), grupos.end(), c.grupo) == grupos.end()) continue;
        std::visit([&](auto* global) { ini.Read(c.seccion, c.clave, *global, c.porDefecto); },
                   c.global);
    }
}

// The device settings of the fiscal printer live in record "1" of CONFIGFISCAL;
// a failed read keeps the copies the globals already hold.
void LeeConfiguracionFiscal() {
    CFI.CODIGO = "1";
    if (Access<CONFIGFISCAL>().TryFetch(CONFIGFISCAL::KEYCFI01) != Level::Benign) {
        Message("Error leyendo configuración fiscal..Error: " + LastErrorText(), "Mensaje de Error",
                Icon::Stop);
        return;
    }
    DCT::NROCOLUMNAS = CFI.NROCOLUMNAS;
    DCT::ESSERIAL = CFI.ESSERIAL;
    DCT::PUERTOSERIAL = CFI.PUERTOSERIAL;
    DCT::BAUDIOS = CFI.BAUDIOS;
    DCT::PARIDAD = CFI.PARIDAD;
    DCT::BITSPARADA = CFI.BITSPARADA;
    DCT::BITSDATOS = CFI.BITSDATOS;
    DCT::BITSGAVETA = CFI.BITSGAVETA;
    DCT::MODELOIMPFISCAL = CFI.MODELOIMPFISCAL;
}

}  // namespace

void LeeConfiguracionEstacion() {
    GLO::RUTAPROG = QDir::currentPath();
    const IniFile ini(ArchivoConfiguracionEstacion());
    LeeGrupos(ini, {GrupoClave::Carpetas, GrupoClave::Estacion});
    // A station that invoices electronically does not use the fiscal printer,
    // whatever its own key says.
    if (GLO::IMPELECTRONICA == 1) GLO::IMPFISCAL = 0;
    LeeConfiguracionFiscal();
    LeeGrupos(ini, {GrupoClave::Formatos, GrupoClave::Impresoras, GrupoClave::Productos});
}

}  // namespace admin
