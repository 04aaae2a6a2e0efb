/*
 * Carries out an X or Z cut as one straight sequence shared by both commands: read the records,
 * build the request, send it with the progress window open, and return the reply as text. The
 * station's settings travel through the shared record CFI, so it must be read before the request
 * is built. A step that fails shows its own message and ends the sequence with an empty text, so
 * nothing is sent after a failed read or a refused field.
 */
#include "front/menu/CorteFiscal.h"

#include "common/RegistroEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"

#include <QStringList>
#include <QWidget>

namespace admin {
namespace {

const QString kCaptionError = QStringLiteral("Mensaje de Error");

// The answer is kept in a text of 100 characters with its terminator.
using RespuestaFiscal = CString<100>;

// A serial such as "AB|1" would turn the ten fields into eleven and push the kind of report out of
// its place.
bool SeparaCampos(const QString& valor) {
    return valor.contains(QLatin1Char('|')) || valor.contains(QLatin1Char('\r')) || valor.contains(QLatin1Char('\n'));
}

QString Letra(TipoCorte tipo) { return tipo == TipoCorte::X ? QStringLiteral("X") : QStringLiteral("Z"); }

bool LeeEmpresa() {
    const LecturaEmpresa lectura = LeeRegistroEmpresa();
    if (lectura) return true;
    Message(QStringLiteral("Error: leyendo archivo de parametros. Error: ") + lectura.error, kCaptionError, Icon::Stop);
    return false;
}

bool LeeConfiguracionFiscal(TipoCorte tipo) {
    // The fetch finds the record by the key held in the buffer, so the code is set first. On
    // success CFI keeps the record that CorteFiscal passes on.
    CFI.CODIGO = "1";
    if (Access<CONFIGFISCAL>().TryFetch(CONFIGFISCAL::KEYCFI01) == Level::Benign) return true;
    Message(QStringLiteral("Error: leyendo archivo de configuracion fiscal para reporte %1. Error: ").arg(Letra(tipo)) +
                LastErrorText(),
            kCaptionError, Icon::Stop);
    return false;
}

void AbreProgreso(TipoCorte tipo) {
    // The X cut sets only the first line: a Z cut's second line stays.
    GLO::MENSAJE = QStringLiteral("Un momento por favor procesando reporte ") + Letra(tipo);
    if (tipo == TipoCorte::Z) GLO::MENSAJE2 = "Este proceso puede demorar, aun despues de imprimir.....";
    WINDOW_MEN.Open();
    WINDOW_MEN.Display();
}

QString CorteFiscal(TipoCorte tipo, FiscalPrinterLibrary& libreria) {
    // The second read is skipped when the first fails, so the user sees one message, not two.
    if (!LeeEmpresa() || !LeeConfiguracionFiscal(tipo)) return QString();
    const SolicitudFiscal solicitud = ArmaSolicitudFiscal(CFI, DCT::CODIGOPAIS.Str(), tipo);
    if (!solicitud.rechazo.isEmpty()) {
        Message(solicitud.rechazo, kCaptionError, Icon::Stop);
        return QString();
    }
    // Opened only once the request is accepted, and closed before the reply is examined, so
    // neither a refusal nor a failure message appears while it is up.
    AbreProgreso(tipo);
    const FiscalReply respuesta = libreria.IfReportesFiscales(solicitud.texto);
    WINDOW_MEN.Close();
    if (!respuesta.answered) {
        Message(QStringLiteral("Error: no se obtuvo respuesta de la impresora fiscal para reporte %1. Error: ")
                        .arg(Letra(tipo)) + respuesta.failure,
                kCaptionError, Icon::Stop);
        return QString();
    }
    return RespuestaFiscal(respuesta.answer).Str();
}

}  // namespace

// Works on its arguments alone. Only the serial and the country are checked, because the other
// fields are numbers or the letter X or Z and cannot hold a separator.
SolicitudFiscal ArmaSolicitudFiscal(const CONFIGFISCAL& configuracion, const QString& codigoPais, TipoCorte tipo) {
    SolicitudFiscal solicitud;
    if (SeparaCampos(configuracion.SERIALIMP.Str())) {
        solicitud.rechazo = QStringLiteral("El serial de la impresora fiscal no puede contener \"|\" ni saltos de "
                                           "línea. Corríjalo en la configuración de la estación.");
        return solicitud;
    }
    if (SeparaCampos(codigoPais)) {
        solicitud.rechazo = QStringLiteral("El código de país no puede contener \"|\" ni saltos de línea. "
                                           "Corríjalo en la configuración de la estación.");
        return solicitud;
    }
    // Position alone identifies a field, so an empty serial still takes its place as "||". With
    // 40, 1, 9600, 0, 1, 8, serial ABC, an X cut, model 2 and country VE, the text is
    // "40|1|9600|0|1|8|ABC|X|2|VE" and a carriage return.
    const QStringList campos = {
        QString::number(configuracion.NROCOLUMNAS),
        QString::number(configuracion.PUERTOSERIAL),
        QString::number(configuracion.BAUDIOS),
        QString::number(configuracion.PARIDAD),
        QString::number(configuracion.BITSPARADA),
        QString::number(configuracion.BITSDATOS),
        configuracion.SERIALIMP.Str(),
        Letra(tipo),
        QString::number(configuracion.MODELOIMPFISCAL),
        codigoPais,
    };
    solicitud.texto = campos.join(QLatin1Char('|')) + QLatin1Char('\r');
    return solicitud;
}

QString CorteFiscalX(FiscalPrinterLibrary& libreria) { return CorteFiscal(TipoCorte::X, libreria); }
QString CorteFiscalZ(FiscalPrinterLibrary& libreria) { return CorteFiscal(TipoCorte::Z, libreria); }

}  // namespace admin
