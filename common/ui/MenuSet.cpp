#include "common/ui/MenuSet.h"

#include "common/ui/ControlSet.h"
#include "common/ui/Events.h"

#include <QAction>
#include <QMenu>
#include <QLayout>
#include <QMenuBar>

MenuSet::MenuSet(ControlSet& controls, QWidget* owner, std::function<void(int, int)> post)
    : controls_(controls), owner_(owner), post_(std::move(post)) {}

QMenuBar* MenuSet::Bar() {
    if (!bar_) {
        bar_ = new QMenuBar(owner_);
        // A menu's letter that is also one of the window's keys is the
        // window's, as for the window's controls.
        bar_->installEventFilter(owner_);
        // The bar sits above everything else of the window.
        if (QLayout* layout = owner_->layout()) layout->setMenuBar(bar_);
    }
    return bar_;
}

QWidget* MenuSet::Container(int feq) {
    if (feq == 0) return Bar();
    Control* control = controls_.Find(feq);
    if (control && control->Action() && control->Action()->menu()) return control->Action()->menu();
    return Bar();
}

QMenu* MenuSet::Menu(int feq, const QString& caption, int parentFeq) {
    QWidget* container = Container(parentFeq);
    auto* menu = new QMenu(caption, container);
    container->addAction(menu->menuAction());
    controls_.Register(std::make_unique<Control>(feq, ControlKind::Menu, menu->menuAction()));
    return menu;
}

namespace {

// Captions such as "Pro&veedores      [F3]" or "&Inventario\t[F4]" show their
// key already; the menu would show it a second time beside them.
bool CaptionShowsKey(const QString& caption, const QKeySequence& key) {
    if (caption.contains(QLatin1Char('\t'))) return true;
    const auto compact = [](QString text) { return text.remove(QLatin1Char(' ')).toUpper(); };
    return compact(caption).contains(QLatin1Char('[') + compact(key.toString(QKeySequence::PortableText)) +
                                     QLatin1Char(']'));
}

}  // namespace

QAction* MenuSet::Item(int feq, const QString& caption, int menuFeq, const QKeySequence& key) {
    QWidget* container = Container(menuFeq);
    auto* item = new QAction(caption, container);
    if (!key.isEmpty()) {
        // Shown in the menu unless the caption shows it; run by the
        // window's shortcut for the key, which asks ItemForKey.
        if (!CaptionShowsKey(caption, key)) item->setShortcut(key);
        item->setShortcutContext(Qt::WidgetShortcut);
        keys_[feq] = key[0].toCombined();
        if (keyChanged_) keyChanged_(keys_[feq]);
    } else {
        keys_.erase(feq);
    }
    QObject::connect(item, &QAction::triggered, item, [this, feq] { post_(Event::Accepted, feq); });
    container->addAction(item);
    controls_.Register(std::make_unique<Control>(feq, ControlKind::Item, item));
    return item;
}

QAction* MenuSet::Separator(int feq, int menuFeq) {
    QWidget* container = Container(menuFeq);
    auto* separator = new QAction(container);
    separator->setSeparator(true);
    container->addAction(separator);
    controls_.Register(std::make_unique<Control>(feq, ControlKind::Separator, separator));
    return separator;
}

int MenuSet::ItemForKey(int key) const {
    for (const auto& [feq, itemKey] : keys_) {
        if (itemKey == key && Reachable(feq)) return feq;
    }
    return 0;
}

bool MenuSet::HasKey(int key) const {
    for (const auto& [feq, itemKey] : keys_) {
        if (itemKey == key) return true;
    }
    return false;
}

bool MenuSet::Reachable(int feq) const {
    Control* control = controls_.Find(feq);
    QAction* action = control ? control->Action() : nullptr;
    if (!action || !action->isVisible() || !action->isEnabled()) return false;
    for (auto* menu = qobject_cast<QMenu*>(action->parent()); menu; menu = qobject_cast<QMenu*>(menu->parent())) {
        if (!menu->menuAction()->isVisible() || !menu->menuAction()->isEnabled()) return false;
    }
    return true;
}
