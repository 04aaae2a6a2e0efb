#include "platform/testing/ScriptedPrinterChooser.h"

#include <gtest/gtest.h>

ScriptedPrinterChooser::ScriptedPrinterChooser() { PrinterChooser::Install(this); }

ScriptedPrinterChooser::~ScriptedPrinterChooser() {
    PrinterChooser::Install(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " printer dialogs were scripted and never shown";
}

bool ScriptedPrinterChooser::Choose(const QString& title) {
    titles_.append(title);
    if (answers_.empty()) {
        ADD_FAILURE() << "printer dialog \"" << title.toStdString() << "\" shown without an answer";
        return false;
    }
    const std::optional<PrinterSettings> answer = answers_.front();
    answers_.pop_front();
    if (!answer) return false;
    current_ = *answer;
    return true;
}
