#include "platform/PrinterSelection.h"

#include "common/ui/Message.h"
#include "platform/PrintModule.h"

namespace {

// The chooser of the print module, loaded by the first use of the
// printer. Without the module the printer the program was given is kept as
// it stands, and the dialog says why it cannot open.
class ModuleChooser final : public PrinterChooser {
public:
    PrinterSettings CurrentPrinter() override {
        if (PrintModule* module = LoadModule<PrintModule>(PrintModule::kName)) return module->Chooser().CurrentPrinter();
        return kept_;
    }
    void SetCurrentPrinter(const PrinterSettings& printer) override {
        if (PrintModule* module = LoadModule<PrintModule>(PrintModule::kName))
            module->Chooser().SetCurrentPrinter(printer);
        else
            kept_ = printer;
    }
    bool Choose(const QString& title) override {
        PrintModule* module = LoadPrintModule();
        return module && module->Chooser().Choose(title);
    }

private:
    PrinterSettings kept_;
};

PrinterChooser* g_installed = nullptr;

}  // namespace

PrintModule* LoadPrintModule() {
    PrintModule* module = LoadModule<PrintModule>(PrintModule::kName);
    if (!module)
        Message(QStringLiteral("No se encontró el módulo de impresión (%1) junto al programa.|"
                               "Sin él no se puede elegir impresora ni imprimir.")
                    .arg(QLatin1String(PrintModule::kName)),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
    return module;
}

PrinterChooser& PrinterChooser::Current() {
    static ModuleChooser real;
    return g_installed ? *g_installed : real;
}

void PrinterChooser::Install(PrinterChooser* chooser) { g_installed = chooser; }
