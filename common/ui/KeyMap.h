#pragma once
// A window's key tables: the alert keys (window-wide or of one control) and
// the key substitutions (Down as Tab, ...). They belong to the window, so a
// substitution never outlives the window that set it.
#include <map>
#include <set>
#include <utility>
#include <vector>

class QKeyEvent;

class KeyMap {
public:
    // The key combination of a key press: Qt key plus Shift/Ctrl/Alt/Meta,
    // keypad Enter read as Enter.
    static int KeyCode(const QKeyEvent& event);

    void Alert(int key, int feq = 0) { alerts_.insert({feq, key}); }
    void RemoveAlert(int key, int feq = 0) { alerts_.erase({feq, key}); }
    void ClearAlerts() { alerts_.clear(); }
    bool IsAlert(int key, int feq = 0) const { return alerts_.count({feq, key}) > 0; }

    void Alias(int from, int to) { aliases_[from] = to; }
    void ClearAliases() { aliases_.clear(); }
    // The key that `key` stands for now (itself when not substituted).
    int Substitute(int key) const;
    // The keys substituted now.
    std::vector<int> Aliased() const;

private:
    std::set<std::pair<int, int>> alerts_;   // (control, key); control 0 = window
    std::map<int, int> aliases_;
};
