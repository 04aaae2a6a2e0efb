#include "platform/ProgramLauncher.h"

#include "common/testing/WindowTest.h"
#include "platform/testing/RecordingProgramLauncher.h"

#include <QDir>

namespace {

class StartProgramTest : public WindowTest {
protected:
    RecordingProgramLauncher launcher;
};

TEST_F(StartProgramTest, AStartedProgramIsNotWaitedForAndNothingIsShown) {
    EXPECT_TRUE(StartProgram("/opt/suite/MQor/Quillon", {"CODIGO", "ANA", "CLAVE1,0,1"}, "/opt/suite"));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/opt/suite/MQor/Quillon");
    EXPECT_EQ(launcher.starts[0].arguments, (QStringList{"CODIGO", "ANA", "CLAVE1,0,1"}));
    EXPECT_FALSE(launcher.starts[0].waited);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(StartProgramTest, AFailedStartIsShownWithTheProgramAndTheReason) {
    launcher.succeed = false;
    EXPECT_FALSE(StartProgram("/opt/suite/Brisvel", {"Iniciar/COM3//"}, "/opt/suite"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& m = messages.Messages().front();
    EXPECT_EQ(m.text, "No se pudo iniciar el programa " + QDir::toNativeSeparators("/opt/suite/Brisvel") +
                          "|El programa no existe.");
    EXPECT_EQ(m.caption, "Mensaje de Error");
    EXPECT_EQ(m.icon, Icon::Stop);
}

}  // namespace
