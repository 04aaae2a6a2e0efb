// The portal reads no command-line argument: whatever it is started with is
// ignored. The working folder is the installation folder; the portal takes
// its path as GLO::RUTAPROG before any window opens.
#include "portal/ArranquePortal.h"

#include "common/GlobalLibrary.h"
#include "common/ProgramObjects.h"
#include "portal/Main_Administrativo.h"

namespace portal {
namespace {

ProgramObjects& Globals() {
    static ProgramObjects globals;
    return globals;
}

}  // namespace

void IniciaGlobalesPortal() { Globals().Make(); }

void ArranquePortal() {
    ProgramObjects& g = Globals();
    FijaCarpetaTrabajo();
    // Read once here: the global library publishes it, the main window seeds
    // the database and starts the programs with it.
    const Installation instalacion = LeeInstalacion();
    IniciaLibreriaGlobal(instalacion, LeeConexion());
    g.Start(QStringLiteral(".\\Meridan_Oru.INI"));

    Main_Administrativo(instalacion);

    g.Settings().Update();
    g.End();
}

void LiberaGlobalesPortal() { Globals().Free(); }

}  // namespace portal
