#pragma once
// The look every program of the suite shares: DejaVu fonts and the breeze
// icon theme. Called once after the application object exists.
#include <QColor>
#include <QIcon>
#include <QString>

void ApplyDesktopLook();
// An icon of the theme by its freedesktop name ("dialog-ok-apply"), as
// drawn ahead into the installation's pictures where it was.
QIcon ThemeIcon(const QString& name);

class QWidget;
// A control that comes and goes keeps its place while hidden, so the
// controls around it never move.
void KeepPlaceWhenHidden(QWidget* widget);
// A control's text in `colour`, as a style sheet's "color" would draw it,
// without a style sheet: a style sheet makes the control go through a style
// of its own, parsed and matched at every polish.
void TextColour(QWidget* widget, const QColor& colour);
// A date entry as wide as a date (dd/mm/yyyy) and no wider.
void SizeForDate(QWidget* entry);
