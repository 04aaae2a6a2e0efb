#pragma once
// The report kit's report procedure: a process over a view of one table (a
// key order, a range as a filter) that prints one detail band per row on
// pages with a header and a footer, under a progress window whose "Cancel"
// stops the run, and then shows the pages in the report preview.
//
//   ReportManager report(SECD, SECUSUDNOTIFY::KEYSECD01, range);
//   report.SetProcedureName("Imp_Notificaciones_Usuario");
//   report.SetProgressTitle("Notificaciones usuario");
//   report.SetTitle("SecUsuDNotify Report");
//   report.PageHeader().Text({250, 300, 4000, 200}, "Notificaciones del usuario", ReportFont::Title());
//   report.Detail().Field({250, 0, 600, 160}, [] { return FormatNumber("@n3", SECD.NROSUSCRIPCION); });
//   report.Run();
//
// Positions are in thousandths of an inch: x from the page's left edge, y
// from the top of the band. The row being printed is in the table's record
// buffer while the detail's fields are read; the run gives the buffer back
// as it found it.
#include "common/data/FileManager.h"
#include "common/ui/RecordHandle.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

struct ReportFont {
    QString family = QStringLiteral("MS Sans Serif");
    int points = 8;
    bool bold = false;
    static ReportFont Title() { return {QStringLiteral("MS Sans Serif"), 12, true}; }
    static ReportFont Heading() { return {QStringLiteral("MS Sans Serif"), 8, true}; }
    static ReportFont Footer() { return {QStringLiteral("Arial"), 8, false}; }
};

class ReportBand {
public:
    explicit ReportBand(int height = 0) : height_(height) {}

    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    ReportBand& Text(QRect area, const QString& text, ReportFont font = {}, Qt::Alignment alignment = Qt::AlignLeft);
    // A text read when the band prints (a field of the row, a stamp).
    ReportBand& Field(QRect area, std::function<QString()> value, ReportFont font = {},
                      Qt::Alignment alignment = Qt::AlignLeft);
    ReportBand& Line(QPoint from, QPoint to);
    ReportBand& Box(QRect area);

    // The texts the band shows now, in the order they were added.
    QStringList Texts() const;
    void Paint(QPainter& painter, int top) const;

private:
    struct Item {
        enum class Kind { Text, Line, Box } kind;
        QRect area;
        std::function<QString()> text;
        ReportFont font;
        Qt::Alignment alignment;
    };
    int height_;
    std::vector<Item> items_;
};

// The progress window's control numbers, for the window and its tests.
namespace ReportProgressFeq {
enum : int { Barra = 1, TextoUsuario = 2, Porcentaje = 3, Cancelar = 4 };
}

class ReportManager {
public:
    template <class T>
    ReportManager(T& buffer, const KeyName& key, Filter range = {})
        : table_(buffer), key_(key), range_(std::move(range)) {}

    // The procedure the report is (its progress window answers to it).
    void SetProcedureName(const QString& name) { procedureName_ = name; }
    void SetProgressTitle(const QString& title) { progressTitle_ = title; }
    // The report's own title: the print job's and the preview's.
    void SetTitle(const QString& title) { title_ = title; }

    ReportBand& PageHeader() { return header_; }
    ReportBand& Detail() { return detail_; }
    ReportBand& PageFooter() { return footer_; }

    // Stamps and page number of the run, for the bands' fields.
    QString DateStamp() const { return dateStamp_; }
    QString TimeStamp() const { return timeStamp_; }
    int Page() const { return page_; }

    // Prints and previews; RequestCompleted, or RequestCancelled when the
    // user cancelled, nothing was there to print or the pages could not be made.
    int Run();

    // The page layout: the body's top and height, the footer's top.
    static constexpr int BodyTop = 850;
    static constexpr int BodyHeight = 9646;
    static constexpr int PageLeft = 250;
    static constexpr int PageWidth = 8000;

private:
    int Print();

    friend class ReportProgress;
    friend class ReportPages;
    RecordHandle table_;
    KeyName key_;
    Filter range_;
    QString procedureName_;
    QString progressTitle_;
    QString title_;
    // Rows read between two turns of the desktop (a Cancel is seen between them).
    static constexpr int kRecordsPerCycle = 25;
    ReportBand header_{600};
    ReportBand detail_{180};
    ReportBand footer_{250};
    QString dateStamp_;
    QString timeStamp_;
    int page_ = 0;
};
