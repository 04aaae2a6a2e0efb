#include "common/ui/FontDatabaseWarmUp.h"
#include "common/ui/DesktopLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const QString kSample = QStringLiteral("Facturación en Ventas — Año 2026");

// What the window thread sees of the fonts: how many families there are and
// how wide the suite's font draws a sample.
QString FontsSeen() {
    return QStringLiteral("familias=%1 ancho=%2")
        .arg(QFontDatabase::families().size())
        .arg(QFontMetrics(QApplication::font()).horizontalAdvance(kSample));
}

// The fonts must be read afresh while the other thread reads them, so the
// measurement runs in a process started anew for this test; this process,
// which reads them on one thread, measures what it should see once it ends.
TEST(FontDatabaseWarmUpDeathTest, TextMeasuredWhileTheFontsAreBeingReadIsMeasuredAsWithoutThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ApplyDesktopLook();
    // A line of its own among whatever else Qt tells on the error output.
    const auto asMeasuredHere = [](const std::string& output) {
        return ("\n" + output).find("\n" + FontsSeen().toStdString() + "\n") != std::string::npos;
    };
    EXPECT_EXIT(
        {
            QString seen;
            {
                const std::jthread fonts = WarmUpFontDatabase();
                seen = FontsSeen();
            }
            std::fprintf(stderr, "%s\n", qPrintable(seen));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Truly(asMeasuredHere));
}

}  // namespace
