#pragma once
// The report-formatter kit's globals: the style object of its designer and
// runner, the folder it searches for report files, the report to run, what
// the designer does with it, and the designer's desktop thread (0 while the
// designer is not running).
#include <QColor>
#include <QString>

// The look of the report designer and runner.
class CFRBSTYLE {
public:
    virtual ~CFRBSTYLE() = default;
    virtual QString IconFile() const { return QStringLiteral("..\\Imagenes\\Meridan.png"); }
    virtual QColor Background() const { return QColor(0xD9, 0xF4, 0xFF); }
};

namespace FRB {
inline CFRBSTYLE* STYLECLASS = nullptr;
inline QString REPORTSEARCHPATH;
inline QString REPORTFILENAME;
inline int REPORTEDITACTION = 0;
inline long DESKTOPTHREAD = 0;
}  // namespace FRB
