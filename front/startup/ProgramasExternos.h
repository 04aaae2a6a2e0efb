#pragma once
// What Quillon starts outside itself, from the main frame and the
// workstation form alike: the customer pole display (the program Brisvel,
// one start per message, never waited for), the desktop's calculator (waited
// for) and documents or addresses opened with the desktop's default program.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace admin {

// The pole display's command text after the program name: "Muestra/" amount
// "/" port "/" text, the amount 12 characters wide with 2 decimals (a decimal
// comma and points between thousands when `comaPunto` is 1), port and text
// without trailing blanks.
QString LineaVisorMuestra(const Decimal& monto, const QString& puerto, const QString& texto, Byte comaPunto);
// "Iniciar/" port "/" line 1 "/" line 2: the display's greeting.
QString LineaVisorIniciar(const QString& puerto, const QString& linea1, const QString& linea2);

// The pole-display program inside the working folder.
QString ProgramaVisor();
// Starts the display program with the command text as its one argument;
// a start that fails is told to the user.
bool EnviaVisor(const QString& linea);
// The pair that closes a sale on the display: amount 0 with no text, then
// "* CAJA CERRADA *"; only when the station has a display (GLO::VISOR 1).
void EnviaCierreVisor();

// The desktop's calculator program, found on the search path ("" if none).
QString ProgramaCalculadora();
// Starts the calculator and returns when it is closed; `ventana` takes no
// input meanwhile. A calculator that is missing or fails to start is told.
void AbreCalculadora(QWidget* ventana);

// Opens a document, a folder or a web address with the desktop's default
// program (trailing blanks removed, at most 255 characters). When the
// desktop has no program to open it with, the user is told, with the file
// or address named.
void AbreDocumento(QWidget* ventana, const QString& destino);

}  // namespace admin
