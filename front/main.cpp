// Quillon, the administrative program.
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/StartReport.h"
#include "common/ui/StandardDialogsLanguage.h"
#include "front/ArranqueAdministrativo.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Qt needs its application object before any widget exists, so this comes ahead of the look,
    // the dialogs and the start-up.
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quillon"));
    ApplyDesktopLook();
    StandardDialogsLanguage(DCT::LANGUAGE);
    ReportStart(QStringLiteral("Main_Administrativo"));   // written only when MERIDAN_START_REPORT asks for it
    admin::IniciaGlobales();
    // The first argument is the program itself; mid(1) drops it.
    admin::ArranqueAdministrativo(application.arguments().mid(1));
    admin::TerminaModulo();
    return 0;
}
