#pragma once
// The lines of the text files for the accounting product: a record is one
// line of fixed columns, which that product reads byte by byte. So a line is
// composed straight in Windows-1252, one byte per character (a character
// with no code there is "?", never two bytes that would shift the fields),
// and control characters become blanks (a line break inside a name would
// split the record). Fields are appended left to right; a small number
// takes as many columns as it has digits and moves the rest of the line.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/picture/Picture.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

namespace admin {

// The byte that stands for `character` in Windows-1252: '?' when it has
// none, a blank for control characters.
char ByteWindows1252(char32_t character);

class LineaTexto {
public:
    LineaTexto() : bytes_(400, ' ') {}

    // The text without its leading blanks, cut or padded to `ancho`.
    LineaTexto& Texto(const QString& texto, int ancho);
    LineaTexto& Blancos(int columnas) {
        if (columnas > 0) std::memset(Amplia(columnas), ' ', size_t(columnas));
        return *this;
    }
    // The amount in the number picture `imagen` (parsed "n18.2", "n14.2"),
    // whose block fills the first columns of a field of `ancho`; false, with
    // nothing appended, when the amount does not fit the picture.
    [[nodiscard]] bool Monto(const Picture::Spec& imagen, const Decimal& monto, int ancho);
    // dd/mm/yyyy, or ten blanks for no date (picture "d06b").
    LineaTexto& Fecha(Long fecha);
    // The bare digits of a flag or level.
    LineaTexto& Numero(int numero);

    int Columnas() const { return columnas_; }
    // The line as it stands, not copied: valid until the line changes.
    QByteArray Bytes() const { return QByteArray::fromRawData(bytes_.data(), columnas_); }
    void Limpia() { columnas_ = 0; }   // keeps the room of the longest line

private:
    // Room for `columnas` more bytes at the end; where they start. A file
    // has millions of lines of a few dozen fields: the room is grown only
    // by the longest line, never field by field.
    char* Amplia(int columnas) {
        const size_t fin = size_t(columnas_) + size_t(columnas);
        if (fin > bytes_.size()) bytes_.resize(std::max(fin, 2 * bytes_.size()));
        char* inicio = bytes_.data() + columnas_;
        columnas_ = int(fin);
        return inicio;
    }
    std::string bytes_;   // the room; the line is its first `columnas_` bytes
    int columnas_ = 0;
};

// A marker of a title line ("100"), by the column it ends at.
struct MarcaTitulo {
    const char* texto;
    int ultimaColumna;
};
// A caption of a caption line, by the column it starts at.
struct Leyenda {
    const char* texto;
    int primeraColumna;
};

// The three comment lines that open a section; column 1 holds "!".
// Title: the title from column 2, the markers, "-" in every other column.
QByteArray LineaTitulo(const QString& titulo, std::initializer_list<MarcaTitulo> marcas, int ancho);
// Ruler style A: "." with a digit at every tenth column, 1 to 9 repeating
// without 0 (column 100 shows 1).
QByteArray ReglaA(int ancho);
// Ruler style B: the last digit of the column's tens (column 100 shows 0).
QByteArray ReglaB(int ancho);
// Captions at their columns, "." in every other column.
QByteArray LineaLeyendas(std::initializer_list<Leyenda> leyendas, int ancho);

}  // namespace admin
