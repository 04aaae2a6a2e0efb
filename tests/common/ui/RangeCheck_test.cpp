#include "common/ui/RangeCheck.h"

#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Window.h"

#include <QLineEdit>

namespace {

enum : int { kDesde = 1, kHasta = 2, kAceptar = 3 };

class RangeCheckTest : public WindowTest {};

TEST_F(RangeCheckTest, OnlyAnEndBeforeItsStartIsRefusedInTheWordsOfItsKindAndTheStartIsSelected) {
    struct Case {
        long long desde, hasta;
        bool taken;
    };
    const Case cases[] = {
        {10, 10, true},    // the last range taken: one day
        {11, 10, false},   // the first refused
        {10, 11, true},   {0, 10, true},  {10, 0, true},  {0, 0, true},
        {-1, -2, false},  {-2, -1, true},
    };
    const struct {
        RangeOf kind;
        const char* refusal;
    } kinds[] = {{RangeOf::Dates, "las fecha indicadas son erroneas."},
                 {RangeOf::Numbers, "El número inicial indicado es mayor que el número final."}};
    for (const auto& k : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.desde << ".." << c.hasta << " " << k.refusal);
            messages.Clear();
            Long desde = 0, hasta = 0;
            TestWindow window(QStringLiteral("Rango"));
            window.build = [&](TestWindow& w) {
                w.Window().Body()->addWidget(w.Window().Entry(kDesde, desde, QStringLiteral("@n-9")));
                w.Window().Body()->addWidget(w.Window().Entry(kHasta, hasta, QStringLiteral("@n-9")));
            };
            bool taken = false;
            user.When(QStringLiteral("Rango"))
                .Focus(kHasta)
                .Do([&](WindowManager& w) {
                    taken = CheckRange(w.Window(), Decimal(c.desde), Decimal(c.hasta), kDesde, k.kind);
                    EXPECT_EQ(w.Window().HasFocus(kDesde), !c.taken);
                })
                .Close();
            window.Run();
            EXPECT_EQ(taken, c.taken);
            if (c.taken) {
                EXPECT_TRUE(messages.Messages().empty());
                continue;
            }
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, QString::fromUtf8(k.refusal));
            EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
            EXPECT_EQ(messages.Messages()[0].icon, Icon::Information);
        }
    }
}

}  // namespace
