#pragma once
// The record form of one notification recipient (SECN buffer, as
// GLOBALREQUEST asks): its contact data and channels, its subscriptions built
// by dragging events between the catalogue and its own list, its
// registration and profile at the notification service, and the two
// subscription reports. Answers in GLOBALRESPONSE.
struct Installation;

namespace admin {

namespace Update_USU_NotiFyFeq {
enum : int {
    DatosGenerales = 1,
    NroRegistroPrompt = 2, NroRegistro = 3,
    UsuarioPrompt = 4, Usuario = 5,
    NombrePrompt = 6, Nombre = 7,
    ClavePrompt = 8, Clave = 9,
    CorreoPrompt = 10, Correo = 11,
    ImprimirUsuario = 12,
    TelefonoPrompt = 13, Telefono = 14, EjemploTelefono = 15,
    Registrar = 16,
    MedioPrompt = 17, Sms = 18, Email = 19, Push = 20,
    DetalleTexto = 21, DisponiblesTexto = 22, DelUsuarioTexto = 23,
    Modulos = 24, TabTablas = 25, TabCompras = 26, TabVentas = 27, TabCxc = 28, TabCxp = 29, TabBancos = 30,
    Disponibles = 31, InsertarBase = 32, CambiarBase = 33, BorrarBase = 34,
    Suscritos = 35, InsertarSuscripcion = 36, ModificarSuscripcion = 37, BorrarSuscripcion = 38,
    ImprimirBase = 39,
    Actualizar = 40,
    Aceptar = 41, Cancelar = 42,
};
// The forms its lists open.
enum : int { FormularioBase = 1, FormularioSuscripcion = 2 };
}  // namespace Update_USU_NotiFyFeq

// `instalacion` is the one the program's start read; the catalogue's form
// takes it on.
void Update_USU_NotiFy(const Installation& instalacion);

}  // namespace admin
