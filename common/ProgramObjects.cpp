/*
 * Owns the fuzzy matcher and the settings object for a program's run, and lends the settings out
 * through ProgramSettings. Calls go Make, Start, End, Free, since Start and End use the objects
 * without checking that they exist.
 */
#include "common/ProgramObjects.h"

#include "common/ui/ImageLocator.h"

#include <QApplication>
#include <QIcon>

namespace {
INIClass* runningSettings = nullptr;
}

INIClass* ProgramSettings() { return runningSettings; }

void ProgramObjects::Make() {
    fuzzy_ = std::make_unique<FuzzyClass>();
    settings_ = std::make_unique<INIClass>();
    runningSettings = settings_.get();
}

void ProgramObjects::Free() {
    // Withdrawn before the object is destroyed, and only if it is still this object's.
    if (runningSettings == settings_.get()) runningSettings = nullptr;
    settings_.reset();
    fuzzy_.reset();
}

void ProgramObjects::Start(const QString& settingsFile) {
    fuzzy_->Init();
    fuzzy_->SetOption(FuzzyClass::IgnoreCase, 1);
    fuzzy_->SetOption(FuzzyClass::WordsInOrder, 0);
    settings_->Init(settingsFile);
    QApplication::setWindowIcon(ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Meridan.png")));
}

void ProgramObjects::End() {
    settings_->Kill();
    fuzzy_->Kill();
}
