#pragma once
// The PDF module's interface: the pages of a PDF file in a view, for the
// report preview (platform/ReportRunner.cpp). Built as the module MeridanPdf.
#include "platform/Modules.h"

#include <QImage>
#include <QSizeF>
#include <QString>

class QWidget;

// The pages of one document in a view that shows them one below the other,
// fit to its width. The view owns the document, and the window the view.
class PdfPages {
public:
    virtual QWidget* View() = 0;
    virtual int PageCount() const = 0;
    virtual QSizeF PagePointSize(int page) const = 0;
    virtual QImage Render(int page, QSize size) = 0;
    virtual double Zoom() const = 0;
    // A zoom of the user's own, in place of the fit to width.
    virtual void SetZoom(double factor) = 0;

protected:
    ~PdfPages() = default;
};

enum class PdfError { None, FileNotFound, InvalidFormat, Protected, Other };

class PdfModule {
public:
    virtual ~PdfModule() = default;
    // The document at `path` in a new view inside `parent`; null, with the
    // reason in `error`, when it cannot be read.
    virtual PdfPages* Open(const QString& path, QWidget* parent, PdfError* error) = 0;

    static constexpr const char* kName = "MeridanPdf";
};

#define MERIDAN_PDF_MODULE_IID "meridan.PdfModule/1"
Q_DECLARE_INTERFACE(PdfModule, MERIDAN_PDF_MODULE_IID)
