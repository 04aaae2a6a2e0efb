// The published globals that live above common, kept for every test of every
// test program with the rest of the published state (PublishedState): the
// report kit's, and those each program keeps of its own.
#include "common/testing/PublishedState.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/menu/LineaEstado.h"
#include "platform/ReportDesigner.h"
#include "platform/ReportKit.h"
#include "portal/AccesosPortal.h"
#include "portal/CalendarioAgenda.h"

namespace {

[[maybe_unused]] const bool kept = PublishedState::AlsoKeep([](KeptState& state) {
    state.KeepAll(FRB::STYLECLASS, FRB::REPORTSEARCHPATH, FRB::REPORTFILENAME, FRB::REPORTEDITACTION,
                  FRB::DESKTOPTHREAD, FRB::DESKTOPCLOSEDOWN);
    state.KeepAll(GLO::COPIACODUSER, admin::NombrePais);
    state.KeepAll(portal::AccesoAdministrativo, portal::AccesoNomina, portal::AccesoContabilidad,
                  portal::AccesoUsuarios, portal::fechaagenda);
});

}  // namespace
