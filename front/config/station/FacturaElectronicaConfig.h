#pragma once
// "Configuración de Facturación electrónica": the electronic-invoicing
// settings of the workstation, edited straight in their globals and saved
// to Meridan.ini on request.

namespace admin {

namespace FacturaElectronicaConfigFeq {
enum : int {
    Ajustes = 1, TokenPrompt = 2, Token = 3, TokenPasswordPrompt = 4, TokenPassword = 5, UrlPrompt = 6, Url = 7,
    UsuarioPrompt = 8, Usuario = 9, ClavePrompt = 10, Clave = 11, CorreoPrompt = 12, Correo = 13,
    Aceptar = 41, Cancelar = 42, Activa = 43, ModoPrueba = 44,
};

// The numbering of each electronic document (0 invoices, 1 sales credit
// notes, 2 sales debit notes): a heading and four entries with prompts.
enum Parte : int {
    Titulo = 0, UltimaPrompt = 1, Ultima = 2, PrefijoPrompt = 3, Prefijo = 4, DesdePrompt = 5, Desde = 6,
    HastaPrompt = 7, Hasta = 8,
};
constexpr int Documento(int documento, Parte parte) { return 14 + 9 * documento + parte; }
}  // namespace FacturaElectronicaConfigFeq

void FacturaElectronicaConfig();

}  // namespace admin
