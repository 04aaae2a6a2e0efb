#pragma once
// The print runtime's current printer and its printer-selection dialog. The
// program prints on the current printer; the dialog makes the printer the
// user confirms current. Both go through a chooser that tests replace.
#include <QString>

// What the program keeps of a printer, as text: its device name, port,
// number of copies and paper.
struct PrinterSettings {
    QString device;
    QString port;
    QString copies;
    QString paper;
    bool operator==(const PrinterSettings&) const = default;
};

// The printer that writes a PDF file, as the printer dialog names it.
inline const QString PdfPrinterName = QStringLiteral("Print to File (PDF)");

class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual PrinterSettings CurrentPrinter() = 0;
    virtual void SetCurrentPrinter(const PrinterSettings& printer) = 0;
    // Shows the dialog; true when the user confirmed it, the chosen printer
    // then being the current one. A cancelled dialog changes nothing.
    virtual bool Choose(const QString& title) = 0;

    static PrinterChooser& Current();
    // Replaces the chooser (nullptr returns to the real dialog).
    static void Install(PrinterChooser* chooser);
};
