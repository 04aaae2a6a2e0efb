#pragma once
// The suite's password change, shared by the administrative program's login
// and the portal. The caller leaves the user's record in the SECUSUML buffer
// (SEC) and GLOBALREQUEST at change; GLOBALRESPONSE tells whether a new
// password was stored (RequestCompleted) or not (RequestCancelled).
//
// A stored change renews the password's ageing (SEC.FECHACLAVE today when the
// password expires, 0 otherwise; SEC.PRORROGAS 0), keeps the previous password
// in SEC.CLAVEANT, sets GLO::CLAVE and GLO::CODUSER, and copies the new
// password into the user's payroll row (ZNNOMSEC) when there is one.
void CambiaClave();

// The window's control numbers, for the window and its tests.
namespace CambiaClaveFeq {
enum : int {
    Hoja = 1,
    Pestana = 2,
    UsuarioPrompt = 3,
    Usuario = 4,
    NombrePrompt = 5,
    Nombre = 6,
    Clave1Prompt = 7,
    Clave1 = 8,
    Clave2Prompt = 9,
    Clave2 = 10,
    Aceptar = 11,
    Cancelar = 12,
};
}  // namespace CambiaClaveFeq
