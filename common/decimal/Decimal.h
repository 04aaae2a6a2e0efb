#pragma once
// Exact decimals. A Decimal is a whole number of units of 10^-places; it never
// passes through double. Dec<digits, places> is a dictionary field of
// DECIMAL(digits, places): assignment rounds half away from zero to its places.
#include <QString>
#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>

class Decimal {
public:
    using Units = __int128;
    static constexpr int MaxPlaces = 18;

    constexpr Decimal() = default;
    constexpr Decimal(long long whole) : units_(whole), places_(0) {}
    static constexpr Decimal FromUnits(Units units, int places) {
        Decimal d;
        d.units_ = units;
        d.places_ = std::clamp(places, 0, MaxPlaces);
        return d;
    }
    // Parses "-1234.5", "1,234.50" (thousands commas), " 12 "; nullopt for
    // anything else. Blank text is 0.
    static std::optional<Decimal> Parse(const QString& text);
    // The number the text spells, 0 when it spells none (settings rule).
    static Decimal FromText(const QString& text);

    Units UnitsAt(int places) const;   // rounded half away from zero
    Decimal Rounded(int places) const;
    int Places() const { return places_; }
    Units RawUnits() const { return units_; }
    bool IsZero() const { return units_ == 0; }
    bool IsNegative() const { return units_ < 0; }
    // Digits left of the point, without sign.
    int WholeDigits() const;
    long long Truncated() const;

    // Plain decimal text: "-1234.50" with exactly Places() decimals.
    QString ToString() const;
    // Plain text with the given places, rounded.
    QString ToString(int places) const { return Rounded(places).ToString(); }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const { return FromUnits(-units_, places_); }
    // Division carried to the given places, rounded half away from zero.
    // Division by zero gives 0, as the runtime does.
    static Decimal Divide(const Decimal& a, const Decimal& b, int places);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }

private:
    static int Compare(const Decimal& a, const Decimal& b);
    Units units_ = 0;
    int places_ = 0;
};

template <int Digits, int Places>
class Dec {
    static_assert(Digits > Places && Digits <= 31 && Places <= Decimal::MaxPlaces);
public:
    static constexpr int DigitCount = Digits;
    static constexpr int PlaceCount = Places;

    Dec() = default;
    Dec(const Decimal& value) : value_(value.Rounded(Places)) {}
    Dec(long long whole) : value_(Decimal(whole).Rounded(Places)) {}
    Dec& operator=(const Decimal& value) { value_ = value.Rounded(Places); return *this; }
    Dec& operator=(long long whole) { return *this = Decimal(whole); }

    const Decimal& Value() const { return value_; }
    // The value as whole units of its own places, read and set without
    // rounding again: it always holds exactly Places places.
    Decimal::Units Units() const { return value_.RawUnits(); }
    void SetUnits(Decimal::Units units) { value_ = Decimal::FromUnits(units, Places); }
    operator const Decimal&() const { return value_; }
    QString ToString() const { return value_.ToString(); }
    // True when the value has more whole digits than the column can hold.
    bool Overflows() const { return value_.WholeDigits() > Digits - Places; }

private:
    Decimal value_ = Decimal::FromUnits(0, Places);
};
