#pragma once
// The language of the portal's windows: "Español" sets DCT::LANGUAGE to 0,
// "Ingles" to 1, and the choice is written to key "language" of section
// "Sistemas" of Meridan.ini; "Salir" changes nothing.
namespace portal {
void Update_Idioma();
}
