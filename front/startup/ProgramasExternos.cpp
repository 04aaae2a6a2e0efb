/*
 * Starts outside programs in three ways. The display functions build a slash-separated command
 * text, and EnviaVisor starts the display program once with it. AbreCalculadora searches for an
 * installed calculator and waits until it ends, while AbreDocumento leaves the choice of program
 * to the desktop. GLO::RUTAPROG is the folder they share, as working folder or as the base of
 * relative names.
 */
#include "front/startup/ProgramasExternos.h"

#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/text/FixedText.h"
#include "common/ui/Message.h"
#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace admin {
namespace {

// Only the value 1 selects the comma picture; 0 and any other value fall to the decimal point.
QString PictureMonto(Byte comaPunto) { return comaPunto == 1 ? QStringLiteral("n12.`2") : QStringLiteral("n12.2"); }

}  // namespace

QString LineaVisorMuestra(const Decimal& monto, const QString& puerto, const QString& texto, Byte comaPunto) {
    return QStringLiteral("Muestra/") + FormatNumber(PictureMonto(comaPunto), monto) + QLatin1Char('/') +
           Clip(puerto) + QLatin1Char('/') + Clip(texto);
}

QString LineaVisorIniciar(const QString& puerto, const QString& linea1, const QString& linea2) {
    return QStringLiteral("Iniciar/") + Clip(puerto) + QLatin1Char('/') + Clip(linea1) + QLatin1Char('/') +
           Clip(linea2);
}

QString ProgramaVisor() { return QDir(GLO::RUTAPROG).filePath(ExecutableName(QStringLiteral("Brisvel"))); }

// The text is a single list element, so blanks inside it, as in "* CAJA CERRADA *", do not split
// it into several arguments.
bool EnviaVisor(const QString& linea) { return StartProgram(ProgramaVisor(), {linea}, GLO::RUTAPROG); }

void EnviaCierreVisor() {
    if (GLO::VISOR != 1) return;
    const QString puerto = GLO::PUERTOVISOR;
    // One message about a missing display program is enough.
    if (!EnviaVisor(LineaVisorMuestra(Decimal(), puerto, QString(), DCT::VISORCOMAPUNTO))) return;
    EnviaVisor(LineaVisorMuestra(Decimal(), puerto, QStringLiteral("* CAJA CERRADA *"), DCT::VISORCOMAPUNTO));
}

QString ProgramaCalculadora() {
    // The order is the preference: with both kcalc and xcalc installed, kcalc is returned.
    for (const char* nombre : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"})
        if (const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(nombre)); !ruta.isEmpty())
            return ruta;
    return QString();
}

void AbreCalculadora(QWidget* ventana) {
    const QString programa = ProgramaCalculadora();
    if (programa.isEmpty()) {
        Message(QStringLiteral("No se encontró una calculadora instalada en este equipo."),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return;
    }
    // Input is given back right after the wait, also when the start failed, so the failure message
    // does not appear over a window that is still disabled.
    if (ventana) ventana->setEnabled(false);
    QString motivo;
    const bool iniciada = ProgramLauncher::Current().RunAndWait(programa, {}, GLO::RUTAPROG, &motivo);
    if (ventana) ventana->setEnabled(true);
    if (!iniciada) ShowStartFailure(programa, motivo);
}

void AbreDocumento(QWidget*, const QString& destino) {
    // A name without a scheme is taken as a local file under GLO::RUTAPROG even when no such file
    // exists, so "lista.pdf" means that folder's lista.pdf.
    const QUrl objetivo = QUrl::fromUserInput(Clip(destino).left(255), GLO::RUTAPROG, QUrl::AssumeLocalFile);
    if (QDesktopServices::openUrl(objetivo)) return;
    // The desktop answers false only when it found no program to hand the
    // document to (no xdg-open, no browser) or could not start it.
    const QString nombre =
        objetivo.isLocalFile() ? QDir::toNativeSeparators(objetivo.toLocalFile()) : objetivo.toDisplayString();
    Message(QStringLiteral("No se pudo abrir ") + nombre +
                QStringLiteral("|No hay un programa para abrir documentos ni páginas web en este equipo."),
            QStringLiteral("Mensaje de Error"), Icon::Stop);
}

}  // namespace admin
