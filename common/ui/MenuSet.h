#pragma once
// The menu bar of a window: menus, sub-menus and items by control number,
// also those created and destroyed while the window runs (which take
// negative numbers). An item's key is a shortcut of the window, which runs
// the item only while it can be reached: neither a hidden or disabled item
// nor any item of a hidden menu answers its key.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>

class ControlSet;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuSet {
public:
    // `post` receives the Accepted event of a chosen item.
    MenuSet(ControlSet& controls, QWidget* owner, std::function<void(int event, int feq)> post);

    QMenuBar* Bar();
    bool HasBar() const { return bar_ != nullptr; }
    // A menu on the bar (parentFeq 0) or inside another menu.
    QMenu* Menu(int feq, const QString& caption, int parentFeq = 0);
    QAction* Item(int feq, const QString& caption, int menuFeq, const QKeySequence& key = QKeySequence());
    QAction* Separator(int feq, int menuFeq);
    // The item that `key` (a Qt key combination) runs now, or 0.
    int ItemForKey(int key) const;
    // Whether some item has `key`; `changed` hears of each key given.
    bool HasKey(int key) const;
    void OnKey(std::function<void(int key)> changed) { keyChanged_ = std::move(changed); }
    // Visible and enabled, inside menus that are all visible and enabled.
    bool Reachable(int feq) const;

private:
    QWidget* Container(int feq);

    ControlSet& controls_;
    QWidget* owner_;
    std::function<void(int, int)> post_;
    QMenuBar* bar_ = nullptr;
    std::map<int, int> keys_;   // item number -> key combination
    std::function<void(int)> keyChanged_;
};
