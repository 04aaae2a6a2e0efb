#include "common/ui/KeyMap.h"

#include <QKeyEvent>

int KeyMap::KeyCode(const QKeyEvent& event) {
    int key = event.key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(modifiers, static_cast<Qt::Key>(key)).toCombined();
}

int KeyMap::Substitute(int key) const {
    auto found = aliases_.find(key);
    return found == aliases_.end() ? key : found->second;
}

std::vector<int> KeyMap::Aliased() const {
    std::vector<int> keys;
    for (const auto& [from, to] : aliases_) keys.push_back(from);
    return keys;
}
