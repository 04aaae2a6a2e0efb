/*
 * Measures a window's least and opening sizes against the room a small screen leaves, and answers
 * with a gtest result naming the first that is too large.
 */
#include "common/testing/ScreenFit.h"

#include <QWidget>

namespace {

bool Within(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

std::string Text(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

// Comes to 1350x696; a window of exactly that size passes.
QSize SmallScreenRoom() { return QSize(1366 - 2 * 8, 768 - 40 - 32); }

::testing::AssertionResult FitsSmallScreen(const QWidget& window) {
    const QSize room = SmallScreenRoom();
    // The least size takes the larger value in each direction: 900x500 and 800x600 give 900x600.
    const struct {
        const char* what;
        QSize size;
    } sizes[] = {
        {"needs at least", window.minimumSizeHint().expandedTo(window.minimumSize())},
        {"opens at", window.size()},
    };
    for (const auto& s : sizes) {
        if (!Within(s.size, room))
            return ::testing::AssertionFailure()
                   << "window \"" << window.windowTitle().toStdString() << "\" " << s.what << " " << Text(s.size)
                   << ", more than the " << Text(room) << " a 1366x768 screen leaves it";
    }
    return ::testing::AssertionSuccess();
}
