#pragma once
// The portal's user access form: adds, changes or deletes one user of
// SECUSUML (code, name, password and the four accesses the portal manages)
// as GLOBALREQUEST asks, with the user in the SEC buffer for a change or a
// delete, and keeps the user's copies in the payroll and accounting
// programs' tables in step, in one transaction with the user's own write.
// GLOBALRESPONSE tells whether the user was written.
namespace portal {

namespace Usuarios_FrmFeq {
enum : int {
    CodigoPrompt = 1, Codigo = 2, CodigoMarca = 3,
    NombrePrompt = 4, Nombre = 5, NombreMarca = 6,
    ClavePrompt = 7, Clave = 8, ClaveMarca = 9,
    Hoja = 10, Pestana = 11,
    CajaAdministrativo = 12, CajaContabilidad = 13, CajaNomina = 14, CajaUsuarios = 15,
    Aceptar = 20, Cancelar = 21,
};
}  // namespace Usuarios_FrmFeq

void Usuarios_Frm();

}  // namespace portal
