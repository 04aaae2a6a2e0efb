#pragma once
// The map viewer: a public map service in an embedded browser, showing the
// map of one of two typed places or the route from the first to the second.
// It opens no table and stores nothing.

struct Installation;

namespace admin {

namespace GoogleMapsFeq {
enum : int {
    Navegador = 1,
    PromptDir1 = 2,
    Dir1 = 3,
    Mapa1 = 4,
    PromptDir2 = 5,
    Dir2 = 6,
    Mapa2 = 7,
    Direcciones = 8,
    PromptUrl = 9,
    Url = 10,
    Salir = 11,
};
}  // namespace GoogleMapsFeq

// `instalacion` is the one the program's start read: it names the map server.
void GoogleMaps(const Installation& instalacion);

}  // namespace admin
