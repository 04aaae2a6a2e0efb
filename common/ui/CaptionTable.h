#pragma once
// A window's English captions: the controls' texts and the window title
// that replace the Spanish ones while DCT::LANGUAGE is 1.
#include <QList>
#include <QPair>
#include <QString>

class Window;

class CaptionTable {
public:
    CaptionTable(QString title, QList<QPair<int, QString>> captions)
        : title_(std::move(title)), captions_(std::move(captions)) {}
    // Sets the English captions when the program runs in English.
    void Apply(Window& window) const;

private:
    QString title_;
    QList<QPair<int, QString>> captions_;
};
