#pragma once
// The printer-selection dialog in tests: holds a current printer, answers
// each dialog with the printer it was given (confirmed) or a cancel, in
// order, and records every dialog title. A dialog with no answer left is
// cancelled and fails the test.
#include "platform/PrinterSelection.h"

#include <QStringList>
#include <deque>
#include <optional>

class ScriptedPrinterChooser final : public PrinterChooser {
public:
    ScriptedPrinterChooser();   // installs itself
    ~ScriptedPrinterChooser() override;

    void Confirm(const PrinterSettings& printer) { answers_.push_back(printer); }
    void Cancel() { answers_.push_back(std::nullopt); }
    const QStringList& Titles() const { return titles_; }

    PrinterSettings CurrentPrinter() override { return current_; }
    void SetCurrentPrinter(const PrinterSettings& printer) override { current_ = printer; }
    bool Choose(const QString& title) override;

private:
    PrinterSettings current_;
    std::deque<std::optional<PrinterSettings>> answers_;
    QStringList titles_;
};
