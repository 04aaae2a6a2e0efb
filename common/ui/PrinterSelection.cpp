#include "common/ui/PrinterSelection.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace {

// The program's printer for its whole run, as the print runtime keeps one.
class DialogChooser final : public PrinterChooser {
public:
    PrinterSettings CurrentPrinter() override {
        QPrinter& p = Printer();
        // Printing to a PDF file is no device of the system, so Qt gives it
        // no name: it is kept under the name the dialog offers it by.
        const QString device = p.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName : p.printerName();
        // A printer has no port of its own here; a file it prints to stands for one.
        return {device, p.outputFileName(), QString::number(p.copyCount()), p.pageLayout().pageSize().name()};
    }

    void SetCurrentPrinter(const PrinterSettings& printer) override {
        QPrinter& p = Printer();
        if (printer.device != PdfPrinterName) p.setPrinterName(printer.device);
        p.setOutputFileName(printer.port);
        // Set last: an empty file name would turn the PDF printer back into the native one.
        if (printer.device == PdfPrinterName) p.setOutputFormat(QPrinter::PdfFormat);
        if (const int copies = printer.copies.toInt(); copies > 0) p.setCopyCount(copies);
        for (int id = 0; id < QPageSize::LastPageSize; ++id) {
            const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
            if (size.name() == printer.paper) {
                p.setPageSize(size);
                break;
            }
        }
    }

    bool Choose(const QString& title) override {
        QPrintDialog dialog(&Printer(), QApplication::activeWindow());
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static QPrinter& Printer() {
        static QPrinter printer;
        return printer;
    }
};

PrinterChooser* g_installed = nullptr;

}  // namespace

PrinterChooser& PrinterChooser::Current() {
    static DialogChooser real;
    return g_installed ? *g_installed : real;
}

void PrinterChooser::Install(PrinterChooser* chooser) { g_installed = chooser; }
