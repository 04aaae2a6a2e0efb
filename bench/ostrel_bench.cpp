// The two text files for the accounting product through our export (file
// managers, line writer, pictures, the file written aside, the desktop
// served under the progress window's rule), each beside the same file
// written by plain code: one prepared statement per section through the
// engine's own C library, lines composed by hand, one buffered stream. The
// migration file is written from a table of products (MERIDAN_BENCH_ROWS,
// default 1,000,000), the accounting file from a company of a tenth as many
// documents of both sides (100,000). Both files must be
// equal byte for byte before timing; the two then take turns run by run,
// and the median of the pairs' ratios is printed with its target. On
// SQLite, and on MariaDB when the test server's socket is given, e.g.
//   MERIDAN_TEST_MARIADB_SOCKET=/path/mysql.sock MERIDAN_BENCH_ROWS=1000000 build/bench/ostrel_bench
#include "bench/BooksCompany.h"
#include "common/data/FileManager.h"
#include "common/data/tables/INVENTML.h"
#include "common/ui/Message.h"
#include "front/specialops/ArchivoOstrel.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

std::string Code(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "P%08d", i);
    return code;
}

// The company database of an engine, built once per process: schema
// through the data layer, products in one raw transaction. One product in
// fifty is a service and one in a hundred is set apart, so the filter has
// work to do.
class Products {
public:
    explicit Products(bench::Engine engine) : db_(engine) { Fill(); }

    void Use() const { db_.Use(); }
    bench::RawDb& Raw() const { return db_.Raw(); }
    std::string Path(const char* name) const { return QDir(db_.Folder()).filePath(QString::fromLatin1(name)).toStdString(); }
    int Rows() const { return rows_; }

private:
    void Fill() {
        Raw().Exec("BEGIN");
        const auto insert = Raw().Prepare(
            "INSERT INTO INVENTML (CODPRO, CODIGO, CODGRU, CODLIN, DESCRIP1, DESCRIP2, DESCRIP3, COSPRO, PRECIO1, "
            "PRECIO2, PRECIO3, EXENTO, IMPPOR, EXISTEN1, EXISTEN2, EXISTEN3, EXISTEN4, EXISTEN5, USASERIAL, TIPINV, "
            "EXCLUYE2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < rows_; ++i) {
            const std::string texts[] = {Code(i),
                                         "DEP" + std::to_string(i % 20),
                                         "Grupo " + std::to_string(i % 40),
                                         "L\xC3\xADnea " + std::to_string(i % 30),
                                         "Producto de prueba n\xC3\xBAmero " + std::to_string(i),
                                         i % 3 ? std::string("Presentaci\xC3\xB3n de 1 kg") : std::string(),
                                         "Marca " + std::to_string(i % 500)};
            int column = 1;
            for (const std::string& text : texts) insert->Text(column++, text);
            const long long cost = 100 + (i * 7919LL) % 10000000;
            for (long long amount : {cost, cost * 3 / 2, cost * 7 / 5, cost * 13 / 10}) insert->Units(column++, amount, 2);
            insert->Int(column++, i % 7 == 0);
            insert->Units(column++, i % 7 == 0 ? 0 : 1600, 2);
            for (long long stock : {i % 1000 * 1005LL, 2000LL, 0LL, 0LL, i % 3 * 500LL}) insert->Units(column++, stock, 3);
            insert->Int(column++, i % 11 == 0);
            insert->Int(column++, i % 50 == 0);
            insert->Int(column++, i % 100 == 1);
            insert->Run();
        }
        Raw().Exec("COMMIT");
    }

    bench::BenchDatabase db_;
    int rows_ = bench::RowCount(1000000);
};

// The products of each engine, made when first asked for; the one asked
// for last is the one the program works on.
const Products& Data(bench::Engine engine) {
    static std::map<bench::Engine, std::unique_ptr<Products>> made;
    auto& products = made[engine];
    if (!products) products = std::make_unique<Products>(engine);
    products->Use();
    return *products;
}

bool ExportOurs(bench::Engine engine) {
    const QString path = QString::fromStdString(Data(engine).Path("ours.txt"));
    return admin::EscribeArchivoOstrel(admin::ArchivoOstrel::Migracion, path);
}

// ------------------------------------------------------------------ raw

// Comment lines: "!" and a filler, a title from column 2, marks by their
// last column, or captions by their first.
std::string Comment(int width, char filler) {
    std::string line(width, filler);
    line[0] = '!';
    return line;
}
void Put(std::string& line, const std::string& text, int column) { line.replace(column - 1, text.size(), text); }

std::string Title(const std::string& title, std::initializer_list<std::pair<const char*, int>> marks, int width) {
    std::string line = Comment(width, '-');
    Put(line, title, 2);
    for (auto [text, last] : marks) Put(line, text, last - int(std::strlen(text)) + 1);
    return line;
}
std::string RulerA(int width) {
    std::string line = Comment(width, '.');
    for (int c = 10; c <= width; c += 10) line[c - 1] = char('1' + (c / 10 - 1) % 9);
    return line;
}
std::string RulerB(int width) {
    std::string line = Comment(width, '.');
    for (int c = 10; c <= width; c += 10) line[c - 1] = char('0' + (c / 10) % 10);
    return line;
}
std::string Captions(std::initializer_list<std::pair<const char*, int>> captions, int width) {
    std::string line = Comment(width, '.');
    for (auto [text, first] : captions) Put(line, text, first);
    return line;
}

// The comments of a section; `invoices` for the accounting file, whose
// sections 08 and 09 carry invoices instead of balances.
void WriteComments(std::ostream& out, int section, bool invoices = false) {
    const auto three = [&](const std::string& a, const std::string& b, const std::string& c) {
        out << a << "\r\n" << b << "\r\n" << c << "\r\n";
    };
    const std::initializer_list<std::pair<const char*, int>> parties = {
        {"Cod", 4}, {"Nombre", 20}, {"Direccion", 61}, {"Telefono", 102}, {"RIF", 143}, {"Precio", 164}, {"Credito", 171}};
    switch (section) {
    case 1: three(Title("Instancia 01", {{"100", 100}, {"200", 190}}, 190), RulerA(190), Captions({{"Cod", 4}, {"Nombre", 20}}, 190)); break;
    case 2: three(Title("Instancia 02----solo tiene el nombre", {{"100", 100}, {"200", 190}}, 190), RulerA(190), Captions({{"Nombre", 20}}, 190)); break;
    case 3: three(Title("Instancia 03----solo tiene el nombre", {{"100", 100}, {"200", 190}}, 190), RulerA(190), Captions({{"Nombre", 20}}, 190)); break;
    case 6: three(Title("Proveedores 06", {{"100", 103}, {"200", 190}}, 190), RulerA(190), Captions(parties, 190)); break;
    case 7: three(Title("Clientes 07", {{"100", 100}, {"200", 190}}, 190), RulerA(190), Captions(parties, 190)); break;
    case 8:
    case 9:
        if (invoices) {
            three(Title(section == 8 ? "CxP 08" : "CxC 09", {{"100", 100}, {"200", 200}, {"300", 300}}, 353), RulerB(353),
                  Captions({{"Tipo", 4}, {section == 8 ? "CodProveedor" : "Codcliente", 20}, {"Numero", 61},
                            {"Femis", 102}, {"Fvenc", 113}, {"Monto", 156}, {"EFE", 179}, {"CHE", 200}, {"TAR", 221},
                            {"OTR", 242}, {"PA", 263}, {"IVA", 283}, {"Ret IVA", 300}, {"Ret ISLR", 320},
                            {"Dsctos", 343}},
                           353));
            break;
        }
        three(Title(section == 8 ? "CxP 08" : "CxC 09", {{"100", 100}, {"200", 190}}, 190), RulerA(190),
              Captions({{"Tipo", 4}, {section == 8 ? "CodProveedor" : "CodCliente", 20}, {"Numero", 61}, {"Femis", 102},
                        {"Fvenc", 113}, {"Saldo", 156}},
                       189));
        break;
    case 10:
        three(Title("Inventario 10", {{"100", 100}, {"200", 190}, {"300", 280}, {"400", 370}}, 370), RulerA(370),
              Captions({{"Insta 1", 4}, {"Insta 2", 20}, {"Insta 3", 36}, {"CodPro", 84}, {"Descrip 1", 100},
                        {"Descrip 2", 141}, {"Descrip 3", 182}, {"C.Prom", 231}, {"PVP.1", 253}, {"PVP.2", 274},
                        {"PVP.3", 295}, {"Exe", 307}, {"IVA", 322}, {"Existencia", 336}, {"S", 353}},
                       370));
        break;
    case 11: three(Title("Seriales 11", {{"100", 100}}, 100), RulerA(100), Captions({{"CodProucto", 4}, {"Serial", 20}}, 100)); break;
    }
}

// UTF-8 text to Windows-1252 (the rows hold Latin-1 letters only), leading
// blanks dropped, cut or padded to `width`.
void Text(std::string& line, std::string_view text, int width) {
    int written = 0;
    auto c = text.begin();
    while (c != text.end() && *c == ' ') ++c;
    while (c != text.end() && written < width) {
        auto byte = static_cast<unsigned char>(*c++);
        if (byte >= 0xC0 && c != text.end()) byte = static_cast<unsigned char>(((byte & 0x1F) << 6) | (*c++ & 0x3F));
        line += char(byte);
        ++written;
    }
    line.append(width - written, ' ');
}

// Units of hundredths as "-1,234.56", right-aligned in `picture` columns,
// then blanks to `width`.
void Amount(std::string& line, long long hundredths, int picture, int width) {
    char digits[32];
    const bool negative = hundredths < 0;
    unsigned long long units = negative ? -hundredths : hundredths;
    int n = 0;
    digits[n++] = char('0' + units % 10);
    units /= 10;
    digits[n++] = char('0' + units % 10);
    units /= 10;
    digits[n++] = '.';
    int group = 0;
    do {
        if (group == 3) {
            digits[n++] = ',';
            group = 0;
        }
        digits[n++] = char('0' + units % 10);
        units /= 10;
        ++group;
    } while (units);
    if (negative) digits[n++] = '-';
    line.append(picture - n, ' ');
    while (n) line += digits[--n];
    line.append(width - picture, ' ');
}

long long Hundredths(long long thousandths) {
    return thousandths >= 0 ? (thousandths + 5) / 10 : -((-thousandths + 5) / 10);
}

bool ExportRaw(bench::Engine engine) {
    const Products& products = Data(engine);
    const auto s = products.Raw().Prepare(
        "SELECT CODIGO, CODGRU, CODLIN, CODPRO, DESCRIP1, DESCRIP2, DESCRIP3, COSPRO, PRECIO1, PRECIO2, PRECIO3, "
        "EXENTO, IMPPOR, EXISTEN1 + EXISTEN2 + EXISTEN3 + EXISTEN4 + EXISTEN5, USASERIAL "
        "FROM INVENTML WHERE TIPINV <> 1 AND EXCLUYE2 <> 1 ORDER BY CODPRO");
    static char buffer[1 << 16];
    std::ofstream out;
    out.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    out.open(products.Path("raw.txt"), std::ios::binary | std::ios::trunc);
    for (int section : {1, 2, 3, 6, 7, 8, 9, 10}) WriteComments(out, section);
    std::string line;
    while (s->Step()) {
        line.assign("10 ");
        const auto text = [&](int column, int width) {
            Text(line, s->TextAt(column), width);
            line += ' ';
        };
        text(0, 15);
        text(1, 15);
        text(2, 15);
        line.append(32, ' ');
        text(3, 15);
        text(4, 40);
        text(5, 40);
        text(6, 40);
        for (int column = 7; column <= 10; ++column) {
            Amount(line, s->UnitsAt(column, 2), 14, 20);
            line += ' ';
        }
        line += ' ';
        line += std::to_string(s->IntAt(11));
        line.append(2, ' ');
        Amount(line, s->UnitsAt(12, 2), 14, 20);
        line += ' ';
        Amount(line, Hundredths(s->UnitsAt(13, 3)), 14, 20);
        line += ' ';
        line += std::to_string(s->IntAt(14));
        line += "\r\n";
        out << line;
    }
    WriteComments(out, 11);
    out.close();
    return bool(out);
}

// ------------------------------------------------------------------ accounting file

// The documents' company of each engine for the accounting file (its
// tables of products and serials are empty); the one asked for last is
// the one the program works on.
const bench::Company& Documents(bench::Engine engine) {
    static std::map<bench::Engine, std::unique_ptr<bench::Company>> made;
    auto& company = made[engine];
    if (!company) company = std::make_unique<bench::Company>(engine, std::max(200, bench::RowCount(1000000) / 10));
    company->Use();
    return *company;
}

std::string DocumentsPath(bench::Engine engine, const char* name) {
    return QDir(Documents(engine).Folder()).filePath(QString::fromLatin1(name)).toStdString();
}

bool AccountingOurs(bench::Engine engine) {
    const QString path = QString::fromStdString(DocumentsPath(engine, "ours.txt"));
    return admin::EscribeArchivoOstrel(admin::ArchivoOstrel::Contabilizacion, path,
                                       {bench::FirstDay(), bench::LastDay()});
}

// A day number (day 1 is 28 December 1800) as dd/mm/yyyy; ten blanks for none.
void Date(std::string& line, long long day) {
    if (day == 0) {
        line.append(10, ' ');
        return;
    }
    static const qint64 dayZero = QDate(1800, 12, 27).toJulianDay();
    int year = 0, month = 0, dayOfMonth = 0;
    QDate::fromJulianDay(dayZero + day).getDate(&year, &month, &dayOfMonth);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", dayOfMonth, month, year);
    line.append(text, 10);
}

bool AccountingRaw(bench::Engine engine) {
    bench::RawDb& db = Documents(engine).Raw();
    static char buffer[1 << 16];
    std::ofstream out;
    out.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    out.open(DocumentsPath(engine, "raw.txt"), std::ios::binary | std::ios::trunc);
    for (int section : {1, 2, 3}) WriteComments(out, section, true);
    const auto parties =
        db.Prepare("SELECT CODIGO, DESCRIP, DIRECC1, NUMTEL, RIF, PRECIO, CREDITO FROM PROCLIML WHERE TIPO = ? ORDER BY CODIGO");
    std::string line;
    for (int side : {0, 1}) {
        WriteComments(out, 6 + side, true);
        parties->Int(1, side);
        while (parties->Step()) {
            line.assign(side == 0 ? "06 " : "07 ");
            for (auto [column, width] : {std::pair{0, 15}, {1, 40}, {2, 40}, {3, 40}, {4, 20}}) {
                Text(line, parties->TextAt(column), width);
                line += ' ';
            }
            if (side == 0) line.append(7, ' ');
            else line.append(parties->String(5)).append(6, ' ');
            line.append(parties->String(6)).append("\r\n");
            out << line;
        }
    }
    const auto invoices = db.Prepare(
        std::string("SELECT TIPODOC, CODPROCLI, NUMERO, FECHAEMI, FECHAVEN, MONTO, EFECTIVO, CHEQUE, TARJETA, "
                    "OTROS1 + OTROS2, MONTOPA, MONTOIVA, RETIVA, RETISLR, DESCUENTO1 + DESCUENTO2 FROM CPDOCUML "
                    "WHERE TIPOPRO = ? AND TIPODOC ") +
        db.Binary() + " = 'FAC' AND FECHAEMI BETWEEN ? AND ? ORDER BY FECHAEMI, ID");
    for (int side : {0, 1}) {
        WriteComments(out, 8 + side, true);
        invoices->Int(1, side);
        invoices->Int(2, bench::FirstDay());
        invoices->Int(3, bench::LastDay());
        while (invoices->Step()) {
            line.assign(side == 0 ? "08 " : "09 ");
            Text(line, invoices->TextAt(0), 15);
            line += ' ';
            Text(line, invoices->TextAt(1), 40);
            line += ' ';
            Text(line, invoices->TextAt(2), 40);
            line += ' ';
            Date(line, invoices->IntAt(3));
            line += ' ';
            Date(line, invoices->IntAt(4));
            line.append(20, ' ');
            // "PA" follows "OTR" with no blank between them.
            for (int column = 5; column <= 14; ++column) {
                if (column != 5 && column != 10) line += ' ';
                Amount(line, invoices->UnitsAt(column, 2), 18, 20);
            }
            line += "\r\n";
            out << line;
        }
    }
    WriteComments(out, 10, true);
    WriteComments(out, 11, true);
    out.close();
    return bool(out);
}

// False when the two files differ.
bool SameFiles(const std::string& ours, const std::string& raw) {
    QFile oursFile(QString::fromStdString(ours)), rawFile(QString::fromStdString(raw));
    const bool read = oursFile.open(QIODevice::ReadOnly) && rawFile.open(QIODevice::ReadOnly);
    return read && oursFile.readAll() == rawFile.readAll();
}

// Both ways once before timing: the files must be equal.
bool SameMigrationFile(bench::Engine engine) {
    const Products& products = Data(engine);
    const bool equal = ExportOurs(engine) && ExportRaw(engine) && SameFiles(products.Path("ours.txt"), products.Path("raw.txt"));
    std::printf("%s: migration file of %d products, %s\n", bench::EngineName(engine), products.Rows(),
                equal ? "equal byte for byte" : "DIFFER");
    return equal;
}

bool SameAccountingFile(bench::Engine engine) {
    const bool equal = AccountingOurs(engine) && AccountingRaw(engine) &&
                       SameFiles(DocumentsPath(engine, "ours.txt"), DocumentsPath(engine, "raw.txt"));
    std::printf("%s: accounting file of %d documents, %s\n", bench::EngineName(engine), Documents(engine).Documents(),
                equal ? "equal byte for byte" : "DIFFER");
    return equal;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Desktop desktop(argc, argv);
    benchmark::Initialize(&argc, argv);
    bool equal = true;
    for (bench::Engine engine : bench::Engines()) {
        const std::string name = bench::EngineName(engine);
        equal = SameMigrationFile(engine) && equal;
        equal = SameAccountingFile(engine) && equal;
        bench::RegisterPairs("BM_Migration/" + name, [engine] { return ExportOurs(engine); },
                             [engine] { return ExportRaw(engine); });
        bench::RegisterPairs("BM_Accounting/" + name, [engine] { return AccountingOurs(engine); },
                             [engine] { return AccountingRaw(engine); });
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bench::Engine engine : bench::Engines()) {
        const std::string name = bench::EngineName(engine);
        std::printf("\nMedians of the pairs' ratios (ours / plain SQL), %s:\n", name.c_str());
        reporter.PrintRatio("migration file", "BM_Migration/" + name, 1.5);
        reporter.PrintRatio("accounting file", "BM_Accounting/" + name, 1.5);
    }
    benchmark::Shutdown();
    return equal ? 0 : 1;
}
