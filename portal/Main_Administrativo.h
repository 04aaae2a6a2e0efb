#pragma once
// The portal's main window: asks for the database connection when the
// chosen driver lacks a setting, seeds an empty installation, logs the user
// in, and then shows the company, the version, the clock and the tiles that
// start the administrative, accounting and payroll programs for that user.
// Alt+U changes the user; the arrow at the bottom asks and ends the portal.
namespace portal {
void Main_Administrativo();
}

// The window's control numbers, for the window and its tests.
namespace portal::Main_AdministrativoFeq {
enum : int {
    String46 = 10,
    Button61 = 11,
    ImageAdministrativo = 20,
    String23 = 21,
    String24 = 22,   // the eight lines of the administrative tile: 22 to 29
    Button2 = 30,
    ImageContabilidad = 31,
    String23_2 = 32,
    String24_12 = 33,   // 33 to 35
    Button62 = 36,
    ImageNomina = 37,
    String23_3 = 38,
    String24_15 = 39,   // 39 to 41
    Button3 = 42,
    ImageUsuarios = 43,
    String24_9 = 44,
    String24_10 = 45,
    Button4 = 46,
    ImageAgenda = 47,
    String24_11 = 48,
    String15 = 49,
    String15_2 = 50,
    String15_3 = 51,
    Usuario = 52,
    Fecha = 53,
    Hora = 54,
    Button54 = 55,
    ImagContactos = 56,
    String26 = 57,
    String15_4 = 58,
    Usuario_2 = 59,
    Button55 = 60,
    String12 = 61,
    Nombre = 62,
    String12_2 = 63,
    NumFiscal = 64,
    String45 = 65,
    Version = 66,
    Button64 = 67,
    Box1 = 68,
    Image1 = 69,
    Panel1 = 70,
    Group4 = 71,
    Group5 = 72,
    Group6 = 73,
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
    ChButton1 = 101,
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
    Button60 = 171,
    Button59 = 172,
};
}  // namespace portal::Main_AdministrativoFeq
