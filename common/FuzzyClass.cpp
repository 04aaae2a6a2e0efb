#include "common/FuzzyClass.h"

#include <QStringList>

void FuzzyClass::Init() {
    ready_ = true;
    ignoreCase_ = 0;
    wordsInOrder_ = 0;
}

void FuzzyClass::SetOption(int option, int value) {
    if (option == IgnoreCase) ignoreCase_ = value;
    if (option == WordsInOrder) wordsInOrder_ = value;
}

int FuzzyClass::Option(int option) const {
    return option == IgnoreCase ? ignoreCase_ : option == WordsInOrder ? wordsInOrder_ : 0;
}

int FuzzyClass::Match(const QString& query, const QString& text) const {
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return 0;
    const Qt::CaseSensitivity cs = ignoreCase_ ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int found = 0;
    qsizetype from = 0;
    for (const QString& word : words) {
        const qsizetype at = text.indexOf(word, wordsInOrder_ ? from : 0, cs);
        if (at < 0) continue;
        ++found;
        from = at + word.size();
    }
    return found * 100 / static_cast<int>(words.size());
}

void FuzzyClass::Kill() { ready_ = false; }
