#include "common/ui/TextWidth.h"

#include "common/picture/Picture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// The room QLineEdit leaves for its text: its width less the frame on each
// side and the two pixels it keeps beside the text.
int TextRoom(const QLineEdit& entry) {
    return entry.width() - 2 * entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
}

// Whole as QLineEdit itself judges it when it paints: a text or hint wider
// than its room, by any fraction of a pixel, is cut short with an ellipsis.
bool FitsRoom(const QLineEdit& entry, const QString& text) {
    return entry.fontMetrics().elidedText(text, Qt::ElideRight, TextRoom(entry)) == text;
}

bool ShowsWhole(QLineEdit& entry, const QString& text) {
    entry.setText(text);
    return FitsRoom(entry, text);
}

// An entry as wide as its picture shows whatever the picture holds at its
// widest: a text as a code in capitals (W and M are the widest of the common
// fonts), a number at the picture's full width.
TEST(WidthForPicture, AnEntryShowsTheWidestValueItsPictureHoldsWhole) {
    const struct {
        const char* picture;
        QString widest;
    } casos[] = {
        {"@s20", QString(20, QLatin1Char('W'))},
        {"@s20", QString(20, QLatin1Char('M'))},
        {"@s5", QStringLiteral("WWWWW")},
        {"@s10", QStringLiteral("ÑÑÑÑÑÑÑÑÑÑ")},
        {"@n06", QStringLiteral("000000")},
        {"@n-12.2", QStringLiteral("-9,999,999.99")},
        {"@d06b", QStringLiteral("00/00/0000")},
    };
    for (const auto& caso : casos) {
        QLineEdit entry;
        const QString picture = QString::fromLatin1(caso.picture);
        entry.resize(WidthForPicture(entry, picture), entry.sizeHint().height());
        const QString shown = Picture::IsNumberPicture(picture) ? caso.widest.right(PictureWidth(picture))
                                                                 : caso.widest;
        EXPECT_TRUE(ShowsWhole(entry, shown)) << caso.picture;
    }
}

// The boundary: n digits fit the width of n, one more does not.
// A password shows a mask character for each one typed, whatever the letters:
// ten typed into a ten-character picture show as ten whole masks, and the
// entry is measured by its masks.
TEST(WidthForPicture, APasswordShowsEveryMaskOfItsPicture) {
    QLineEdit clave;
    clave.setEchoMode(QLineEdit::Password);
    clave.resize(WidthForPicture(clave, QStringLiteral("@s10")), clave.sizeHint().height());
    const QChar mask(clave.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &clave));
    EXPECT_TRUE(ShowsWhole(clave, QString(10, mask)));
    EXPECT_FALSE(ShowsWhole(clave, QString(11, mask)));
}

TEST(WidthFor, NCharactersFitAndOneMoreDoesNot) {
    for (const int n : {1, 8, 20, 60}) {
        QLineEdit entry;
        entry.resize(WidthFor(entry, n, Glyph::Digit), entry.sizeHint().height());
        EXPECT_TRUE(ShowsWhole(entry, QString(n, QLatin1Char('0')))) << n;
        EXPECT_FALSE(ShowsWhole(entry, QString(n + 1, QLatin1Char('0')))) << n;
    }
}

TEST(WidthFor, ASampleTextShowsWholeAndWideLettersTakeMoreRoomThanAverageOnes) {
    QLineEdit entry;
    entry.resize(WidthFor(entry, QStringLiteral("99,999,999,999.99")), entry.sizeHint().height());
    EXPECT_TRUE(ShowsWhole(entry, QStringLiteral("99,999,999,999.99")));
    EXPECT_GT(WidthFor(entry, 10, Glyph::Wide), WidthFor(entry, 10, Glyph::Digit));
    EXPECT_GT(WidthFor(entry, 10, Glyph::Digit), WidthFor(entry, 10, Glyph::Average));
    EXPECT_EQ(WidthForPicture(entry, QString()), 0);
}

// An empty entry as wide as its hint shows the hint whole, not cut short
// with an ellipsis at its last letters.
TEST(WidthFor, AnEntryAsWideAsItsHintShowsItWhole) {
    for (const char* hint : {"Clave Secreta del usuario", "Usuario", "Indique el código", "iiiiiiiiiiiiiiiiiiiiiii"}) {
        QLineEdit entry;
        entry.setPlaceholderText(QString::fromUtf8(hint));
        entry.resize(WidthFor(entry, entry.placeholderText()), entry.sizeHint().height());
        EXPECT_TRUE(FitsRoom(entry, entry.placeholderText())) << hint;
    }
}

// A drop list or a spin box counts its button beside the text.
TEST(WidthFor, ControlsWithButtonsMakeRoomForThem) {
    QLineEdit entry;
    QComboBox combo;
    QSpinBox spin;
    EXPECT_GT(WidthFor(combo, 6), CharactersWidth(combo, 6));
    EXPECT_GT(WidthFor(spin, 6), WidthFor(entry, 6));
}

// Up to the room of forty digits an entry is exactly as wide as its
// picture, a text counted in the widest capital; a wider picture takes forty
// digits at least and its own width at most.
TEST(SizeToPicture, AnEntryIsAsWideAsItsPictureAndALongOneTakesFortyDigitsAtLeast) {
    const QLineEdit medida;
    const int cuarenta = WidthFor(medida, 40, Glyph::Digit);
    const struct {
        const char* picture;
        int least, most;
    } casos[] = {
        {"@s8", WidthFor(medida, 8, Glyph::Wide), WidthFor(medida, 8, Glyph::Wide)},
        {"@s20", WidthFor(medida, 20, Glyph::Wide), WidthFor(medida, 20, Glyph::Wide)},
        {"@s40", cuarenta, WidthFor(medida, 40, Glyph::Wide)},
        {"@s100", cuarenta, WidthFor(medida, 100, Glyph::Wide)},
        {"@n-12.2", WidthFor(medida, 12, Glyph::Digit), WidthFor(medida, 12, Glyph::Digit)},
        {"@n_60", cuarenta, WidthFor(medida, 60, Glyph::Digit)},
    };
    for (const auto& caso : casos) {
        QLineEdit entry;
        SizeToPicture(&entry, QString::fromLatin1(caso.picture));
        EXPECT_EQ(entry.minimumWidth(), caso.least) << caso.picture;
        EXPECT_EQ(entry.maximumWidth(), caso.most) << caso.picture;
    }
    QLineEdit libre;
    SizeToPicture(&libre, QString());
    EXPECT_EQ(libre.minimumWidth(), 0);
    EXPECT_EQ(libre.maximumWidth(), QWIDGETSIZE_MAX);
}

}  // namespace
