#include "common/text/FixedText.h"

QString Clip(const QString& text) {
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.left(end);
}

int CompareText(const QString& a, const QString& b) {
    return QString::compare(Clip(a), Clip(b), Qt::CaseSensitive);
}
