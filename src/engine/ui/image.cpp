/*
 * Turns the image's state into at most one draw list entry. DrawnArea first fits the target
 * rectangle to the sprite's proportions, then cuts target and sprite region by the fill. Draw adds
 * nothing when that area is empty or the tint is fully transparent.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetFillAmount(float amount) {
    // NaN passes through clamp unchanged, so it is tested first.
    _fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (sprite)
        UiGeometry::SetSize(Owner(), {sprite->Width(), sprite->Height()});
}

bool Image::DrawnArea(const GraphicContext& context, RectF& dest, RectF& source) const {
    dest = context.placement.Rect();
    source = sprite ? sprite->region : RectF{};
    if (preserveAspect && sprite && sprite->Width() > 0 && sprite->Height() > 0 && dest.h > 0) {
        const float aspect = sprite->Width() / sprite->Height();
        // A square sprite in a 200 x 100 rectangle becomes 100 wide and moves 50 to the right.
        if (dest.w / dest.h > aspect) {
            const float w = dest.h * aspect;
            dest.x += (dest.w - w) / 2;
            dest.w = w;
        } else {
            const float h = dest.w / aspect;
            dest.y += (dest.h - h) / 2;
            dest.h = h;
        }
    }
    if (type == Type::Filled) {
        // A layout may write any number; the fill stays within 0 to 1.
        const float f = std::isnan(_fillAmount) ? 0 : std::clamp(_fillAmount.Get(), 0.0f, 1.0f);
        if (fillMethod == FillMethod::Horizontal) {
            // Both rectangles lose the same share, so the sprite is cropped, not squeezed: at 0.25
            // a bar 200 wide keeps 50.
            const float cut = dest.w * (1 - f);
            const float sourceCut = source.w * (1 - f);
            if (fillOrigin == Right) {
                dest.x += cut;
                source.x += sourceCut;
            }
            dest.w -= cut;
            source.w -= sourceCut;
        } else {
            // Canvas y grows upwards, texture y downwards.
            const float cut = dest.h * (1 - f);
            const float sourceCut = source.h * (1 - f);
            if (fillOrigin == Top) {
                dest.y += cut;
            } else {
                // Filling from the bottom keeps the sprite's lower part, which starts below the
                // cut in texture coordinates.
                source.y += sourceCut;
            }
            dest.h -= cut;
            source.h -= sourceCut;
        }
    }
    return !dest.IsEmpty();
}

void Image::Draw(DrawList& list, const GraphicContext& context) {
    RectF dest, source;
    if (!DrawnArea(context, dest, source))
        return;
    const Color drawn = DrawnColor();
    const Color tint = drawn.WithAlpha(drawn.a * context.alpha);
    if (tint.a <= 0)
        return;
    list.push_back({sprite ? sprite->texture : nullptr, source, dest, tint, context.clip});
}

}  // namespace Engine
