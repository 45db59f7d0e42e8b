/*
 * Finds the visible labels whose text is larger than their box. LabelsThatDoNotFit walks the
 * graphics that UiScene collects, passes each non-empty label's local box width to LaidOutSize,
 * and compares the size that comes back with the box. The labels themselves are not changed; the
 * misfits come back as lines of text.
 */
#include "engine/ui/label_fit.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/object_path.h"
#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

std::optional<Vector2> LaidOutSize(const Text& label, float boxWidth) {
    const auto font = Fonts::Load(label.font.Get());
    if (!font)
        return std::nullopt;
    TextStyle style;
    style.size = label.fontSize;
    style.bold = label.bold;
    TextLayoutOptions options;
    // Without wrapping the width is unbounded, so a long line reports its full length and can
    // exceed the box.
    options.maxWidth = label.wrap ? boxWidth : std::numeric_limits<float>::infinity();
    options.lineSpacing = label.lineSpacing;
    const auto runs =
        label.richText ? ParseRichText(label.text.Get()) : std::vector<RichRun>{{label.text, {}}};
    const auto block = LayoutText(runs, style, options, *font);
    return Vector2{block.width, block.height};
}

std::vector<std::string> LabelsThatDoNotFit(World& world, const CanvasViewport& viewport) {
    // Half a unit of slack for rounding in the layout.
    constexpr float slack = 0.5f;
    std::vector<std::string> misfits;
    for (const auto& visible : UiScene::Collect(world, viewport)) {
        auto* label = dynamic_cast<Text*>(visible.graphic);
        if (!label || label->text->empty())
            continue;
        // In the label's own units: a label scaled by an animation draws its text scaled alike.
        const RectF box = visible.context.placement.LocalRect();
        const auto block = LaidOutSize(*label, box.w);
        // A missing font is reported as well, since the text cannot be measured without it.
        if (!block) {
            misfits.push_back(ObjectPath(label->Owner()) + ": no font " + label->font.Get());
            continue;
        }
        // Either side can fail: in a box 100 wide, a text 100.5 wide passes and one of 100.6 is
        // reported.
        if (block->y > box.h + slack || block->x > box.w + slack) {
            misfits.push_back(fmt::format("{}: {} (needs {:.0f} x {:.0f}, has {:.0f} x {:.0f})",
                                          ObjectPath(label->Owner()), label->text.Get(), block->x,
                                          block->y, box.w, box.h));
        }
    }
    return misfits;
}

}  // namespace Engine
