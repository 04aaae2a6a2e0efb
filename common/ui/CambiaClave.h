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
