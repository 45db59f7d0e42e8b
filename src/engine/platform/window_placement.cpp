/*
 * Stores the window's rectangle as four integers and turns them back into a placement, checked
 * against the screens present now. Size and position are judged apart: a bad size discards
 * everything, while an unreachable position only leaves x and y empty. FirstWindowPlacement works
 * without the store, from the usable area alone.
 */
#include "engine/platform/window_placement.h"

#include <algorithm>
#include <cmath>

namespace Engine::Platform {

namespace {

constexpr std::string_view kX = "Window.X";
constexpr std::string_view kY = "Window.Y";
constexpr std::string_view kWidth = "Window.Width";
constexpr std::string_view kHeight = "Window.Height";

// Enough of the top edge to grab with the mouse.
constexpr int kGrabHeight = 32;
constexpr int kGrabWidth = 64;
// Smaller than this is no window a player would have chosen.
constexpr int kSmallest = 120;
// The canvas's own size: larger, its pictures would be stretched.
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;
// Room left around a first window for the desktop's frame and a glimpse of what is behind.
constexpr double kShareOfScreen = 0.85;

}  // namespace

// Only the top 32 pixels count, and at least 64 of the width and 16 of the height must lie on one
// single screen. On a screen starting at 0,0, a 750 wide window at x = -700 shows 50 pixels and
// fails; at y = -16 it still passes, at y = -17 it does not.
bool ReachableOnAScreen(const WindowRect& window, const std::vector<WindowRect>& screens) {
    for (const auto& screen : screens) {
        const int left = std::max(window.x, screen.x);
        const int right = std::min(window.x + window.w, screen.x + screen.w);
        const int top = std::max(window.y, screen.y);
        const int bottom = std::min(window.y + kGrabHeight, screen.y + screen.h);
        if (right - left >= std::min(kGrabWidth, window.w) && bottom - top >= kGrabHeight / 2)
            return true;
    }
    return false;
}

std::optional<WindowPlacement> LoadWindowPlacement(PreferenceStore& store,
                                                   const std::vector<WindowRect>& screens) {
    if (!store.HasKey(kWidth) || !store.HasKey(kHeight))
        return std::nullopt;
    WindowPlacement placement;
    placement.width = store.GetInt(kWidth);
    placement.height = store.GetInt(kHeight);
    if (placement.width < kSmallest || placement.height < kSmallest)
        return std::nullopt;
    // Both coordinates are needed; one alone is ignored and the size is still returned.
    if (store.HasKey(kX) && store.HasKey(kY)) {
        const WindowRect window{store.GetInt(kX), store.GetInt(kY), placement.width,
                                placement.height};
        if (ReachableOnAScreen(window, screens)) {
            placement.x = window.x;
            placement.y = window.y;
        }
    }
    return placement;
}

void SaveWindowPlacement(PreferenceStore& store, const WindowRect& window) {
    store.SetInt(kX, window.x);
    store.SetInt(kY, window.y);
    store.SetInt(kWidth, window.w);
    store.SetInt(kHeight, window.h);
}

WindowPlacement FirstWindowPlacement(const WindowRect& usable) {
    const double scale = std::min(
        {1.0, kShareOfScreen * usable.h / kCanvasHeight, kShareOfScreen * usable.w / kCanvasWidth});
    WindowPlacement placement;
    // On a very small area the lower limit wins over the shape.
    placement.width = std::max(kSmallest, static_cast<int>(std::lround(kCanvasWidth * scale)));
    placement.height = std::max(kSmallest, static_cast<int>(std::lround(kCanvasHeight * scale)));
    placement.x = usable.x + (usable.w - placement.width) / 2;
    placement.y = usable.y + (usable.h - placement.height) / 2;
    return placement;
}

}  // namespace Engine::Platform
