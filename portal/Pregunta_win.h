#pragma once
// The password reminder: the user in the SECUSUML buffer (SEC) answers the
// secret question SEC.ACCPRE; the right answer opens the password change, and
// the reminder closes with its response in GLOBALRESPONSE. A user without a
// question or without an answer is refused at once: an empty answer would
// let anyone through.
#include <QString>

namespace portal {
void Pregunta_win();

// The typed answer against the stored one: letter case counts, trailing
// blanks do not; an empty stored answer matches nothing.
bool RespuestaCorrecta(const QString& tecleada, const QString& guardada);
}  // namespace portal

// The window's control numbers, for the window and its tests.
namespace portal::Pregunta_winFeq {
enum : int {
    UsuarioPrompt = 1,
    Usuario = 2,
    PreguntaPrompt = 3,
    Pregunta = 4,
    RespuestaPrompt = 5,
    Respuesta = 6,
    Aceptar = 7,
    Cancelar = 8,
};
}  // namespace portal::Pregunta_winFeq
