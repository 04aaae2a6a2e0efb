/*
 * Checks how the logo's file name is joined to a report folder written in Windows or Unix style.
 */
#include "common/RutaLogoEmpresa.h"

#include <gtest/gtest.h>

namespace {

TEST(RutaLogoEmpresa, JoinsWithTheSeparatorTheFolderUsesAndABlankFolderGivesTheFileAlone) {
    struct Case {
        const char* carpeta;
        const char* ruta;
    };
    // A separator already at the end is not doubled, a folder containing none gets a forward
    // slash, and a lone space counts as blank.
    const Case cases[] = {
        {"C:\\R", "C:\\R\\LogoEmpre.gif"},
        {"C:\\Meridan\\Reportes\\", "C:\\Meridan\\Reportes\\LogoEmpre.gif"},
        {"\\\\servidor\\reportes", "\\\\servidor\\reportes\\LogoEmpre.gif"},
        {"/srv/reportes", "/srv/reportes/LogoEmpre.gif"},
        {"/srv/reportes/", "/srv/reportes/LogoEmpre.gif"},
        {"Reportes", "Reportes/LogoEmpre.gif"},
        {"", "LogoEmpre.gif"},
        {" ", "LogoEmpre.gif"},
    };
    for (const Case& c : cases) EXPECT_EQ(RutaLogoEmpresa(c.carpeta), c.ruta) << c.carpeta;
}

}  // namespace
