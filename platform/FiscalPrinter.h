#pragma once
// The fiscal-printer library VasqAdds: one entry that takes a request text
// (an X or Z report) and hands back the printer's answer. The programs reach
// it through FiscalPrinterLibrary::Current(), which tests replace.
//
// The real library is a vendor's shared library loaded at run time from the
// path in the station settings: key "LibreriaFiscal" of section "Sistemas" of
// Meridan.ini (a relative path counts from the working folder; Windows-style
// "\" separators are accepted). Its C entry point is described in
// platform/FiscalPrinterAbi.h. The repository's simulator
// (platform/simulator, libVasqAddsSimulador.so) speaks the same entry.
#include "platform/FiscalPrinterAbi.h"

#include <QLibrary>
#include <QString>
#include <memory>

// What one call came to. `answered` false means our side failed (no library
// configured, library or entry missing, no answer at all); the answer of a
// library that did answer is passed on as it is.
struct FiscalReply {
    bool answered = false;
    QString answer;
    QString failure;   // why there is no answer, in words for the user
};

class FiscalPrinterLibrary {
public:
    virtual ~FiscalPrinterLibrary() = default;
    // The library's entry (exported as IfReportesFiscales: a leading
    // underscore is reserved in C++).
    virtual FiscalReply IfReportesFiscales(const QString& request) = 0;

    // The station's library, unless one was installed.
    static FiscalPrinterLibrary& Current();
    // Replaces the library (nullptr returns to the station's).
    static void Install(FiscalPrinterLibrary* library);
};

// The vendor library at a path: the station's settings by default, or a
// fixed path. The library is loaded at the first call and kept while its path
// stays the same.
class VasqAddsLibrary final : public FiscalPrinterLibrary {
public:
    VasqAddsLibrary() = default;
    explicit VasqAddsLibrary(QString path) : fixedPath_(std::move(path)), hasFixedPath_(true) {}

    FiscalReply IfReportesFiscales(const QString& request) override;

    // The library's full path from the station settings; empty when none is set.
    static QString ConfiguredPath();

private:
    QString Path() const;
    // The entry of the library at `path`; nullptr with `failure` set.
    IfReportesFiscalesEntry Entry(const QString& path, QString& failure);

    QString fixedPath_;
    bool hasFixedPath_ = false;
    std::unique_ptr<QLibrary> library_;
};
