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
// widest: every character a digit, a number at the picture's full width.
TEST(WidthForPicture, AnEntryShowsTheWidestValueItsPictureHoldsWhole) {
    const struct {
        const char* picture;
        QString widest;
    } casos[] = {
        {"@s20", QString(20, QLatin1Char('0'))},
        {"@s5", QStringLiteral("00000")},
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
// A password shows a mask character, wider than a digit, for each one typed:
// ten typed into a ten-character picture show as ten whole masks.
TEST(WidthForPicture, APasswordShowsEveryMaskOfItsPicture) {
    QLineEdit clave;
    clave.setEchoMode(QLineEdit::Password);
    clave.resize(WidthForPicture(clave, QStringLiteral("@s10")), clave.sizeHint().height());
    const QChar mask(clave.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &clave));
    EXPECT_TRUE(ShowsWhole(clave, QString(10, mask)));
    EXPECT_GT(WidthForPicture(clave, QStringLiteral("@s10")), WidthForPicture(QLineEdit(), QStringLiteral("@s10")));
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

// Up to forty characters an entry is exactly as wide as its picture; a
// wider picture takes forty at least and its own width at most.
TEST(SizeToPicture, AnEntryIsAsWideAsItsPictureAndALongOneTakesFortyAtLeast) {
    const struct {
        const char* picture;
        int least, most;
    } casos[] = {{"@s8", 8, 8}, {"@s40", 40, 40}, {"@s41", 40, 41}, {"@s100", 40, 100}, {"@n-12.2", 12, 12}};
    for (const auto& caso : casos) {
        QLineEdit entry;
        SizeToPicture(&entry, QString::fromLatin1(caso.picture));
        EXPECT_EQ(entry.minimumWidth(), WidthFor(entry, caso.least, Glyph::Digit)) << caso.picture;
        EXPECT_EQ(entry.maximumWidth(), WidthFor(entry, caso.most, Glyph::Digit)) << caso.picture;
    }
    QLineEdit libre;
    SizeToPicture(&libre, QString());
    EXPECT_EQ(libre.minimumWidth(), 0);
    EXPECT_EQ(libre.maximumWidth(), QWIDGETSIZE_MAX);
}

}  // namespace
