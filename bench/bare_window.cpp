// The yardstick of the start-up benchmark: the plainest Qt Widgets program
// that shows a window, a caption and a button. Asked for a start report
// (MERIDAN_START_REPORT) it ends once the window has been painted the first
// time, as the programs do; otherwise it stays until its window is closed.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Window final : public QWidget {
public:
    explicit Window(bool endAfterFirstPaint) : endAfterFirstPaint_(endAfterFirstPaint) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!endAfterFirstPaint_) return;
        endAfterFirstPaint_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    bool endAfterFirstPaint_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window(qEnvironmentVariableIsSet("MERIDAN_START_REPORT"));
    window.setWindowTitle(QStringLiteral("Ventana"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Ventana de Qt")));
    layout->addWidget(new QPushButton(QStringLiteral("&Salir")));
    window.show();
    return application.exec();
}
