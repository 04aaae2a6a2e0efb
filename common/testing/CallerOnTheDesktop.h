#pragma once
// A window as a person meets it over the window that opened it: owned by
// that window (its WM_TRANSIENT_FOR names it), and still on top and active
// after the person clicks the caller, which it blocks. On the real display
// alone (OnTheDesktop.h).
#include <QString>
#include <ostream>

struct DesktopCase;
class QWidget;
class ScriptedUser;

// Runs a plain window titled and named `name` that only calls others, larger
// than the windows it calls so that a person can click it around them; the
// scripts for `name` act in it.
void RunCaller(const QString& name);

// Checks that `open` is owned by `caller` and stays above it when the person
// clicks the caller where `open` does not cover it; a window modal to the
// caller stays active too.
void ExpectAboveItsCallerWhenClicked(const QWidget& open, const QWidget& caller);
// Opens the window of `c` from a plain window, checks
// it as above, and closes it by its own button.
void OpenOverACallerAndClickIt(ScriptedUser& user, const DesktopCase& c);
// A case by its window's name in test output.
void PrintTo(const DesktopCase& c, std::ostream* out);
