// The windows the layer opens besides a procedure's own, as a person meets
// them on a desktop: a message box, a file dialog, the printer dialog and
// the progress window belong to the window that shows them, also while
// another window has the keyboard, and a click on that window does not bring
// it over them. On the real display alone (OnTheDesktop.h).
#include "common/globals.h"
#include "common/testing/CallerOnTheDesktop.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WindowTest.h"
#include "common/ui/FileSelection.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/WindowManager.h"
#include "platform/PrinterSelection.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

const QString kCaller = QStringLiteral("Ventana con proceso");

// The dialog the layer shows modally, once it is on the screen.
QDialog* ShownDialog() {
    QDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor([&dialog] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed();
    });
    return shown ? dialog : nullptr;
}

// Checks the dialog the layer is about to show from `caller` and closes it.
void CheckTheDialogShownNext(const QWidget& caller) {
    QTimer::singleShot(0, [&caller] {
        QDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr) << "the dialog never showed";
        ExpectAboveItsCallerWhenClicked(*dialog, caller);
        dialog->reject();
    });
}

struct OwnedWindow {
    const char* name;
    std::function<void(const QWidget& caller)> show;
};

void PrintTo(const OwnedWindow& c, std::ostream* out) { *out << c.name; }

const OwnedWindow kOwned[] = {
    {"Mensaje",
     [](const QWidget& caller) {
         CheckTheDialogShownNext(caller);
         Message(QStringLiteral("El proceso terminó."), QStringLiteral("Mensaje al usuario"), Icon::Information);
     }},
    {"Archivo",
     [](const QWidget& caller) {
         CheckTheDialogShownNext(caller);
         FileRequest request;
         request.title = QStringLiteral("Seleccione el archivo");
         request.folder = QDir::tempPath();
         AskFile(request);
     }},
    {"Impresora",
     [](const QWidget& caller) {
         CheckTheDialogShownNext(caller);
         PrinterChooser::Current().Choose(QStringLiteral("Selección de impresora"));
     }},
    {"Progreso",
     [](const QWidget& caller) {
         GLO::MENSAJE = "Procesando";
         WINDOW_MEN.Open();
         ExpectAboveItsCallerWhenClicked(*WINDOW_MEN.Widget(), caller);
         WINDOW_MEN.Close();
         GLO::MENSAJE = "";
     }},
};

class OwnedWindowsOnTheDesktop : public WindowTest, public ::testing::WithParamInterface<OwnedWindow> {
protected:
    // The real message boxes and file dialogs.
    OwnedWindowsOnTheDesktop() {
        MessagePresenter::Install(nullptr);
        FileChooser::Install(nullptr);
    }
    ~OwnedWindowsOnTheDesktop() override {
        MessagePresenter::Install(&messages);
        FileChooser::Install(&files);
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(OwnedWindowsOnTheDesktop, StaysAboveTheWindowThatShowsItWhenThatOneIsClicked) {
    const OwnedWindow& c = GetParam();
    // Another window of the program has the keyboard when it comes.
    user.When(kCaller).WaitActive().TakeFocusAway().Do([&c](WindowManager& w) { c.show(w.Window()); }).Close();
    RunCaller(kCaller);
}

INSTANTIATE_TEST_SUITE_P(Layer, OwnedWindowsOnTheDesktop, ::testing::ValuesIn(kOwned),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
