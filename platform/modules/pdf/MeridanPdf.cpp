// The PDF module: Qt PDF's document and view behind PdfModule, so that only
// a program that opens a preview loads Qt PDF.
#include "platform/PdfModule.h"

#include <QObject>
#include <QPdfDocument>
#include <QPdfView>

namespace meridan_pdf {

PdfError ErrorOf(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::None: return PdfError::None;
    case QPdfDocument::Error::FileNotFound: return PdfError::FileNotFound;
    case QPdfDocument::Error::InvalidFileFormat: return PdfError::InvalidFormat;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme: return PdfError::Protected;
    default: return PdfError::Other;
    }
}

class Pages final : public QPdfView, public PdfPages {
public:
    explicit Pages(QWidget* parent) : QPdfView(parent), document_(new QPdfDocument(this)) {
        setPageMode(PageMode::MultiPage);
        setZoomMode(ZoomMode::FitToWidth);
    }
    // The document tells its view when it closes: it goes while the view
    // is still whole.
    ~Pages() override {
        setDocument(nullptr);
        delete document_;
    }

    PdfError Load(const QString& path) {
        const PdfError error = ErrorOf(document_->load(path));
        if (error == PdfError::None) setDocument(document_);
        return error;
    }

    QWidget* View() override { return this; }
    int PageCount() const override { return document_->pageCount(); }
    QSizeF PagePointSize(int page) const override { return document_->pagePointSize(page); }
    QImage Render(int page, QSize size) override { return document_->render(page, size); }
    double Zoom() const override { return zoomFactor(); }
    void SetZoom(double factor) override {
        setZoomMode(ZoomMode::Custom);
        setZoomFactor(factor);
    }

private:
    QPdfDocument* document_;
};

class Module final : public QObject, public PdfModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MERIDAN_PDF_MODULE_IID)
    Q_INTERFACES(PdfModule)

public:
    PdfPages* Open(const QString& path, QWidget* parent, PdfError* error) override {
        auto* pages = new Pages(parent);
        *error = pages->Load(path);
        if (*error == PdfError::None) return pages;
        delete pages;
        return nullptr;
    }
};

}  // namespace meridan_pdf

#include "MeridanPdf.moc"
