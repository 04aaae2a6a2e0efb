#include "common/ui/ProgressWindow.h"

#include "common/globals.h"
#include "common/ui/ImageLocator.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ProgressWindow WINDOW_MEN;

void ProgressWindow::Open() {
    if (window_) return;
    window_ = new QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    static_cast<QFrame*>(window_.data())->setFrameStyle(QFrame::Panel | QFrame::Raised);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(window_);
    layout->setContentsMargins(16, 14, 20, 14);
    layout->setSpacing(16);
    auto* picture = new QLabel(window_);
    picture->setPixmap(ImageLocator::Load(QStringLiteral("..\\Imagenes\\Procesos.JPG"))
                           .scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    for (QLabel*& line : lines_) {
        line = new QLabel(window_);
        line->setMinimumWidth(360);
        text->addWidget(line);
    }
    QFont first = lines_[0]->font();
    first.setBold(true);
    lines_[0]->setFont(first);
    text->addStretch(1);
    layout->addLayout(text, 1);
    Display();
    window_->show();
}

void ProgressWindow::Display() {
    if (!window_) return;
    lines_[0]->setText(GLO::MENSAJE.Clipped());
    lines_[1]->setText(GLO::MENSAJE2.Clipped());
    lines_[2]->setText(GLO::MENSAJE3.Clipped());
    QApplication::processEvents();
}

void ProgressWindow::Close() {
    if (window_) window_->close();
    window_ = nullptr;
}

QString ProgressWindow::Line(int line) const {
    return window_ && line >= 1 && line <= 3 ? lines_[line - 1]->text() : QString();
}
