#include "common/ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Windows of several sizes opened with no caller on the tests' screen of
// 1366x768: the frame (title bar included) is centred on the screen, and a
// window too tall or too wide for it keeps its title bar's corner on screen.
struct Case {
    const char* name;
    int width;
    int height;     // of the window's inside; the title bar comes on top
    bool centred;   // else pinned to the screen's top-left edge
};

TEST(WindowPlacementTest, TheFrameIsCentredOnTheScreenAndItsTitleBarNeverLeavesIt) {
    QWidget probe;
    const int title = probe.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &probe);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(1366, 768));
    const Case cases[] = {
        {"small", 600, 400, true},
        {"exactly as tall as the screen with its title", 900, 768 - title, true},
        {"one pixel taller", 900, 768 - title + 1, false},
        {"wider than the screen", 1400, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(c.width, c.height);
        PlaceCentredOver(window, nullptr);
        const QPoint at = window.pos();
        EXPECT_GE(at.x(), 0);
        EXPECT_GE(at.y(), 0) << "the title bar starts on the screen";
        if (c.centred) {
            EXPECT_LE(std::abs(at.x() - (1366 - (at.x() + c.width))), 1) << "as much room left as right";
            EXPECT_LE(std::abs(at.y() - (768 - (at.y() + title + c.height))), 1) << "as much room above as below";
        } else if (c.width > 1366) {
            EXPECT_EQ(at.x(), 0);
        } else {
            EXPECT_EQ(at.y(), 0);
        }
    }
}

// Over a shown caller the new window's centre is the caller's centre.
TEST(WindowPlacementTest, AWindowOpensCentredOverItsCaller) {
    QWidget caller;
    caller.setGeometry(100, 80, 700, 500);
    caller.show();
    QWidget window;
    window.resize(300, 200);
    PlaceCentredOver(window, &caller);
    window.show();
    EXPECT_LE((window.frameGeometry().center() - caller.frameGeometry().center()).manhattanLength(), 1);
}

}  // namespace
