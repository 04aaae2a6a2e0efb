#pragma once
// The contact form: one contact of the logged-in user's directory. A new
// contact belongs to the user. Enter keeps its own meaning here.
namespace portal {

namespace Update_DirectorioTLFFeq {
enum : int {
    PromptUsuario = 1, Usuario = 2, PromptNombre = 3, Nombre = 4, PromptEmpresa = 5, Empresa = 6,
    PromptTelf1 = 7, Telf1 = 8, PromptTelf2 = 9, Telf2 = 10, PromptCorreo = 11, Correo = 12,
    Aceptar = 13, Cancelar = 14,
};
}  // namespace Update_DirectorioTLFFeq

void Update_DirectorioTLF();

}  // namespace portal
