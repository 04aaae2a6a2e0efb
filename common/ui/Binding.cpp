/*
 * Reads and writes a bound variable through whichever accessor pair its constructor set,
 * converting through Decimal when only the other pair exists. The accessors hold references, so
 * the variable must outlive the binding. An unbound binding reads as a default value and ignores
 * writes.
 */
#include "common/ui/Binding.h"

Binding::Binding(QString& text)
    : getText_([&text] { return text; }), setText_([&text](const QString& value) { text = value; }) {}

Binding::Binding(Decimal& number)
    : getNumber_([&number] { return number; }),
      setNumber_([&number](const Decimal& value) { number = value; }) {}

QString Binding::Text() const {
    if (getText_) return getText_();
    if (getNumber_) return getNumber_().ToString();
    return QString();
}

void Binding::SetText(const QString& value) {
    if (setText_) setText_(value);
    else if (setNumber_) setNumber_(Decimal::FromText(value));
}

Decimal Binding::Number() const {
    if (getNumber_) return getNumber_();
    if (getText_) return Decimal::FromText(getText_());
    return Decimal();
}

void Binding::SetNumber(const Decimal& value) {
    if (setNumber_) setNumber_(value);
    else if (setText_) setText_(value.ToString());
}
