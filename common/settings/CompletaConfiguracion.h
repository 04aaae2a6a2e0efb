#pragma once
// The settings an installation must have, written where they are missing:
// a key already set keeps its value, a missing or blank one takes the value
// given, every other line of the file stays as it is. All keys are written in
// one atomic rewrite of the file, created readable by its owner only, since
// Meridan.ini holds the launch codes and the server's password.
#include "common/settings/IniFile.h"

#include <QList>
#include <QString>

// Empty when the file has every key; otherwise why it could not be written.
// `quedan`, when given, receives each key with the value the file holds
// afterwards: a key another program wrote first keeps that program's value.
QString CompletaConfiguracion(const QString& archivo, const QList<IniFile::Entry>& valores,
                              QList<IniFile::Entry>* quedan = nullptr);
