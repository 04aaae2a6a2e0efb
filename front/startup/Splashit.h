#pragma once
// The About window: product caption, build date and program version, in a
// splash-styled window that goes away by itself after five seconds, at a
// click on it, or when another window takes the focus.

namespace admin {
void Splashit();
}

// The window's control numbers, for the window and its tests.
namespace admin::SplashitFeq {
enum : int {
    Producto = 1,
    FechaCompilacion = 11,
    VersionPrompt = 12,
    Version = 13,
};
}  // namespace admin::SplashitFeq
