#include "common/SuscripcionesUsuario.h"

#include <vector>

Level BorraSuscripciones(const QString& codUsuario) {
    std::vector<SECUSUDNOTIFY> filas;
    if (!RecorreSuscripciones(codUsuario, [&filas](const SECUSUDNOTIFY& fila) { filas.push_back(fila); }))
        return Level::Notify;
    for (const SECUSUDNOTIFY& fila : filas) {
        SECUSUDNOTIFY registro;
        auto file = Access(registro);
        if (file.Reget(fila) != Level::Benign || file.TryDelete() != Level::Benign) return Level::Notify;
    }
    return Level::Benign;
}
