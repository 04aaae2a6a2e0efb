#pragma once
// The progress window of a long operation: a picture and the three lines
// GLO::MENSAJE, GLO::MENSAJE2 and GLO::MENSAJE3. The operation opens it,
// redisplays it as the lines change (which also lets the program answer
// the desktop meanwhile) and closes it.
#include <QPointer>
#include <QWidget>
#include <QString>

class QLabel;

class ProgressWindow {
public:
    void Open();
    // Shows the lines as they stand now.
    void Display();
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // What line 1..3 shows now.
    QString Line(int line) const;
    QWidget* Widget() const { return window_; }

private:
    QPointer<QWidget> window_;
    QLabel* lines_[3] = {};
};

extern ProgressWindow WINDOW_MEN;
