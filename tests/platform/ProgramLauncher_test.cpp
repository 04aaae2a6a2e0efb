#include "platform/ProgramLauncher.h"

#include "common/testing/WindowTest.h"
#include "platform/testing/RecordingProgramLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The real launcher: a program that cannot start is told why in Spanish,
// whether it is started and left or waited for; the system's own reasons
// are English.
TEST(ProcessLauncherTest, AProgramThatCannotStartSaysWhyInSpanish) {
    QTemporaryDir folder;
    const auto file = [&folder](const char* name, const QByteArray& content, QFileDevice::Permissions rights) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        f.setPermissions(rights);
        return f.fileName();
    };
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString text = file("Notas", "texto", readable);
    const QString notAProgram = file("Roto", "no es un programa", readable | QFileDevice::ExeOwner);
    const QString missingFolder = folder.filePath("Falta");
    const struct {
        QString program;
        QString workingFolder;
        QString reason;
    } cases[] = {
        {folder.filePath("NoExiste"), folder.path(), "El programa no existe."},
        {text, folder.path(), "El archivo no es un programa ejecutable."},
        {"/bin/true", missingFolder, "La carpeta de trabajo " + missingFolder + " no existe."},
        {notAProgram, folder.path(), "El sistema no pudo ejecutar el programa."},
    };
    ProgramLauncher& launcher = ProgramLauncher::Current();
    for (const auto& c : cases) {
        QString started, waited;
        EXPECT_FALSE(launcher.Start(c.program, {}, c.workingFolder, &started)) << c.program.toStdString();
        EXPECT_EQ(started, c.reason) << started.toStdString();
        EXPECT_FALSE(launcher.RunAndWait(c.program, {}, c.workingFolder, &waited)) << c.program.toStdString();
        EXPECT_EQ(waited, c.reason) << waited.toStdString();
    }
}

}  // namespace
