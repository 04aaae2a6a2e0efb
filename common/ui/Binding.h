#pragma once
// A control's bound variable, whatever its type: fixed texts, whole numbers,
// exact decimals and day-number dates are all reached through text and
// number accessors, so that a control never needs to know the type.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

#include <QString>
#include <functional>

class Binding {
public:
    Binding() = default;
    template <int N, bool Padded>
    Binding(FixedText<N, Padded>& text)
        : getText_([&text] { return text.Str(); }),
          setText_([&text](const QString& value) { text = value; }),
          capacity_(FixedText<N, Padded>::Capacity) {}
    Binding(QString& text);
    Binding(Byte& number) : Binding(Whole(number)) {}
    Binding(Short& number) : Binding(Whole(number)) {}
    Binding(Long& number) : Binding(Whole(number)) {}
    Binding(Decimal& number);
    template <int Digits, int Places>
    Binding(Dec<Digits, Places>& number)
        : getNumber_([&number] { return number.Value(); }),
          setNumber_([&number](const Decimal& value) { number = value; }) {}

    bool IsBound() const { return getText_ || getNumber_; }
    bool IsNumeric() const { return static_cast<bool>(getNumber_); }
    // Characters the variable holds at most; 0 when it has no limit.
    int Capacity() const { return capacity_; }

    QString Text() const;
    void SetText(const QString& value);
    Decimal Number() const;
    void SetNumber(const Decimal& value);

private:
    // Whole-number variables keep the runtime's assignment: the value is cut
    // to a whole number and stored in the variable's own width.
    template <typename Int>
    static Binding Whole(Int& number) {
        Binding binding;
        binding.getNumber_ = [&number] { return Decimal(static_cast<long long>(number)); };
        binding.setNumber_ = [&number](const Decimal& value) {
            number = static_cast<Int>(value.Truncated());
        };
        return binding;
    }

    std::function<QString()> getText_;
    std::function<void(const QString&)> setText_;
    std::function<Decimal()> getNumber_;
    std::function<void(const Decimal&)> setNumber_;
    int capacity_ = 0;
};
