#include "front/startup/LaunchArguments.h"

#include <QRegularExpression>

namespace admin {
namespace {
QStringList& Stored() {
    static QStringList arguments;
    return arguments;
}
}  // namespace

QStringList SplitLaunchArguments(const QStringList& arguments) {
    static const QRegularExpression separators(QStringLiteral("[ ,]"));
    return arguments.join(QLatin1Char(' ')).split(separators, Qt::SkipEmptyParts);
}

void SetLaunchArguments(const QStringList& arguments) { Stored() = SplitLaunchArguments(arguments); }
const QStringList& LaunchArguments() { return Stored(); }

}  // namespace admin
