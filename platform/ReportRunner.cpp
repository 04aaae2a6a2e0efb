#include "platform/ReportRunner.h"

#include "common/ProgramObjects.h"
#include "common/SystemError.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "platform/PrinterSelection.h"
#include "common/ui/WindowManager.h"
#include "platform/PdfModule.h"
#include "platform/PrintModule.h"
#include "platform/ReportKit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

namespace F = QORREPORTES::PROCESOSFeq;

const QString kCaptionError = QStringLiteral("Mensaje de Error");

QString SlashPath(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool Inside(const QString& folder, const QString& path) {
    return path.startsWith(folder + QLatin1Char('/'));
}

// A file that exists may be a link (or lie under one): it must still lead
// into the folder once every link is followed.
bool LinksStayInside(const QString& folder, const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() || Inside(QFileInfo(folder).canonicalFilePath(), canonical);
}

QString PdfErrorText(PdfError error) {
    switch (error) {
    case PdfError::FileNotFound: return QStringLiteral("el archivo no existe");
    case PdfError::InvalidFormat: return QStringLiteral("no es un archivo PDF válido");
    case PdfError::Protected: return QStringLiteral("el archivo está protegido");
    default: return QStringLiteral("error desconocido");
    }
}

// Without the PDF module the desktop's own viewer shows the file.
void OpenInDesktopViewer(const QString& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Message(QStringLiteral("No se pudo abrir el reporte %1 en el visor del escritorio.").arg(path), kCaptionError,
                Icon::Stop);
}

// A report the program printed itself: its title and where its zoom is kept.
struct PrintedReport {
    QString title;
    QString settingsSection;
};

const QString kZoomKey = QStringLiteral("ZoomVistaPrevia");

class ReportPreview final : public WindowManager {
public:
    ReportPreview(QString path, QString argument) : path_(std::move(path)), argument_(std::move(argument)) {}
    ReportPreview(QString path, PrintedReport printed) : path_(std::move(path)), printed_(std::move(printed)) {}

protected:
    Level Init() override {
        SetProcedureName(QStringLiteral("PROCESOS"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        ::Window& w = Window();
        w.setObjectName(QStringLiteral("PROCESOS"));
        w.SetTitle(QStringLiteral("Reporte %1 - %2").arg(argument_, QFileInfo(path_).fileName()));
        const bool shown = IsPdf() ? ShowPdf() : ShowText();
        if (!shown) return Level::Fatal;
        QPushButton* close = w.Button(F::Cerrar, QStringLiteral("&Cerrar"));
        if (printed_)
            w.Body()->addLayout(::Window::ButtonRow({w.Button(F::Acercar, QStringLiteral("Acercar (+)")),
                                                     w.Button(F::Alejar, QStringLiteral("Alejar (-)")),
                                                     w.Button(F::Imprimir, QStringLiteral("&Imprimir")), close}));
        else
            w.Body()->addLayout(::Window::ButtonRow({close}));
        SetCancelControl(F::Cerrar);
        w.resize(900, 660);
        if (printed_) ShowAsPrintedReport();
        return Level::Benign;
    }

    Level TakeAccepted(int feq) override {
        if (feq == F::Cerrar) return Level::Fatal;
        if (printed_ && (feq == F::Acercar || feq == F::Alejar)) Zoom(feq == F::Acercar ? 1.25 : 0.8);
        if (printed_ && feq == F::Imprimir) Print();
        return WindowManager::TakeAccepted(feq);
    }

private:
    bool IsPdf() const { return QFileInfo(path_).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0; }

    // The module is loaded by the first preview of a PDF.
    bool ShowPdf() {
        PdfModule* module = LoadModule<PdfModule>(PdfModule::kName);
        if (!module) {
            OpenInDesktopViewer(path_);
            return false;
        }
        PdfError error = PdfError::None;
        pages_ = module->Open(path_, &Window(), &error);
        if (!pages_) {
            Message(QStringLiteral("No se pudo abrir el reporte %1. Error: %2").arg(path_, PdfErrorText(error)),
                    kCaptionError, Icon::Stop);
            return false;
        }
        pages_->View()->setObjectName(QStringLiteral("VistaPdf"));
        Window().Body()->addWidget(pages_->View(), 1);
        return true;
    }

    bool ShowText() {
        QString reason;
        const std::optional<QByteArray> bytes = ReadWholeFile(path_, &reason);
        if (!bytes) {
            Message(QStringLiteral("No se pudo abrir el reporte %1. Error: %2").arg(path_, reason),
                    kCaptionError, Icon::Stop);
            return false;
        }
        text_ = QString::fromUtf8(*bytes);
        QPlainTextEdit* view = Window().TextBox(F::Texto, text_);
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        Window().Body()->addWidget(view, 1);
        return true;
    }

    void ShowAsPrintedReport() {
        ::Window& w = Window();
        w.SetTitle(printed_->title);
        const double kept = Settings() ? Settings()->Fetch(printed_->settingsSection, kZoomKey).toDouble() : 0;
        if (kept > 0) SetZoom(kept);
        w.setWindowState(Qt::WindowMaximized);
    }

    static INIClass* Settings() { return ProgramSettings(); }

    void SetZoom(double factor) {
        if (pages_) pages_->SetZoom(std::clamp(factor, 0.25, 4.0));
    }

    void Zoom(double step) {
        if (!pages_) return;
        SetZoom(pages_->Zoom() * step);
        if (Settings()) Settings()->Update(printed_->settingsSection, kZoomKey, QString::number(pages_->Zoom()));
    }

    // Each page goes to the chosen printer as a picture of the page.
    void Print() {
        PrinterChooser& chooser = PrinterChooser::Current();
        if (!pages_ || !chooser.Choose(printed_->title)) return;
        PrintModule* module = LoadPrintModule();
        if (!module) return;
        const auto page = [this](int number) {
            // Twice the page's size in points: sharp on paper, a few megabytes a page.
            return pages_->Render(number, (pages_->PagePointSize(number) * 2).toSize());
        };
        if (!module->PrintPages(chooser.CurrentPrinter(), printed_->title, pages_->PageCount(), page))
            Message(QStringLiteral("No se pudo imprimir el reporte %1.").arg(printed_->title), kCaptionError,
                    Icon::Stop);
    }

    QString path_;
    QString argument_;
    QString text_;
    std::optional<PrintedReport> printed_;
    PdfPages* pages_ = nullptr;   // the PDF's view, owned by the window
};

}  // namespace

QString ReportFolder(const QString& searchPath) {
    return QDir::cleanPath(QDir(GLO::RUTAPROG).absoluteFilePath(SlashPath(searchPath.trimmed())));
}

std::optional<QString> ReportFilePath(const QString& searchPath, const QString& fileName) {
    const QString name = SlashPath(fileName.trimmed());
    // A blank folder would be the installation folder itself, settings file
    // and its passwords included.
    if (name.isEmpty() || searchPath.trimmed().isEmpty()) return std::nullopt;
    const QString folder = ReportFolder(searchPath);
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    if (!Inside(folder, path) || !LinksStayInside(folder, path)) return std::nullopt;
    return path;
}

std::optional<QString> AcceptedReportPath(const QString& searchPath, const QString& fileName) {
    if (searchPath.trimmed().isEmpty()) {
        Message(QStringLiteral("No se ha indicado la carpeta de reportes (clave \"Reportes\" de la sección "
                               "[Sistemas] de Meridan.ini).|No se ejecuta el reporte \"%1\".")
                    .arg(fileName.trimmed()),
                kCaptionError, Icon::Stop);
        return std::nullopt;
    }
    const std::optional<QString> path = ReportFilePath(searchPath, fileName);
    if (!path)
        Message(QStringLiteral("El reporte \"%1\" no está dentro de la carpeta de reportes %2.")
                    .arg(fileName.trimmed(), ReportFolder(searchPath)),
                kCaptionError, Icon::Stop);
    return path;
}

void PreviewReport(const QString& pdfPath, const QString& title, const QString& settingsSection) {
    ReportPreview(pdfPath, PrintedReport{title, settingsSection}).Run();
}

namespace QORREPORTES {

void PROCESOS(const QString& argument) {
    const std::optional<QString> path = AcceptedReportPath(FRB::REPORTSEARCHPATH, FRB::REPORTFILENAME);
    if (!path) return;
    if (!QFileInfo(*path).isFile()) {
        Message(QStringLiteral("No se encontró el archivo del reporte: %1").arg(*path), kCaptionError, Icon::Stop);
        return;
    }
    ReportPreview(*path, argument).Run();
}

}  // namespace QORREPORTES
