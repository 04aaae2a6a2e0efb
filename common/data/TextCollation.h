#pragma once
// The order and equality of text in the company database: without regard to
// letter case, with regard to accents, in the Unicode collation order that
// the server's utf8mb4_uca1400_as_ci collation follows. SQLite receives it as
// the collation "UCA_CI" on every connection, so both databases order and
// compare codes alike.
#include <QString>

struct sqlite3;

inline constexpr const char* kTextCollationName = "UCA_CI";

// <0, 0, >0 the way the collation compares two texts.
int CompareKeyText(const QString& a, const QString& b);
// Registers the collation on an SQLite connection; false on failure.
bool RegisterTextCollation(sqlite3* handle);
