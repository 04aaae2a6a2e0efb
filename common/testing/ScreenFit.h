#pragma once
// Every window of the suite fits the smallest screen it is used on, a
// 1366x768 laptop screen, with its title bar and borders and above the
// taskbar. The scripted user checks each window as it opens; a test of a
// window shown another way calls FitsSmallScreen itself.
#include <QSize>
#include <gtest/gtest.h>

class QWidget;

// The room a window's contents have on that screen: 1366x768 less the
// taskbar (40 pixels), the title bar (32) and the side borders (8 each).
QSize SmallScreenRoom();

// Passes when the window fits the room: the least its layout allows (a
// window cannot be made smaller than that) and the size it opens at.
::testing::AssertionResult FitsSmallScreen(const QWidget& window);
