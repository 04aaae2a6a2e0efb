#include "portal/Update_Idioma.h"

#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/FileSizeLimit.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QFile>

using namespace portal;

namespace {

namespace F = portal::Update_IdiomaFeq;

class UpdateIdiomaTest : public WorkstationTest {
protected:
    QString Idioma() { return IniFile(PathOf("Meridan.ini")).Read("Sistemas", "language", "?"); }
};

TEST_F(UpdateIdiomaTest, ChoosingALanguageWritesItAndSetsIt) {
    struct Caso { int boton; Byte idioma; const char* escrito; };
    for (const Caso caso : {Caso{F::Ingles, 1, "1"}, Caso{F::Espanol, 0, "0"}}) {
        user.When("Update_Idioma").Press(caso.boton);
        Update_Idioma();
        EXPECT_EQ(DCT::LANGUAGE, caso.idioma);
        EXPECT_EQ(Idioma(), caso.escrito);
    }
}

TEST_F(UpdateIdiomaTest, SalirChangesNothing) {
    DCT::LANGUAGE = 1;
    user.When("Update_Idioma").Press(F::Salir);
    Update_Idioma();
    EXPECT_EQ(DCT::LANGUAGE, 1);
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
}

TEST_F(UpdateIdiomaTest, OpenedInEnglishItSpeaksEnglishAndMarksEnglish) {
    DCT::LANGUAGE = 1;
    user.When("Update_Idioma")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(F::Titulo), "Language");
            EXPECT_EQ(w.Window().TextOf(F::Espanol), "Spanish");
            EXPECT_EQ(w.Window().TextOf(F::Ingles), "English");
            EXPECT_EQ(w.Window().TextOf(F::Salir), "Cancel");
            EXPECT_TRUE(w.Window().Hidden(F::MarcaEspanol));
            EXPECT_FALSE(w.Window().Hidden(F::MarcaIngles));
        })
        .Press(F::Salir);
    Update_Idioma();
}

TEST_F(UpdateIdiomaTest, AChoiceThatCannotBeWrittenIsTold) {
    ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));
    user.When("Update_Idioma").Press(F::Ingles);
    Update_Idioma();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
    EXPECT_EQ(DCT::LANGUAGE, 1);
}

// A disk that takes no more bytes: the person reads why in Spanish.
TEST_F(UpdateIdiomaTest, AChoiceTheDiskDoesNotTakeSaysWhyInSpanish) {
    user.When("Update_Idioma").Press(F::Ingles);
    {
        const FileSizeLimit disk(0);
        Update_Idioma();
    }
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text,
              "No se pudo guardar el idioma elegido en Meridan.ini. Error: No se pudo grabar el archivo " +
                  PathOf("Meridan.ini") + ": El archivo es demasiado grande");
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
}

TEST_F(UpdateIdiomaTest, EscLeavesLikeSalir) {
    DCT::LANGUAGE = 1;
    user.When("Update_Idioma").WaitActive().Key(Qt::Key_Escape);
    Update_Idioma();
    EXPECT_EQ(DCT::LANGUAGE, 1);
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
}

}  // namespace
