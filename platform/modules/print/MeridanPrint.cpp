// The print module: Qt's printer and printer dialog behind PrintModule, so
// that only a program that prints or chooses a printer loads Qt's print
// support.
#include "platform/PrintModule.h"

#include <QApplication>
#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace meridan_print {

// The program's printer for its whole run, as the print runtime keeps one.
class DialogChooser final : public PrinterChooser {
public:
    PrinterSettings CurrentPrinter() override {
        // Printing to a PDF file is no device of the system, so Qt gives it
        // no name: it is kept under the name the dialog offers it by.
        const QString device = printer_.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName : printer_.printerName();
        // A printer has no port of its own here; a file it prints to stands for one.
        return {device, printer_.outputFileName(), QString::number(printer_.copyCount()),
                printer_.pageLayout().pageSize().name()};
    }

    void SetCurrentPrinter(const PrinterSettings& printer) override {
        if (printer.device != PdfPrinterName) printer_.setPrinterName(printer.device);
        printer_.setOutputFileName(printer.port);
        // Set last: an empty file name would turn the PDF printer back into the native one.
        if (printer.device == PdfPrinterName) printer_.setOutputFormat(QPrinter::PdfFormat);
        if (const int copies = printer.copies.toInt(); copies > 0) printer_.setCopyCount(copies);
        for (int id = 0; id < QPageSize::LastPageSize; ++id) {
            const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
            if (size.name() == printer.paper) {
                printer_.setPageSize(size);
                break;
            }
        }
    }

    bool Choose(const QString& title) override {
        // Building the dialog gathers the system's printers: the hourglass
        // covers that work and is gone before the dialog waits for the user.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Owned by the window the user is answering, also while another
        // window has the keyboard.
        QPrintDialog dialog(&printer_, QApplication::activeModalWidget());
        dialog.setWindowTitle(title);
        QApplication::restoreOverrideCursor();
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QPrinter printer_;
};

class Module final : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MERIDAN_PRINT_MODULE_IID)
    Q_INTERFACES(PrintModule)

public:
    PrinterChooser& Chooser() override { return chooser_; }

    void SetUpPrinter(QWidget* parent) override {
        QPrinter printer;
        QPrintDialog(&printer, parent).exec();
    }

    bool PrintPages(const PrinterSettings& chosen, const QString& document, int pages,
                    const std::function<QImage(int)>& page) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(chosen.device);
        printer.setOutputFileName(chosen.port);
        printer.setDocName(document);
        if (const int copies = chosen.copies.toInt(); copies > 0) printer.setCopyCount(copies);
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        for (int i = 0; i < pages; ++i) {
            if (i > 0) printer.newPage();
            painter.drawImage(painter.viewport(), page(i));
        }
        return painter.end();
    }

private:
    DialogChooser chooser_;
};

}  // namespace meridan_print

#include "MeridanPrint.moc"
