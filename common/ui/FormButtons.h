// The closing row of a window that asks for something and then acts on it
// or not: "&Aceptar" and "&Cancelar" at the right, so every such window
// reads and looks the same.
#pragma once

class QHBoxLayout;
class Window;

QHBoxLayout* AcceptCancelRow(Window& w, int aceptar, int cancelar);

// The closing row of the record forms drawn with the suite's own pictures:
// "&OK", "&Cancel" and "&Help".
QHBoxLayout* OkCancelHelpRow(Window& w, int ok, int cancel, int help);
