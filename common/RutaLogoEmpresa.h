#pragma once
// Where the company logo is when the company record names none: the file
// "LogoEmpre.gif" in the station's reports folder. The path is stored in the
// company record that every station shares, so it is written the way the
// folder was written (a Windows station's "C:\R" gives "C:\R\LogoEmpre.gif")
// and a blank folder gives the file name alone, never the root folder.
#include <QString>

QString RutaLogoEmpresa(const QString& carpetaReportes);
