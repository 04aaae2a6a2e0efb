#pragma once
// The portal's main window: asks for the database connection when the
// chosen driver lacks a setting, seeds an empty installation, logs the user
// in, and then shows the company, the version, the clock and the tiles that
// start the administrative, accounting and payroll programs for that user.
// Alt+U changes the user; the arrow at the bottom asks and ends the portal.
// `instalacion`: the installation settings the portal's start read; the
// window seeds the database and starts the programs with them.
#include "common/GlobalLibrary.h"

namespace portal {
void Main_Administrativo(const Installation& instalacion);
}

// The window's control numbers, for the window and its tests.
namespace portal::Main_AdministrativoFeq {
enum : int {
    Producto = 10,
    BtnSms = 11,
    ImageAdministrativo = 20,
    TituloAdministrativo = 21,
    LineasAdministrativo = 22,   // the eight lines of the administrative tile: 22 to 29
    BtnAdministrativo = 30,
    ImageContabilidad = 31,
    TituloContabilidad = 32,
    LineasContabilidad = 33,   // 33 to 35
    BtnContabilidad = 36,
    ImageNomina = 37,
    TituloNomina = 38,
    LineasNomina = 39,   // 39 to 41
    BtnNomina = 42,
    ImageUsuarios = 43,
    TituloUsuarios = 44,
    LineaUsuarios = 45,
    BtnUsuarios = 46,
    ImageAgenda = 47,
    TituloAgenda = 48,
    PromptUsuario = 49,
    PromptFecha = 50,
    PromptHora = 51,
    Usuario = 52,
    Fecha = 53,
    Hora = 54,
    BtnAgenda = 55,
    ImagContactos = 56,
    TituloContactos = 57,
    PromptUsuarioContactos = 58,
    UsuarioContactos = 59,
    BtnContactos = 60,
    PromptNombre = 61,
    Nombre = 62,
    PromptNumFiscal = 63,
    NumFiscal = 64,
    PromptVersion = 65,
    Version = 66,
    BtnCierraPanel = 67,
    CajaPaneles = 68,
    FlechaSalir = 69,
    Panel1 = 70,
    GrupoAgenda = 71,
    GrupoContactos = 72,
    GrupoSms = 73,
    // The agenda panel: weekday headers 80 to 86, day buttons 101 to 142.
    DiaSemana = 80,
    PromptMes = 87,
    Mes = 88,
    PrevMonth = 89,
    NextMonth = 90,
    PromptAnio = 91,
    Anio = 92,
    PrevYear = 93,
    NextYear = 94,
    ListAgenda = 95,
    InsertAgenda = 96,
    ChangeAgenda = 97,
    DeleteAgenda = 98,
    PrimerDia = 101,   // the first of the 42 day buttons, numbered on from it
    // The contact panel.
    PromptBuscar = 150,
    Buscar = 151,
    ListContactos = 152,
    InsertContacto = 153,
    ChangeContacto = 154,
    DeleteContacto = 155,
    // The SMS panel.
    PromptUsuarioSms = 160,
    UsuarioSms = 161,
    PromptClaveSms = 162,
    ClaveSms = 163,
    EnviarA = 164,
    PromptPrefijo = 165,
    PrefijoMovil = 166,
    PromptNumero = 167,
    NumeroMovil = 168,
    PromptTexto = 169,
    TextoSms = 170,
    LimpiarSms = 171,
    EnviarSms = 172,
};
}  // namespace portal::Main_AdministrativoFeq
