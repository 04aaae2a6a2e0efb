#pragma once
// While it lives, Qt speaks Spanish as the programs' start makes it speak
// (its catalogue, its locale); at its end Qt is given back its English and
// the locale it had before.
#include "common/ui/StandardDialogsLanguage.h"

#include <QLocale>
#include <gtest/gtest.h>

class SpanishChosen {
public:
    SpanishChosen() { EXPECT_TRUE(StandardDialogsLanguage(0)); }
    ~SpanishChosen() {
        StandardDialogsLanguage(1);
        QLocale::setDefault(before_);
    }
    SpanishChosen(const SpanishChosen&) = delete;
    SpanishChosen& operator=(const SpanishChosen&) = delete;

private:
    const QLocale before_;
};
