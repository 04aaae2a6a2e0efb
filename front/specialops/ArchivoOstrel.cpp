#include "front/specialops/ArchivoOstrel.h"

#include "common/DurableFile.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/globals.h"
#include "common/text/FixedText.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"

namespace admin {
namespace {

const QString kCaptionError = QStringLiteral("Mensaje de Error");
const QString kCancelado = QStringLiteral("|El proceso se cancelará");

void MuestraError(const QString& texto) { Message(texto, kCaptionError, Icon::Question); }

QString Seccion2(int seccion) { return QStringLiteral("%1").arg(seccion, 2, 10, QLatin1Char('0')); }

// What a line composer that can fail answers: the amount that does not
// fit and the record it belongs to, or nothing.
struct Desborde {
    const char* leyenda = nullptr;
    QString registro;
};
template <class T>
auto Sin(void (*compone)(const T&, LineaTexto&)) {
    return [compone](const T& r, LineaTexto& l) {
        compone(r, l);
        return Desborde{};
    };
}
auto ConDocumento(const char* (*compone)(const CPDOCUML&, LineaTexto&)) {
    return [compone](const CPDOCUML& d, LineaTexto& l) {
        const char* fuera = compone(d, l);
        if (!fuera) return Desborde{};
        return Desborde{fuera, QStringLiteral("documento %1 %2 de %3")
                                   .arg(d.TIPODOC.Clipped(), d.NUMERO.Clipped(), d.CODPROCLI.Clipped())};
    };
}
Desborde ConProducto(const INVENTML& p, LineaTexto& l) {
    const char* fuera = LineaProducto(p, l);
    if (!fuera) return Desborde{};
    return Desborde{fuera, QStringLiteral("producto ") + p.CODPRO.Clipped()};
}
template <class T>
bool Siempre(const T&) {
    return true;
}
template <class T>
bool Nunca(const T&) {
    return false;
}

class EscritorOstrel {
public:
    EscritorOstrel(ArchivoOstrel archivo, const QString& ruta, RangoFacturas rango)
        : tipo_(archivo), archivo_(ruta), rango_(rango) {}

    bool Escribe() {
        if (!archivo_.Open()) {
            MuestraError(QStringLiteral("Error: Creando Archivo de Texto. Error : ") + archivo_.ErrorString());
            return false;
        }
        AbreProgreso();
        bool escrito = true;
        for (int seccion : kSeccionesOstrel)
            if (!(escrito = Seccion(seccion))) break;
        if (escrito) escrito = Vacia();
        if (escrito && !archivo_.Commit()) {
            MuestraErrorGrabando();
            escrito = false;
        }
        if (!escrito) archivo_.Cancel();
        WINDOW_MEN.Close();
        return escrito;
    }

private:
    static void AbreProgreso() {
        WINDOW_MEN.Open();
        GLO::MENSAJE = QStringLiteral("Un momento por favor procesando datos ");
        GLO::MENSAJE2 = QStringLiteral("Este proceso puede demorar..no ejecute otra tarea en esta maquina..");
        WINDOW_MEN.Display();
    }

    bool Seccion(int seccion) {
        seccion_ = seccion;
        for (const QByteArray& comentario : ComentariosSeccion(tipo_, seccion))
            if (!Graba(comentario)) return false;
        switch (seccion) {
        case 1: return Recorre<DEPARTML>(DEPARTML::KEYDEP01, {}, Siempre<DEPARTML>, Sin(LineaDepartamento));
        case 2: return Recorre<GRUPOS>(GRUPOS::KEYGRU01, {}, Siempre<GRUPOS>, Sin(LineaGrupo));
        case 3: return Recorre<LINEAS>(LINEAS::KEYLIN01, {}, Siempre<LINEAS>, Sin(LineaLinea));
        case 6: return Partes(0);
        case 7: return Partes(1);
        case 8: return Documentos(0);
        case 9: return Documentos(1);
        case 10: return Recorre<INVENTML>(INVENTML::KEYINV01, {}, Siempre<INVENTML>, ConProducto);
        case 11: return Recorre<SERIALES>(SERIALES::KEYSER05, {}, Siempre<SERIALES>, Sin(LineaSerial));
        default: return true;
        }
    }

    bool Partes(Byte tipo) {
        PROCLIML inicio;
        inicio.TIPO = tipo;
        return Recorre<PROCLIML>(PROCLIML::KEYPRO01, inicio, Siempre<PROCLIML>, Sin(LineaParte));
    }

    bool Documentos(Byte lado) {
        if (tipo_ == ArchivoOstrel::Migracion) {
            CPDOCUML inicio;
            inicio.TIPOPRO = lado;
            return Recorre<CPDOCUML>(CPDOCUML::KEYCPD06, inicio, TomaDocumentoConSaldo,
                                     ConDocumento(LineaDocumentoConSaldo));
        }
        CPDOCUML inicio;
        inicio.TIPOPRO = lado;
        inicio.TIPODOC = QStringLiteral("FAC");
        inicio.FECHAEMI = rango_.desde;
        // The key sorts types without regard to case: an invoice typed in
        // lower case lies among the invoices, and is passed over without
        // ending the section before the range's last invoice.
        const Long hasta = rango_.hasta;
        return Recorre<CPDOCUML>(
            CPDOCUML::KEYCPD21, inicio, [](const CPDOCUML& d) { return d.TIPODOC.Clipped() == QLatin1String("FAC"); },
            ConDocumento(LineaFactura), [lado, hasta](const CPDOCUML& d) {
                return d.TIPOPRO != lado || d.TIPODOC.Clipped().compare(QLatin1String("FAC"), Qt::CaseInsensitive) != 0 ||
                       d.FECHAEMI > hasta;
            });
    }

    // Reads `T` by `clave` from the values of `inicio`, of the records the
    // section's filter lets through, until they end or `fin` holds, writing
    // a line for every record `toma` takes.
    template <class T, class Toma, class Compone, class Fin = bool (*)(const T&)>
    bool Recorre(const KeyName& clave, const T& inicio, Toma toma, Compone compone, Fin fin = Nunca<T>) {
        T& registro = T::Buffer();
        registro = inicio;
        auto tabla = Access<T>();
        if (tabla.Set(clave, From::Buffer, FiltroSeccion(tipo_, seccion_), CamposSeccion(tipo_, seccion_)) !=
            Level::Benign)
            return MuestraErrorLeyendo(T::Def().Name());
        for (;;) {
            if (tabla.Next() != Level::Benign) {
                if (ErrorCode() == FileError::RecordNotAvailable) return true;
                return MuestraErrorLeyendo(T::Def().Name());
            }
            if (fin(registro)) return true;
            if (!toma(registro)) continue;
            if (const Desborde d = compone(registro, linea_); d.leyenda) return MuestraDesborde(d);
            if (!Graba(linea_.Bytes())) return false;
            WINDOW_MEN.Serve();
        }
    }

    // Lines go to the file in blocks: one write for many lines.
    bool Graba(const QByteArray& linea) {
        constexpr qsizetype kBloque = 1 << 16;
        pendiente_.append(linea).append("\r\n", 2);
        return pendiente_.size() < kBloque || Vacia();
    }

    bool Vacia() {
        const bool escrito = archivo_.Write(pendiente_);
        pendiente_.resize(0);
        if (!escrito) MuestraErrorGrabando();
        return escrito;
    }

    void MuestraErrorGrabando() {
        MuestraError(QStringLiteral("Error: Grabando Archivo de Texto. Error : ") + archivo_.ErrorString() + kCancelado);
    }

    bool MuestraErrorLeyendo(const QString& tabla) const {
        MuestraError(QStringLiteral("Error: Leyendo ") + tabla + QStringLiteral(" para la sección ") + Seccion2(seccion_) +
                     QStringLiteral(". Error: ") + LastErrorAndReason() + kCancelado);
        return false;
    }

    bool MuestraDesborde(const Desborde& d) const {
        MuestraError(QStringLiteral("Error: El monto \"%1\" no cabe en su columna. Sección %2, %3")
                         .arg(QString::fromLatin1(d.leyenda), Seccion2(seccion_), d.registro) +
                     kCancelado);
        return false;
    }

    ArchivoOstrel tipo_;
    DurableFile archivo_;
    RangoFacturas rango_;
    LineaTexto linea_;
    QByteArray pendiente_;
    int seccion_ = 0;
};

}  // namespace

QString RutaArchivoOstrel(const QString& nombre) { return Clip(GLO::RUTAPROG + QLatin1Char('/') + nombre); }

bool EscribeArchivoOstrel(ArchivoOstrel archivo, const QString& ruta, RangoFacturas rango) {
    return EscritorOstrel(archivo, ruta, rango).Escribe();
}

void AvisaArchivoGenerado(const QString& nombre) {
    Message(QStringLiteral("Se ha generado en archivo de texto de nombre ") + nombre + QStringLiteral(", en la ruta ") +
                Clip(GLO::RUTAPROG),
            QStringLiteral("Mensaje al usuario"), Icon::Information);
}

}  // namespace admin
