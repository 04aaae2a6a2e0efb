/*
 * Runs the administrative program's body from a command line and checks, through the library
 * journal, that the suite's libraries are started and ended whether the login succeeds or fails.
 * The fixture seeds the company, user and station code that the command line is matched against,
 * and clears the journal before the globals are started.
 */
#include "front/ArranqueAdministrativo.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "front/menu/Main_Administrativo.h"
#include "front/startup/LaunchArguments.h"
#include "platform/Libraries.h"

namespace {

// The ending order is not reversed: libraries A and B give A:INIT, B:INIT, A:KILL, B:KILL.
QStringList InitThenKillInTheSameOrder() {
    QStringList expected;
    for (const LibraryEntry& library : SuiteLibraries()) expected << QString(library.name) + ":INIT";
    for (const LibraryEntry& library : SuiteLibraries()) expected << QString(library.name) + ":KILL";
    return expected;
}

class ProgramBodyTest : public WorkstationTest {
protected:
    ProgramBodyTest() {
        AddCompany();
        AddUser("CAJERA01", "Secreta7");
        SetStation("Instalacion", "ModoPortal", "1");
        SetStation("Instalacion", "CodigoA", "K4T9Q2WX");
        LibraryJournal().clear();
        admin::IniciaGlobales();
    }
    // The portal mode is a global that outlives the test, so it is put back to 0 for the next one.
    ~ProgramBodyTest() override {
        admin::TerminaModulo();
        DCT::MODOPORTAL = 0;
    }
    // Only spaces separate arguments, so "Secreta7,0,1" stays a single one.
    void Run(const QString& commandLine) {
        admin::ArranqueAdministrativo(commandLine.split(' '));
    }
};

TEST_F(ProgramBodyTest, LibrariesEndInTheOrderTheyStartedAfterANormalEnd) {
    user.When("Main_Administrativo").Press(admin::Main_AdministrativoFeq::Salir);
    Run(LeeInstalacion().codigoA + " CAJERA01 Secreta7,0,1");
    EXPECT_EQ(LibraryJournal(), InitThenKillInTheSameOrder());
    EXPECT_EQ(DCT::MODOPORTAL, 1) << "the global library read the installation's portal mode";
    for (const LibraryEntry& library : SuiteLibraries()) EXPECT_FALSE(LibraryReady(library.name));
}

TEST_F(ProgramBodyTest, AFailedLoginEndsSilentlyYetEveryLibraryIsEnded) {
    // The code differs from the station's K4T9Q2WX, so the right user and password are still
    // refused.
    Run("CODIGOXX CAJERA01 Secreta7");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(LibraryJournal(), InitThenKillInTheSameOrder());
}

}  // namespace
