#include "front/startup/Splashit.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/WindowManager.h"

namespace {

namespace F = admin::SplashitFeq;

class SplashitTest : public WindowTest {
protected:
    SplashitTest() { DCT::VERSION = "6.3.2"; }
};

TEST_F(SplashitTest, ShowsCaptionBuildDateAndVersion) {
    user.When("Splashit")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(F::Producto), "Fendra Meridan");
            EXPECT_EQ(window.Window().TextOf(F::FechaCompilacion), "Fecha compilación 21/04/2021");
            EXPECT_EQ(window.Window().TextOf(F::VersionPrompt), "Versión: ");
            EXPECT_EQ(window.Window().TextOf(F::Version), "6.3.2");
            EXPECT_TRUE(window.Window().Title().isEmpty());
        })
        .Screenshot("Splashit")
        .Advance(5000);
    admin::Splashit();
}

TEST_F(SplashitTest, LeftUntouchedItClosesAfterFiveSeconds) {
    bool openAfterAlmostFive = false;
    user.When("Splashit")
        .Advance(4990)
        .Do([&openAfterAlmostFive](WindowManager& window) { openAfterAlmostFive = !window.Ending(); })
        .Advance(10);
    admin::Splashit();
    EXPECT_TRUE(openAfterAlmostFive);
    EXPECT_EQ(Clock::Now(), StartMoment().addSecs(5));
}

TEST_F(SplashitTest, EveryOpeningStartsTheFiveSecondsAgain) {
    user.When("Splashit").Advance(5000);
    user.When("Splashit").Advance(4990).Do([](WindowManager& window) { EXPECT_FALSE(window.Ending()); }).Advance(10);
    admin::Splashit();
    admin::Splashit();
    EXPECT_EQ(timers.Running(), 0);
}

struct CloseCase {
    const char* name;
    std::function<void(Script&)> act;
};

class SplashitCloses : public SplashitTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SplashitCloses, AtOnce) {
    GetParam().act(user.When("Splashit"));
    admin::Splashit();
    EXPECT_EQ(Clock::Now(), StartMoment());
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Splashit"});
}

INSTANTIATE_TEST_SUITE_P(
    OnAClickOrTheLossOfFocus, SplashitCloses,
    ::testing::Values(CloseCase{"LeftClickOnTheWindow", [](Script& s) { s.Click(0); }},
                      CloseCase{"LeftClickOnTheCaption", [](Script& s) { s.Click(F::Producto); }},
                      CloseCase{"RightClick", [](Script& s) { s.Click(F::FechaCompilacion, Qt::RightButton); }},
                      CloseCase{"DoubleClick", [](Script& s) { s.DoubleClick(F::Version); }},
                      CloseCase{"ClickOnAnotherWindow", [](Script& s) { s.TakeFocusAway(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
