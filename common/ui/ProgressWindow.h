#pragma once
// The progress window of a long operation: a picture and the three lines
// GLO::MENSAJE, GLO::MENSAJE2 and GLO::MENSAJE3. The operation opens it,
// redisplays it as the lines change and closes it.
//
// A long operation serves the desktop (paints this window, answers input)
// at most once a frame's time, never per row: serving it costs more than a
// row, and far more on a real display. Display and Serve are offered as
// often as the operation likes; they let the desktop in only when a frame's
// time has passed since they last did. The lines are shown anew at most ten
// times a second (a new first line at once): nobody reads a line that
// changes faster, and on a real display each repaint waits on the display
// server.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QString>

class QLabel;

class ProgressWindow {
public:
    void Open();
    // Takes the lines as they stand now; the window shows them the next
    // time the desktop is served, at once when the first line changed.
    void Display();
    // Serves the desktop if a frame's time has passed, window open or not:
    // for steps that change no line.
    void Serve();
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // What line 1..3 shows now (as last displayed).
    QString Line(int line) const;
    // The window, showing the lines last displayed whenever the desktop
    // was last served: what a picture of it is taken from.
    QWidget* Widget() {
        ShowLines();
        return window_;
    }

private:
    void TakeLines();
    void ShowLines();

    QPointer<QWidget> window_;
    QLabel* labels_[3] = {};
    QString lines_[3];
    bool linesShown_ = true;
    QElapsedTimer sinceServed_;
    QElapsedTimer sinceShown_;
};

extern ProgressWindow WINDOW_MEN;
