#pragma once
// Shows a sprite tinted by its colour, or a plain rectangle of the colour when it has none.
// A filled image shows only the part given by its fill amount (bars, gauges).

#include <memory>

#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/ui/enum_json.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal fills grow from the left (0) or the right (1), vertical ones from the bottom (0)
    // or the top (1).
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    static void Bind(ClassBuilder<Image>& c) {
        c.Base<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::_fillAmount)
            .Field("preserveAspect", &Image::preserveAspect);
    }

    Watched<std::shared_ptr<const Sprite>> sprite{this, nullptr};
    Watched<Type> type{this, Type::Simple};
    Watched<FillMethod> fillMethod{this, FillMethod::Horizontal};
    Watched<int> fillOrigin{this, Left};
    // Keeps the sprite's proportions inside the rectangle.
    Watched<bool> preserveAspect{this, false};

    float FillAmount() const { return _fillAmount; }
    // Kept within 0 to 1.
    void SetFillAmount(float amount);
    // The sprite's own size as the rectangle's size.
    void SetNativeSize();

    void Draw(DrawList& list, const GraphicContext& context) override;
    // The drawn part of the rectangle (canvas units) and of the sprite (texture pixels).
    bool DrawnArea(const GraphicContext& context, RectF& dest, RectF& source) const;

private:
    Watched<float> _fillAmount{this, 1};
};

inline void from_json(const nlohmann::json& json, Image::Type& value) {
    EnumFromJson(json, value, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
}
inline void from_json(const nlohmann::json& json, Image::FillMethod& value) {
    EnumFromJson(
        json, value,
        {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical}});
}

}  // namespace Engine
