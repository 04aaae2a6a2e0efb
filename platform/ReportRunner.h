#pragma once
// The report kit's runner: shows the report that the kit's globals name
// (FRB::REPORTFILENAME inside the folder FRB::REPORTSEARCHPATH) in a preview
// window. PDF files are shown as pages (through the PDF module, loaded by
// the first preview; without it the desktop's viewer shows them); any other
// file as text.
#include <QString>
#include <optional>

// The reports folder as a full path: "\" separators as "/", a relative folder
// counted from the working folder (GLO::RUTAPROG).
QString ReportFolder(const QString& searchPath);

// The full path of a report file named relative to the reports folder, or
// nothing when the folder or the name is blank or the name leads outside the
// folder ("..", a sibling folder, an absolute path elsewhere, a link that
// points out of it).
std::optional<QString> ReportFilePath(const QString& searchPath, const QString& fileName);

// ReportFilePath, telling the user (a message) why a report is refused.
std::optional<QString> AcceptedReportPath(const QString& searchPath, const QString& fileName);

// Shows a report the program has just printed to a PDF file under the
// report's title: the preview opens maximised, zooms in and out, prints on
// the printer the user chooses, and keeps its zoom in the program's settings
// (section `settingsSection`). Returns when the preview closes.
void PreviewReport(const QString& pdfPath, const QString& title, const QString& settingsSection);

namespace QORREPORTES {
// Runs the report the kit's globals name; `argument` is the report's group,
// shown in the window's title. Returns when the preview window closes, or at
// once after telling the user why the report cannot be shown.
void PROCESOS(const QString& argument);
}  // namespace QORREPORTES

// The window's control numbers, for the window and its tests.
namespace QORREPORTES::PROCESOSFeq {
enum : int {
    Texto = 1,
    Cerrar = 2,
    Acercar = 3,
    Alejar = 4,
    Imprimir = 5,
};
}  // namespace QORREPORTES::PROCESOSFeq
