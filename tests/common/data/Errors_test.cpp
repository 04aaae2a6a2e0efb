/*
 * Checks the error status that SetError leaves and that ErrorCode and LastErrorText read back.
 * Numbers in the table give fixed Spanish texts, 31 gives a generic one, and ClearError returns to
 * 0 and an empty text. The status belongs to the thread that set it, and ReportFileError passes it
 * on to the installed reporter with the table's name.
 */
#include "common/data/Errors.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(Errors, RuntimeNumbersCarryTheirSpanishTexts) {
    const std::pair<int, const char*> cases[] = {
        {2, "El archivo no existe"},
        {33, "El registro no esta disponible"},
        {35, "El registro no se encuentra"},
        {40, "Cracion de claves duplicadas"},
        {56, "Ya hay una transaccion en progreso"},
        {89, "El registro fue modificado desde otra terminal"},
        {90, "FileDriver: Error"},
        {801, "No existe una variable en el EVALUATE"},
    };
    for (const auto& [code, text] : cases) {
        SetError(code);
        EXPECT_EQ(ErrorCode(), code);
        EXPECT_EQ(LastErrorText(), QString::fromUtf8(text)) << code;
    }
}

TEST(Errors, NumbersOutsideTheTableKeepAGenericText) {
    SetError(31);
    EXPECT_EQ(LastErrorText(), QStringLiteral("Error 31"));
    ClearError();
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_TRUE(LastErrorText().isEmpty());
}

TEST(Errors, EachThreadKeepsItsOwnStatus) {
    SetError(35);
    // Starts at -1 so that the 0 expected below can come from the thread's own read alone.
    int seen = -1;
    std::thread([&] {
        seen = ErrorCode();
        SetError(40);
    }).join();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(ErrorCode(), 35);
}

TEST(Errors, TheInstalledReporterHearsReportedFailures) {
    QString heard;
    SetFileErrorReporter([&](const QString& table, int code, const QString& text) {
        heard = table + QLatin1Char(' ') + QString::number(code) + QLatin1Char(' ') + text;
    });
    SetError(35);
    ReportFileError(QStringLiteral("SECUSUML"));
    // The reporter writes to the local `heard` by reference, so it must be gone before the test
    // returns.
    SetFileErrorReporter(nullptr);
    EXPECT_EQ(heard, QStringLiteral("SECUSUML 35 El registro no se encuentra"));
}

}  // namespace
