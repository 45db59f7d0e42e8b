#pragma once
// The dimming cover shown while a page loads: a dark image that fades in to the opacity it has
// in its layout and out again. The full-screen cover has a canvas of its own so that it draws
// above the pages; the limited one covers one rectangle.

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/canvas.h"

class BlackCoverView final : public Engine::Component {
public:
    static constexpr std::string_view PrefabPathFullScreen = "Prefabs/BlackCoverViewFull";
    static constexpr std::string_view PrefabPathLimited = "Prefabs/BlackCoverViewLimited";

    // Each shows a new cover fading in under `parentTransform`; none (with an error line) when
    // its layout cannot be loaded. `depth` is the drawing depth of the cover's own canvas.
    static BlackCoverView* ShowFullScreen(Engine::SceneObject& parentTransform, int depth);
    static BlackCoverView* ShowLimited(Engine::SceneObject& parentTransform);

    void FadeIn(std::function<void()> done = nullptr);
    void FadeOut(std::function<void()> done = nullptr);
    // Fades out, then destroys the cover.
    void Hide();

    static void Bind(Engine::ClassBuilder<BlackCoverView>& c);

    Engine::Weak<Engine::SceneObject> imageObject;
    Engine::Weak<Engine::Canvas> camera;
    float duration = 0.2f;
    // Replaced on show by the opacity the image has in the layout.
    float maxAlpha = 1;

private:
    static BlackCoverView* Show(std::string_view path, Engine::SceneObject& parentTransform);
    void FadeTo(float opacity, std::function<void()> done);
};
