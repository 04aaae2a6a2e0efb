#pragma once
// The electronic-invoicing settings of the workstation and the globals they
// fill. The live service's values are kept in section "Factura Electronica",
// the test service's in "Factura Electronica demo"; one set of globals holds
// whichever the test-mode switch selects.
#include "common/settings/ClavesSistemas.h"

#include <QString>

namespace admin {

inline const QString SeccionFacElecPrueba = QStringLiteral("Factura Electronica demo");

// The two switches of section "Factura Electronica" ("Activa", "ModoPrueba",
// "0" when missing) into GLO::IMPELECTRONICA and GLO::MODOPRUEBA.
void LeeInterruptoresFacElec();

// The eighteen access and numbering keys of one section into their globals;
// a missing key reads as a blank text or 0, a text longer than its global is
// cut to it.
void LeeFacElecProduccion();
void LeeFacElecPrueba();

// Writes "Activa"; when active, "ModoPrueba" too and the eighteen keys into
// the section of the mode in force, all in one rewrite of the file. False,
// with the reason in *error, when the file could not be written (then no
// key is).
bool GrabaFacElec(QString* error = nullptr);

// What the window shows besides the activation check box and its buttons.
struct VisibilidadFacElec {
    bool modoPrueba;   // the test-mode check box
    bool ajustes;      // the settings group
    bool correo;       // the e-mail label and entry inside it
};
VisibilidadFacElec VisibilidadPara(bool activa, bool prueba);

}  // namespace admin
