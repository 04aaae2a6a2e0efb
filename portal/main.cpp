// Meridan_Oru, the portal of the suite.
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/StartReport.h"
#include "common/ui/StandardDialogsLanguage.h"
#include "portal/ArranquePortal.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Meridan_Oru"));
    ApplyDesktopLook();
    ReportStart(QStringLiteral("Login"));   // written only when MERIDAN_START_REPORT asks for it
    StandardDialogsLanguage(DCT::LANGUAGE);
    portal::IniciaGlobalesPortal();
    portal::ArranquePortal();
    portal::LiberaGlobalesPortal();
    return 0;
}
