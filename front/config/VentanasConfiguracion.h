#pragma once
// The configuration windows the main menu opens, each a unit of its own.
#include "front/config/catalogues/CambioMoneda.h"
#include "front/config/company/ConceptosRet_brw.h"
#include "front/config/station/FacturaElectronicaConfig.h"
#include "front/config/catalogues/Regiones_Geograficas_Brw.h"
#include "front/config/catalogues/TipTran_Brw.h"
#include "front/config/catalogues/TiposMoneda.h"
#include "front/config/station/UpdateParaEstacion.h"
#include "front/config/company/UpdateParameML.h"
#include "front/config/company/Update_Form_RD.h"
#include "front/config/station/UpdateParaEstacion_POS.h"
#include "front/config/users/Usuarios.h"
