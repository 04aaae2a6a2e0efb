// The yardstick of the start-up benchmark: the plainest Qt Widgets program
// that shows a window, a caption and a button. Asked for a start report
// (MERIDAN_START_REPORT) it ends once the window is shown, as the programs
// do; otherwise it stays until its window is closed.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ventana"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Ventana de Qt")));
    layout->addWidget(new QPushButton(QStringLiteral("&Salir")));
    window.show();
    if (qEnvironmentVariableIsSet("MERIDAN_START_REPORT")) QTimer::singleShot(0, &window, &QWidget::close);
    return application.exec();
}
