#include "common/text/FixedText.h"

QString Clip(const QString& text) {
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.left(end);
}

int CompareText(const QString& a, const QString& b) {
    return QString::compare(Clip(a), Clip(b), Qt::CaseSensitive);
}

void AssignUtf8(QString& text, QByteArrayView utf8, qsizetype capacity, bool padded) {
    // A blank is one byte in UTF-8, and no other character holds that byte.
    qsizetype end = utf8.size();
    while (end > 0 && utf8[end - 1] == ' ') --end;
    utf8 = utf8.first(end);
    // Most texts are ASCII, one character a byte: widened straight into
    // the text's own storage.
    const qsizetype size = std::min(end, capacity);
    text.resize(size);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    uchar seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const uchar byte = uchar(utf8[i]);
        seen |= byte;
        out[i] = byte;
    }
    if (seen >= 0x80) {
        text = QString::fromUtf8(utf8);
        text.truncate(capacity);
    }
    if (padded && text.size() < capacity) text.resize(capacity, QLatin1Char(' '));
}
