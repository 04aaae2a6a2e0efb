#pragma once
// What the book benchmarks share: a generated company on SQLite (schema
// through the data layer, rows in one raw transaction) and the comparison
// of two sheets cell by cell.
#include "bench/BenchSupport.h"
#include "common/data/Dictionary.h"
#include "common/data/FileManager.h"
#include "common/data/TextCollation.h"
#include "common/data/tables/PARAMEML.h"
#include "common/date/Date.h"
#include "common/globals.h"

#include "common/testing/RecordingSheetSink.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <variant>
#include <vector>
#include <xlsxwriter.h>

namespace bench {

// The books' range: the year 2024. Documents fall from two weeks before it
// to two weeks after it, so that the range has edges to respect.
inline Long FirstDay() { return DateOf(2024, 1, 1); }
inline Long LastDay() { return DateOf(2024, 12, 31); }

inline const char* const kSaleTypes[] = {"FAC", "FAC", "FAC", "FAC", "FAC",    "FAC",
                                         "FAC", "DEVxFAC", "N/CxFAC", "N/D", "N/CxRETIMP"};
inline const char* const kPurchaseTypes[] = {"FAC", "FAC", "FAC", "FAC", "N/DxFAC", "N/C", "DEVxFAC", "N/DxGIRO"};
inline const char* const kTaxpayerKinds[] = {"Contribuyente", "Consumidor Final", "Contribuyente", "Ordinario"};
constexpr int kClients = 2000;
constexpr int kSuppliers = 800;
constexpr int kLinesPerInvoice = 4;

// The company: clients and suppliers (a few codes that documents name are
// missing), and `documents` documents of both sides, one in three a
// supplier's, dated out of issue order. Clients' invoices and returns carry
// four lines each at rates 16, 8, exempt and one of neither rate.
class Company {
public:
    explicit Company(int documents) {
        GLO::RUTAPROG = folder_.path();
        DCT::ESTACION = "CAJA01";
        QFile ini(folder_.filePath(QStringLiteral("Meridan.ini")));
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[Sistemas]\r\nIVAA=16\r\nIVAB=8\r\n") < 0) std::abort();
        ini.close();
        ConnectionSettings settings;
        settings.folder = folder_.path();
        db_ = std::make_unique<Database>(settings);
        if (!db_->Open(AllTables())) std::abort();
        db_->MakeCurrent();
        PAR = PARAMEML();
        PAR.NUMEMPRESA = 1;
        PAR.NOMBRE = "Comercial Los Andes, C.A.";
        PAR.DIRECC1 = "Av. Principal de Mérida";
        PAR.NUMFISCAL = "J-30123456-7";
        if (Access<PARAMEML>().Insert() != Level::Benign) std::abort();
        const QByteArray file = folder_.filePath(QStringLiteral("Meridan.db")).toUtf8();
        if (sqlite3_open(file.constData(), &raw_) != SQLITE_OK || !RegisterTextCollation(raw_)) std::abort();
        Exec("BEGIN");
        FillParties();
        FillDocuments(documents);
        Exec("COMMIT");
    }
    ~Company() { sqlite3_close(raw_); }

    sqlite3* Raw() const { return raw_; }
    QString Folder() const { return folder_.path(); }
    long long SaleLines() const { return saleLines_; }
    int Documents() const { return documents_; }

    void Exec(const char* sql) const {
        if (sqlite3_exec(raw_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw_));
            std::abort();
        }
    }

private:
    sqlite3_stmt* Prepare(const char* sql) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(raw_, sql, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw_));
            std::abort();
        }
        return s;
    }

    static void Text(sqlite3_stmt* s, int column, const std::string& text) {
        sqlite3_bind_text(s, column, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    }
    static void Step(sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) std::abort();
        sqlite3_reset(s);
    }

    void FillParties() const {
        sqlite3_stmt* s = Prepare(
            "INSERT INTO PROCLIML (TIPO, CODIGO, DESCRIP, TIPOCONTRIBUYENTE, TIPOPROVEEDOR, RIF) VALUES (?, ?, ?, ?, ?, ?)");
        for (int side = 0; side <= 1; ++side) {
            const int count = side == 1 ? kClients : kSuppliers;
            // Every 97th code is left out: documents name parties the table lacks.
            for (int i = 0; i < count; ++i) {
                if (i % 97 == 5) continue;
                sqlite3_bind_int(s, 1, side);
                Text(s, 2, PartyCode(side, i));
                Text(s, 3, "Parte " + std::to_string(i));
                Text(s, 4, kTaxpayerKinds[i % 4]);
                sqlite3_bind_int(s, 5, i % 4);
                Text(s, 6, "J-" + std::to_string(30000000 + i));
                Step(s);
            }
        }
        sqlite3_finalize(s);
    }

    static std::string PartyCode(int side, int i) { return (side == 1 ? "C" : "P") + std::to_string(10000 + i); }

    void FillDocuments(int documents) {
        documents_ = documents;
        sqlite3_stmt* doc = Prepare(
            "INSERT INTO CPDOCUML (TIPOPRO, CODPROCLI, TIPODOC, FECHAEMI, NUMERO, NUMERONOTA, NUMEROMOV, NOMBRE, RIF, "
            "NUMCOMPROBANTE, ESTATUS, MARCA, MARCA2, MONTO, MONTOEXENTO, BASEIMPONIBLE, ALICUOTA, MONTOIVA, RETIVA, "
            "SERIALIMPFISCAL, NUMEROFISCAL, DATOIMPFISCAL, NUMEROFISCAL2, NUMEROREF) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt* line = Prepare(
            "INSERT INTO DETMOVML (NUMEROMOV, CODIGO, CANTIDAD, PRECIO, ALICUOTA, MONTOIVA, TOTAL) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        const Long first = FirstDay() - 14;
        const int days = LastDay() + 14 - first + 1;
        for (int i = 0; i < documents; ++i) {
            const int side = i % 3 == 0 ? 0 : 1;
            const std::string type = side == 1 ? kSaleTypes[(i / 3) % 11] : kPurchaseTypes[(i / 3) % 8];
            const std::string number = std::to_string(100000 + i);
            const std::string movement = "MOV" + std::to_string(i) + "-" + std::to_string(i % 7 + 1) + "0";
            const long long base = 1000 + (i * 7919LL) % 2000000;
            const long long rate = i % 5 == 0 ? 800 : i % 5 == 1 ? 0 : 1600;
            const long long tax = base * rate / 10000;
            int c = 1;
            sqlite3_bind_int(doc, c++, side);
            Text(doc, c++, PartyCode(side, (i * 31) % (side == 1 ? kClients : kSuppliers)));
            Text(doc, c++, type);
            sqlite3_bind_int(doc, c++, int(first + (i * 7919LL) % days));
            Text(doc, c++, number);
            Text(doc, c++, "NT" + number);
            Text(doc, c++, movement);
            Text(doc, c++, "Razón social número " + std::to_string(i % 5000));
            Text(doc, c++, "V-" + std::to_string(10000000 + i % 5000));
            Text(doc, c++, "2024" + number);
            sqlite3_bind_int(doc, c++, i % 17 == 0 ? 3 : i % 5 == 2 ? 1 : 0);
            sqlite3_bind_int(doc, c++, i % 13 == 0 ? 1 : 0);
            sqlite3_bind_int(doc, c++, i % 19 == 0 ? 1 : 0);
            for (long long amount : {base + tax, rate == 0 ? base : 0LL, base, rate, tax, tax * 3 / 4})
                sqlite3_bind_int64(doc, c++, amount);
            Text(doc, c++, "Z1F" + std::to_string(1000 + i % 9));
            sqlite3_bind_int(doc, c++, 5000 + i);
            Text(doc, c++, "D" + std::to_string(i % 50));
            sqlite3_bind_int(doc, c++, i % 300);
            Text(doc, c++, "REF" + std::to_string(i / 2));
            Step(doc);
            if (side == 1 && (type == "FAC" || type == "DEVxFAC")) AddLines(line, movement, i);
        }
        sqlite3_finalize(doc);
        sqlite3_finalize(line);
    }

    void AddLines(sqlite3_stmt* line, const std::string& movement, int i) {
        static const long long rates[kLinesPerInvoice] = {1600, 800, 0, 1200};
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            const long long quantity = 1000 + (i * 13 + l * 7) % 9000 * 125;   // thousandths
            const long long price = 150 + (i * 7 + l * 3) % 50000;                // hundredths
            const long long base = (quantity * price + 500) / 1000;
            Text(line, 1, movement);
            Text(line, 2, "PR" + std::to_string((i + l) % 3000));
            sqlite3_bind_int64(line, 3, quantity);
            sqlite3_bind_int64(line, 4, price);
            sqlite3_bind_int64(line, 5, rates[l]);
            sqlite3_bind_int64(line, 6, base * rates[l] / 10000);
            sqlite3_bind_int64(line, 7, base + base * rates[l] / 10000);
            Step(line);
            ++saleLines_;
        }
    }

    QTemporaryDir folder_;
    std::unique_ptr<Database> db_;
    sqlite3* raw_ = nullptr;
    long long saleLines_ = 0;
    int documents_ = 0;
};

// A sheet's values by (row, column): text or number; empty cells left out.
using CellValue = std::variant<std::string, double>;
using Cells = std::map<std::pair<int, int>, CellValue>;

// The text of a column of the current row of `s` ("" for NULL).
inline std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(s, column))) : std::string();
}

// Spreadsheet days (from 30 December 1899) of a day number (day 1 is
// 28 December 1800).
inline double SheetDay(long long day) {
    static const long long offset = QDate(1800, 12, 28).daysTo(QDate(1899, 12, 30)) + 1;
    return double(day - offset);
}

// The baseline's book: "raw.xlsx" in `folder` straight through libxlsxwriter
// in constant-memory mode, with the formats the books use. Every cell
// written is also kept in `record` when one is given.
class RawSheet {
public:
    RawSheet(const QString& folder, Cells* record) : record_(record) {
        const QByteArray file = QDir(folder).filePath(QStringLiteral("raw.xlsx")).toLocal8Bit();
        QByteArray tmpdir = folder.toLocal8Bit();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = tmpdir.data();
        workbook_ = workbook_new_opt(file.constData(), &options);
        sheet_ = workbook_add_worksheet(workbook_, nullptr);
        name = Format([](lxw_format* f) {
            format_set_bold(f);
            format_set_font_size(f, 12);
        });
        title = Format([](lxw_format* f) {
            format_set_bold(f);
            format_set_font_size(f, 10);
        });
        heading = Format([](lxw_format* f) {
            format_set_bg_color(f, 0xCCFFFF);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(f);
        });
        date = Format([](lxw_format* f) { format_set_num_format(f, "dd-mm-yyy"); });
    }
    RawSheet(const RawSheet&) = delete;
    RawSheet& operator=(const RawSheet&) = delete;

    template <class Setup>
    lxw_format* Format(Setup setup) {
        lxw_format* format = workbook_add_format(workbook_);
        setup(format);
        return format;
    }
    lxw_format* NumberFormat(const char* picture) {
        return Format([picture](lxw_format* f) { format_set_num_format(f, picture); });
    }

    // Rows and columns count from 1; an empty text leaves the cell empty.
    void Text(int row, int column, const std::string& text, lxw_format* format = nullptr) {
        if (text.empty()) return;
        worksheet_write_string(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), text.c_str(), format);
        if (record_) (*record_)[{row, column}] = text;
    }
    void Number(int row, int column, double number, lxw_format* format = nullptr) {
        worksheet_write_number(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), number, format);
        if (record_) (*record_)[{row, column}] = number;
    }
    // A heading over two rows, as the books' heading formatter makes it.
    void Heading(int row, int column, const std::string& text) {
        worksheet_merge_range(sheet_, lxw_row_t(row - 1), lxw_col_t(column - 1), lxw_row_t(row),
                              lxw_col_t(column - 1), "", heading);
        Text(row, column, text, heading);
    }
    void Width(int column, double width) {
        worksheet_set_column(sheet_, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
    }
    void Close() {
        if (workbook_close(workbook_) != LXW_NO_ERROR) std::abort();
    }

    lxw_format* name = nullptr;
    lxw_format* title = nullptr;
    lxw_format* heading = nullptr;
    lxw_format* date = nullptr;

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    Cells* record_;
};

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
