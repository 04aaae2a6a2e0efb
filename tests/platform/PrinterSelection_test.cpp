#include "platform/PrinterSelection.h"

#include "common/testing/MessageResponder.h"
#include "platform/testing/WithoutModules.h"
#include "platform/PrintModule.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The person at the printer dialog: notes the printers it offers and
// confirms it with Enter, as soon as it shows. A dialog that never takes the
// Enter is closed after a few seconds, so the test cannot hang.
class PrintDialogUser {
public:
    PrintDialogUser() {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Act(); });
        poll_.start();
        waited_.start();
    }
    QStringList offered;
    bool shown = false;

private:
    void Act() {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog && !shown) {
            shown = true;
            for (QComboBox* list : dialog->findChildren<QComboBox*>(QStringLiteral("printers")))
                for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
            return;
        }
        if (waited_.elapsed() > 5000) {
            poll_.stop();
            if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
        }
    }
    QTimer poll_;
    QElapsedTimer waited_;
};

// Notes the program-wide pointer while the printer dialog is being built
// (each part added to it before it shows) and as it shows to the user.
class PointerAtPrintDialog final : public QObject {
public:
    PointerAtPrintDialog() { qApp->installEventFilter(this); }
    ~PointerAtPrintDialog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!qobject_cast<QPrintDialog*>(watched) || shown) return false;
        if (event->type() == QEvent::ChildAdded) whileBuilt << Pointer();
        if (event->type() == QEvent::Show) {
            whenShown = Pointer();
            shown = true;
        }
        return false;
    }
    static Qt::CursorShape Pointer() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }
    QList<Qt::CursorShape> whileBuilt;
    Qt::CursorShape whenShown = Qt::BlankCursor;
    bool shown = false;
};

// Gathering the system's printers to build the dialog is the program's own
// work, shown by the hourglass; the dialog waits for the user under the
// desktop's pointer, which stays once it has closed.
TEST(PrinterSelection, TheHourglassCoversBuildingTheDialogAndNotTheWaitForTheUser) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PrinterChooser& chooser = PrinterChooser::Current();
    ASSERT_NE(LoadPrintModule(), nullptr);
    const PrinterSettings before = chooser.CurrentPrinter();
    chooser.SetCurrentPrinter({PdfPrinterName, folder.filePath(QStringLiteral("documento.pdf")), QStringLiteral("1"),
                               QStringLiteral("A4")});
    PointerAtPrintDialog pointer;
    PrintDialogUser user;
    chooser.Choose(QStringLiteral("Selección de impresora"));
    chooser.SetCurrentPrinter(before);
    ASSERT_TRUE(user.shown);
    ASSERT_FALSE(pointer.whileBuilt.isEmpty());
    EXPECT_EQ(pointer.whileBuilt.count(Qt::WaitCursor), pointer.whileBuilt.size())
        << "parts added without the hourglass";
    EXPECT_EQ(pointer.whenShown, Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(PrinterSelection, ThePdfPrinterConfirmedInTheDialogIsKeptByItsName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("documento.pdf"));
    PrinterChooser& chooser = PrinterChooser::Current();
    chooser.SetCurrentPrinter({PdfPrinterName, file, QStringLiteral("2"), QStringLiteral("A4")});

    PrintDialogUser user;
    ASSERT_TRUE(chooser.Choose(QStringLiteral("Seleccione la impresora")));
    EXPECT_TRUE(user.shown);
    EXPECT_TRUE(user.offered.isEmpty() || user.offered.contains(PdfPrinterName)) << user.offered.join(", ").toStdString();

    const PrinterSettings chosen = chooser.CurrentPrinter();
    EXPECT_EQ(chosen.device, PdfPrinterName);
    EXPECT_EQ(chosen.port, file);
    EXPECT_EQ(chosen.copies, QStringLiteral("2"));
    EXPECT_EQ(chosen.paper, QStringLiteral("A4"));

    // What was kept makes the same printer current again.
    chooser.SetCurrentPrinter({PdfPrinterName, QString(), QStringLiteral("1"), QStringLiteral("A4")});
    EXPECT_EQ(chooser.CurrentPrinter().device, PdfPrinterName);
    chooser.SetCurrentPrinter(chosen);
    EXPECT_EQ(chooser.CurrentPrinter(), chosen);
}

// Where the print module is not installed the program keeps the printer it
// was given, and choosing or printing says why it cannot, without a crash.
TEST(PrinterSelection, WithoutThePrintModuleThePrinterIsKeptAndTheUserIsToldWhyNothingPrints) {
    const WithoutModules none;
    MessageResponder messages;
    PrinterChooser& chooser = PrinterChooser::Current();
    const PrinterSettings given{QStringLiteral("Oficina"), QString(), QStringLiteral("3"), QStringLiteral("Letter")};
    chooser.SetCurrentPrinter(given);
    EXPECT_EQ(chooser.CurrentPrinter(), given);
    EXPECT_TRUE(messages.Messages().empty());

    EXPECT_FALSE(chooser.Choose(QStringLiteral("Seleccione la impresora")));
    EXPECT_EQ(LoadPrintModule(), nullptr);
    ASSERT_EQ(messages.Messages().size(), 2u);
    for (const ShownMessage& shown : messages.Messages()) {
        EXPECT_EQ(shown.caption, QStringLiteral("Mensaje de Error"));
        EXPECT_EQ(shown.text, QStringLiteral("No se encontró el módulo de impresión (MeridanPrint) junto al programa.|"
                                             "Sin él no se puede elegir impresora ni imprimir."));
    }
    EXPECT_EQ(chooser.CurrentPrinter(), given);
}

}  // namespace
