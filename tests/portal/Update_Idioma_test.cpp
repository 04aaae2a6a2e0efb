#include "portal/Update_Idioma.h"

#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QFile>

using namespace portal;

namespace {

enum : int { kTitulo = 1, kEspanol = 2, kIngles = 3, kMarcaEspanol = 4, kMarcaIngles = 5, kSalir = 6 };

class UpdateIdiomaTest : public WorkstationTest {
protected:
    ~UpdateIdiomaTest() override { DCT::LANGUAGE = 0; }
    QString Idioma() { return IniFile(PathOf("Meridan.ini")).Read("Sistemas", "language", "?"); }
};

TEST_F(UpdateIdiomaTest, ChoosingALanguageWritesItAndSetsIt) {
    struct Caso { int boton; Byte idioma; const char* escrito; };
    for (const Caso caso : {Caso{kIngles, 1, "1"}, Caso{kEspanol, 0, "0"}}) {
        user.When("Update_Idioma").Press(caso.boton);
        Update_Idioma();
        EXPECT_EQ(DCT::LANGUAGE, caso.idioma);
        EXPECT_EQ(Idioma(), caso.escrito);
    }
}

TEST_F(UpdateIdiomaTest, SalirChangesNothing) {
    DCT::LANGUAGE = 1;
    user.When("Update_Idioma").Press(kSalir);
    Update_Idioma();
    EXPECT_EQ(DCT::LANGUAGE, 1);
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
}

TEST_F(UpdateIdiomaTest, OpenedInEnglishItSpeaksEnglishAndMarksEnglish) {
    DCT::LANGUAGE = 1;
    user.When("Update_Idioma")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(kTitulo), "Language");
            EXPECT_EQ(w.Window().TextOf(kEspanol), "Spanish");
            EXPECT_EQ(w.Window().TextOf(kIngles), "English");
            EXPECT_EQ(w.Window().TextOf(kSalir), "Cancel");
            EXPECT_TRUE(w.Window().Hidden(kMarcaEspanol));
            EXPECT_FALSE(w.Window().Hidden(kMarcaIngles));
        })
        .Press(kSalir);
    Update_Idioma();
}

TEST_F(UpdateIdiomaTest, AChoiceThatCannotBeWrittenIsTold) {
    ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));
    user.When("Update_Idioma").Press(kIngles);
    Update_Idioma();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
    EXPECT_EQ(DCT::LANGUAGE, 1);
}

}  // namespace
