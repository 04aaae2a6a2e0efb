#pragma once
// Colours as the suite writes them, 0x00BBGGRR (0xFF is red), and the
// alternate row shading of the lists.
#include <QColor>
#include <cstdint>

// A runtime colour number as a Qt colour.
QColor RuntimeColor(std::uint32_t bgr);

inline constexpr std::uint32_t RowShadeOdd = 0xFFF4D9;   // light blue
inline constexpr std::uint32_t RowShadeEven = 0xFFDFBF;
// Background of the row at `position` (1 = first row of the loaded page).
QColor RowShade(int position);
