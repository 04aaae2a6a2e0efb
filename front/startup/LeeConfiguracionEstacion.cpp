#include "front/startup/LeeConfiguracionEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/startup/ClavesEstacion.h"

#include <initializer_list>

namespace admin {
namespace {

void LeeGrupos(const IniFile& ini, std::initializer_list<GrupoClave> grupos) {
    for (const GrupoClave grupo : grupos) LeeClaves(ini, ClavesDelGrupo(grupo));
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
    CopiaImpresoraFiscal(CFI);
}

}  // namespace

void CopiaImpresoraFiscal(const CONFIGFISCAL& fiscal) {
#define ADMIN_COPIA_FISCAL(Name) DCT::Name = fiscal.Name;
    IMPRESORA_FISCAL(ADMIN_COPIA_FISCAL)
#undef ADMIN_COPIA_FISCAL
}

void LeeConfiguracionEstacion() {
    const IniFile ini(ArchivoMeridanIni());
    LeeGrupos(ini, {GrupoClave::Carpetas, GrupoClave::Estacion});
    // A station that invoices electronically does not use the fiscal printer,
    // whatever its own key says.
    if (GLO::IMPELECTRONICA == 1) GLO::IMPFISCAL = 0;
    LeeConfiguracionFiscal();
    LeeGrupos(ini, {GrupoClave::Formatos, GrupoClave::Impresoras, GrupoClave::Productos});
}

}  // namespace admin
