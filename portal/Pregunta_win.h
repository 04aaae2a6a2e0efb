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
