/*
 * Moves the electronic-invoicing settings between the ini file and the program's globals. A single
 * table pairs each key with the global it fills, and both the loader and the saver run over it, so
 * they agree on names and order. The live and test services share those globals, and the section
 * name alone tells them apart. The switches therefore have to be read before the caller can choose
 * which section to load, and saving picks the section from the test-mode switch as it stands at
 * that moment.
 */
#include "front/config/station/ConfiguracionFacElec.h"

#include "common/GlobalLibrary.h"
#include "common/globals_factelec.h"
#include "common/globals_station.h"
#include "common/settings/IniFile.h"
#include "front/startup/ClavesEstacion.h"

#include <variant>

namespace admin {
namespace {

using GlobalFacElec = std::variant<Long*, CString<9>*, CString<21>*, CString<61>*, CString<121>*>;

// The pointer's type travels with the key, so std::visit picks the right way to read or write each
// global without a separate list of types.
struct ClaveFacElec {
    QString clave;
    GlobalFacElec global;
};

// The eighteen keys in the order they are read and written. The e-mail is
// written as "email"; keys match without regard to case, so it reads back
// from "Email" as well.
const QList<ClaveFacElec>& Claves() {
    static const QList<ClaveFacElec> claves = {
        {QStringLiteral("tokenEmpresa"), &GLO::TOKENEMPRESA},
        {QStringLiteral("tokenPassword"), &GLO::TOKENPASSWORD},
        {QStringLiteral("Url"), &GLO::URL},
        {QStringLiteral("Usuario"), &DCT::USUARIOFACTELECT},
        {QStringLiteral("Clave"), &DCT::CLAVEFACTELECT},
        {QStringLiteral("email"), &DCT::CORREOFACTELECT},
        {QStringLiteral("Prefijo"), &DCT::PREFIJOFACTELECT},
        {QStringLiteral("Desde"), &DCT::DESDEFACTELECT},
        {QStringLiteral("Hasta"), &DCT::HASTAFACTELECT},
        {QStringLiteral("UltCorrelativo"), &DCT::ULTIMAFACTURAELECTRONICA},
        {QStringLiteral("Prefijo_NC"), &DCT::PREFIJOFACTELECT_NC},
        {QStringLiteral("Desde_NC"), &DCT::DESDEFACTELECT_NC},
        {QStringLiteral("Hasta_NC"), &DCT::HASTAFACTELECT_NC},
        {QStringLiteral("UltCorrelativo_NC"), &DCT::ULTIMAFACTURAELECTRONICA_NC},
        {QStringLiteral("Prefijo_ND"), &DCT::PREFIJOFACTELECT_ND},
        {QStringLiteral("Desde_ND"), &DCT::DESDEFACTELECT_ND},
        {QStringLiteral("Hasta_ND"), &DCT::HASTAFACTELECT_ND},
        {QStringLiteral("UltCorrelativo_ND"), &DCT::ULTIMAFACTURAELECTRONICA_ND},
    };
    return claves;
}

// Overwrites the globals of all the keys in the table, so values typed for the other section and
// not yet saved are lost.
void LeeSeccion(const QString& seccion) {
    const IniFile ini(ArchivoMeridanIni());
    for (const ClaveFacElec& c : Claves())
        std::visit([&](auto* global) { ini.Read(seccion, c.clave, *global); }, c.global);
}

}  // namespace

void LeeInterruptoresFacElec() {
    const IniFile ini(ArchivoMeridanIni());
    // Both switches live in the live service's section, even while test mode is on; the test
    // section holds only access and numbering keys.
    ini.Read(SeccionFacturaElectronica, ClaveActiva, GLO::IMPELECTRONICA, QStringLiteral("0"));
    ini.Read(SeccionFacturaElectronica, ClaveModoPrueba, GLO::MODOPRUEBA, QStringLiteral("0"));
}

void LeeFacElecProduccion() { LeeSeccion(SeccionFacturaElectronica); }
void LeeFacElecPrueba() { LeeSeccion(SeccionFacElecPrueba); }

bool GrabaFacElec(QString* error) {
    IniFile::Batch claves;
    claves.Set(SeccionFacturaElectronica, ClaveActiva, qint64(GLO::IMPELECTRONICA));
    // With invoicing off only "Activa" goes into the batch; the mode, the access data and the
    // numbering are left out of it.
    if (GLO::IMPELECTRONICA == 1) {
        claves.Set(SeccionFacturaElectronica, ClaveModoPrueba, qint64(GLO::MODOPRUEBA));
        // Test mode 1 sends the keys to the demo section and any other value to the live one, so a
        // save touches the keys of one service only.
        const QString seccion = GLO::MODOPRUEBA == 1 ? SeccionFacElecPrueba : SeccionFacturaElectronica;
        for (const ClaveFacElec& c : Claves()) {
            std::visit(
                [&](auto* global) {
                    // Numbers are widened to qint64 and texts passed as they are. The choice has
                    // to be made at compile time, since the conversion would not compile for a
                    // CString.
                    if constexpr (std::is_same_v<decltype(global), Long*>) claves.Set(seccion, c.clave, qint64(*global));
                    else claves.Set(seccion, c.clave, *global);
                },
                c.global);
        }
    }
    // The file holds passwords: only its owner may read it.
    IniFile ini(ArchivoMeridanIni());
    ini.SetOwnerOnly(true);
    if (ini.Write(claves)) return true;
    if (error) *error = ini.ErrorText();
    return false;
}

// The e-mail depends on both switches: active without test mode gives {true, true, false}. With
// invoicing off everything is hidden, whatever the test switch says.
VisibilidadFacElec VisibilidadPara(bool activa, bool prueba) {
    if (!activa) return {false, false, false};
    return {true, true, prueba};
}

}  // namespace admin
