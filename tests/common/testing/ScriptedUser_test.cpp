/*
 * Checks that scripted tests fail, rather than hang, when a window has no script, stays open after
 * its script or has a hidden control pressed, and when a question has no scripted answer.
 */
#include "common/testing/ScriptedUser.h"

#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"

#include <QPushButton>
#include <gtest/gtest-spi.h>

namespace {

void RunWindow(const char* name) {
    TestWindow window(name);
    window.Run();
}

// Kept outside the function so the test can read the answer after the expected failure has been
// caught.
int g_answer = 0;

void AskUnanswered() {
    g_answer = Message("¿Desea borrar el registro?", "Mensaje de Confirmación", Icon::Question, Button::Yes | Button::No,
                   Button::No);
}

class ScriptedUserTest : public WindowTest {};

TEST_F(ScriptedUserTest, AWindowWithNoScriptFailsTheTestAndCloses) {
    EXPECT_NONFATAL_FAILURE(RunWindow("Huerfana"), "no script says what to do");
}

TEST_F(ScriptedUserTest, AWindowLeftOpenAfterItsScriptFailsTheTestAndCloses) {
    user.SetPatience(0);
    user.When("Abierta").Do([](WindowManager&) {});
    EXPECT_NONFATAL_FAILURE(RunWindow("Abierta"), "still open after its script ended");
}

TEST_F(ScriptedUserTest, AQuestionNobodyAnswersFailsTheTestAndTakesTheDefault) {
    EXPECT_NONFATAL_FAILURE(AskUnanswered(), "nobody scripted an answer");
    EXPECT_EQ(g_answer, Button::No);
}

TEST_F(ScriptedUserTest, StepsOnAHiddenControlFail) {
    // The button exists but is hidden, so Press(7) is the step that fails; Close still ends the
    // window.
    user.When("Oculto").Do([](WindowManager& w) {
        w.Window().Body()->addWidget(w.Window().Button(7, "&Grabar"));
        w.Window().Hide(7);
    }).Press(7).Close();
    EXPECT_NONFATAL_FAILURE(RunWindow("Oculto"), "a person could not use it");
}

}  // namespace
