#include "common/data/TextCollation.h"

#include <gtest/gtest.h>

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

TEST(TextCollation, CaseIsIgnoredAccentsCountAndPlainTextTakesTheSameOrder) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"abc", "ABC", 0},    {"Abc", "ábc", -1},   {"ábc", "abd", -1}, {"a b", "ab", -1},
        {"9", "a", -1},       {"nana", "Ñandú", -1}, {"Ñandú", "nz", -1}, {"ÑANDÚ", "ñandú", 0},
        {"Z10", "z9", -1},    {"ab", "abc", -1},    {"", "a", -1},      {"Óscar", "oso", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareKeyText(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(Sign(CompareKeyText(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.expected) << c.b << " " << c.a;
    }
}

}  // namespace
