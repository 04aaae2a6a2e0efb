#include "common/ui/Colors.h"

QColor RuntimeColor(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor RowShade(int position) { return RuntimeColor(position % 2 != 0 ? RowShadeOdd : RowShadeEven); }
