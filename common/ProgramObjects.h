#pragma once
// The class library's objects that a program body makes before any window
// opens and keeps for the whole run: the fuzzy matcher and the program's own
// settings file. Both programs of the suite set them up and end them alike.
#include "common/FuzzyClass.h"
#include "common/settings/INIClass.h"

#include <QString>
#include <memory>

class ProgramObjects {
public:
    // Made before any window; freed once the program body has ended.
    void Make();
    void Free();

    // The program body's start: the matcher ignores letter case and the
    // order of words, the settings are those of `settingsFile` (".\Lumbrex.INI"),
    // and every window shows the suite's icon.
    void Start(const QString& settingsFile);
    // Ends settings and matcher. The program body writes the settings
    // (Settings().Update()) before, at the point of its own ending order.
    void End();

    FuzzyClass& Fuzzy() { return *fuzzy_; }
    INIClass& Settings() { return *settings_; }

private:
    std::unique_ptr<FuzzyClass> fuzzy_;
    std::unique_ptr<INIClass> settings_;
};

// The running program's settings manager, for the class library's own state
// (the column sorts of lists): the one made by the program body, null
// before it is made and after it is freed.
INIClass* ProgramSettings();
