#include "front/startup/LaunchArguments.h"

#include <QRegularExpression>

namespace admin {

QStringList SplitLaunchArguments(const QStringList& arguments) {
    static const QRegularExpression separators(QStringLiteral("[ ,]"));
    return arguments.join(QLatin1Char(' ')).split(separators, Qt::SkipEmptyParts);
}

}  // namespace admin
