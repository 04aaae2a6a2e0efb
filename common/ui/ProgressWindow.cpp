#include "common/ui/ProgressWindow.h"

#include "common/globals.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"
#include "common/ui/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

ProgressWindow WINDOW_MEN;

namespace {
// Each line is at least this wide, and never narrower than its text: a
// longer line set after the window opened widens it.
constexpr int kLineWidth = 360;

// The window stays centred over the window whose operation it tells of: a
// longer line widens it on both sides alike, and the caller's frame, which
// the desktop adds only once the caller is on the screen, may come after it
// opened (a process started as its window opens). Nobody can move a window
// without a frame, so no place a person chose is ever lost.
class ProgressFrame final : public QFrame {
public:
    // Owned by the window whose operation it tells of, which the desktop
    // then keeps it above, as it keeps a message shown later above it.
    explicit ProgressFrame(QWidget* caller) : QFrame(caller, Qt::Dialog | Qt::FramelessWindowHint) {
        if (caller) caller->installEventFilter(this);
    }

    // Over the caller, or the middle of the screen.
    void CentreOverCaller() { PlaceCentredOver(*this, parentWidget()); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        CentreOverCaller();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            CentreOverCaller();
        return QFrame::eventFilter(watched, event);
    }
    // The window offers no way to stop the operation it tells of: closed
    // from the desktop (Alt+F4), it would leave the operation running
    // unseen. It stays until the operation closes it.
    void closeEvent(QCloseEvent* event) override {
        if (event->spontaneous()) event->ignore();
        else QFrame::closeEvent(event);
    }
};
}  // namespace

void ProgressWindow::Open() {
    if (window_) return;
    auto* frame = new ProgressFrame(WindowManager::Foremost());
    window_ = frame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(window_);
    layout->setContentsMargins(16, 14, 20, 14);
    layout->setSpacing(16);
    auto* picture = new QLabel(window_);
    picture->setPixmap(ImageLocator::Load(QStringLiteral("..\\Imagenes\\Procesos.JPG"))
                           .scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    for (QLabel*& label : labels_) {
        label = new QLabel(window_);
        label->setMinimumWidth(kLineWidth);
        text->addWidget(label);
    }
    QFont first = labels_[0]->font();
    first.setBold(true);
    labels_[0]->setFont(first);
    text->addStretch(1);
    layout->addLayout(text, 1);
    // Laid out with its lines before it is placed, so it is centred at its own size.
    TakeLines();
    ShowLines();
    frame->CentreOverCaller();
    window_->show();
    // A window just opened is shown at once, whenever the desktop was last served.
    sinceServed_.invalidate();
    Serve();
}

void ProgressWindow::Display() {
    if (!window_) return;
    TakeLines();
    Serve();
}

void ProgressWindow::TakeLines() {
    const QString lines[3] = {GLO::MENSAJE.Clipped(), GLO::MENSAJE2.Clipped(), GLO::MENSAJE3.Clipped()};
    // A new first line names a new step, which may block before the next
    // redisplay: it is shown at once.
    if (lines_[0] != lines[0]) {
        sinceServed_.invalidate();
        sinceShown_.invalidate();
    }
    for (int i = 0; i < 3; ++i) {
        if (lines_[i] == lines[i]) continue;
        lines_[i] = lines[i];
        linesShown_ = false;
    }
}

void ProgressWindow::Serve() {
    constexpr int kMillisecondsPerFrame = 16;
    constexpr int kMillisecondsPerLines = 100;
    if (sinceServed_.isValid() && !sinceServed_.hasExpired(kMillisecondsPerFrame)) return;
    if (!sinceShown_.isValid() || sinceShown_.hasExpired(kMillisecondsPerLines)) {
        ShowLines();
        sinceShown_.start();
    }
    QApplication::processEvents();
    sinceServed_.start();
}

// The labels take the lines only when the desktop is served: a label given
// a new text asks its window to lay out and repaint again.
void ProgressWindow::ShowLines() {
    if (!window_ || linesShown_) return;
    for (int i = 0; i < 3; ++i) {
        labels_[i]->setText(lines_[i]);
        labels_[i]->setMinimumWidth(std::max(kLineWidth, labels_[i]->sizeHint().width()));
    }
    linesShown_ = true;
}

void ProgressWindow::Close() {
    if (window_) window_->close();
    window_ = nullptr;
    for (QString& line : lines_) line.clear();
    linesShown_ = true;
}

QString ProgressWindow::Line(int line) const {
    return window_ && line >= 1 && line <= 3 ? lines_[line - 1] : QString();
}
