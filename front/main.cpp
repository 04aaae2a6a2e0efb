// Quillon, the administrative program.
#include "common/testing/TestigoArranque.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/StandardDialogsLanguage.h"
#include "front/ArranqueAdministrativo.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quillon"));
    ApplyDesktopLook();
    StandardDialogsLanguage(DCT::LANGUAGE);
    IniciaTestigoArranque(QStringLiteral("Main_Administrativo"));   // inert unless a test names its file
    admin::IniciaGlobales();
    admin::ArranqueAdministrativo(application.arguments().mid(1));
    admin::TerminaModulo();
    return 0;
}
