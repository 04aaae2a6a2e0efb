#include "platform/ReportManager.h"

#include "common/OwnTemporaries.h"
#include "common/date/Date.h"
#include "common/globals.h"
#include "common/data/Errors.h"
#include "common/picture/Picture.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/TextWidth.h"
#include "common/ui/WindowManager.h"
#include "platform/ReportRunner.h"

#include <QFont>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

// A page of the kit: letter size, the page form from (250, 250) 8000 wide
// and 10500 high, the body from (250, 850).
constexpr int kPageFormTop = 250;
constexpr int kFooterTop = ReportManager::BodyTop + ReportManager::BodyHeight;

QFont FontOf(const ReportFont& font) {
    QFont f(font.family);
    f.setPointSize(font.points);
    f.setBold(font.bold);
    return f;
}

}  // namespace

ReportBand& ReportBand::Text(QRect area, const QString& text, ReportFont font, Qt::Alignment alignment) {
    return Field(area, [text] { return text; }, std::move(font), alignment);
}

ReportBand& ReportBand::Field(QRect area, std::function<QString()> value, ReportFont font, Qt::Alignment alignment) {
    items_.push_back({Item::Kind::Text, area, std::move(value), std::move(font), alignment});
    return *this;
}

ReportBand& ReportBand::Line(QPoint from, QPoint to) {
    items_.push_back({Item::Kind::Line, QRect(from, to), {}, {}, {}});
    return *this;
}

ReportBand& ReportBand::Box(QRect area) {
    items_.push_back({Item::Kind::Box, area, {}, {}, {}});
    return *this;
}

QStringList ReportBand::Texts() const {
    QStringList texts;
    for (const Item& item : items_)
        if (item.kind == Item::Kind::Text) texts << item.text();
    return texts;
}

void ReportBand::Paint(QPainter& painter, int top) const {
    for (const Item& item : items_) {
        const QRect area = item.area.translated(0, top);
        switch (item.kind) {
        case Item::Kind::Text:
            painter.setFont(FontOf(item.font));
            painter.drawText(area, int(item.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, item.text());
            break;
        case Item::Kind::Line: painter.drawLine(area.topLeft(), area.bottomRight()); break;
        case Item::Kind::Box: painter.drawRect(area); break;
        }
    }
}

// The pages as they are printed: a header opens each page, details fill the
// body and a footer closes the page.
class ReportPages {
public:
    ReportPages(ReportManager& report, const QString& path) : report_(report), writer_(path) {
        writer_.setPageSize(QPageSize(QPageSize::Letter));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer_.setResolution(1000);
        writer_.setTitle(report.title_);
        writer_.setCreator(QStringLiteral("Quillon"));
    }

    void Detail() {
        if (!painter_) Begin();
        else if (y_ + report_.detail_.Height() > ReportManager::BodyTop + ReportManager::BodyHeight) NextPage();
        report_.detail_.Paint(*painter_, y_);
        y_ += report_.detail_.Height();
        ++rows_;
    }

    // False when the pages could not be written.
    bool End() {
        if (!painter_) return true;
        report_.footer_.Paint(*painter_, kFooterTop);
        return painter_->end();
    }

    int Rows() const { return rows_; }

private:
    void Begin() {
        painter_ = std::make_unique<QPainter>(&writer_);
        painter_->setPen(QPen(Qt::black, 8));
        StartPage();
    }

    void NextPage() {
        report_.footer_.Paint(*painter_, kFooterTop);
        writer_.newPage();
        StartPage();
    }

    void StartPage() {
        ++report_.page_;
        report_.header_.Paint(*painter_, kPageFormTop);
        y_ = ReportManager::BodyTop;
    }

    ReportManager& report_;
    QPdfWriter writer_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;
    int rows_ = 0;
};

// The progress window: reads the view a few rows at a time, printing each,
// so that the desktop (and the Cancel button) is served between them.
class ReportProgress final : public WindowManager {
public:
    ReportProgress(ReportManager& report, ReportPages& pages) : report_(report), pages_(pages) {}

    bool Failed() const { return failed_; }

private:
    Level Init() override {
        SetProcedureName(report_.procedureName_);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        namespace F = ReportProgressFeq;
        ::Window& w = Window();
        w.SetTitle(report_.progressTitle_);
        bar_ = new QProgressBar(&w);
        bar_->setObjectName(QStringLiteral("Barra"));
        bar_->setRange(0, 100);
        bar_->setMinimumWidth(WidthFor(*bar_, 40));
        w.Body()->addWidget(bar_);
        w.Body()->addWidget(w.String(F::TextoUsuario, QString()));
        w.Body()->addWidget(w.String(F::Porcentaje, QStringLiteral("0%")), 0, Qt::AlignHCenter);
        QPushButton* cancel =
            w.Button(F::Cancelar, QStringLiteral("Cancel"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\WACANCEL.ICO")));
        w.SetTooltip(F::Cancelar, QStringLiteral("Cancel Report"));
        w.Body()->addLayout(::Window::ButtonRow({cancel}));
        SetCancelControl(F::Cancelar);
        FileEngine file = report_.table_.OnBuffer();
        total_ = file.Records(report_.range_);
        if (file.Set(report_.key_, From::Start, report_.range_) != Level::Benign) failed_ = true;
        return Level::Benign;
    }

    Level TakeWindowEvent() override {
        if (Event() == ::Event::OpenWindow) Later();
        return WindowManager::TakeWindowEvent();
    }

    void Later() {
        QTimer::singleShot(0, &Window(), [this] { Cycle(); });
    }

    void Cycle() {
        if (Ending()) return;
        FileEngine file = report_.table_.OnBuffer();
        for (int i = 0; i < report_.kRecordsPerCycle; ++i) {
            const Level read = failed_ ? Level::Fatal : file.Next();
            if (read != Level::Benign) {
                // The end of the view is the report's end; any other failure is not.
                failed_ = failed_ || ErrorCode() != FileError::RecordNotAvailable;
                SetResponse(failed_ ? RequestCancelled : RequestCompleted);
                End();
                return;
            }
            pages_.Detail();
        }
        ShowProgress();
        Later();
    }

    void ShowProgress() {
        const int percent = total_ > 0 ? int(std::min<long long>(100, pages_.Rows() * 100 / total_)) : 0;
        bar_->setValue(percent);
        Window().SetText(ReportProgressFeq::Porcentaje, QString::number(percent) + QLatin1Char('%'));
    }

    ReportManager& report_;
    ReportPages& pages_;
    QProgressBar* bar_ = nullptr;
    long long total_ = 0;
    bool failed_ = false;
};

int ReportManager::Run() {
    const int result = Print();
    GLOBALRESPONSE = result;
    return result;
}

int ReportManager::Print() {
    GLOBALREQUEST = NoRequest;
    GLOBALRESPONSE = 0;
    const RecordHandle::Values before = table_.Get(table_.Buffer());
    dateStamp_ = FormatDate(QStringLiteral("@D17"), Clock::Today());
    timeStamp_ = FormatTime(QStringLiteral("@T7"), Clock::ClockTime());
    page_ = 0;
    // The pages' folder goes when the preview closes; one that a killed run
    // left goes with the next report.
    const HeldTemporaryFolder folder(QStringLiteral("reporte"));
    const QString path = folder.Path() + QLatin1Char('/') + procedureName_ + QStringLiteral(".pdf");
    ReportPages pages(*this, path);
    ReportProgress progress(*this, pages);
    progress.Run();
    const bool written = pages.End();
    table_.Set(table_.Buffer(), before);
    const QString error = QStringLiteral("Mensaje de Error");
    if (progress.Failed()) {
        Message(QStringLiteral("Error leyendo los registros del reporte. Error: ") + LastErrorText(), error,
                Icon::Stop);
        return RequestCancelled;
    }
    if (progress.Response() != RequestCompleted) return RequestCancelled;
    if (pages.Rows() == 0) {
        Message(QStringLiteral("No hay registros para imprimir."), QStringLiteral("Mensaje al usuario"),
                Icon::Information);
        return RequestCancelled;
    }
    if (!written || !folder.IsValid()) {
        Message(QStringLiteral("No se pudo preparar el reporte %1.").arg(title_), error, Icon::Stop);
        return RequestCancelled;
    }
    PreviewReport(path, title_, procedureName_);
    return RequestCompleted;
}
