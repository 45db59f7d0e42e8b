/*
 * Lays out a label's text, renders it into a texture and queues that texture as one draw command.
 * Draw gathers the settings, the viewport scale and the placed size into a Shape, and Refresh
 * renders again only when it differs from the one kept. Layout works in output pixels, which Draw
 * divides by the viewport scale to get back to canvas units. PreferredSize and LineWidth only
 * measure and leave the cached texture alone.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/fonts.h"
#include "engine/render/graphics.h"

namespace Engine {

namespace {

uint64_t& RenderCounter() {
    static uint64_t count = 0;
    return count;
}

// Relies on the order of Anchor, three columns to a row: MiddleRight is 5, and 5 % 3 = 2 gives
// Right, while 5 / 3 = 1 gives the middle row.
HorizontalAlign Horizontal(Text::Anchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 1:
            return HorizontalAlign::Center;
        case 2:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Left;
    }
}

// 0 upper, 1 middle, 2 lower.
int VerticalRow(Text::Anchor anchor) {
    return static_cast<int>(anchor) / 3;
}

struct ShownSize {
    float w;
    float h;
};

std::vector<RichRun> Runs(const std::string& text, bool rich) {
    if (rich)
        return ParseRichText(text);
    if (text.empty())
        return {};
    return {RichRun{text, {}}};
}

TextBlock Lay(const Text& label, Font& font, float pixelScale, float maxWidth, ShownSize clip) {
    TextStyle base;
    base.size = label.fontSize * pixelScale;
    base.bold = label.bold;
    base.italic = label.italic;
    // The alpha is left out here and in CurrentShape and applied as a tint in Draw, so a fade does
    // not render the text again.
    base.color = label.DrawnColor().WithAlpha(1);
    auto runs = Runs(label.text, label.richText);
    for (RichRun& run : runs) {
        // Sizes set by the markup are in canvas units like `fontSize`: 20 at a pixel scale of 2
        // becomes 40.
        if (run.style.size)
            run.style.size = *run.style.size * pixelScale;
    }
    TextLayoutOptions options;
    options.maxWidth = maxWidth;
    options.lineSpacing = label.lineSpacing;
    options.align = Horizontal(label.alignment);
    options.clipWidth = clip.w;
    options.clipHeight = clip.h;
    return LayoutText(runs, base, options, font);
}

// In output pixels: the label's box, or the whole output along a side the box does not have.
ShownSize ShownArea(const Renderer* renderer, float width, float height) {
    // Without a renderer the output counts as 0 x 0, so a side without a box becomes unlimited.
    const SizeI output = renderer ? renderer->OutputSize() : SizeI{};
    const auto side = [](float box, int whole) {
        return box > 0     ? box
               : whole > 0 ? static_cast<float>(whole)
                           : std::numeric_limits<float>::infinity();
    };
    return {side(width, output.w), side(height, output.h)};
}

}  // namespace

uint64_t Text::RenderCount() {
    return RenderCounter();
}

// Whatever Lay or Refresh reads from the label has to be listed here, or a change to it would
// leave the old texture on screen. The values fill Shape by position, so their order must match
// its fields.
Text::Shape Text::CurrentShape(float pixelScale, Vector2 size) const {
    return {text,
            font,
            fontSize,
            bold,
            italic,
            alignment,
            wrap,
            truncate,
            richText,
            lineSpacing,
            DrawnColor().WithAlpha(1),
            pixelScale,
            size.x,
            size.y};
}

bool Text::Refresh(const Shape& shape) {
    // A null texture is a remembered answer too: an unchanged empty text returns false here
    // without further work.
    if (_shaped && shape == _shape)
        return _texture != nullptr;
    // Stored before the checks below, so DrawnScale reports this scale even when no texture
    // results.
    _shape = shape;
    _shaped = true;
    _texture = nullptr;
    _blockSize = {};
    Renderer* renderer = Graphics::Current();
    const auto family = Fonts::Load(font.Get());
    if (!renderer || !family || text->empty())
        return false;
    ++RenderCounter();
    const float maxWidth =
        wrap ? shape.width * shape.pixelScale : std::numeric_limits<float>::infinity();
    TextBlock block =
        Lay(*this, *family, shape.pixelScale, maxWidth,
            ShownArea(renderer, shape.width * shape.pixelScale, shape.height * shape.pixelScale));
    if (truncate) {
        const float limit = shape.height * shape.pixelScale;
        // Half a pixel of tolerance absorbs rounding: with a limit of 100, a line ending at 100.4
        // stays and one ending at 100.6 goes.
        std::erase_if(block.lines, [limit](const TextLine& line) {
            return line.y + line.height > limit + 0.5f;
        });
        // The height must follow the lines that are left, because Draw aligns the block vertically
        // by it.
        block.height = block.lines.empty() ? 0 : block.lines.back().y + block.lines.back().height;
    }
    _blockSize = {block.width, block.height};
    _texture = renderer->RenderText(*family, block);
    return _texture != nullptr;
}

void Text::Draw(DrawList& list, const GraphicContext& context) {
    // Text is shaped at the output's pixel size; the object's own scale (a dialog popping in)
    // stretches the cached texture instead of shaping it again every frame.
    const float unit = context.viewport ? context.viewport->Scale() : 1.0f;
    // Only the magnitude counts, so a negative scale does not mirror the text.
    const Vector2 scale{std::abs(context.placement.scale.x), std::abs(context.placement.scale.y)};
    if (unit <= 0 || scale.x <= 0 || scale.y <= 0)
        return;
    // Comes before the tint check, so a label at alpha 0 already has its texture when it starts to
    // fade in.
    if (!Refresh(CurrentShape(unit, context.placement.size)))
        return;
    const float tint = DrawnColor().a * context.alpha;
    if (tint <= 0)
        return;
    const RectF rect = context.placement.Rect();
    // 200 pixels at a unit of 2 and a scale of 0.5 cover 50 canvas units. The block's size aligns
    // the text, the texture's size gives the drawn rectangle.
    const float blockW = _blockSize.x / unit * scale.x;
    const float blockH = _blockSize.y / unit * scale.y;
    const SizeI textureSize = _texture->Size();
    const float textureW = static_cast<float>(textureSize.w) / unit * scale.x;
    const float textureH = static_cast<float>(textureSize.h) / unit * scale.y;
    float left = rect.x;
    if (Horizontal(alignment) == HorizontalAlign::Center)
        left += (rect.w - blockW) / 2;
    if (Horizontal(alignment) == HorizontalAlign::Right)
        left += rect.w - blockW;
    // Canvas y points up, so `top` is the block's upper edge. In a rectangle from 0 to 100, a
    // block 40 high has its top at 100 (upper), 70 (middle) or 40 (lower).
    float top = rect.y + rect.h;
    if (VerticalRow(alignment) == 1)
        top -= (rect.h - blockH) / 2;
    if (VerticalRow(alignment) == 2)
        top = rect.y + blockH;
    const RectF source{0, 0, static_cast<float>(textureSize.w), static_cast<float>(textureSize.h)};
    // White, because the colour is already in the texture; only the alpha is left to apply.
    list.push_back({_texture,
                    source,
                    {left, top - textureH, textureW, textureH},
                    {1, 1, 1, tint},
                    context.clip});
}

// Laid out at scale 1 without a maximum width, so `wrap` has no effect and the pixels read as
// canvas units.
Vector2 Text::PreferredSize() {
    const auto family = Fonts::Load(font.Get());
    if (!family)
        return {};
    // Nothing wider or taller than the output can ever show.
    const TextBlock block = Lay(*this, *family, 1, std::numeric_limits<float>::infinity(),
                                ShownArea(Graphics::Current(), 0, 0));
    return {block.width, block.height};
}

float Text::LineWidth(std::string_view line) {
    if (line.empty() || !Graphics::Current())
        return 0;
    const auto family = Fonts::Load(font.Get());
    if (!family)
        return 0;
    // Measured at the size it was last drawn: glyph advances do not scale evenly.
    const float scale = DrawnScale() > 0 ? DrawnScale() : 1;
    TextStyle style;
    style.size = fontSize * scale;
    style.bold = bold;
    style.italic = italic;
    // Built directly instead of through Runs, so markup in `line` is measured as ordinary
    // characters even when `richText` is on.
    const RichRun run{std::string(line), {}};
    // Back to canvas units: 150 pixels at a scale of 1.5 give 100.
    return LayoutText(std::span(&run, 1), style, {}, *family).width / scale;
}

}  // namespace Engine
