#pragma once
// The sheet written as an .xlsx file with libxlsxwriter, row by row
// (its constant-memory mode: a row leaves memory once written). The file is
// built in a private temporary folder and moved to its name only when
// complete, by a checked copy when the folder lies on another file system,
// so a failed or abandoned book never leaves a partial file where the user
// looks. The folder goes with the book; one that a killed program left is
// removed by the next book (OwnTemporaries.h).
#include "common/OwnTemporaries.h"
#include "platform/SheetSink.h"

#include <map>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class XlsxSheetSink final : public SheetSink {
public:
    XlsxSheetSink();
    ~XlsxSheetSink() override;

    void DefineStyle(int style, const SheetStyle& definition) override;
    void WriteRow(int row, const std::vector<SheetCell>& cells) override;
    void Merge(const SheetRange& range) override;
    void SetColumnWidth(int column, double width) override;
    SaveResult Save(const QString& path, QString* error) override;

private:
    bool Close();
    void Fail(const QString& reason);

    HeldTemporaryFolder folder_;   // the book's work folder, "<program>-libro-..."
    QByteArray file_;
    QByteArray tmpdir_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_format*> formats_;   // by style number; 0 is the default
    std::map<int, double> widths_;
    bool closed_ = false;
    QString failure_;                   // the first failure, kept for the save
};
