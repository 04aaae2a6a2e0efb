/*
 * Asks for the font families and drops the answer: asking is what fills the database.
 */
#include "common/ui/FontDatabaseWarmUp.h"

#include <QFontDatabase>

std::jthread WarmUpFontDatabase() {
    return std::jthread([] { QFontDatabase::families(); });
}
