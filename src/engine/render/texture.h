#pragma once
// A picture the renderer can draw, and a sprite: a named part of one.

#include <memory>
#include <string>

#include "engine/render/geometry.h"

namespace Engine {

class Texture {
public:
    virtual ~Texture() = default;
    virtual SizeI Size() const = 0;
    // Every pixel of one colour and opacity: drawn at any scale, a part cut out by a clip looks
    // exactly as the whole does there.
    virtual bool OneColour() const { return false; }
};

// What an image shows: a rectangle of a texture, named after the picture it came from
// ("character_007" for "Images/Character/Detail/character_007").
struct Sprite {
    std::shared_ptr<Texture> texture;
    RectF region;  // in texture pixels
    std::string name;
    std::string path;  // the resource path it was loaded from, if any

    float Width() const { return region.w; }
    float Height() const { return region.h; }
};

}  // namespace Engine
