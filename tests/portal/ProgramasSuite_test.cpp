/*
 * Checks how ComandoPrograma turns a program, a folder, the installation's codes, a user and a
 * password into an executable path and an argument list. The results are only compared; no program
 * is started. Two tests pass the list on to admin::SplitLaunchArguments to see what the started
 * program would read.
 */
#include "portal/ProgramasSuite.h"

#include "front/startup/LaunchArguments.h"

#include <gtest/gtest.h>

using namespace portal;

namespace {

// The two codes differ so that a mix-up shows: Contabilidad expects codigoB, the other two
// programs codigoA.
Installation Codigos() {
    Installation i;
    i.codigoA = QStringLiteral("CODIGO_A");
    i.codigoB = QStringLiteral("CODIGO_B");
    return i;
}

TEST(ComandoPrograma, EachProgramLiesInItsFolderWithItsCodeAndSuffix) {
    const ArranquePrograma adm = ComandoPrograma(Programa::Administrativo, "/opt/suite", Codigos(), "ANA", "Pw1");
    EXPECT_EQ(adm.programa, "/opt/suite/MQor/Quillon");
    // The password shares the last argument with a fixed suffix, ",0,1" here and ",1" for Nomina.
    EXPECT_EQ(adm.argumentos, (QStringList{"CODIGO_A", "ANA", "Pw1,0,1"}));
    const ArranquePrograma cnt = ComandoPrograma(Programa::Contabilidad, "/opt/suite", Codigos(), "ANA", "Pw1");
    EXPECT_EQ(cnt.programa, "/opt/suite/MCnt/CorvelMeridanContab");
    EXPECT_EQ(cnt.argumentos, (QStringList{"CODIGO_B", "ANA", "Pw1,0,1"}));
    const ArranquePrograma nom = ComandoPrograma(Programa::Nomina, "/opt/suite", Codigos(), "ANA", "Pw1");
    EXPECT_EQ(nom.programa, "/opt/suite/MNom/CorvelMeridanNomina");
    EXPECT_EQ(nom.argumentos, (QStringList{"CODIGO_A", "ANA", "Pw1,1"}));
}

TEST(ComandoPrograma, TheAdministrativeProgramReadsCodeUserAndPasswordBack) {
    const ArranquePrograma adm = ComandoPrograma(Programa::Administrativo, "/s", Codigos(), "ANA", "Pw1");
    const QStringList leidos = admin::SplitLaunchArguments(adm.argumentos);
    EXPECT_EQ(leidos.mid(0, 3), (QStringList{"CODIGO_A", "ANA", "Pw1"}));
}

TEST(ComandoPrograma, APasswordWithABlankOrACommaArrivesSplit) {
    const ArranquePrograma adm = ComandoPrograma(Programa::Administrativo, "/s", Codigos(), "ANA", "a b,c");
    // The last argument is "a b,c,0,1". It is split at the blank and at the commas, so the
    // password fills three places instead of one and what follows it moves two places on.
    EXPECT_EQ(admin::SplitLaunchArguments(adm.argumentos).mid(0, 5),
              (QStringList{"CODIGO_A", "ANA", "a", "b", "c"}));
}

TEST(ComandoPrograma, NothingIsCutHoweverLongTheFolderAndUser) {
    // With its slash the folder has 151 characters, which makes the expected path 164 long.
    const QString carpeta = "/" + QString(150, QLatin1Char('d'));
    const QString usuario = QString(19, QLatin1Char('U'));
    const ArranquePrograma adm = ComandoPrograma(Programa::Administrativo, carpeta, Codigos(), usuario, "Clave12345");
    EXPECT_EQ(adm.programa, carpeta + "/MQor/Quillon");
    EXPECT_EQ(adm.argumentos.last(), "Clave12345,0,1");
}

}  // namespace
