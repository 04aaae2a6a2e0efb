#pragma once
// The print module's interface: Qt's print support (the printer, its dialog,
// pages sent to it), for the printer chooser and the report preview. Built
// as the module MeridanPrint, loaded the first time the program prints or
// chooses a printer.
#include "platform/Modules.h"
#include "platform/PrinterSelection.h"

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

class PrintModule {
public:
    virtual ~PrintModule() = default;
    // The program's printer for the rest of its run, with the printer dialog.
    virtual PrinterChooser& Chooser() = 0;
    // The printer dialog on a printer of its own, for the menu's printer
    // set-up: nothing the program prints changes with it.
    virtual void SetUpPrinter(QWidget* parent) = 0;
    // `pages` pages on `printer`, each the picture `page` gives of it, drawn
    // over the printable area; false when the printer cannot be opened.
    virtual bool PrintPages(const PrinterSettings& printer, const QString& document, int pages,
                            const std::function<QImage(int)>& page) = 0;

    static constexpr const char* kName = "MeridanPrint";
};

#define MERIDAN_PRINT_MODULE_IID "meridan.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, MERIDAN_PRINT_MODULE_IID)

// The print module, or null after telling the user, in Spanish, that
// nothing can be printed without it.
PrintModule* LoadPrintModule();
