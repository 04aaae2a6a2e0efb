#pragma once
// Widths measured in characters of a control's own font, frame included, so
// that a window keeps its proportions at any font size or screen scaling and
// a control is as wide as what it shows. Where a control is bound with a
// picture its width follows from the picture; everything else names its
// width in characters here.
#include <QString>

class QWidget;

// Which character a width is counted in: the font's average one (names,
// free text), a digit (numbers, dates, codes made of digits) or the widest
// letter (codes typed in capitals that must always show whole).
enum class Glyph { Average, Digit, Wide };

// The room `characters` characters of `control`'s font take, without frame.
int CharactersWidth(const QWidget& control, int characters, Glyph glyph = Glyph::Average);
// The width `control` needs to show `characters` characters whole: the
// characters plus the control's frame, margins and buttons as its style
// draws them.
int WidthFor(const QWidget& control, int characters, Glyph glyph = Glyph::Average);
// The width `control` needs to show `sample` whole ("99,999,999.99").
int WidthFor(const QWidget& control, const QString& sample);
// The width that shows whatever `picture` shows: numbers, dates and times
// counted in digits, texts in the widest capital, so that a code typed in
// capitals to its full length shows whole; a password entry counts its mask
// character. 0 for no picture.
int WidthForPicture(const QWidget& control, const QString& picture);
// A control bound with a picture is as wide as its picture shows. A picture
// wider than forty digits (an address, a host name) takes forty digits at
// least and grows to its whole width where its row has the room, so that no
// window outgrows the screen for one long field.
void SizeToPicture(QWidget* control, const QString& picture);
