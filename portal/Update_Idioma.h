#pragma once
// The language of the portal's windows: "Español" sets DCT::LANGUAGE to 0,
// "Ingles" to 1, and the choice is written to key "language" of section
// "Sistemas" of Meridan.ini; "Salir" changes nothing.
namespace portal {
void Update_Idioma();
}

// The window's control numbers, for the window and its tests.
namespace portal::Update_IdiomaFeq {
enum : int {
    Titulo = 1,
    Espanol = 2,
    Ingles = 3,
    MarcaEspanol = 4,
    MarcaIngles = 5,
    Salir = 6,
};
}  // namespace portal::Update_IdiomaFeq
