#pragma once
// The order and equality of text in the company database: without regard to
// letter case, with regard to accents, in the Unicode collation order of
// Spanish (ñ a letter of its own after n), which the server's
// utf8mb4_uca1400_spanish_as_ci collation follows. SQLite receives it as the
// collation "UCA_CI" on every connection, so both databases order and
// compare codes alike.
#include <QString>
#include <array>

struct sqlite3;

inline constexpr const char* kTextCollationName = "UCA_CI";
// The server's collations of that order, the first one it offers: MariaDB
// 10.10 and later; MySQL 8, which has no case-insensitive and
// accent-sensitive Spanish collation, orders ñ among the n's.
inline constexpr std::array<const char*, 2> kServerTextCollations = {"utf8mb4_uca1400_spanish_as_ci",
                                                                     "utf8mb4_0900_as_ci"};

// <0, 0, >0 the way the collation compares two texts.
int CompareKeyText(const QString& a, const QString& b);
// Registers the collation on an SQLite connection, with a LIKE that ignores
// letter case as the collation does; false on failure.
bool RegisterTextCollation(sqlite3* handle);
