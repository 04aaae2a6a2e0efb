#include "front/ArranqueAdministrativo.h"

#include "common/GlobalLibrary.h"
#include "common/ProgramObjects.h"
#include "common/ui/ErrorManager.h"
#include "front/menu/Main_Administrativo.h"
#include "front/startup/LaunchArguments.h"
#include "platform/Libraries.h"
#include "platform/ReportKit.h"

#include <memory>

namespace admin {
namespace {

// The report designer and runner take the suite's own look.
class AdministrativoReportStyle final : public CFRBSTYLE {};

struct GlobalObjects {
    std::unique_ptr<AdministrativoReportStyle> reportStyle;
    ProgramObjects program;
};

GlobalObjects& Globals() {
    static GlobalObjects globals;
    return globals;
}

}  // namespace

void IniciaGlobales() {
    GlobalObjects& g = Globals();
    g.reportStyle = std::make_unique<AdministrativoReportStyle>();
    g.program.Make();
}

void ArranqueAdministrativo(const QStringList& argumentos) {
    GlobalObjects& g = Globals();
    FijaCarpetaTrabajo();
    // Read once here and passed on as values: the global library publishes
    // them, the main frame opens the database and logs the user in with them.
    const Installation instalacion = LeeInstalacion();
    const ConexionEmpresa conexion = LeeConexion();
    ErrorManager& errors = ErrorManager::Instance();
    g.program.Start(QStringLiteral(".\\Lumbrex.INI"));
    FRB::STYLECLASS = g.reportStyle.get();
    IniciaLibreriaGlobal(instalacion, conexion);
    for (const LibraryEntry& library : SuiteLibraries()) library.INIT(errors, g.program.Settings());

    Main_Administrativo(SplitLaunchArguments(argumentos), instalacion, conexion);

    g.program.Settings().Update();
    for (const LibraryEntry& library : SuiteLibraries()) library.KILL();
    g.program.End();
}

void TerminaModulo() {
    GlobalObjects& g = Globals();
    g.program.Free();
    FRB::STYLECLASS = nullptr;
    g.reportStyle.reset();
}

}  // namespace admin
