// A fiscal printer simulated in a shared library. It exports the entry point
// of platform/FiscalPrinterAbi.h, checks each field of the request as a
// printer would, and keeps a journal of the X and Z reports it "printed".
//
// Journal: the file "DiarioFiscal.txt" in the folder named by the
// environment variable VASQADDS_DIARIO, or in the process's current folder
// (the programs run in their working folder) when the variable is not set.
// One line per report:
//
//   kind|X number|Z number|serial|model|country|yyyy-mm-dd hh:mm:ss
//
// Counters are kept per printer serial: the Z number counts the daily
// closings ever made, the X number counts the X reports since the last Z (a
// Z line carries the X reports of the day it closes).
//
// Answers: "OK|<kind>|<X number>|<Z number>" after a report, or
// "ERROR|<code>|<text>" when the request is not acceptable. When the journal
// cannot be written the printer is unreachable: no answer at all (-1).
#include "platform/FiscalPrinterAbi.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kJournalName[] = "DiarioFiscal.txt";
constexpr std::size_t kFieldCount = 10;

struct Request {
    long columns = 0;
    long port = 0, baud = 0, parity = 0, stopBits = 0, dataBits = 0;
    std::string serial;
    std::string kind;
    long model = 0;
    std::string country;
};

struct Refusal {
    int code;
    std::string text;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A plain decimal number: an optional minus sign and digits, nothing else.
std::optional<long> Number(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    return std::strtol(text.c_str(), nullptr, 10);
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Reads a code field that must lie within [0, highest].
std::optional<Refusal> Code(const std::string& field, long highest, int refusalCode, const char* name, long& into) {
    const auto value = Number(field);
    if (!value || *value < 0 || *value > highest) return Refusal{refusalCode, std::string(name) + " invalido"};
    into = *value;
    return std::nullopt;
}

std::optional<Refusal> Parse(const std::string& text, Request& request) {
    if (text.empty() || text.back() != '\r') return Refusal{1, "Solicitud sin terminador"};
    const std::vector<std::string> fields = Split(text.substr(0, text.size() - 1), '|');
    if (fields.size() != kFieldCount) return Refusal{2, "Numero de campos invalido"};

    const auto columns = Number(fields[0]);
    if (!columns || *columns < 1 || *columns > 255) return Refusal{3, "Numero de columnas invalido"};
    request.columns = *columns;
    if (auto refusal = Code(fields[1], 8, 4, "Puerto serial", request.port)) return refusal;
    if (auto refusal = Code(fields[2], 14, 5, "Velocidad", request.baud)) return refusal;
    if (auto refusal = Code(fields[3], 2, 6, "Paridad", request.parity)) return refusal;
    if (auto refusal = Code(fields[4], 2, 7, "Bits de parada", request.stopBits)) return refusal;
    if (auto refusal = Code(fields[5], 3, 8, "Bits de datos", request.dataBits)) return refusal;
    request.serial = fields[6];
    if (request.serial.empty()) return Refusal{9, "Serial de impresora vacio"};
    request.kind = fields[7];
    if (request.kind != "X" && request.kind != "Z") return Refusal{10, "Tipo de reporte invalido"};
    if (auto refusal = Code(fields[8], 255, 11, "Modelo", request.model)) return refusal;
    request.country = fields[9];
    if (!AllDigits(request.country)) return Refusal{12, "Codigo de pais invalido"};
    return std::nullopt;
}

std::filesystem::path JournalPath() {
    const char* folder = std::getenv("VASQADDS_DIARIO");
    std::filesystem::path base = folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path();
    return base / kJournalName;
}

struct Counters {
    long x = 0;   // X reports since the last Z
    long z = 0;   // Z reports ever
};

// The printer's counters as its journal leaves them.
Counters CountersOf(const std::filesystem::path& journal, const std::string& serial) {
    Counters counters;
    std::ifstream in(journal);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Split(line, '|');
        if (fields.size() < 4 || fields[3] != serial) continue;
        if (fields[0] == "X") {
            ++counters.x;
        } else if (fields[0] == "Z") {
            ++counters.z;
            counters.x = 0;
        }
    }
    return counters;
}

std::string Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Prints the report: one journal line. The answer, or nothing when the
// journal could not be written.
std::optional<std::string> Print(const Request& request) {
    const std::filesystem::path journal = JournalPath();
    Counters counters = CountersOf(journal, request.serial);
    if (request.kind == "X") {
        ++counters.x;
    } else {
        ++counters.z;
    }
    std::ofstream out(journal, std::ios::app);
    if (!out) return std::nullopt;
    out << request.kind << '|' << counters.x << '|' << counters.z << '|' << request.serial << '|' << request.model
        << '|' << request.country << '|' << Now() << '\n';
    out.flush();
    if (!out) return std::nullopt;
    return "OK|" + request.kind + '|' + std::to_string(counters.x) + '|' + std::to_string(counters.z);
}

int Answer(const std::string& text, char* answer, int answerSize) {
    const std::size_t room = static_cast<std::size_t>(answerSize) - 1;
    const std::size_t length = text.size() < room ? text.size() : room;
    std::memcpy(answer, text.data(), length);
    answer[length] = '\0';
    return static_cast<int>(length);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int IfReportesFiscales(const char* request, char* answer,
                                                                           int answerSize) {
    if (!answer || answerSize < 1) return -1;
    answer[0] = '\0';
    if (!request) return -1;
    // No exception may cross the C entry point.
    try {
        Request parsed;
        if (const auto refusal = Parse(request, parsed))
            return Answer("ERROR|" + std::to_string(refusal->code) + '|' + refusal->text, answer, answerSize);
        const auto printed = Print(parsed);
        if (!printed) return -1;
        return Answer(*printed, answer, answerSize);
    } catch (...) {
        return -1;
    }
}
