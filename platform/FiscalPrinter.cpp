#include "platform/FiscalPrinter.h"

#include "common/GlobalLibrary.h"
#include "common/SystemError.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace {

// The printer's answers are short status lines; this leaves ample room.
constexpr int kAnswerSize = 4096;

FiscalPrinterLibrary* installed = nullptr;

FiscalPrinterLibrary& StationLibrary() {
    static VasqAddsLibrary station;
    return station;
}

FiscalReply Failed(const QString& why) {
    FiscalReply reply;
    reply.failure = why;
    return reply;
}

}  // namespace

FiscalPrinterLibrary& FiscalPrinterLibrary::Current() { return installed ? *installed : StationLibrary(); }

void FiscalPrinterLibrary::Install(FiscalPrinterLibrary* library) { installed = library; }

QString VasqAddsLibrary::ConfiguredPath() {
    const IniFile station(ArchivoMeridanIni());
    QString path = station.Read(SeccionSistemas, ClaveLibreriaFiscal).trimmed();
    if (path.isEmpty()) return QString();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(GLO::RUTAPROG).absoluteFilePath(path));
}

QString VasqAddsLibrary::Path() const { return hasFixedPath_ ? fixedPath_ : ConfiguredPath(); }

IfReportesFiscalesEntry VasqAddsLibrary::Entry(const QString& path, QString& failure) {
    if (!library_ || library_->fileName() != QFileInfo(path).absoluteFilePath()) {
        library_ = std::make_unique<QLibrary>(QFileInfo(path).absoluteFilePath());
    }
    if (!library_->isLoaded() && !library_->load()) {
        failure = QStringLiteral("No se pudo cargar la librería de la impresora fiscal %1: %2")
                      .arg(path, LibraryLoadFailure(*library_));
        library_.reset();
        return nullptr;
    }
    auto entry = reinterpret_cast<IfReportesFiscalesEntry>(library_->resolve(FISCAL_PRINTER_ENTRY_NAME));
    if (!entry)
        failure = QStringLiteral("La librería de la impresora fiscal %1 no tiene la entrada %2")
                      .arg(path, QStringLiteral(FISCAL_PRINTER_ENTRY_NAME));
    return entry;
}

FiscalReply VasqAddsLibrary::IfReportesFiscales(const QString& request) {
    const QString path = Path();
    if (path.isEmpty())
        return Failed(QStringLiteral("No hay librería de impresora fiscal configurada en esta estación "
                                     "(clave \"LibreriaFiscal\" de la sección \"Sistemas\" de Meridan.ini)"));
    QString failure;
    const IfReportesFiscalesEntry entry = Entry(path, failure);
    if (!entry) return Failed(failure);

    const QByteArray text = request.toUtf8();
    std::vector<char> answer(kAnswerSize, '\0');
    const int length = entry(text.constData(), answer.data(), kAnswerSize);
    if (length < 0) return Failed(QStringLiteral("La librería de la impresora fiscal no devolvió respuesta"));
    answer.back() = '\0';   // never read past the buffer, whatever the library wrote
    FiscalReply reply;
    reply.answered = true;
    reply.answer = QString::fromUtf8(answer.data());
    return reply;
}
