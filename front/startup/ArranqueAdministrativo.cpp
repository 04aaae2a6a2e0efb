/*
 * Creates the report style, the fuzzy matcher and the settings object, then opens the suite's
 * libraries, runs the main menu and closes them again. IniciaGlobales has to run first, because
 * ArranqueAdministrativo dereferences the three pointers unchecked, and TerminaModulo last,
 * because it destroys what they own.
 */
#include "front/startup/ArranqueAdministrativo.h"

#include "common/FuzzyClass.h"
#include "common/settings/INIClass.h"
#include "common/ui/ErrorManager.h"
#include "common/ui/ImageLocator.h"
#include "front/menu/Main_Administrativo.h"
#include "platform/Libraries.h"
#include "platform/ReportKit.h"

#include <QApplication>
#include <QIcon>
#include <memory>

namespace admin {
namespace {

// The report designer and runner take the suite's own look.
class AdministrativoReportStyle final : public CFRBSTYLE {};

struct GlobalObjects {
    std::unique_ptr<AdministrativoReportStyle> reportStyle;
    std::unique_ptr<FuzzyClass> fuzzy;
    std::unique_ptr<INIClass> settings;
};

GlobalObjects& Globals() {
    static GlobalObjects globals;
    return globals;
}

}  // namespace

void IniciaGlobales() {
    GlobalObjects& g = Globals();
    g.reportStyle = std::make_unique<AdministrativoReportStyle>();
    g.fuzzy = std::make_unique<FuzzyClass>();
    g.settings = std::make_unique<INIClass>();
}

void ArranqueAdministrativo() {
    GlobalObjects& g = Globals();
    ErrorManager& errors = ErrorManager::Instance();
    g.fuzzy->Init();
    g.fuzzy->SetOption(FuzzyClass::IgnoreCase, 1);
    g.fuzzy->SetOption(FuzzyClass::WordsInOrder, 0);
    g.settings->Init(QStringLiteral(".\\Lumbrex.INI"));
    QApplication::setWindowIcon(QIcon(ImageLocator::Find(QStringLiteral("..\\Imagenes\\Meridan.png"))));
    FRB::STYLECLASS = g.reportStyle.get();
    // Comes after the settings' Init, since each library's INIT is handed that object.
    for (const LibraryEntry& library : SuiteLibraries()) library.INIT(errors, *g.settings);

    Main_Administrativo();

    g.settings->Update();
    // Same order as INIT, not reversed, and before the settings and the fuzzy object are killed.
    for (const LibraryEntry& library : SuiteLibraries()) library.KILL();
    g.settings->Kill();
    g.fuzzy->Kill();
}

void TerminaModulo() {
    GlobalObjects& g = Globals();
    g.settings.reset();
    // STYLECLASS is a raw pointer to the object reportStyle owns, so it is cleared before that
    // object is destroyed.
    FRB::STYLECLASS = nullptr;
    g.reportStyle.reset();
    g.fuzzy.reset();
}

}  // namespace admin
