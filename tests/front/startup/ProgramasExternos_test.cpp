#include "front/startup/ProgramasExternos.h"

#include "common/globals.h"
#include "common/testing/UrlCatcher.h"
#include "common/testing/WindowTest.h"
#include "platform/testing/RecordingProgramLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

namespace {

TEST(VisorCliente, TheAmountTakesTwelveCharactersWithThePointOrTheCommaOfTheStation) {
    struct Case {
        const char* amount;
        Byte comaPunto;
        const char* port;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"0", 0, "COM1   ", "", "Muestra/        0.00/COM1/"},
        {"0", 1, "COM1", "* CAJA CERRADA *", "Muestra/        0,00/COM1/* CAJA CERRADA *"},
        {"1234.5", 0, "/dev/ttyS0", "Total   ", "Muestra/    1,234.50//dev/ttyS0/Total"},
        {"1234.5", 1, "COM2", "Total", "Muestra/    1.234,50/COM2/Total"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admin::LineaVisorMuestra(*Decimal::Parse(c.amount), c.port, c.text, c.comaPunto), c.line)
            << c.amount << " " << int(c.comaPunto);
    EXPECT_EQ(admin::LineaVisorIniciar("COM1 ", "Bienvenidos   ", "Gracias por su compra "),
              "Iniciar/COM1/Bienvenidos/Gracias por su compra");
}

class ProgramasExternosTest : public WindowTest {
protected:
    ProgramasExternosTest() {
        GLO::RUTAPROG = folder.path();
        GLO::PUERTOVISOR = "COM3";
    }
    ~ProgramasExternosTest() override {
        GLO::VISOR = 0;
        DCT::VISORCOMAPUNTO = 0;
    }
    QTemporaryDir folder;
    RecordingProgramLauncher launcher;
};

TEST_F(ProgramasExternosTest, TheClosingPairStartsTheDisplayProgramTwiceWithItsTextAsOneArgument) {
    GLO::VISOR = 1;
    admin::EnviaCierreVisor();
    ASSERT_EQ(launcher.starts.size(), 2u);
    for (const auto& start : launcher.starts) {
        EXPECT_EQ(start.program, admin::ProgramaVisor());
        EXPECT_TRUE(start.program.startsWith(folder.path()));
        EXPECT_FALSE(start.waited) << "the display is never waited for";
    }
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{"Muestra/        0.00/COM3/"});
    EXPECT_EQ(launcher.starts[1].arguments, QStringList{"Muestra/        0.00/COM3/* CAJA CERRADA *"});
}

TEST_F(ProgramasExternosTest, NoDisplayNoStart) {
    GLO::VISOR = 0;
    admin::EnviaCierreVisor();
    EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(ProgramasExternosTest, AMissingDisplayProgramIsToldOnceForThePair) {
    GLO::VISOR = 1;
    launcher.succeed = false;
    admin::EnviaCierreVisor();
    EXPECT_EQ(launcher.starts.size(), 1u);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("No se pudo iniciar el programa "));
    EXPECT_TRUE(messages.Messages()[0].text.endsWith("|El programa no existe."));
}

TEST_F(ProgramasExternosTest, TheCalculatorIsFoundOnTheSearchPathAndWaitedForWithTheWindowLocked) {
    const QString calculator = folder.filePath("xcalc");
    QFile file(calculator);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());

    QWidget frame;
    bool lockedWhileRunning = false;
    launcher.whileRunning = [&] { lockedWhileRunning = !frame.isEnabled(); };
    admin::AbreCalculadora(&frame);
    qputenv("PATH", path);

    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, calculator);
    EXPECT_TRUE(launcher.starts[0].waited);
    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(ProgramasExternosTest, NoCalculatorIsTold) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    admin::AbreCalculadora(nullptr);
    qputenv("PATH", path);
    EXPECT_TRUE(launcher.starts.empty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No se encontró una calculadora instalada en este equipo.");
}

TEST_F(ProgramasExternosTest, ADocumentOpensWithTheDesktopWithoutItsTrailingBlanks) {
    UrlCatcher catcher("https");
    admin::AbreDocumento(nullptr, "https://ayuda.example.org/meridan   ");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl("https://ayuda.example.org/meridan"));
}

}  // namespace
