#pragma once
// The configuration windows the main menu opens, each a unit of its own.
#include "front/config/CambioMoneda.h"
#include "front/config/ConceptosRet_brw.h"
#include "front/config/FacturaElectronicaConfig.h"
#include "front/config/Regiones_Geograficas_Brw.h"
#include "front/config/TipTran_Brw.h"
#include "front/config/TiposMoneda.h"
#include "front/config/UpdateParaEstacion.h"
#include "front/config/UpdateParameML.h"
#include "front/config/Update_Form_RD.h"
#include "front/config/UpdateParaEstacion_POS.h"
#include "front/config/Usuarios.h"
