#pragma once
// A sheet sink that writes no file: every book made while it lives is
// recorded as the layer sent it (styles, rows in the order they came,
// merges, widths, the names it was saved under), for tests to read back
// cell by cell. Installed while it lives.
#include "platform/SheetSink.h"

#include <map>
#include <optional>
#include <utility>

class RecordingSheetSink {
public:
    struct Book {
        std::map<int, SheetStyle> styles;
        std::map<std::pair<int, int>, SheetCell> cells;   // (row, column)
        std::vector<int> rowsInOrder;
        std::vector<SheetRange> merges;
        std::map<int, double> widths;
        std::vector<QString> saved;

        const SheetCell* Cell(int row, int column) const {
            const auto at = cells.find({row, column});
            return at == cells.end() || at->second.kind == SheetCell::Kind::None ? nullptr : &at->second;
        }
        // The cell's text ("" when it holds no text).
        QString Text(int row, int column) const {
            const SheetCell* cell = Cell(row, column);
            return cell && cell->kind == SheetCell::Kind::Text ? QString::fromStdString(cell->text) : QString();
        }
        std::optional<double> Number(int row, int column) const {
            const SheetCell* cell = Cell(row, column);
            if (!cell || cell->kind != SheetCell::Kind::Number) return std::nullopt;
            return cell->number;
        }
        SheetStyle Style(int row, int column) const {
            const SheetCell* cell = Cell(row, column);
            return cell && cell->style != 0 ? styles.at(cell->style) : SheetStyle();
        }
        // Highest row and column holding a cell.
        int LastRow() const { return cells.empty() ? 0 : cells.rbegin()->first.first; }
        int CellsInRow(int row) const {
            int n = 0;
            for (const auto& [at, cell] : cells) n += at.first == row && cell.kind != SheetCell::Kind::None;
            return n;
        }
    };

    RecordingSheetSink() {
        SheetSink::Install([this] { return std::make_unique<Sink>(*this); });
    }
    ~RecordingSheetSink() { SheetSink::Install({}); }

    // Books made so far, the last one last.
    std::vector<Book> books;
    // How a save answers: Saved (the default), Exists or Failed.
    SheetSink::SaveResult answer = SheetSink::SaveResult::Saved;
    QString failure = QStringLiteral("Disco lleno.");

    const Book& Last() const { return books.back(); }

private:
    class Sink final : public SheetSink {
    public:
        explicit Sink(RecordingSheetSink& owner) : owner_(owner), index_(owner.books.size()) {
            owner.books.emplace_back();
        }
        void DefineStyle(int style, const SheetStyle& definition) override { Book().styles[style] = definition; }
        void WriteRow(int row, const std::vector<SheetCell>& cells) override {
            Book().rowsInOrder.push_back(row);
            for (std::size_t c = 0; c < cells.size(); ++c) Book().cells[{row, int(c) + 1}] = cells[c];
        }
        void Merge(const SheetRange& range) override { Book().merges.push_back(range); }
        void SetColumnWidth(int column, double width) override { Book().widths[column] = width; }
        SaveResult Save(const QString& path, QString* error) override {
            if (owner_.answer == SaveResult::Failed && error) *error = owner_.failure;
            if (owner_.answer == SaveResult::Saved) Book().saved.push_back(path);
            return owner_.answer;
        }

    private:
        RecordingSheetSink::Book& Book() { return owner_.books[index_]; }
        RecordingSheetSink& owner_;
        std::size_t index_;
    };
};
