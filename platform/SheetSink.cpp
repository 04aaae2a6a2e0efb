#include "platform/SheetSink.h"

#include "platform/XlsxModule.h"

namespace {
SheetSink::Factory& Installed() {
    static SheetSink::Factory factory;
    return factory;
}

// Without the .xlsx module nothing can be written: the sheet takes its rows
// and its save fails with the reason, so the user is told and no file is
// claimed.
class WithoutWriter final : public SheetSink {
public:
    void DefineStyle(int, const SheetStyle&) override {}
    void WriteRow(int, const std::vector<SheetCell>&) override {}
    void Merge(const SheetRange&) override {}
    void SetColumnWidth(int, double) override {}
    SaveResult Save(const QString&, QString* error) override {
        if (error)
            *error = QStringLiteral("No está instalado el módulo que escribe las hojas de cálculo (%1).")
                         .arg(QLatin1String(XlsxModule::kName));
        return SaveResult::Failed;
    }
};
}  // namespace

std::unique_ptr<SheetSink> SheetSink::Make() {
    if (const Factory& factory = Installed()) return factory();
    if (XlsxModule* module = LoadModule<XlsxModule>(XlsxModule::kName)) return module->NewSheet();
    return std::make_unique<WithoutWriter>();
}

void SheetSink::Install(Factory factory) { Installed() = std::move(factory); }
