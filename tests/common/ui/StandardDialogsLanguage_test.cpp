#include "common/ui/StandardDialogsLanguage.h"

#include "common/testing/SpanishChosen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString ButtonText(const QWidget& dialog, const char* name) {
    const auto* button = dialog.findChild<QAbstractButton*>(name);
    return button ? button->text() : QStringLiteral("(no %1)").arg(name);
}

// The printer dialog a person opens to choose the station's printer, and
// its options: every word in Spanish, those Qt's own catalogue has and
// those it lacks.
TEST(StandardDialogsLanguageTest, ThePrinterDialogReadsInSpanish) {
    const SpanishChosen spanish;
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    EXPECT_EQ(ButtonText(dialog, "printAll"), "Imprimir todo");
    EXPECT_EQ(ButtonText(dialog, "pagesRadioButton"), "Páginas");
    const auto* pages = dialog.findChild<QLineEdit*>("pagesLineEdit");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->toolTip(), "Indique páginas o intervalos separados por comas. Un intervalo son dos números "
                                "separados por un guion. Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.");
    const auto* duplex = dialog.findChild<QGroupBox*>("duplex");
    ASSERT_NE(duplex, nullptr);
    EXPECT_EQ(duplex->title(), "Impresión a doble cara");
    EXPECT_EQ(ButtonText(dialog, "noDuplex"), "No");
    EXPECT_EQ(ButtonText(dialog, "duplexLong"), "Encuadernado por el lado largo");
    EXPECT_EQ(ButtonText(dialog, "duplexShort"), "Encuadernado por el lado corto");

    // The printer's properties, a dialog of their own.
    QStringList tabs;
    QTimer::singleShot(0, [&tabs] {
        QWidget* properties = QApplication::activeModalWidget();
        if (!properties) return;
        if (const auto* pages = properties->findChild<QTabWidget*>())
            for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
        properties->close();
    });
    QTest::mouseClick(dialog.findChild<QAbstractButton*>("properties"), Qt::LeftButton);
    EXPECT_EQ(tabs, (QStringList{"Página", "Opciones de trabajo", "Avanzado"}));
}

}  // namespace
