#include "front/specialops/LineaTexto.h"

#include <cstdio>
#include <cstring>

namespace admin {
namespace {

// Windows-1252 gives 0x80..0x9F to these characters instead of the C1
// controls of Latin-1.
constexpr char16_t kCodigos80a9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool EsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Hands `escribe` the bytes of the text without its leading blanks (control
// characters count as blanks), up to `ancho` characters (one outside the
// 16-bit range counts once); answers how many it handed.
template <class Escribe>
int RecorreTexto(const QString& texto, int ancho, Escribe escribe) {
    const QChar* c = texto.constData();
    const QChar* fin = c + texto.size();
    while (c != fin && (*c == QLatin1Char(' ') || EsControl(c->unicode()))) ++c;
    int escritos = 0;
    while (c != fin && escritos < ancho) {
        char32_t codigo = c->unicode();
        // Most characters are printable ASCII, their own byte.
        if (codigo >= 0x20 && codigo < 0x7F) {
            escribe(char(codigo));
            ++c;
            ++escritos;
            continue;
        }
        if (c->isHighSurrogate() && c + 1 != fin && (c + 1)->isLowSurrogate()) {
            codigo = QChar::surrogateToUcs4(*c, *(c + 1));
            ++c;
        }
        ++c;
        escribe(ByteWindows1252(codigo));
        ++escritos;
    }
    return escritos;
}

QByteArray LineaDe(char relleno, int ancho) {
    QByteArray linea(ancho, relleno);
    if (ancho > 0) linea[0] = '!';
    return linea;
}

// Puts `texto` (plain ASCII) into `linea` from the 1-based column `columna`,
// as far as the line goes.
void Pone(QByteArray& linea, const char* texto, int columna) {
    for (int i = columna - 1; *texto && i < linea.size(); ++texto, ++i)
        if (i >= 0) linea[i] = *texto;
}

}  // namespace

char ByteWindows1252(char32_t c) {
    if (EsControl(c)) return ' ';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kCodigos80a9F[i] == c) return char(0x80 + i);
    return '?';
}

LineaTexto& LineaTexto::Texto(const QString& texto, int ancho) {
    if (ancho <= 0) return *this;
    char* columna = Amplia(ancho);
    const int escritos = RecorreTexto(texto, ancho, [&columna](char byte) { *columna++ = byte; });
    std::memset(columna, ' ', size_t(ancho - escritos));
    return *this;
}

bool LineaTexto::Monto(const Picture::Spec& imagen, const Decimal& monto, int ancho) {
    const int inicio = columnas_;
    if (!Picture::FormatNumber(imagen, monto, Amplia(imagen.width))) {
        columnas_ = inicio;
        return false;
    }
    Blancos(ancho - imagen.width);
    return true;
}

// The picture "d06b" spelled straight from the calendar date: a line per
// document carries two dates, and the picture need not be read for each.
LineaTexto& LineaTexto::Fecha(Long fecha) {
    constexpr int kAnchoFecha = 10;
    if (fecha <= 0) return Blancos(kAnchoFecha);
    const CivilDate dia = CivilOf(fecha);
    char texto[40];
    const int escritos = std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia.day, dia.month, dia.year);
    std::memcpy(Amplia(escritos), texto, size_t(escritos));
    return Blancos(kAnchoFecha - escritos);
}

LineaTexto& LineaTexto::Numero(int numero) {
    char digitos[12];
    int desde = int(sizeof digitos);
    unsigned resto = numero < 0 ? 0u - unsigned(numero) : unsigned(numero);
    do {
        digitos[--desde] = char('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (numero < 0) digitos[--desde] = '-';
    std::memcpy(Amplia(int(sizeof digitos) - desde), digitos + desde, sizeof digitos - size_t(desde));
    return *this;
}

QByteArray LineaTitulo(const QString& titulo, std::initializer_list<MarcaTitulo> marcas, int ancho) {
    QByteArray linea = LineaDe('-', ancho);
    int columna = 2;
    RecorreTexto(titulo, ancho - 1, [&](char byte) { linea[columna++ - 1] = byte; });
    for (const MarcaTitulo& marca : marcas)
        Pone(linea, marca.texto, marca.ultimaColumna - int(qstrlen(marca.texto)) + 1);
    return linea;
}

QByteArray ReglaA(int ancho) {
    QByteArray linea = LineaDe('.', ancho);
    for (int columna = 10; columna <= ancho; columna += 10) linea[columna - 1] = char('1' + (columna / 10 - 1) % 9);
    return linea;
}

QByteArray ReglaB(int ancho) {
    QByteArray linea = LineaDe('.', ancho);
    for (int columna = 10; columna <= ancho; columna += 10) linea[columna - 1] = char('0' + (columna / 10) % 10);
    return linea;
}

QByteArray LineaLeyendas(std::initializer_list<Leyenda> leyendas, int ancho) {
    QByteArray linea = LineaDe('.', ancho);
    for (const Leyenda& leyenda : leyendas) Pone(linea, leyenda.texto, leyenda.primeraColumna);
    return linea;
}

}  // namespace admin
