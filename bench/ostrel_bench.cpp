// The migration file for the accounting product written from a table of
// products through our export (file managers, line writer, pictures, the
// file written aside, the desktop served under the progress window's rule),
// beside the same file written by plain code: one prepared SQLite statement
// over the same rows, lines composed by hand, one buffered stream. Both
// files must be equal byte for byte. The two take turns run by run; the
// median of the pairs' ratios (ours / raw) is printed at the end, with its
// target.
// Products: MERIDAN_BENCH_ROWS (default 1,000,000), e.g.
//   MERIDAN_BENCH_ROWS=1000000 build/bench/ostrel_bench
#include "bench/BenchSupport.h"
#include "common/data/Dictionary.h"
#include "common/data/FileManager.h"
#include "common/data/TextCollation.h"
#include "common/data/tables/INVENTML.h"
#include "common/ui/Message.h"
#include "front/specialops/ArchivoOstrel.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <string>

namespace {

std::string Code(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "P%08d", i);
    return code;
}

// The company database, built once per process: schema through the data
// layer, products in one raw transaction. One product in fifty is a service
// and one in a hundred is set apart, so the filter has work to do.
struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<Database> db;
    sqlite3* raw = nullptr;
    int rows = bench::RowCount(1000000);

    Fixture() {
        ConnectionSettings settings;
        settings.folder = folder.path();
        db = std::make_unique<Database>(settings);
        if (!db->Open(AllTables())) std::abort();
        db->MakeCurrent();
        const QByteArray file = folder.filePath(QStringLiteral("Meridan.db")).toUtf8();
        if (sqlite3_open(file.constData(), &raw) != SQLITE_OK || !RegisterTextCollation(raw)) std::abort();
        Fill();
    }
    ~Fixture() { sqlite3_close(raw); }

    void Fill() {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO INVENTML (CODPRO, CODIGO, CODGRU, CODLIN, DESCRIP1, DESCRIP2, DESCRIP3, COSPRO, "
                           "PRECIO1, PRECIO2, PRECIO3, EXENTO, IMPPOR, EXISTEN1, EXISTEN2, EXISTEN3, EXISTEN4, EXISTEN5, "
                           "USASERIAL, TIPINV, EXCLUYE2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < rows; ++i) {
            const std::string texts[] = {Code(i),
                                         "DEP" + std::to_string(i % 20),
                                         "Grupo " + std::to_string(i % 40),
                                         "L\xC3\xADnea " + std::to_string(i % 30),
                                         "Producto de prueba n\xC3\xBAmero " + std::to_string(i),
                                         i % 3 ? std::string("Presentaci\xC3\xB3n de 1 kg") : std::string(),
                                         "Marca " + std::to_string(i % 500)};
            int column = 1;
            for (const std::string& text : texts) sqlite3_bind_text(insert, column++, text.c_str(), -1, SQLITE_TRANSIENT);
            const long long cost = 100 + (i * 7919LL) % 10000000;
            for (long long amount : {cost, cost * 3 / 2, cost * 7 / 5, cost * 13 / 10})
                sqlite3_bind_int64(insert, column++, amount);
            sqlite3_bind_int(insert, column++, i % 7 == 0);
            sqlite3_bind_int64(insert, column++, i % 7 == 0 ? 0 : 1600);
            for (long long stock : {i % 1000 * 1005LL, 2000LL, 0LL, 0LL, i % 3 * 500LL})
                sqlite3_bind_int64(insert, column++, stock);
            sqlite3_bind_int(insert, column++, i % 11 == 0);
            sqlite3_bind_int(insert, column++, i % 50 == 0);
            sqlite3_bind_int(insert, column++, i % 100 == 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

std::string OursPath() { return Data().folder.filePath(QStringLiteral("ours.txt")).toStdString(); }
std::string RawPath() { return Data().folder.filePath(QStringLiteral("raw.txt")).toStdString(); }

bool ExportOurs() {
    return admin::EscribeArchivoOstrel(admin::ArchivoOstrel::Migracion, QString::fromStdString(OursPath()));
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
std::string Captions(std::initializer_list<std::pair<const char*, int>> captions, int width) {
    std::string line = Comment(width, '.');
    for (auto [text, first] : captions) Put(line, text, first);
    return line;
}

void WriteComments(std::ostream& out, int section) {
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
void Text(std::string& line, const unsigned char* text, int width) {
    int written = 0;
    if (text) {
        while (*text == ' ') ++text;
        while (*text && written < width) {
            unsigned char c = *text++;
            if (c >= 0xC0 && *text) c = static_cast<unsigned char>(((c & 0x1F) << 6) | (*text++ & 0x3F));
            line += char(c);
            ++written;
        }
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

bool ExportRaw() {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(Data().raw,
                       "SELECT CODIGO, CODGRU, CODLIN, CODPRO, DESCRIP1, DESCRIP2, DESCRIP3, COSPRO, PRECIO1, PRECIO2, "
                       "PRECIO3, EXENTO, IMPPOR, EXISTEN1 + EXISTEN2 + EXISTEN3 + EXISTEN4 + EXISTEN5, USASERIAL "
                       "FROM INVENTML WHERE TIPINV <> 1 AND EXCLUYE2 <> 1 ORDER BY CODPRO",
                       -1, &s, nullptr);
    static char buffer[1 << 16];
    std::ofstream out;
    out.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    out.open(RawPath(), std::ios::binary | std::ios::trunc);
    for (int section : {1, 2, 3, 6, 7, 8, 9, 10}) WriteComments(out, section);
    std::string line;
    while (sqlite3_step(s) == SQLITE_ROW) {
        line.assign("10 ");
        const auto text = [&](int column, int width) {
            Text(line, sqlite3_column_text(s, column), width);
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
            Amount(line, sqlite3_column_int64(s, column), 14, 20);
            line += ' ';
        }
        line += ' ';
        line += std::to_string(sqlite3_column_int(s, 11));
        line.append(2, ' ');
        Amount(line, sqlite3_column_int64(s, 12), 14, 20);
        line += ' ';
        Amount(line, Hundredths(sqlite3_column_int64(s, 13)), 14, 20);
        line += ' ';
        line += std::to_string(sqlite3_column_int(s, 14));
        line += "\r\n";
        out << line;
    }
    sqlite3_finalize(s);
    WriteComments(out, 11);
    out.close();
    return bool(out);
}

// False when the two files differ.
bool SameFiles() {
    QFile ours(QString::fromStdString(OursPath())), raw(QString::fromStdString(RawPath()));
    const bool read = ours.open(QIODevice::ReadOnly) && raw.open(QIODevice::ReadOnly);
    const bool equal = read && ours.readAll() == raw.readAll();
    std::printf("\n%d products; files %s\n", Data().rows, equal ? "equal byte for byte" : "DIFFER");
    return equal;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Desktop desktop(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data();
    bench::RegisterPairs("BM_Export", ExportOurs, ExportRaw);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool equal = SameFiles();
    reporter.PrintRatio("migration file (ours / raw)", "BM_Export", 1.5);
    benchmark::Shutdown();
    return equal ? 0 : 1;
}
