#pragma once
// Lines up the active children of its object in a row (horizontal) or a column (vertical) with
// padding and spacing, after all updates of each frame. Children keep their own sizes unless
// the group controls them; controlled and expanded children share the free length equally.

#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};
// [left, right, top, bottom]
void from_json(const nlohmann::json& json, Padding& padding);

class LayoutGroup : public Component {
public:
    static void Bind(ClassBuilder<LayoutGroup>& c) {
        c.Field("padding", &LayoutGroup::padding)
            .Field("spacing", &LayoutGroup::spacing)
            .Field("childAlignment", &LayoutGroup::childAlignment)
            .Field("childControlWidth", &LayoutGroup::childControlWidth)
            .Field("childControlHeight", &LayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
    }

    Padding padding;
    float spacing = 0;
    Text::Anchor childAlignment = Text::Anchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Places the children now (a screen that measures them right after changing them).
    void Rebuild();

protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}
    void OnCreated() override { SetTicks(Ticks::LateUpdate); }
    void OnEnabled() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

private:
    bool _horizontal;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
    static void Bind(ClassBuilder<HorizontalLayoutGroup>& c) { c.Base<LayoutGroup>(); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
    static void Bind(ClassBuilder<VerticalLayoutGroup>& c) { c.Base<LayoutGroup>(); }
};

}  // namespace Engine
