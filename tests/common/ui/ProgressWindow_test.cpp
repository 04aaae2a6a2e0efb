#include "common/ui/ProgressWindow.h"

#include "common/globals.h"
#include "common/testing/Screenshot.h"
#include "common/testing/WindowTest.h"

#include <QWidget>

namespace {

class ProgressWindowTest : public WindowTest {};

TEST_F(ProgressWindowTest, ShowsTheThreeLinesAsTheyStandAtEachRedisplay) {
    GLO::MENSAJE = "Iniciando sesión de Dravik....";
    GLO::MENSAJE2 = "";
    GLO::MENSAJE3 = "";
    WINDOW_MEN.Open();
    ASSERT_TRUE(WINDOW_MEN.IsOpen());
    EXPECT_TRUE(WINDOW_MEN.Widget()->isVisible());
    EXPECT_EQ(WINDOW_MEN.Line(1), "Iniciando sesión de Dravik....");
    GLO::MENSAJE2 = "Registro 1.250 de 4.000";
    GLO::MENSAJE3 = "Cliente: Distribuidora Añil, C.A.";
    EXPECT_EQ(WINDOW_MEN.Line(2), "");
    WINDOW_MEN.Display();
    EXPECT_EQ(WINDOW_MEN.Line(2), "Registro 1.250 de 4.000");
    EXPECT_EQ(WINDOW_MEN.Line(3), "Cliente: Distribuidora Añil, C.A.");
    Screenshot::Save(WINDOW_MEN.Widget(), "WINDOW_MEN");
    WINDOW_MEN.Close();
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_EQ(WINDOW_MEN.Line(1), "");
}

}  // namespace
