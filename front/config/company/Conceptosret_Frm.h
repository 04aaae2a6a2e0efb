#pragma once
// "Actualizando conceptos de retención": adds, changes, deletes or shows one
// withholding-tax concept, as GLOBALREQUEST asks; the outcome is left in
// GLOBALRESPONSE.

namespace admin {

namespace Conceptosret_FrmFeq {
enum : int {
    CodigoPrompt = 1, Codigo = 2, NombrePrompt = 3, Nombre = 4, Automatizar = 5, ActivarCorrelativo = 6,
    ProximoPrompt = 7, Proximo = 8, Hoja = 9,
    TabPNR = 10, TabPJD = 11, TabPNNR = 12, TabPJND = 13,
    Aceptar = 67, Cancelar = 69,
};

// The six values of a taxpayer class sit on its tab; the controls of class
// `clase` (0 PNR, 1 PJD, 2 PNnR, 3 PJnD) are numbered from Clase(clase).
enum Parte : int {
    RetencionPrompt = 0, Retencion = 1, Aplicar = 2, BaseImponible = 3, TotalMasImpuestos = 4,
    MontoPrompt = 5, Monto = 6, SustraendoPrompt = 7, Sustraendo = 8, ClasificacionPrompt = 9,
    Clasificacion = 10, ReferenciaPrompt = 11, Referencia = 12,
};
constexpr int Clase(int clase, Parte parte) { return 14 + 13 * clase + parte; }
}  // namespace Conceptosret_FrmFeq

void Conceptosret_Frm();

}  // namespace admin
