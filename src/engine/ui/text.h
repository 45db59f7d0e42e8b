#pragma once
// A text label: plain or rich text in a font, size, colour and alignment, wrapped by the
// Japanese line-breaking rules into its rectangle. The drawn text is cached and laid out again
// only when something that shapes it changes, so an idle frame renders no text.

#include <memory>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/enum_json.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    static void Bind(ClassBuilder<Text>& c) {
        c.Base<Graphic>()
            .Field("text", &Text::text)
            .Field("font", &Text::font)
            .Asset(Engine::Resources::ResourceKind::Font)
            .Field("fontSize", &Text::fontSize)
            .Field("bold", &Text::bold)
            .Field("italic", &Text::italic)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("truncate", &Text::truncate)
            .Field("richText", &Text::richText)
            .Field("lineSpacing", &Text::lineSpacing);
    }

    Watched<std::string> text{this, ""};
    Watched<std::string> font{this, "Fonts/main"};
    Watched<float> fontSize{this, 32};
    Watched<bool> bold{this, false};
    Watched<bool> italic{this, false};
    Watched<Anchor> alignment{this, Anchor::UpperLeft};
    // False: lines run past the rectangle instead of wrapping.
    Watched<bool> wrap{this, true};
    // True: lines that do not fit the rectangle's height entirely are not shown.
    Watched<bool> truncate{this, false};
    Watched<bool> richText{this, true};
    Watched<float> lineSpacing{this, 1};

    void Draw(DrawList& list, const GraphicContext& context) override;

    // The laid-out size in canvas units at the current settings (0 when no font can be had).
    Vector2 PreferredSize();
    // The width in canvas units of `line` as plain text in this label's font and size (0 without
    // a renderer): where a caret after it stands.
    float LineWidth(std::string_view line);
    // The output pixels a canvas unit had when the text was last drawn (0 before it was).
    float DrawnScale() const { return _shaped ? _shape.pixelScale : 0; }
    // How often the text was laid out and drawn anew; benchmarks and tests read it.
    static uint64_t RenderCount();

private:
    struct Shape {
        std::string text;
        std::string font;
        float fontSize = 0;
        bool bold = false;
        bool italic = false;
        Anchor alignment = Anchor::UpperLeft;
        bool wrap = true;
        bool truncate = false;
        bool richText = true;
        float lineSpacing = 1;
        Color color;
        float pixelScale = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape(float pixelScale, Vector2 size) const;
    bool Refresh(const Shape& shape);

    Shape _shape;
    bool _shaped = false;
    std::shared_ptr<Texture> _texture;
    Vector2 _blockSize;  // pixels
};

inline void from_json(const nlohmann::json& json, Text::Anchor& value) {
    using A = Text::Anchor;
    EnumFromJson(json, value,
                 {{"UpperLeft", A::UpperLeft},
                  {"UpperCenter", A::UpperCenter},
                  {"UpperRight", A::UpperRight},
                  {"MiddleLeft", A::MiddleLeft},
                  {"MiddleCenter", A::MiddleCenter},
                  {"MiddleRight", A::MiddleRight},
                  {"LowerLeft", A::LowerLeft},
                  {"LowerCenter", A::LowerCenter},
                  {"LowerRight", A::LowerRight}});
}

}  // namespace Engine
