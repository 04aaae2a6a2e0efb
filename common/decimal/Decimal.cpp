/*
 * Computes, parses and prints decimals held as a 128-bit count of units of 10^-places. Sums and
 * comparisons first bring both operands to the larger number of places through UnitsAt, while
 * dropped places, long products and quotients go through DivideRounded. Results are rebuilt by
 * FromUnits, which clamps the places but leaves the units alone, so the units must already match
 * the places passed.
 */
#include "common/decimal/Decimal.h"

#include <algorithm>

namespace {
using Units = Decimal::Units;

Units Pow10(int n) {
    Units p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// a / b rounded half away from zero.
Units DivideRounded(Units a, Units b) {
    // The sign is taken first because the remainder test needs magnitudes: -25 / 10 gives 2 rest
    // 5, 5 * 2 reaches 10, so the result is -3.
    const bool negative = (a < 0) != (b < 0);
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    Units q = a / b;
    if ((a % b) * 2 >= b) ++q;
    return negative ? -q : q;
}

QString UnitsText(Units v) {
    if (v == 0) return QStringLiteral("0");
    const bool negative = v < 0;
    QString digits;
    while (v != 0) {
        // The remainder of a negative v is negative, so the sign is dropped digit by digit and v
        // is never negated.
        int d = static_cast<int>(v % 10);
        digits.prepend(QChar('0' + (d < 0 ? -d : d)));
        v /= 10;
    }
    return negative ? QLatin1Char('-') + digits : digits;
}
}  // namespace

std::optional<Decimal> Decimal::Parse(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return Decimal();
    bool negative = false;
    int i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    Units units = 0;
    // Stays -1 until the point, so whole digits are not counted as places and a second point is
    // refused.
    int places = -1;
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && places < 0) {
            places = 0;
        } else if (c.isDigit()) {
            if (places >= MaxPlaces) continue;  // extra places beyond what we keep are cut
            // Tested before multiplying: from 10^36 the next step gives at most 10^37 + 9, which
            // 128 bits hold.
            if (units > Pow10(36)) return std::nullopt;
            units = units * 10 + c.digitValue();
            anyDigit = true;
            if (places >= 0) ++places;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    return FromUnits(negative ? -units : units, std::max(places, 0));
}

Decimal Decimal::FromText(const QString& text) {
    return Parse(text).value_or(Decimal());
}

Units Decimal::UnitsAt(int places) const {
    if (places >= places_) return units_ * Pow10(places - places_);
    return DivideRounded(units_, Pow10(places_ - places));
}

Decimal Decimal::Rounded(int places) const { return FromUnits(UnitsAt(places), places); }

int Decimal::WholeDigits() const {
    Units whole = units_ / Pow10(places_);
    if (whole < 0) whole = -whole;
    int n = 0;
    while (whole != 0) { whole /= 10; ++n; }
    return n;
}

long long Decimal::Truncated() const { return static_cast<long long>(units_ / Pow10(places_)); }

QString Decimal::ToString() const {
    Units v = units_ < 0 ? -units_ : units_;
    QString digits = UnitsText(v);
    if (places_ > 0) {
        // Keeps a digit before the point: 5 units at 2 places become 005, then 0.05.
        digits = digits.rightJustified(places_ + 1, QLatin1Char('0'));
        digits.insert(digits.size() - places_, QLatin1Char('.'));
    }
    return units_ < 0 ? QLatin1Char('-') + digits : digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int p = std::max(a.places_, b.places_);
    return Decimal::FromUnits(a.UnitsAt(p) + b.UnitsAt(p), p);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    const int p = std::max(a.places_, b.places_);
    return Decimal::FromUnits(a.UnitsAt(p) - b.UnitsAt(p), p);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    int p = a.places_ + b.places_;
    Units u = a.units_ * b.units_;
    // Factors of 10 places each give 20, so the units are divided by 10^2 to return to 18.
    if (p > Decimal::MaxPlaces) {
        u = DivideRounded(u, Pow10(p - Decimal::MaxPlaces));
        p = Decimal::MaxPlaces;
    }
    return Decimal::FromUnits(u, p);
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b, int places) {
    if (b.units_ == 0) return FromUnits(0, places);
    // a/b = (ua/10^pa) / (ub/10^pb); scale so the quotient has `places`.
    const int shift = places + b.places_ - a.places_;
    Units num = a.units_, den = b.units_;
    // A negative shift scales the denominator instead, so only the final division rounds.
    if (shift >= 0) num *= Pow10(shift); else den *= Pow10(-shift);
    return FromUnits(DivideRounded(num, den), places);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const int p = std::max(a.places_, b.places_);
    const Units x = a.UnitsAt(p), y = b.UnitsAt(p);
    return x < y ? -1 : (x > y ? 1 : 0);
}
