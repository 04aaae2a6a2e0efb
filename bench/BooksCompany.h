#pragma once
// What the book benchmarks share: a generated company on each engine
// (schema through the data layer, rows in one raw transaction), the
// baseline's sheet through libxlsxwriter, and the comparison of two sheets
// cell by cell (bench/SheetCells.h).
#include "bench/BenchDatabase.h"
#include "bench/BenchSupport.h"
#include "bench/SheetCells.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/date/Date.h"
#include "common/globals.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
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
    Company(Engine engine, int documents) : db_(engine) {
        PAR = PARAMEML();
        PAR.NUMEMPRESA = 1;
        PAR.NOMBRE = "Comercial Los Andes, C.A.";
        PAR.DIRECC1 = "Av. Principal de Mérida";
        PAR.NUMFISCAL = "J-30123456-7";
        if (Access<PARAMEML>().Insert() != Level::Benign) std::abort();
        Raw().Exec("BEGIN");
        FillParties();
        FillDocuments(documents);
        Raw().Exec("COMMIT");
    }

    void Use() const { db_.Use(); }
    bool Settle() const { return db_.Settle(); }
    RawDb& Raw() const { return db_.Raw(); }
    QString Folder() const { return db_.Folder(); }
    long long SaleLines() const { return saleLines_; }
    int Documents() const { return documents_; }

private:
    void FillParties() const {
        const auto s = Raw().Prepare(
            "INSERT INTO PROCLIML (TIPO, CODIGO, DESCRIP, TIPOCONTRIBUYENTE, TIPOPROVEEDOR, RIF) VALUES (?, ?, ?, ?, ?, ?)");
        for (int side = 0; side <= 1; ++side) {
            const int count = side == 1 ? kClients : kSuppliers;
            // Every 97th code is left out: documents name parties the table lacks.
            for (int i = 0; i < count; ++i) {
                if (i % 97 == 5) continue;
                s->Int(1, side);
                s->Text(2, PartyCode(side, i));
                s->Text(3, "Parte " + std::to_string(i));
                s->Text(4, kTaxpayerKinds[i % 4]);
                s->Int(5, i % 4);
                s->Text(6, "J-" + std::to_string(30000000 + i));
                s->Run();
            }
        }
    }

    static std::string PartyCode(int side, int i) { return (side == 1 ? "C" : "P") + std::to_string(10000 + i); }

    void FillDocuments(int documents) {
        documents_ = documents;
        const auto doc = Raw().Prepare(
            "INSERT INTO CPDOCUML (TIPOPRO, CODPROCLI, TIPODOC, FECHAEMI, NUMERO, NUMERONOTA, NUMEROMOV, NOMBRE, RIF, "
            "NUMCOMPROBANTE, ESTATUS, MARCA, MARCA2, MONTO, MONTOEXENTO, BASEIMPONIBLE, ALICUOTA, MONTOIVA, RETIVA, "
            "SERIALIMPFISCAL, NUMEROFISCAL, DATOIMPFISCAL, NUMEROFISCAL2, NUMEROREF, FECHAVEN, EFECTIVO, TARJETA, "
            "RETISLR, DESCUENTO1) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const auto line = Raw().Prepare(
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
            doc->Int(c++, side);
            doc->Text(c++, PartyCode(side, (i * 31) % (side == 1 ? kClients : kSuppliers)));
            doc->Text(c++, type);
            const long long issued = first + (i * 7919LL) % days;
            doc->Int(c++, issued);
            doc->Text(c++, number);
            doc->Text(c++, "NT" + number);
            doc->Text(c++, movement);
            doc->Text(c++, "Razón social número " + std::to_string(i % 5000));
            doc->Text(c++, "V-" + std::to_string(10000000 + i % 5000));
            doc->Text(c++, "2024" + number);
            doc->Int(c++, i % 17 == 0 ? 3 : i % 5 == 2 ? 1 : 0);
            doc->Int(c++, i % 13 == 0 ? 1 : 0);
            doc->Int(c++, i % 19 == 0 ? 1 : 0);
            for (long long amount : {base + tax, rate == 0 ? base : 0LL, base, rate, tax, tax * 3 / 4})
                doc->Units(c++, amount, 2);
            doc->Text(c++, "Z1F" + std::to_string(1000 + i % 9));
            doc->Int(c++, 5000 + i);
            doc->Text(c++, "D" + std::to_string(i % 50));
            doc->Int(c++, i % 300);
            doc->Text(c++, "REF" + std::to_string(i / 2));
            // Some documents fall due a month later, and are paid half in
            // cash, half by card.
            doc->Int(c++, i % 4 == 0 ? 0 : issued + 30);
            doc->Units(c++, (base + tax) / 2, 2);
            doc->Units(c++, base + tax - (base + tax) / 2, 2);
            doc->Units(c++, base / 100, 2);
            doc->Units(c++, i % 10, 2);
            doc->Run();
            if (side == 1 && (type == "FAC" || type == "DEVxFAC")) AddLines(*line, movement, i);
        }
    }

    void AddLines(RawStatement& line, const std::string& movement, int i) {
        static const long long rates[kLinesPerInvoice] = {1600, 800, 0, 1200};
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            const long long quantity = 1000 + (i * 13 + l * 7) % 9000 * 125;   // thousandths
            const long long price = 150 + (i * 7 + l * 3) % 50000;                // hundredths
            const long long base = (quantity * price + 500) / 1000;
            line.Text(1, movement);
            line.Text(2, "PR" + std::to_string((i + l) % 3000));
            line.Units(3, quantity, 3);
            line.Units(4, price, 2);
            line.Units(5, rates[l], 2);
            line.Units(6, base * rates[l] / 10000, 2);
            line.Units(7, base + base * rates[l] / 10000, 2);
            line.Run();
            ++saleLines_;
        }
    }

    BenchDatabase db_;
    long long saleLines_ = 0;
    int documents_ = 0;
};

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

}  // namespace bench
