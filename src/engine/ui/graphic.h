#pragma once
// Something the canvas draws and the pointer can hit: a colour with opacity, and whether it is a
// hit target. Images and texts derive from it.

#include <optional>

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/canvas_viewport.h"
#include "engine/render/color.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

// Where a graphic is drawn this frame.
struct GraphicContext {
    UiPlacement placement;
    float alpha = 1;                 // of the canvas groups above
    std::optional<RectF> clip;       // canvas units
    const CanvasViewport* viewport;  // for drawing text at the output's pixel size
};

class Graphic : public Component {
public:
    static void Bind(ClassBuilder<Graphic>& c) {
        c.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    Watched<Color> color{this, Color{}};
    bool raycastTarget = true;

    // The colour drawn: `color` times the tint a control's state gives it (pressed, disabled).
    Color DrawnColor() const { return color.Get() * _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    // Adds this graphic's commands; the base adds nothing.
    virtual void Draw(DrawList& list, const GraphicContext& context) = 0;
    // Whether a point (canvas units) inside the rectangle hits it; images may say no for parts
    // they leave empty. The base says yes.
    virtual bool HitsAt(Vector2 /*canvasPoint*/, const GraphicContext& /*context*/) { return true; }

private:
    Watched<Color> _stateTint{this, Color{}};
};

}  // namespace Engine
