#pragma once
// The spreadsheet module's interface: new sheets written as .xlsx files with
// libxlsxwriter (platform/modules/xlsx). The writer and the libraries it
// brings (zip and crypto) are loaded only when a program first writes a
// spreadsheet. Built as the module MeridanXlsx.
#include "platform/Modules.h"
#include "platform/SheetSink.h"

#include <memory>

class XlsxModule {
public:
    virtual ~XlsxModule() = default;
    // An empty sheet that becomes an .xlsx file when it is saved.
    virtual std::unique_ptr<SheetSink> NewSheet() = 0;

    static constexpr const char* kName = "MeridanXlsx";
};

#define MERIDAN_XLSX_MODULE_IID "meridan.XlsxModule/1"
Q_DECLARE_INTERFACE(XlsxModule, MERIDAN_XLSX_MODULE_IID)
