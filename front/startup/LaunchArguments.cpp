/*
 * Flattens the arguments into one string, so blanks and commas separate alike and empty pieces
 * vanish.
 */
#include "front/startup/LaunchArguments.h"

namespace admin {

QStringList SplitLaunchArguments(const QStringList& arguments) {
    QString words = arguments.join(QLatin1Char(' '));
    words.replace(QLatin1Char(','), QLatin1Char(' '));
    return words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace admin
