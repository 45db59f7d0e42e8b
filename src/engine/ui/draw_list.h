#pragma once
// What one frame draws, in canvas units, bottom-left origin. Comparing two lists tells whether
// anything visible changed, so an idle window presents nothing.

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

struct DrawCommand {
    std::shared_ptr<Texture> texture;  // none: a plain rectangle of `tint`
    RectF source;                      // in texture pixels
    RectF dest;                        // canvas units
    Color tint;
    std::optional<RectF> clip;  // canvas units
    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace Engine
