/*
 * Lays out the text of each label collected from the world and compares the size it needs with the
 * box it has. Each misfit becomes one readable line, so an empty result means that no label was
 * found too large.
 */
#include "support/label_fit.h"

#include <limits>

#include <fmt/format.h>

#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"

namespace Testing {

std::vector<std::string> LabelsThatDoNotFit(Engine::World& world,
                                            const Engine::CanvasViewport& viewport) {
    // Half a unit of slack for rounding in the layout.
    constexpr float slack = 0.5f;
    std::vector<std::string> misfits;
    for (const auto& visible : Engine::UiScene::Collect(world, viewport)) {
        auto* label = dynamic_cast<Engine::Text*>(visible.graphic);
        if (!label || label->text->empty())
            continue;
        const auto font = Engine::Fonts::Load(label->font.Get());
        if (!font) {
            // Without a font nothing can be measured, so this counts as a misfit too.
            misfits.push_back(label->Owner().Name() + ": no font " + label->font.Get());
            continue;
        }
        const auto box = visible.context.placement.Rect();
        Engine::TextStyle style;
        style.size = label->fontSize;
        style.bold = label->bold;
        Engine::TextLayoutOptions options;
        // An unwrapped label is measured with no width limit, so its full line length shows up as
        // excess width; a wrapped one mostly grows in height.
        options.maxWidth = label->wrap ? box.w : std::numeric_limits<float>::infinity();
        options.lineSpacing = label->lineSpacing;
        // Plain text goes in as a single run, so markup in it is measured as ordinary characters.
        const auto runs = label->richText ? Engine::ParseRichText(label->text.Get())
                                          : std::vector<Engine::RichRun>{{label->text, {}}};
        const auto block = Engine::LayoutText(runs, style, options, *font);
        // In a box 100 wide, a block of 100.4 passes and one of 100.6 is reported.
        if (block.height > box.h + slack || block.width > box.w + slack) {
            misfits.push_back(fmt::format("{}: {} (needs {:.0f} x {:.0f}, has {:.0f} x {:.0f})",
                                          label->Owner().Name(), label->text.Get(), block.width,
                                          block.height, box.w, box.h));
        }
    }
    return misfits;
}

}  // namespace Testing
