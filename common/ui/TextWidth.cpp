#include "common/ui/TextWidth.h"

#include "common/picture/Picture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Advances are fractions of a pixel: a text is measured whole, as the run it
// is, and rounded up, since QLineEdit cuts short with an ellipsis a text any
// fraction wider than its room.
int Advance(const QWidget& control, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(control.font()).horizontalAdvance(text)));
}

// QLineEdit keeps two pixels of room on each side of its text inside the
// frame; a text that fits that room shows whole.
constexpr int kLineEditMargins = 4;

// The widest capital of the control's font: codes are typed in capitals,
// and which one is widest ('W', 'M', ...) depends on the font.
QChar WidestCapital(const QWidget& control) {
    static const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00D1");
    const QFontMetricsF metrics(control.font());
    return *std::max_element(capitals.begin(), capitals.end(), [&metrics](QChar a, QChar b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

int WithFrame(const QWidget& control, int contents) {
    QStyle* style = control.style();
    const QSize room(contents, control.fontMetrics().height());
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        return style->sizeFromContents(QStyle::CT_ComboBox, &option, room, combo).width();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        if (spin->buttonSymbols() != QAbstractSpinBox::NoButtons)
            option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        return style->sizeFromContents(QStyle::CT_SpinBox, &option, room + QSize(kLineEditMargins, 0), spin).width();
    }
    return contents + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control) + kLineEditMargins;
}

}  // namespace

int CharactersWidth(const QWidget& control, int characters, Glyph glyph) {
    switch (glyph) {
    case Glyph::Digit: return Advance(control, QString(characters, QLatin1Char('0')));
    case Glyph::Wide: return Advance(control, QString(characters, WidestCapital(control)));
    case Glyph::Average: break;
    }
    return control.fontMetrics().averageCharWidth() * characters;
}

int WidthFor(const QWidget& control, int characters, Glyph glyph) {
    return WithFrame(control, CharactersWidth(control, characters, glyph));
}

int WidthFor(const QWidget& control, const QString& sample) {
    return WithFrame(control, Advance(control, sample));
}

int WidthForPicture(const QWidget& control, const QString& picture) {
    const int characters = picture.isEmpty() ? 0 : Picture::PictureWidth(picture);
    if (characters <= 0) return 0;
    // A password shows its mask character, wider than a digit, for each
    // character typed.
    const auto* entry = qobject_cast<const QLineEdit*>(&control);
    if (entry && entry->echoMode() == QLineEdit::Password) {
        const QChar mask(entry->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, entry));
        return WidthFor(control, QString(characters, mask));
    }
    // A text may be a code typed in capitals, which must show whole even
    // where it cannot be edited; numbers, dates and times are digits.
    return WidthFor(control, characters, Picture::IsTextPicture(picture) ? Glyph::Wide : Glyph::Digit);
}

void SizeToPicture(QWidget* control, const QString& picture) {
    constexpr int kAlwaysShown = 40;
    const int width = WidthForPicture(*control, picture);
    if (width <= 0) return;
    control->setMinimumWidth(std::min(width, WidthFor(*control, kAlwaysShown, Glyph::Digit)));
    control->setMaximumWidth(width);
}
