#pragma once
// Rectangles for drawing: x to the right, y downwards, in pixels of the output unless said.

namespace Engine {

struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const RectF&) const = default;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    bool IsEmpty() const { return !(w > 0) || !(h > 0); }
};

struct SizeI {
    int w = 0;
    int h = 0;
    bool operator==(const SizeI&) const = default;
};

}  // namespace Engine
