/*
 * Drives the currency-conversion notice window with a scripted user and checks its fixed texts.
 * The script is registered first, because the call to the window function runs it and the checks
 * after that call need the window already closed. Aceptar must leave the window open, so the
 * script has to end with Cancelar.
 */
#include "front/specialops/Reconversion_WIN.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/WindowManager.h"

namespace {

namespace Feq = admin::Reconversion_WINFeq;

class Reconversion_WINTest : public WindowTest {};

TEST_F(Reconversion_WINTest, ShowsTheNoticeAndOnlyCancelCloses) {
    user.When("Reconversion_WIN")
        .Do([](WindowManager& window) {
            const ::Window& w = window.Window();
            EXPECT_EQ(w.TextOf(Feq::Titulo), "Proceso de reconversión monetaria");
            EXPECT_TRUE(w.TextOf(Feq::Aviso).startsWith("Este proceso convierte los datos"));
            EXPECT_TRUE(w.TextOf(Feq::Historico).contains("'MeridanHistorico'"));
            EXPECT_TRUE(w.TextOf(Feq::Icono).endsWith("en moneda anterior"));
            EXPECT_TRUE(w.TextOf(Feq::Atributos).startsWith("Si  utilizó atributos"));
            EXPECT_EQ(w.TextOf(Feq::Aceptar), "&Aceptar");
            EXPECT_EQ(w.TextOf(Feq::Cancelar), "&Cancelar");
            // Checked while the window is still open, so it covers the value in force during the
            // dialog.
            EXPECT_EQ(GLO::ENTER, 1);
        })
        .Screenshot("Reconversion_WIN")
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().isVisible()) << "Aceptar leaves it open"; })
        .Press(Feq::Cancelar);
    admin::Reconversion_WIN();
    EXPECT_TRUE(messages.Messages().empty());
    // One entry means that neither button opened a further window.
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Reconversion_WIN"});
}

}  // namespace
