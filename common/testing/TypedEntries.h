#pragma once
// Every entry of a window as a person fills it in: each reached from the
// control before it by Tab, or by Enter where the window moves on with
// Enter, and its keys typed one by one. The entry then holds what was typed,
// and the window opened again on what it kept shows it. A table of these
// per program runs offscreen, and on the real display (scripts/test) too.
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

class Script;
class ScriptedUser;

// How the person comes to an entry: from the control before it by the way
// the case says (Tab or Enter), by a click where Tab skips it as its Part
// says, or already there when the window opens and holds them in it until it
// is filled in.
enum class Arrive { ByKey, ByClick, AtOpening };

struct TypedEntry {
    int feq;
    QString typed;    // the keys, one by one
    QString shown;    // what the window opened again shows for it; empty: the window keeps nothing of it
    int page = 0;     // the tab of its page, or the button that shows its panel, when it is out of sight
    Arrive arrive = Arrive::ByKey;
    QString holds;          // what it holds once typed when it shows more than the keys (a spin box's unit)
};

struct EntryWindow {
    const char* window;                     // the procedure name the scripts answer to
    std::function<void()> open;             // opens it to be filled in, as the program does
    std::vector<TypedEntry> entries;        // in the window's keyboard order
    int save;                               // the button that keeps what was typed
    std::function<void()> openAgain;        // opens it on what it kept; empty: it keeps nothing
    std::function<void(Script&)> prepare;   // what the person does first for the entries to show
    bool enterMovesOn = true;               // Enter moves on to the next field, as the window's Part says
    int leave = 0;                          // the button that leaves the window opened again (0: Esc)
    // What the person does in the other windows the program opens on the way
    // (a login before the window, a form after it).
    std::function<void(ScriptedUser&)> others;
};

enum class Reach { ByTab, ByEnter };

// Fills in every entry of `w` reached the way `how` says (an entry that
// Enter cannot reach, since Enter on the control before it presses that
// control, is reached by Tab), saves, and opens the window again.
void TypeEveryEntry(ScriptedUser& user, const EntryWindow& w, Reach how);
void PrintTo(const EntryWindow& w, std::ostream* os);
using EntryCase = std::tuple<EntryWindow, Reach>;
// Each window with each way it is filled in: by Tab, and by Enter where Enter moves on.
std::vector<EntryCase> EntryCases(const std::vector<EntryWindow>& windows);
// A test name for the case: "<window>_ByTab" or "<window>_ByEnter".
std::string EntryCaseName(const EntryWindow& w, Reach how);
// The same name, as a parameterised suite's name generator.
std::string EntryCaseTestName(const ::testing::TestParamInfo<EntryCase>& info);
