#pragma once
// A window as a person meets it on a desktop: it opens as the active
// window, takes what is typed into one of its entries, and closes by its
// own button or by Esc. A table of these cases per program runs on the real
// display (scripts/test), where keys and clicks go through the desktop.
#include <QString>
#include <functional>
#include <string>

class ScriptedUser;

struct DesktopCase {
    const char* window;            // the procedure name the scripts answer to
    std::function<void()> open;    // what the program does to open it
    int field;                     // the entry typed into (0: none)
    const char* typed;             // an Enter ("\n") at its end goes on
    int button;                    // the window's own way out
};

enum class Way { Button, Esc };

// Opens the window of `c` with the scripted user, types, closes it the `way`
// asked, and checks that it took the keys and closed. The picture of the
// desktop is named after the program (`program`) and the window, since both
// programs have windows of the same name.
void OpenTypeAndClose(ScriptedUser& user, const DesktopCase& c, Way way, const QString& program);
// A test name for the case: "<window>_ByItsButton" or "<window>_ByEsc".
std::string DesktopCaseName(const DesktopCase& c, Way way);
// Skips the calling test unless Qt shows its windows on a real X display
// (offscreen nothing is blocked by modality nor activated by a window
// manager); fixtures of desktop tests call it from SetUp.
void SkipUnlessOnARealDesktop();
