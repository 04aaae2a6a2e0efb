// The spreadsheet module: the .xlsx writer behind XlsxModule, so that only a
// program that writes a spreadsheet loads libxlsxwriter.
#include "platform/XlsxModule.h"
#include "platform/modules/xlsx/XlsxSheetSink.h"

#include <QObject>

namespace meridan_xlsx {

class Module final : public QObject, public XlsxModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MERIDAN_XLSX_MODULE_IID)
    Q_INTERFACES(XlsxModule)

public:
    std::unique_ptr<SheetSink> NewSheet() override { return std::make_unique<XlsxSheetSink>(); }
};

}  // namespace meridan_xlsx

#include "MeridanXlsx.moc"
