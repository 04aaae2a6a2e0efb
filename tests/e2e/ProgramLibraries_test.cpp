// Neither program loads Qt PDF, the web engine or the spreadsheet writer at
// start (their dynamic loader's list, followed through every library): only
// the modules do, when the report preview or the map viewer first opens or
// the first spreadsheet is written.
#include "platform/PdfModule.h"
#include "platform/WebModule.h"
#include "platform/XlsxModule.h"

#include <QPluginLoader>
#include <QProcess>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What the dynamic loader would load with `file`, one library a line.
QString LoadedWith(const QString& file) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30000)) return {};
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

TEST(ProgramLibrariesTest, TheProgramsLoadNeitherQtPdfNorTheWebEngineNorTheSpreadsheetWriter) {
    for (const char* program : {MERIDAN_QUILLON_PATH, MERIDAN_PORTAL_PATH}) {
        SCOPED_TRACE(program);
        const QString libraries = LoadedWith(QString::fromLocal8Bit(program));
        ASSERT_TRUE(libraries.contains("libQt6Widgets")) << libraries.toStdString();
        for (const char* heavy : {"libQt6Pdf", "libQt6WebEngine", "libxlsxwriter"})
            EXPECT_FALSE(libraries.contains(heavy)) << heavy;
    }
}

TEST(ProgramLibrariesTest, TheModulesBringThem) {
    struct Case {
        const char* module;
        const char* library;
    };
    std::vector<Case> cases{{PdfModule::kName, "libQt6Pdf"}, {XlsxModule::kName, "libxlsxwriter"}};
#ifdef MERIDAN_HAVE_WEB_MODULE
    cases.push_back({WebModule::kName, "libQt6WebEngineCore"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        const QString file = QPluginLoader(QString::fromLatin1(c.module)).fileName();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(LoadedWith(file).contains(c.library));
    }
}

}  // namespace
