// The portal reads no command-line argument: whatever it is started with is
// ignored. The working folder is the installation folder; the portal takes
// its path as GLO::RUTAPROG before any window opens.
#include "portal/ArranquePortal.h"

#include "common/FuzzyClass.h"
#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/INIClass.h"
#include "common/ui/ImageLocator.h"
#include "portal/Main_Administrativo.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <memory>

namespace portal {
namespace {

struct GlobalObjects {
    std::unique_ptr<FuzzyClass> fuzzy;
    std::unique_ptr<INIClass> settings;
};

GlobalObjects& Globals() {
    static GlobalObjects globals;
    return globals;
}

}  // namespace

void IniciaGlobalesPortal() {
    GlobalObjects& g = Globals();
    g.fuzzy = std::make_unique<FuzzyClass>();
    g.settings = std::make_unique<INIClass>();
}

void ArranquePortal() {
    GlobalObjects& g = Globals();
    GLO::RUTAPROG = QDir::currentPath();
    IniciaLibreriaGlobal();
    g.fuzzy->Init();
    g.fuzzy->SetOption(FuzzyClass::IgnoreCase, 1);
    g.fuzzy->SetOption(FuzzyClass::WordsInOrder, 0);
    g.settings->Init(QStringLiteral(".\\Meridan_Oru.INI"));
    QApplication::setWindowIcon(QIcon(ImageLocator::Find(QStringLiteral("..\\Imagenes\\Meridan.png"))));

    Main_Administrativo();

    g.settings->Update();
    g.settings->Kill();
    g.fuzzy->Kill();
}

void LiberaGlobalesPortal() {
    GlobalObjects& g = Globals();
    g.settings.reset();
    g.fuzzy.reset();
}

}  // namespace portal
