#pragma once
// The class library's fuzzy text matcher, shared by the whole program: it
// scores how well a typed text matches a longer one, so that look-ups can
// offer near hits. Option 1 ignores letter case, option 2 wants the words of
// the query in the order typed.
#include <QString>

class FuzzyClass {
public:
    enum Option { IgnoreCase = 1, WordsInOrder = 2 };

    void Init();
    void SetOption(int option, int value);
    int Option(int option) const;
    // 0 (no match) to 100 (every word of the query found as typed).
    int Match(const QString& query, const QString& text) const;
    void Kill();
    bool IsReady() const { return ready_; }

private:
    bool ready_ = false;
    int ignoreCase_ = 0;
    int wordsInOrder_ = 0;
};
