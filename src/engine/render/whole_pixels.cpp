/*
 * Rounds rectangles and colours with plain functions that share no state; a picture's source goes
 * through RoundedSource first, because OnWholePixels compares the destination with that result.
 */
#include "engine/render/whole_pixels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// How close to a picture's own size, in output pixels, a copy counts as unscaled.
constexpr float kSameSize = 0.01f;
}  // namespace

RectF OnWholePixels(const RectF& dest, const std::optional<RectF>& source) {
    const float left = std::round(dest.x);
    const float top = std::round(dest.y);
    if (source && std::abs(dest.w - source->w) < kSameSize &&
        std::abs(dest.h - source->h) < kSameSize) {
        return {left, top, source->w, source->h};
    }
    // Both edges are rounded and the size is their difference, so neighbours sharing an edge still
    // meet: x 0.4 with width 1.2 spans 0 to 2.
    return {left, top, std::round(dest.x + dest.w) - left, std::round(dest.y + dest.h) - top};
}

RectF RoundedSource(const RectF& source) {
    return {static_cast<float>(std::lround(source.x)), static_cast<float>(std::lround(source.y)),
            static_cast<float>(std::max(1L, std::lround(source.w))),
            static_cast<float>(std::max(1L, std::lround(source.h)))};
}

uint8_t ColourByte(float value) {
    // Clamped first, since larger values would not fit a byte; 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color AsSent(Color color) {
    const auto exact = [](float value) { return static_cast<float>(ColourByte(value)) / 255.0f; };
    return {exact(color.r), exact(color.g), exact(color.b), exact(color.a)};
}

}  // namespace Engine
