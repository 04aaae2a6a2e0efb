#pragma once
// The comparison of two sheets cell by cell that every spreadsheet benchmark
// makes before it times anything: the program's book as the recording sink
// took it, the baseline's as it wrote it.
#include "platform/testing/RecordingSheetSink.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace bench {

// A sheet's values by (row, column): text or number; empty cells left out.
using CellValue = std::variant<std::string, double>;
using Cells = std::map<std::pair<int, int>, CellValue>;

// The cells a recorded book holds, as values.
inline Cells RecordedCells(const RecordingSheetSink::Book& book) {
    Cells cells;
    for (const auto& [at, cell] : book.cells) {
        if (cell.kind == SheetCell::Kind::Number) cells[at] = cell.number;
        else if (cell.kind == SheetCell::Kind::Text && !cell.text.empty()) cells[at] = cell.text;
    }
    return cells;
}

// Prints the first differences; true when the sheets hold the same values.
inline bool SameCells(const Cells& ours, const Cells& raw) {
    int shown = 0;
    const auto show = [&](const std::pair<int, int>& at, const char* what) {
        if (shown++ < 10) std::fprintf(stderr, "cell (%d, %d): %s\n", at.first, at.second, what);
    };
    for (const auto& [at, value] : ours) {
        const auto other = raw.find(at);
        if (other == raw.end()) show(at, "only ours");
        else if (other->second != value) show(at, "differs");
    }
    for (const auto& [at, value] : raw)
        if (!ours.count(at)) show(at, "only the baseline's");
    if (shown) std::fprintf(stderr, "%d cells differ\n", shown);
    return shown == 0;
}

}  // namespace bench
