#pragma once
// Fixed-length texts of the dictionary. CString<n> holds at most n-1
// characters, String<n> exactly n (padded with blanks). Assignment cuts,
// comparison ignores trailing blanks, lengths count characters.
#include <QString>
#include <compare>

// Text without its trailing blanks.
QString Clip(const QString& text);
// Comparison the way the runtime compares texts: trailing blanks ignored.
int CompareText(const QString& a, const QString& b);
// True when the text is empty or only blanks.
inline bool IsBlank(const QString& text) { return Clip(text).isEmpty(); }
// Sets `text` to the UTF-8 bytes `utf8` without their trailing blanks, cut
// to `capacity` characters (and padded with blanks to it when `padded`).
// An ASCII text (most are) goes into the text's own storage when that is
// not shared and large enough: a buffer that takes row after row from a
// database allocates nothing for it.
void AssignUtf8(QString& text, QByteArrayView utf8, qsizetype capacity, bool padded);

template <int N, bool Padded>
class FixedText {
public:
    static constexpr int Capacity = Padded ? N : N - 1;

    FixedText() { assign(QString()); }
    FixedText(const QString& text) { assign(text); }
    FixedText(const char* text) { assign(QString::fromUtf8(text)); }
    template <int M, bool P>
    FixedText(const FixedText<M, P>& other) { assign(other.Str()); }

    FixedText& operator=(const QString& text) { assign(text); return *this; }
    FixedText& operator=(QString&& text) { assign(std::move(text)); return *this; }
    FixedText& operator=(const char* text) { assign(QString::fromUtf8(text)); return *this; }
    template <int M, bool P>
    FixedText& operator=(const FixedText<M, P>& other) { assign(other.Str()); return *this; }
    // The text of UTF-8 bytes without their trailing blanks, as a database gives it.
    void SetUtf8(QByteArrayView utf8) { AssignUtf8(value_, utf8, Capacity, Padded); }

    // The stored text (padded for String<n>).
    const QString& Str() const { return value_; }
    operator const QString&() const { return value_; }
    QString Clipped() const { return Clip(value_); }
    QString Upper() const { return value_.toUpper(); }
    bool Blank() const { return IsBlank(value_); }
    int Length() const { return Clipped().size(); }

    friend bool operator==(const FixedText& a, const QString& b) { return CompareText(a.value_, b) == 0; }
    friend bool operator==(const FixedText& a, const char* b) { return a == QString::fromUtf8(b); }
    template <int M, bool P>
    friend bool operator==(const FixedText& a, const FixedText<M, P>& b) { return a == b.Str(); }
    friend std::strong_ordering operator<=>(const FixedText& a, const QString& b) {
        return CompareText(a.value_, b) <=> 0;
    }

private:
    // A text that already fits is kept as it is, shared, not copied.
    void assign(QString text) {
        if (text.size() > Capacity) text.truncate(Capacity);
        if constexpr (Padded)
            if (text.size() < N) text.resize(N, QLatin1Char(' '));
        value_ = std::move(text);
    }
    QString value_;
};

template <int N> using CString = FixedText<N, false>;
template <int N> using String = FixedText<N, true>;
